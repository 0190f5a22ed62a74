#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The exit status of a program run that a fault in the game's numbers ended.
inline constexpr int faultStatus = 70;

// One program run on a console over the game state `g`: start-up, then the
// voyage's screens one after another until the end of the program. Returns
// the exit status: 0, or faultStatus when a goods or planet number outside
// its table ended the voyage (the captain has been told, on the screen and
// aloud).
int runProgram(Console& con, GameState& g);

// The same from the screen `first` on, start-up left out.
int runScreens(Console& con, GameState& g, ScreenId first);

}  // namespace quarnvol
