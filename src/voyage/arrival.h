#pragma once

#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// Crew pay and fuel of a jump of `days`, added to the trip in progress.
void accrueJumpCosts(Console& con, float days);
// The arrival accounting after every docking; ends in the docked loop, the
// go-straight question or the retirement.
ScreenId settleArrival(Console& con);
// Docked with no trip to pay for: the jump declined while docked, or the
// arrival that starts a voyage. Ends in the docked loop.
ScreenId dockWithoutTrip(Console& con);
void showTripCosts(Console& con);
void showLicenceNotice(Console& con);
// The operator's licence of the year `year` costs the year cubed, in
// millions of dollars.
float licenceFee(float year);
// Charges the licence fee; hands back the docked loop.
ScreenId payLicence(Console& con);

}  // namespace quarnvol
