/*
 * Implements the game directory over one folder, whose path is set at construction.
 */
#pragma once

#include <filesystem>

#include "platform/game_directory.h"

namespace quarnvol::platform {

// The game directory on disk.
class DiskDirectory final : public GameDirectory {
public:
    // Only stores the path; a missing folder shows up later, as an empty list or a failed write.
    explicit DiskDirectory(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::vector<std::string> list(std::string_view suffix) override;
    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view contents) override;

private:
    // Throws FileError for a refused name, so read tests the name itself first.
    std::filesystem::path pathOf(std::string_view name) const;
    std::filesystem::path folder_;
};

}  // namespace quarnvol::platform
