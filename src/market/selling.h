#pragma once

#include "market/lots.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The buyers of the current planet set the price index for every lot aboard.
void repriceCargo(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables);
// Rows 3, 5 and 7 of the current manifest entry; then, for all the lines,
// the hint.
void showManifestEntry(Console& con, Hold& hold, const FixedTables& tables, DealLines lines = DealLines::All);
// The Sell visit: hands back the docked loop, or the trillion-dollar record.
ScreenId runSelling(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables);

}  // namespace quarnvol
