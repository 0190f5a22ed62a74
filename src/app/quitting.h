#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// "Captain are you sure that you want to go straight", asked from the docked
// menu: Yes leads to the voyage report; No or Exit back into the game.
ScreenId confirmGoStraight(Console& con, const Voyage& voyage, const FixedTables& tables);
// The same question once the licence fee was refused: Yes leads to the
// voyage report with the fee owed; No or Exit back to paying it.
ScreenId refuseLicence(Console& con, Voyage& voyage, const FixedTables& tables);
// Clears the screen; the program run is over.
ScreenId endProgram(Console& con);

}  // namespace quarnvol
