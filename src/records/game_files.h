#pragma once

#include <string_view>

#include "records/saved_game_name.h"

namespace quarnvol {

// The file that keeps the fastest captain to a trillion dollars.
inline constexpr std::string_view trillionRecordName = "tril.zq";

// Whether a name in the game folder is one of the game's own files: a saved
// game or the record.
inline bool isGameFileName(std::string_view name) { return isSavedGameName(name) || name == trillionRecordName; }

}  // namespace quarnvol
