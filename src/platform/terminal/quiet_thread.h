#pragma once

#include <functional>
#include <thread>

namespace quarnvol::platform {

// Runs `body` on a thread that leaves the signals to the game's own thread
// (the terminal's stop signals above all); only the crash signals, which
// cannot wait, stay deliverable.
std::thread startWithoutSignals(std::function<void()> body);

}  // namespace quarnvol::platform
