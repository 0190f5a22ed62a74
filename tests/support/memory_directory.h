#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "platform/core/game_directory.h"

namespace quarnvol::testing {

// A game directory in memory; `failWrites` makes every write fail as a full
// disk would (saying `failure`), leaving the old files as they were. `beforeWrite` runs at the
// start of every write, as another copy of the game saving at that moment;
// `afterRead` after every read, as another copy writing just after it.
class MemoryDirectory final : public platform::GameDirectory {
public:
    std::vector<std::string> list(const NameRule& wanted) override {
        std::vector<std::string> names;
        for (const auto& [name, contents] : files) names.push_back(name);
        return platform::namesWanted(std::move(names), wanted);
    }
    std::optional<std::string> read(std::string_view name) override {
        std::optional<std::string> contents = contentsOf(name);
        if (afterRead) afterRead();
        return contents;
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
    // Files that are there but cannot be read, and why.
    std::map<std::string, std::string> unreadable;
    bool failWrites = false;
    std::string failure = "No space left on device";
    std::function<void()> beforeWrite;
    std::function<void()> afterRead;

private:
    std::optional<std::string> contentsOf(std::string_view name) const {
        if (auto why = unreadable.find(std::string(name)); why != unreadable.end()) {
            throw platform::Unreadable(why->second);
        }
        auto found = files.find(std::string(name));
        if (found == files.end()) return std::nullopt;
        if (found->second.size() > largestFile) throw platform::NotAGameFile("it is larger than 16 KiB");
        return found->second;
    }
};

}  // namespace quarnvol::testing
