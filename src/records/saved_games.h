#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/game_directory.h"
#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The saved game listed under this very file name, or else under it with
// the letter case aside, as the folder names it.
std::optional<std::string> listedSavedGame(platform::GameDirectory& files, std::string_view name);

// Names the file, writes the whole game state `g` and hands back
// EndProgram; Exit hands back the voyage report.
ScreenId saveGame(Console& con, const GameState& g);
// Offers the saved games one by one; loads the chosen one into `g`, or
// leaves the new voyage as it is. True when a game was loaded.
bool resumeGame(Console& con, GameState& g);

}  // namespace quarnvol
