#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_directory.h"

namespace quarnvol {

// The ending of a saved game's file name, in any letter case.
inline constexpr std::string_view savedGameSuffix = ".zpk";

// Whether a name in the game folder is a saved game's: at least one
// character before the ending, which may be in any letter case (A to Z). A
// name the game makes or takes in must also be a plain file name
// (platform::isPlainFileName); one it finds in the folder may hold any
// character the folder allows, and is shown without its control characters.
bool isSavedGameName(std::string_view name);

// The saved games in the folder, sorted.
std::vector<std::string> savedGamesIn(platform::GameDirectory& files);

}  // namespace quarnvol
