#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The report and its save question; hands back SaveGame or EndProgram.
ScreenId showVoyageReport(Console& con, const Voyage& voyage);
// The report written again over itself (F2), inside the interrupted wait.
void redrawVoyageReport(Console& con, const Voyage& voyage);

}  // namespace quarnvol
