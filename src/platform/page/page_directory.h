#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_directory.h"

namespace quarnvol::platform {

// The game folder in the browser's own storage (IndexedDB), with the same
// file names and formats as on disk. Each list, read and write goes to the
// storage itself and touches only the file concerned: a save survives a
// reload and a browser restart, and two pages of the game open at once see
// each other's saves and never sweep them away. Where the browser keeps no
// files for this page, the page keeps the folder in its memory until it
// closes.
class StoredDirectory final : public GameDirectory {
public:
    // Opens the folder of the given name in the browser's storage; its saved
    // games are the files whose names end in `savedGameSuffix`, which the
    // page's own list of saved games shows.
    StoredDirectory(std::string_view folder, std::string_view savedGameSuffix);

    std::vector<std::string> list(const NameRule& wanted) override;
    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view contents) override;
    void create(std::string_view name, std::string_view contents) override;

    // One line for the player when the browser keeps no files for this page
    // (saves then last only until the page closes); empty otherwise.
    [[nodiscard]] const std::string& notice() const { return notice_; }

private:
    std::string notice_;
};

}  // namespace quarnvol::platform
