/*
 * Tests text for anything but spaces; a tab or newline counts as content.
 */
#include "platform/core/spoken_text.h"

namespace quarnvol::platform {

bool holdsOnlyBlanks(std::string_view utterance) {
    return utterance.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace quarnvol::platform
