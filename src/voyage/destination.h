#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// travelDays from the current planet to every planet.
void computeTravelDays(Console& con);
// The destination list: walks the highlight until a planet other than the
// current one is chosen, runs the jump, and hands back what follows it.
ScreenId chooseDestination(Console& con);
// The list drawn and spoken again (F2), inside the interrupted key wait.
void repeatDestinationList(Console& con);

}  // namespace quarnvol
