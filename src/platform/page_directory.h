#pragma once

#include <string>

#include "platform/disk_directory.h"
#include "platform/game_directory.h"

namespace quarnvol::platform {

// The game folder in the browser's own storage (IndexedDB), with the same
// file names and formats as on disk. The page loads it before the game
// starts; every file written is stored before the game goes on, so that a
// save survives a reload and a browser restart. The folder is read again
// from the storage before each use, so that two pages of the game open at
// once see each other's saves and never sweep them away.
class StoredDirectory final : public GameDirectory {
public:
    StoredDirectory();

    std::vector<std::string> list(std::string_view suffix) override;
    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view contents) override;
    void create(std::string_view name, std::string_view contents) override;

    // The same folder for the page's own handlers, which run while the game
    // waits and so cannot wait for the storage themselves: their files are
    // replaced whole as well, and the page stores the folder once they are
    // done.
    GameDirectory& withoutStoring() { return unstored_; }
    // One line for the player when the browser keeps no files for this page
    // (saves then last only until the page closes); empty otherwise.
    [[nodiscard]] const std::string& notice() const { return notice_; }

private:
    void refresh();
    void store();

    class UnstoredWrites final : public GameDirectory {
    public:
        explicit UnstoredWrites(DiskDirectory& files) : files_(files) {}
        std::vector<std::string> list(std::string_view suffix) override { return files_.list(suffix); }
        std::optional<std::string> read(std::string_view name) override { return files_.read(name); }
        void write(std::string_view name, std::string_view contents) override;
        void create(std::string_view name, std::string_view contents) override { files_.create(name, contents); }

    private:
        DiskDirectory& files_;
    };

    DiskDirectory files_;
    UnstoredWrites unstored_{files_};
    bool stored_;
    std::string notice_;
};

}  // namespace quarnvol::platform
