#pragma once

#include <filesystem>

#include "platform/core/game_directory.h"

namespace quarnvol::platform {

// The game directory on disk.
class DiskDirectory final : public GameDirectory {
public:
    explicit DiskDirectory(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::vector<std::string> list(const NameRule& wanted) override;
    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view contents) override;
    void create(std::string_view name, std::string_view contents) override;
    // Under a lock on the folder, which every game on it takes for this.
    void revise(std::string_view name, const Revision& revised) override;

    // Removes what saves that never finished left behind: the hidden
    // temporaries of the game's own files (those `ours` takes) whose game is
    // no longer running.
    void removeStaleTemporaries(const NameRule& ours);

private:
    std::filesystem::path pathOf(std::string_view name) const;
    std::string shownFolder() const;
    std::filesystem::path writeTemporary(std::string_view name, std::string_view contents);
    std::filesystem::path folder_;
};

// A write beyond the file-size limit (ulimit -f) then fails with EFBIG, and
// is reported as any failed write is, instead of ending the game.
void ignoreFileSizeSignal();

}  // namespace quarnvol::platform
