#pragma once

#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Crew pay and fuel of a jump of `days`, added to the trip in progress.
void accrueJumpCosts(Voyage& voyage, float days);
// The arrival accounting after every docking; ends in the docked loop, the
// go-straight question or the retirement.
ScreenId settleArrival(Console& con, Voyage& voyage, const FixedTables& tables);
// Docked with no trip to pay for: the jump declined while docked, or the
// arrival that starts a voyage. Ends in the docked loop.
ScreenId dockWithoutTrip(Console& con, const Voyage& voyage, const FixedTables& tables);
void showTripCosts(Console& con, const Voyage& voyage);
void showLicenceNotice(Console& con, const Voyage& voyage);
// The operator's licence of the year `year` costs the year cubed, in
// millions of dollars.
float licenceFee(float year);
// Charges the licence fee; hands back the docked loop.
ScreenId payLicence(Voyage& voyage);

}  // namespace quarnvol
