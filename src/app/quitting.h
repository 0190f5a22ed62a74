#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// "Captain are you sure that you want to go straight": Yes leads to the
// voyage report; No or Exit back into the game (or to the licence fee when
// the question came from the licence).
ScreenId confirmGoStraight(Console& con);
// Clears the screen; the program run is over.
ScreenId endProgram(Console& con);

}  // namespace quarnvol
