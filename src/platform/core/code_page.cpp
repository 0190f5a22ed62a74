/*
 * Converts text both ways between code page 437 and UTF-8. Outward, each byte is looked up with
 * cp437ToUnicode and appended as UTF-8; inward, decodeUtf8 takes one character at a time off the
 * front and cp437Showing searches the same mapping backwards. What fails either inward step
 * becomes the substitute character, so bad input does not stop the conversion.
 */
#include "platform/core/code_page.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/screen.h"

namespace quarnvol::platform {

namespace {

void appendUtf8(std::string& out, char32_t character) {
    const auto c = static_cast<std::uint32_t>(character);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Code page 437 shows nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::optional<char> cp437Showing(char32_t character) {
    if (character >= 0x20 && character < 0x7F) return static_cast<char>(character);
    // Bytes below 0x20 and 0x7F are left out of the search, so control characters find no byte and
    // cp437FromUtf8 substitutes them.
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (cp437ToUnicode(static_cast<std::uint8_t>(code)) == character) return static_cast<char>(code);
    }
    return std::nullopt;
}

Utf8Character decodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    // the length, and the range of the second byte that keeps the character
    // shortest-form, not a surrogate and not beyond U+10FFFF
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // Keeps the lead's own bits: 5, 4 or 3 of them for lengths 2, 3 and 4. C3 A9 gives 3, then 3
    // << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {std::nullopt, 1, true};
        if (byte(i) < low || byte(i) > high) return {};
        character = (character << 6) | (byte(i) & 0x3F);
        // Only the second byte has a narrowed range; the later ones may be any continuation byte.
        low = 0x80, high = 0xBF;
    }
    return {character, length};
}

std::string utf8FromCp437(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) appendUtf8(text, cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    return text;
}

std::string cp437FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const Utf8Character decoded = decodeUtf8(utf8);
        const std::optional<char> shown = decoded.character ? cp437Showing(*decoded.character) : std::nullopt;
        text += shown.value_or(substituteCharacter);
        // The length is at least 1 even on failure, so the loop ends; a stump such as E2 82 at the
        // end gives two substitutes.
        utf8.remove_prefix(decoded.length);
    }
    return text;
}

std::string withoutControlCharacters(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), isControlCharacter, substituteCharacter);
    return shown;
}

}  // namespace quarnvol::platform
