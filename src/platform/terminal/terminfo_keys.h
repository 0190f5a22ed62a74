#pragma once

#include <vector>

#include "platform/core/key_decoder.h"

namespace quarnvol::platform {

// The escape sequences that the terminfo entry of this terminal ($TERM)
// gives for the keys the game knows. Loading the entry does not touch the
// screen. Empty when the terminal is not in the terminfo database.
std::vector<KeySequence> terminfoKeySequences(int terminalFd);

}  // namespace quarnvol::platform
