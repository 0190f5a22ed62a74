#pragma once

#include "market/lots.h"
#include "state/screen_flow.h"
#include "state/voyage_constants.h"

namespace quarnvol {

class Console;

// The five merchants' offers at the current planet, from the moving window
// of goods records; the window widens at every arrival.
void generateOffers(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables);
// Rows 3, 5 and 7 of the current merchant's offer; then, for all the lines,
// the hint and the status lines.
void showOffer(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables,
               DealLines lines = DealLines::All);
// The Buy visit: walks the merchants until Exit; hands back the docked loop.
ScreenId runBuying(Console& con, Voyage& voyage, Hold& hold, const FixedTables& tables);

}  // namespace quarnvol
