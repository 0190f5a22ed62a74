#pragma once

#include "console/console.h"

namespace quarnvol {

// Where the goods of the hold's hintGoods are best bought and sold, rows 9
// and 10: drawn silently beside an offer, spoken for F5.
void writeProfitHint(Console& con, const FixedTables& tables, int hintGoods, Channel channel);

}  // namespace quarnvol
