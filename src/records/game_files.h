#pragma once

#include <string_view>

#include "platform/core/game_directory.h"
#include "records/saved_game_file.h"

namespace quarnvol {

// The file that keeps the fastest captain to a trillion dollars.
inline constexpr std::string_view trillionRecordName = "tril.zq";

// The game's own files, as the game folder is told of them.
inline constexpr platform::GameFileNames gameFileNames{savedGameSuffix, trillionRecordName};

}  // namespace quarnvol
