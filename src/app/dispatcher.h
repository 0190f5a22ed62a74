#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Runs one entered screen, handing it the owners of the game state `g` it
// works on, and hands back the one that comes next.
ScreenId enterScreen(Console& con, GameState& g, ScreenId screen);

}  // namespace quarnvol
