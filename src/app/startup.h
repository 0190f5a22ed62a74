#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// From the command line to the first arrival: the title, the new-voyage
// values, the planets placed in space, the instructions and the question of
// a new voyage, all of it in the game state `g`. Hands back the first screen
// of the voyage (or EndProgram).
ScreenId startProgram(Console& con, GameState& g);
// The instructions page, until a key.
void showInstructions(Console& con, const FixedTables& tables);
// The page alone, as F2 draws it again while it waits.
void drawInstructionsPage(Console& con, const FixedTables& tables);
// The values every new voyage starts from.
void setNewVoyageValues(GameState& g);
// Every planet at whole coordinates 1..111, at least 20 from every other.
void placePlanets(Console& con, Galaxy& galaxy);

}  // namespace quarnvol
