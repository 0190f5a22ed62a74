#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/display.h"
#include "platform/terminal/polling_keyboard.h"

namespace quarnvol::platform {

class NotATerminal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws NotATerminal when the input or output is not a terminal.
void requireTerminal();

// The captain's own terminal, through ncurses: shows the screen model and
// reads the keyboard. Opening it takes the alternate screen; destroying it
// (also on SIGINT, SIGTERM, SIGHUP and, as far as possible, a crash) gives
// the terminal back as it was.
class Terminal : public Display, public PollingKeyboard {
public:
    // Throws NotATerminal when the input or output is not a terminal.
    static std::unique_ptr<Terminal> open(ColourScheme scheme = ColourScheme::Game);
};

}  // namespace quarnvol::platform
