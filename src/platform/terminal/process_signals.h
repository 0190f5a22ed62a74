#pragma once

namespace quarnvol::platform {

// The signal dispositions the whole process shares, set once at start-up
// before any thread begins: a write to a socket or pipe whose reader has gone
// (the speech server above all) fails with EPIPE instead of ending the game.
void setProcessSignalDispositions();

}  // namespace quarnvol::platform
