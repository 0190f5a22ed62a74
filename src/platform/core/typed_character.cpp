/*
 * Settles the control codes by hand and leaves the rest to cp437Showing, whose empty answer means
 * no key.
 */
#include "platform/core/typed_character.h"

#include "platform/core/code_page.h"

namespace quarnvol::platform {

namespace {

constexpr char32_t ctrlC = 3;

}  // namespace

std::optional<KeyPress> translateCharacter(char32_t character) {
    switch (character) {
        // Leaves by exception, so the caller gets no key for it and must let the throw pass or
        // handle it.
        case ctrlC: throw InputClosed(0);
        case '\r':
        case '\n': return KeyPress::character(KeyChar::Enter);
        case '\b':
        case 127: return KeyPress::character(KeyChar::Backspace);
        case '\t':
        case 27: return KeyPress::character(static_cast<char>(character));
        default: break;
    }
    const std::optional<char> shown = cp437Showing(character);
    if (!shown) return std::nullopt;
    return KeyPress::character(*shown);
}

}  // namespace quarnvol::platform
