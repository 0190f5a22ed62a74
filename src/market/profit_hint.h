#pragma once

#include "console/console.h"

namespace quarnvol {

// Where the goods of hintGoods are best bought and sold, rows 9 and 10:
// drawn silently beside an offer, spoken for F5.
void writeProfitHint(Console& con, Channel channel);

}  // namespace quarnvol
