#pragma once

#include <memory>

#include "platform/core/display.h"
#include "platform/terminal/polling_keyboard.h"
#include "platform/core/speech.h"

namespace quarnvol::platform {

// For a captain whose own screen reader or braille display reads the
// terminal: what the game speaks, as plain lines (one utterance a line, in
// the console's colours, where the terminal shows colours), and nothing that
// it writes straight to the screen.
// The screen model is not shown; there is no alternate screen. Keys are
// read as on the full screen, and the terminal is given back as it was
// however the game ends.
class StreamTerminal : public Display, public PollingKeyboard, public SpeechSink {
public:
    // Throws NotATerminal when the input or output is not a terminal.
    static std::unique_ptr<StreamTerminal> open(ColourScheme scheme = ColourScheme::Game);
};

}  // namespace quarnvol::platform
