#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Names the file, writes the game and hands back EndProgram; Exit hands
// back the voyage report.
Screen saveGame(Console& con);
// Offers the saved games one by one; loads the chosen one (resumedGame = 1)
// or leaves the new voyage as it is.
void resumeGame(Console& con);

}  // namespace quarnvol
