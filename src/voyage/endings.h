#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

Screen mutinyEnding(Console& con);
void repeatMutiny(Console& con);  // F2
Screen retirementEnding(Console& con);
void repeatRetirement(Console& con);  // F4
// Credits the remaining cargo; hands back the voyage report.
Screen closingSale(Console& con);

}  // namespace quarnvol
