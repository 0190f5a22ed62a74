#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

ScreenId mutinyEnding(Console& con);
void repeatMutiny(Console& con);  // F2
ScreenId retirementEnding(Console& con);
void repeatRetirement(Console& con);  // F4
// Credits the remaining cargo; hands back the voyage report.
ScreenId closingSale(Console& con);

}  // namespace quarnvol
