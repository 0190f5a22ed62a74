#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The hub of the game while docked: status lines, the crew's question and
// the menu Buy, Sell, Cruise, Quit.
ScreenId dockedLoop(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables);

}  // namespace quarnvol
