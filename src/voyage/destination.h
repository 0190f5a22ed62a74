#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// travelDays from the current planet to every planet.
void computeTravelDays(Galaxy& galaxy, const Voyage& voyage, const FixedTables& tables);
// The destination list: walks the highlight (`listCursor`, the planet it
// stands on) until a planet other than the current one is chosen, runs the
// jump, and hands back what follows it.
ScreenId chooseDestination(Console& con, Voyage& voyage, Hold& hold, Galaxy& galaxy, const FixedTables& tables,
                           int& listCursor);
// The list drawn and spoken again (F2), inside the interrupted key wait: the
// highlight goes back to the current planet.
void repeatDestinationList(Console& con, const Voyage& voyage, const Galaxy& galaxy, const FixedTables& tables,
                           int& listCursor);

}  // namespace quarnvol
