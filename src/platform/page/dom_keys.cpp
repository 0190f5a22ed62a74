/*
 * Sorts a keydown by its key text: a single Unicode character is a typed one, and anything longer
 * is a key's name. Typed characters go to translateCharacter once modifiers and control codes are
 * ruled out. Names are looked up in the tables here, where the order of the tests decides what
 * Shift does.
 */
#include "platform/page/dom_keys.h"

#include "platform/core/code_page.h"
#include "platform/core/typed_character.h"

namespace quarnvol::platform {

namespace {

struct ExtendedKey {
    std::string_view name;
    ScanCode scanCode;
};

struct CharacterKey {
    std::string_view name;
    KeyChar character;
};

constexpr int functionKeyCount = 10;

constexpr ExtendedKey extendedKeys[] = {
    {"Home", ScanCode::Home}, {"ArrowUp", ScanCode::Up},       {"PageUp", ScanCode::PageUp},
    {"ArrowLeft", ScanCode::Left}, {"ArrowRight", ScanCode::Right}, {"End", ScanCode::End},
    {"ArrowDown", ScanCode::Down}, {"PageDown", ScanCode::PageDown}, {"Insert", ScanCode::Insert},
    {"Delete", ScanCode::Delete},
};

constexpr CharacterKey characterKeys[] = {
    {"Enter", KeyChar::Enter}, {"Tab", KeyChar::Tab}, {"Backspace", KeyChar::Backspace}, {"Escape", KeyChar::Escape}};

// Accepts F1 to F10: F11 is past the count, and F1x fails on its last character.
std::optional<int> functionKeyNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.front() != 'F') return std::nullopt;
    int number = 0;
    for (const char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // The test for a leading zero turns away F01, which would otherwise read as 1.
    if (number < 1 || number > functionKeyCount || name[1] == '0') return std::nullopt;
    return number;
}

// The one Unicode character of a UTF-8 text, if it is exactly one.
std::optional<char32_t> onlyCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const Utf8Character decoded = decodeUtf8(text);
    // The first character must span the whole text: a two-byte é passes, while Tab decodes to a T
    // of length 1 out of 3 and so is a name.
    if (decoded.length != text.size()) return std::nullopt;
    return decoded.character;
}

std::optional<KeyPress> namedKey(const DomKey& event) {
    // Has to precede the table, which would match Tab and lose the Shift.
    if (event.key == "Tab" && event.shift) return KeyPress::extended(ScanCode::ShiftTab);
    for (const auto& key : characterKeys) {
        if (key.name == event.key) return KeyPress::character(key.character);
    }
    // Placed after the character keys, so Shift+Enter is still Enter, while Shift+F1 and
    // Shift+Home give nothing.
    if (event.shift) return std::nullopt;
    if (const std::optional<int> number = functionKeyNumber(event.key)) {
        // Relies on the function keys having consecutive codes: F5 is F1's code plus 4.
        return KeyPress::extended(static_cast<ScanCode>(keyCode(ScanCode::F1) + *number - 1));
    }
    for (const auto& key : extendedKeys) {
        if (key.name == event.key) return KeyPress::extended(key.scanCode);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> pcKeyFor(const DomKey& event) {
    // Some systems report AltGr as Ctrl and Alt together, which is why altGraph can lift this for
    // typed characters below.
    const bool heldForOthers = event.ctrl || event.alt || event.meta;
    const std::optional<char32_t> character = onlyCharacter(event.key);
    if (character) {
        // Control characters are no typed characters here: Ctrl+C belongs
        // to the browser, not to the end of the game.
        if ((heldForOthers && !event.altGraph) || *character < ' ' || *character == 127) return std::nullopt;
        // Codes below 32 and 127 are gone by now, so the control cases of translateCharacter, its
        // throw included, are not reached from here.
        return translateCharacter(*character);
    }
    // AltGr makes no exception here: a named key with Ctrl, Alt or Meta is refused regardless.
    if (heldForOthers) return std::nullopt;
    return namedKey(event);
}

}  // namespace quarnvol::platform
