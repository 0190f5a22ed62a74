#pragma once

#include <string>
#include <string_view>

#include "platform/core/code_page.h"

namespace quarnvol::platform {

// What an utterance becomes on its way out of the game, to a voice or to the
// captain's own screen reader (in UTF-8, as code_page.h makes it).

// True when there is nothing in it to say: no text, or blanks only.
bool holdsOnlyBlanks(std::string_view utterance);

}  // namespace quarnvol::platform
