#pragma once

#include <string>
#include <string_view>

namespace quarnvol::platform {

// What an utterance becomes on its way out of the game, to a voice or to the
// captain's own screen reader.

// True when there is nothing in it to say: no text, or blanks only.
bool holdsOnlyBlanks(std::string_view utterance);

// The code page 437 bytes of the game as the UTF-8 text of the characters
// they show.
std::string utf8FromCp437(std::string_view bytes);

}  // namespace quarnvol::platform
