#pragma once

#include <string_view>

#include "app/options.h"

namespace quarnvol {

// One run of the game on the captain's own terminal, with the devices the
// options ask for. Returns the exit status.
int runSession(const Options& options);

// One line on the standard error, before or after the game's screen, as
// "quarnvol: TEXT". The text may hold what came from outside (a path, an
// option, the terminal's name, the system's words): its control characters
// are shown as "?", so that it can never act on the captain's terminal.
void printProblem(std::string_view text);

}  // namespace quarnvol
