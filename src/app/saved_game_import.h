#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_directory.h"

namespace quarnvol {

// A saved game brought into the game folder from the player's computer (the
// browser edition's Load button), under the name it had there, so that the
// resume dialogue offers it. Refused, with the reason, when the name is no
// plain name of a .zpk file or too long for a folder on disk, when the file is no saved game the game could
// resume, or when a different saved game of that name (the letter case
// aside) is in the folder already: nothing in the folder is ever lost. A
// file the folder would not keep is said to be so, and claimed by nothing.
// Returns the answer for the player.
std::string importSavedGame(platform::GameDirectory& files, std::string_view name, std::string_view contents);

}  // namespace quarnvol
