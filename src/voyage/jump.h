#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Where a jump sets off: docked at a planet, still in flight after a trip
// that did not dock, or the start of a voyage, new or of a saved game loaded,
// which arrives at its planet with neither the warp nor the docking question.
enum class Departure { Docked, InFlight, NewVoyage, LoadedGame };

// Carries the ship to `destination` (or, at the start of a voyage, to its
// planet). Hands back the screen that follows: SettleArrival when the ship
// docked after a trip, DockWithoutTrip when it stayed docked or the voyage
// starts, ChooseDestination when it is still in flight, MutinyEnding when it
// left in debt.
ScreenId makeJump(Console& con, Voyage& voyage, Hold& hold, Galaxy& galaxy, const FixedTables& tables, Departure from);
// The bust notice drawn and spoken again (F2).
void repeatBust(Console& con, const FixedTables& tables);

}  // namespace quarnvol
