#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/keyboard.h"

namespace quarnvol::platform {

// The bytes one key sends, and the key a PC would deliver for it.
struct KeySequence {
    std::string bytes;
    KeyPress key;
};

struct DecodedKey {
    // Bytes taken from the front of the input; 0 while a key has only begun
    // to arrive and more bytes may come.
    std::size_t used = 0;
    // Nothing for bytes that are no key the game knows.
    std::optional<KeyPress> key;
};

// Decodes the key at the front of `bytes` as a terminal sends them: one of
// the escape sequences given (the longest that matches), any other control
// sequence dropped whole, an Esc on its own, or one UTF-8 character turned
// into the PC's character (Enter 13, Backspace 8, ...; Ctrl-C throws
// InputClosed(0)). `moreMayCome` is false once nothing more has arrived for
// a while: a sequence begun then stays unfinished, and an Esc alone is Esc.
DecodedKey decodeKey(std::string_view bytes, std::span<const KeySequence> sequences, bool moreMayCome);

// What xterm-like terminals and the Linux console send for F1..F10, the
// cursor and editing keys, Shift-Tab and the keypad's Enter, in normal and
// in application mode, whatever their terminfo entry says.
const std::vector<KeySequence>& commonKeySequences();

}  // namespace quarnvol::platform
