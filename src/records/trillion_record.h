#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The trillion-dollar ending and the record file; hands back ClosingSale.
ScreenId enterTrillionRecord(Console& con, const Voyage& voyage, const FixedTables& tables);

}  // namespace quarnvol
