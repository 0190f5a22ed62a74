#pragma once

#include <optional>

#include "platform/core/keyboard.h"
#include "platform/core/typed_character.h"

namespace quarnvol::platform {

// Turns what the terminal delivers into the key a PC would deliver.

// A function key as ncurses reports it (a KEY_ code): F1..F10, the cursor and
// editing keys and Shift-Tab become extended keys; the keypad's Enter and
// Backspace become their characters. Keys a PC does not have are no key.
std::optional<KeyPress> translateFunctionKey(int ncursesKey);

}  // namespace quarnvol::platform
