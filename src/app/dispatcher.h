#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Runs one entered screen and hands back the one that comes next.
ScreenId enterScreen(Console& con, ScreenId screen);

}  // namespace quarnvol
