#pragma once

#include <string>

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// `commandLine` is how the program was started: one given started it silent.
ScreenId mutinyEnding(Console& con, const FixedTables& tables, const std::string& commandLine);
void repeatMutiny(Console& con, const FixedTables& tables);  // F2
ScreenId retirementEnding(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables);
void repeatRetirement(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables);  // F4
// Credits the remaining cargo; hands back the voyage report.
ScreenId closingSale(Voyage& voyage, const Hold& hold, const FixedTables& tables);

}  // namespace quarnvol
