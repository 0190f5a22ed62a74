#pragma once

#include "app/options.h"

namespace quarnvol {

// One run of the game on the captain's own terminal, with the devices the
// options ask for. Returns the exit status.
int runSession(const Options& options);

}  // namespace quarnvol
