#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Runs one entered screen and hands back the one that comes next.
Screen enterScreen(Console& con, Screen screen);

}  // namespace quarnvol
