#pragma once

#include <string_view>

namespace quarnvol {

class Console;

// The sounds of the warp jump, each played in the foreground: the sweep up
// into warp, the sweep down out of it before the docking question, and the
// siren of the space pigs on radar.
void warpSweep(Console& con);
void dockingSweep(Console& con);
// The siren speaks the warning, as the crew's message, in its first cycle.
void policeSiren(Console& con, std::string_view warning);

}  // namespace quarnvol
