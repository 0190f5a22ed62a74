#pragma once

#include <optional>

#include "platform/keyboard.h"

namespace quarnvol::platform {

// Turns what the terminal delivers into the key a PC would deliver.

// A character as ncurses reads it (a Unicode code point). Enter (CR or LF)
// becomes 13, Backspace (8 or 127) 8; Tab and Esc stay themselves; a printable
// character is itself, one above 127 the code page 437 byte that shows it.
// Ctrl-C throws InputClosed(0). Anything else is no key.
std::optional<KeyPress> translateCharacter(char32_t character);

// A function key as ncurses reports it (a KEY_ code): F1..F10, the cursor and
// editing keys and Shift-Tab become extended keys; the keypad's Enter and
// Backspace become their characters. Keys a PC does not have are no key.
std::optional<KeyPress> translateFunctionKey(int ncursesKey);

}  // namespace quarnvol::platform
