/*
 * Recognises saved games by the ending of their names, and lists a folder by handing that test
 * over as the filter.
 */
#include "records/saved_game_name.h"

#include "text/letters.h"

namespace quarnvol {

bool isSavedGameName(std::string_view name) {
    // Also keeps the subtraction below from going under zero.
    if (name.size() <= savedGameSuffix.size()) return false;
    return lowerAtoZ(std::string(name.substr(name.size() - savedGameSuffix.size()))) == savedGameSuffix;
}

std::vector<std::string> savedGamesIn(platform::GameDirectory& files) {
    return files.list(isSavedGameName);
}

}  // namespace quarnvol
