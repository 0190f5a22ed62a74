#include "platform/core/game_directory.h"

#include <algorithm>
#include <cctype>

namespace quarnvol::platform {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127;
    });
}

// Where only this game writes the folder, reading and writing in turn is enough.
void GameDirectory::revise(std::string_view name, const Revision& revised) {
    std::optional<std::string> current;
    try {
        current = read(name);
    } catch (const NotAGameFile&) {
        // replaced as if there were none
    }
    if (const std::optional<std::string> contents = revised(current)) write(name, *contents);
}

bool GameFileNames::holds(std::string_view name) const {
    return endsWithIgnoringCase(name, savedGameSuffix) || name == recordName;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::vector<std::string> namesEndingIn(std::vector<std::string> names, std::string_view suffix) {
    std::erase_if(names, [suffix](const std::string& name) { return !endsWithIgnoringCase(name, suffix); });
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quarnvol::platform
