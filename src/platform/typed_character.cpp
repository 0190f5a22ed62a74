/*
 * Turns a typed character into a key press: control characters are settled first, printable ASCII
 * passes unchanged, and the rest is sought in the upper half of code page 437.
 */
#include "platform/typed_character.h"

#include <cstdint>

#include "platform/screen.h"

namespace quarnvol::platform {

namespace {

constexpr char32_t ctrlC = 3;

std::optional<std::uint8_t> cp437ByteShowing(char32_t character) {
    // Tries each upper byte in turn, so the lowest match wins: é (U+00E9) gives 130.
    for (int byte = 128; byte < 256; ++byte) {
        if (cp437ToUnicode(static_cast<std::uint8_t>(byte)) == character) return static_cast<std::uint8_t>(byte);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> translateCharacter(char32_t character) {
    switch (character) {
        case ctrlC: throw InputClosed(0);
        case '\r':
        case '\n': return KeyPress::character(KeyChar::Enter);
        case '\b':
        case 127: return KeyPress::character(KeyChar::Backspace);
        case '\t':
        case 27: return KeyPress::character(static_cast<char>(character));
        default: break;
    }
    if (character >= ' ' && character < 127) return KeyPress::character(static_cast<char>(character));
    // Only control characters without a case above are left below 128, such as 1 for Ctrl-A.
    if (character < 128) return std::nullopt;
    const auto byte = cp437ByteShowing(character);
    if (!byte) return std::nullopt;
    return KeyPress::character(static_cast<char>(*byte));
}

}  // namespace quarnvol::platform
