#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quarnvol::testing {

// The whole of a file the game wrote, byte for byte ("" when it is missing).
inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace quarnvol::testing
