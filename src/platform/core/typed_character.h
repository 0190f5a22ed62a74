#pragma once

#include <optional>

#include "platform/core/keyboard.h"

namespace quarnvol::platform {

// A typed character (a Unicode code point) as the key a PC would deliver for
// it. Enter (CR or LF) becomes 13, Backspace (8 or 127) 8; Tab and Esc stay
// themselves; a printable character is itself, one above 127 the code page
// 437 byte that shows it. Ctrl-C throws InputClosed(0). Anything else is no
// key.
std::optional<KeyPress> translateCharacter(char32_t character);

}  // namespace quarnvol::platform
