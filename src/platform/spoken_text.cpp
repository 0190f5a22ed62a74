/*
 * Maps each code page 437 byte to its Unicode character and appends that as one to three UTF-8
 * bytes; the blank test looks at the raw bytes, without converting them.
 */
#include "platform/spoken_text.h"

#include "platform/screen.h"

namespace quarnvol::platform {

namespace {

void appendUtf8(std::string& out, char32_t character) {
    const auto c = static_cast<std::uint32_t>(character);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives 0xC3 here and 0xA9 from the next line.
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

bool holdsOnlyBlanks(std::string_view utterance) {
    // Only spaces count as blank, so a tab or line end is text to say.
    return utterance.find_first_not_of(' ') == std::string_view::npos;
}

std::string utf8FromCp437(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) appendUtf8(text, cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    return text;
}

}  // namespace quarnvol::platform
