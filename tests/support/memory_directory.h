#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "platform/game_directory.h"

namespace quarnvol::testing {

// A game directory in memory; `failWrites` makes every write fail as a full
// disk would (saying `failure`), leaving the old files as they were. `beforeWrite` runs at the
// start of every write, as another copy of the game saving at that moment.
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
        if (found == files.end() || found->second.size() > largestFile) return std::nullopt;
        return found->second;
    }
    void write(std::string_view name, std::string_view contents) override {
        if (beforeWrite) beforeWrite();
        if (failWrites) throw platform::FileError(failure);
        files[std::string(name)] = std::string(contents);
    }
    void create(std::string_view name, std::string_view contents) override {
        if (beforeWrite) beforeWrite();
        if (failWrites) throw platform::FileError(failure);
        if (!files.emplace(std::string(name), std::string(contents)).second) {
            throw platform::NameTaken("a file of that name was made meanwhile");
        }
    }

    std::map<std::string, std::string> files;
    bool failWrites = false;
    std::string failure = "No space left on device";
    std::function<void()> beforeWrite;
};

}  // namespace quarnvol::testing
