#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarnvol::platform {

// The game's text is code page 437, one byte a character; the machine around
// it speaks UTF-8 (file names, terminals, transcripts, voices).

// Shown in place of what text from outside holds that the game must not or
// cannot show.
inline constexpr char substituteCharacter = '?';

// A control character: bytes 0 to 31 and 127.
constexpr bool isControlCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

// One character read from the front of UTF-8 text.
struct Utf8Character {
    // Nothing when the bytes are no well-formed character: a byte that cannot
    // begin one, an overlong form, a surrogate, beyond U+10FFFF, or cut short.
    std::optional<char32_t> character;
    // Bytes taken: the character's, or 1 for bytes that make none.
    std::size_t length = 1;
    // The text ends inside a character that is well-formed so far: more
    // bytes may still make it.
    bool cutShort = false;
};

// The one UTF-8 decoder of the game: strict, shortest forms only. `text` is
// not empty.
Utf8Character decodeUtf8(std::string_view text);

// The code page 437 byte that shows a printable character (the blank to
// "~", and the bytes from 128 on), if code page 437 has one.
std::optional<char> cp437Showing(char32_t character);

// The code page 437 bytes as the UTF-8 text of the characters they show.
std::string utf8FromCp437(std::string_view bytes);

// UTF-8 text from outside (a file name on disk) in code page 437. Characters
// that code page 437 lacks, bytes that are not UTF-8 and control characters
// become the substitute, one for each.
std::string cp437FromUtf8(std::string_view utf8);

// Code page 437 text from outside (a line of a file) with every control
// character replaced by the substitute.
std::string withoutControlCharacters(std::string_view text);

}  // namespace quarnvol::platform
