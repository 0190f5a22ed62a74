#pragma once

#include <algorithm>
#include <map>

#include "platform/game_directory.h"

namespace quarnvol::testing {

// A game directory in memory; `failWrites` makes every write fail as a full
// disk would, leaving the old files as they were.
class MemoryDirectory final : public platform::GameDirectory {
public:
    std::vector<std::string> list(std::string_view suffix) override {
        std::vector<std::string> names;
        for (const auto& [name, contents] : files) {
            if (name.size() >= suffix.size() &&
                std::equal(suffix.rbegin(), suffix.rend(), name.rbegin(),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
                names.push_back(name);
            }
        }
        return names;
    }
    std::optional<std::string> read(std::string_view name) override {
        auto found = files.find(std::string(name));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    void write(std::string_view name, std::string_view contents) override {
        if (failWrites) throw platform::FileError("No space left on device");
        files[std::string(name)] = std::string(contents);
    }

    std::map<std::string, std::string> files;
    bool failWrites = false;
};

}  // namespace quarnvol::testing
