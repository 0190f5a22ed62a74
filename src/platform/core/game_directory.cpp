#include "platform/core/game_directory.h"

#include <algorithm>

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

std::vector<std::string> namesWanted(std::vector<std::string> names, const GameDirectory::NameRule& wanted) {
    std::erase_if(names, [&wanted](const std::string& name) { return !wanted(name); });
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quarnvol::platform
