// The arrival accounting: the trip's bill, the voyage totals, the calendar
// and the yearly operator's licence.
#include "voyage/arrival.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "state/voyage_constants.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

float yearsSquared(const GameState& g) { return std::pow(g.voyage.years, 2.0f); }
float yearsCubed(const GameState& g) { return std::pow(g.voyage.years, 3.0f); }

void playArrivalMusic(Console& con) {
    if (con.settings.soundMode != SoundMode::On) return;
    con.sound.playJingle();
    con.sound.playNextPhrase();
}

// The docking payoff grows with the day of docking; crew pay and fuel were
// accrued flight by flight since the last docking.
void chargeTrip(GameState& g) {
    g.voyage.dockingCost = (yearsCubed(g) + 1) * g.voyage.day / 75 + 2;
    g.voyage.dockingTotal += g.voyage.dockingCost;
    g.voyage.cash -= g.voyage.crewCost;
    g.voyage.crewTotal += g.voyage.crewCost;
    g.voyage.cash -= g.voyage.fuelCost;
    g.voyage.fuelTotal += g.voyage.fuelCost;
    g.voyage.cash -= g.voyage.dockingCost;
}

void writeCostLine(Console& con, std::string_view label, float amount, bool lineEnd) {
    con.out.writeConsole(label);
    printMoney(con, amount, Channel::Spoken);
    if (lineEnd) con.out.writeConsole(" ", true);
}

// The fee of the year `years`: the notice under the bill, and the question.
ScreenId askForLicenceFee(Console& con) {
    printCashLine(con);
    showLicenceNotice(con);
    con.out.speakMessage("Captain are we going to pay him");
    return askYesNoExit(con) == Answer::Yes ? ScreenId::PayLicence : ScreenId::RefuseLicence;
}

// One renewal per docking; the tenth year ends the voyage without a fee.
ScreenId renewLicence(Console& con) {
    GameState& g = con.g;
    g.voyage.years += 1;
    if (g.voyage.years == retirementYear) return ScreenId::RetirementEnding;
    g.voyage.licenceDueDay += daysPerLicenceYear;
    return askForLicenceFee(con);
}
}  // namespace

void accrueJumpCosts(Console& con, float days) {
    GameState& g = con.g;
    g.voyage.fuelCost += days * (g.voyage.day / 92 + 1) * (yearsSquared(g) * days + 1);
    g.voyage.crewCost += days * (g.voyage.day / 66 + 1) * (yearsCubed(g) * days + 1);
}

ScreenId settleArrival(Console& con) {
    GameState& g = con.g;
    writeDockedHeader(con, Channel::Spoken);
    playArrivalMusic(con);
    chargeTrip(g);
    showTripCosts(con);
    // a fee refused as the voyage ended (and saved so) comes before any
    // renewal: the next docking asks for it again
    if (g.voyage.licenceOwed) return askForLicenceFee(con);
    if (g.voyage.day < g.voyage.licenceDueDay) return ScreenId::DockedLoop;
    return renewLicence(con);
}

ScreenId dockWithoutTrip(Console& con) {
    writeDockedHeader(con, Channel::Spoken);
    playArrivalMusic(con);
    return ScreenId::DockedLoop;
}

// The labels are 16 wide, so the amounts line up at column 17.
void showTripCosts(Console& con) {
    GameState& g = con.g;
    con.out.moveCursor(3, 1);
    con.out.writeConsole(" Trip costs", true);
    con.out.writeConsole(" ", true);
    writeCostLine(con, " Crew Dibbs     ", g.voyage.crewCost, true);
    writeCostLine(con, " Docking Payoffs", g.voyage.dockingCost, true);
    writeCostLine(con, " Fuel Costes    ", g.voyage.fuelCost, false);
}

void showLicenceNotice(Console& con) {
    const GameState& g = con.g;
    con.keys.show(ReviewInfo::LicenceNotice);
    con.out.moveCursor(9, 1);
    con.out.writeConsole(" Well Captain We Been Cruisin For");
    con.out.writeConsole(formatNumber(g.voyage.years));
    con.out.writeConsole("Year");
    con.out.writeConsole(g.voyage.years > 1 ? "s" : " ", true);
    con.out.writeConsole(" Its Time To Renew Are License", true);
    con.out.writeConsole(" The S O B At The License Burow Says It Will Cost");
    con.out.writeConsole(formatNumber(licenceFee(g.voyage.years)));
    con.out.writeConsole("Million Dollars", true);
}

float licenceFee(float year) { return std::pow(year, 3.0f); }

// The fee is charged whether the cash covers it or not.
ScreenId payLicence(Console& con) {
    GameState& g = con.g;
    g.voyage.licenceOwed = false;
    g.voyage.cash -= licenceFee(g.voyage.years) * 1000;
    g.voyage.licenceTotal += licenceFee(g.voyage.years);
    return ScreenId::DockedLoop;
}

}  // namespace quarnvol
