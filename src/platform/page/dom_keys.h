#pragma once

#include <optional>
#include <string_view>

#include "platform/core/keyboard.h"

namespace quarnvol::platform {

// A key as a web page is told of it (a keydown event): the key's name or the
// character it types, and the modifier keys held.
struct DomKey {
    std::string_view key;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    // AltGr, which some layouts need for characters such as \ [ ] and @.
    bool altGraph = false;
};

// The key a PC would deliver for a keydown, as the terminal backends deliver
// it: F1..F10, the cursor and editing keys and Shift+Tab as extended keys,
// Enter, Tab, Backspace and Esc as their characters, and a typed character as
// its code page 437 byte. Nothing for keys the game does not know, for a
// function or cursor key held with Shift (a terminal sends those as keys of
// their own), and for anything held with Ctrl, Alt or Meta, which belongs to
// the browser and the system (AltGr typing a character excepted).
std::optional<KeyPress> pcKeyFor(const DomKey& event);

}  // namespace quarnvol::platform
