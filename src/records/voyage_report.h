#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The report and its save question; hands back SaveGame or EndProgram.
ScreenId showVoyageReport(Console& con);
// The report written again over itself (F2), inside the interrupted wait.
void redrawVoyageReport(Console& con);

}  // namespace quarnvol
