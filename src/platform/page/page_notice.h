#pragma once

#include <string_view>

namespace quarnvol::platform {

// One line for the player outside the game area, such as why something fell
// back (no storage, no voice); the page also has it read out once.
void showPageNotice(std::string_view line);

}  // namespace quarnvol::platform
