#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Carries the ship to `destination` (or, with firstArrival, to its starting
// planet). Hands back the screen that follows: SettleArrival when the ship
// docked or stayed docked, ChooseDestination when it is still in flight
// (inTransit), MutinyEnding when it left in debt.
ScreenId makeJump(Console& con);
// The bust notice drawn and spoken again (F2).
void repeatBust(Console& con);

}  // namespace quarnvol
