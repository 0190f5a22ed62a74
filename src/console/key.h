#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/keyboard.h"

namespace quarnvol {

// The characters that stand in for F1 to F9 where the terminal or the
// screen reader keeps the function keys for itself, in the order of the keys.
inline constexpr std::string_view functionKeyStandIns = ";<=>?[]\\/";

// A key as the key routine hands it to the routine that waited for it.
struct Key {
    std::string keyText;   // the key's text, A to Z lower-cased
    int keyCode = 0;       // the code of its last byte as typed: the scan code of an extended key
    int firstKeyCode = 0;  // the code of its first byte: 0 for an extended key

    static Key of(const platform::KeyPress& press);

    [[nodiscard]] bool extended() const { return firstKeyCode == 0; }
    // F1 to F10, typed as the function key or as its stand-in; nothing for
    // any other key.
    [[nodiscard]] std::optional<platform::ScanCode> functionKey() const;
};

}  // namespace quarnvol
