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

float yearsSquared(const Voyage& voyage) { return std::pow(voyage.years, 2.0f); }
float yearsCubed(const Voyage& voyage) { return std::pow(voyage.years, 3.0f); }

void playArrivalMusic(Console& con) {
    if (con.settings.soundMode != SoundMode::On) return;
    con.sound.playJingle();
    con.sound.playNextPhrase();
}

// The docking payoff grows with the day of docking; crew pay and fuel were
// accrued flight by flight since the last docking.
void chargeTrip(Voyage& voyage) {
    voyage.dockingCost = (yearsCubed(voyage) + 1) * voyage.day / 75 + 2;
    voyage.dockingTotal += voyage.dockingCost;
    voyage.cash -= voyage.crewCost;
    voyage.crewTotal += voyage.crewCost;
    voyage.cash -= voyage.fuelCost;
    voyage.fuelTotal += voyage.fuelCost;
    voyage.cash -= voyage.dockingCost;
}

void writeCostLine(Console& con, std::string_view label, float amount, bool lineEnd) {
    con.out.writeConsole(label);
    printMoney(con, amount, Channel::Spoken);
    if (lineEnd) con.out.writeConsole(" ", true);
}

// The fee of the year `years`: the notice under the bill, and the question.
ScreenId askForLicenceFee(Console& con, const Voyage& voyage) {
    printCashLine(con, voyage.cash);
    showLicenceNotice(con, voyage);
    con.out.speakMessage("Captain are we going to pay him");
    return askYesNoExit(con) == Answer::Yes ? ScreenId::PayLicence : ScreenId::RefuseLicence;
}

// One renewal per docking; the tenth year ends the voyage without a fee.
ScreenId renewLicence(Console& con, Voyage& voyage) {
    voyage.years += 1;
    if (voyage.years == retirementYear) return ScreenId::RetirementEnding;
    voyage.licenceDueDay += daysPerLicenceYear;
    return askForLicenceFee(con, voyage);
}
}  // namespace

void accrueJumpCosts(Voyage& voyage, float days) {
    voyage.fuelCost += days * (voyage.day / 92 + 1) * (yearsSquared(voyage) * days + 1);
    voyage.crewCost += days * (voyage.day / 66 + 1) * (yearsCubed(voyage) * days + 1);
}

ScreenId settleArrival(Console& con, Voyage& voyage, const FixedTables& tables) {
    writeDockedHeader(con, voyage, tables, Channel::Spoken);
    playArrivalMusic(con);
    chargeTrip(voyage);
    showTripCosts(con, voyage);
    // a fee refused as the voyage ended (and saved so) comes before any
    // renewal: the next docking asks for it again
    if (voyage.licenceOwed) return askForLicenceFee(con, voyage);
    if (voyage.day < voyage.licenceDueDay) return ScreenId::DockedLoop;
    return renewLicence(con, voyage);
}

ScreenId dockWithoutTrip(Console& con, const Voyage& voyage, const FixedTables& tables) {
    writeDockedHeader(con, voyage, tables, Channel::Spoken);
    playArrivalMusic(con);
    return ScreenId::DockedLoop;
}

// The labels are 16 wide, so the amounts line up at column 17.
void showTripCosts(Console& con, const Voyage& voyage) {
    con.out.moveCursor(3, 1);
    con.out.writeConsole(" Trip costs", true);
    con.out.writeConsole(" ", true);
    writeCostLine(con, " Crew Dibbs     ", voyage.crewCost, true);
    writeCostLine(con, " Docking Payoffs", voyage.dockingCost, true);
    writeCostLine(con, " Fuel Costes    ", voyage.fuelCost, false);
}

void showLicenceNotice(Console& con, const Voyage& voyage) {
    con.keys.show(ReviewInfo::LicenceNotice);
    con.out.moveCursor(9, 1);
    con.out.writeConsole(" Well Captain We Been Cruisin For");
    con.out.writeConsole(formatNumber(voyage.years));
    con.out.writeConsole("Year");
    con.out.writeConsole(voyage.years > 1 ? "s" : " ", true);
    con.out.writeConsole(" Its Time To Renew Are License", true);
    con.out.writeConsole(" The S O B At The License Burow Says It Will Cost");
    con.out.writeConsole(formatNumber(licenceFee(voyage.years)));
    con.out.writeConsole("Million Dollars", true);
}

float licenceFee(float year) { return std::pow(year, 3.0f); }

// The fee is charged whether the cash covers it or not.
ScreenId payLicence(Voyage& voyage) {
    voyage.licenceOwed = false;
    voyage.cash -= licenceFee(voyage.years) * 1000;
    voyage.licenceTotal += licenceFee(voyage.years);
    return ScreenId::DockedLoop;
}

}  // namespace quarnvol
