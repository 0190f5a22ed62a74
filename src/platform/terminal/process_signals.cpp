/*
 * Sets SIGPIPE to be ignored, which programs started through exec inherit.
 */
#include "platform/terminal/process_signals.h"

#include <csignal>

namespace quarnvol::platform {

void setProcessSignalDispositions() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace quarnvol::platform
