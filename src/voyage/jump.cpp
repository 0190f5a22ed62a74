// The warp jump: the warp question, the trip's costs and days, the space
// pigs, the new prices and offers, and the docking question.
#include "voyage/jump.h"

#include <string>

#include "console/console.h"
#include "market/offers.h"
#include "market/selling.h"
#include "state/table_reads.h"
#include "state/voyage_constants.h"
#include "voyage/arrival.h"
#include "voyage/destination.h"
#include "voyage/jump_sounds.h"

namespace quarnvol {

namespace {
constexpr int policeDraw = 3;

enum class PoliceOutcome { Fled, LetPass, Busted };

// The engine hums while the warp and docking questions wait for an answer.
Answer askWithEngineHum(Console& con) {
    if (con.settings.soundMode == SoundMode::On) con.settings.soundMode = SoundMode::EngineHum;
    const Answer answer = askYesNoExit(con);
    if (con.settings.soundMode == SoundMode::EngineHum) con.settings.soundMode = SoundMode::On;
    return answer;
}

bool engageWarpDrives(Console& con) {
    con.out.speakMessage("Captain can I press the button to Engage the Warp Drives");
    return askWithEngineHum(con) == Answer::Yes;
}

// In flight the jump cannot be refused; docked, the ship simply stays.
ScreenId declineJump(Console& con, Departure from) {
    if (from == Departure::InFlight) return ScreenId::ChooseDestination;
    con.out.clearScreen();
    return ScreenId::DockWithoutTrip;
}

bool startsVoyage(Departure from) { return from == Departure::NewVoyage || from == Departure::LoadedGame; }

// The trip itself, costed from the planet the ship left.
void travel(Console& con) {
    GameState& g = con.g;
    if (con.settings.soundMode != SoundMode::Off) warpSweep(con);
    const float days = g.galaxy.travelDays[static_cast<std::size_t>(planetIndex(g, g.voyage.currentPlanet))];
    accrueJumpCosts(con, days);
    g.voyage.day += days;
    computeTravelDays(con);
}

// The police die grows smaller with every trip with cargo, down to five.
bool policeOnRadar(Console& con) {
    GameState& g = con.g;
    if (g.voyage.pigOdds > smallestPigOdds) g.voyage.pigOdds -= pigOddsStep;
    const int r = static_cast<int>(con.dice.rnd() * g.voyage.pigOdds) + 1;
    return r == policeDraw;
}

void showBustNotice(Console& con) {
    con.out.moveCursor(8, 27);
    con.out.writeConsole(" YOUR BUSTED ASSHOLE", true);
    con.out.moveCursor(10, 24);
    con.out.writeConsole(" YOUR STUFF HAS BEEN CONFISCATED", true);
    con.out.moveCursor(12, 25);
    con.out.writeConsole(" After " + std::to_string(static_cast<int>(jailDays)) + " days in the local jail", true);
    con.out.moveCursor(14, 25);
    con.out.writeConsole(" YOU HAVE BEEN ASKED TO LEAVE this planet", true);
    con.out.speakMessage(std::string(con.g.tables.pressKeyText));
}

void confiscateCargo(GameState& g) {
    g.hold.cargoCount = 0;
    g.hold.emptyHolds = totalHolds;
    for (int i = 1; i <= totalHolds; ++i) {
        g.hold.cargo[i].goodsNumber = 0;
        g.hold.cargo[i].boughtIndex = 0;
    }
}

void bustCaptain(Console& con) {
    GameState& g = con.g;
    con.keys.show(ReviewScreen::Bust);
    con.out.clearScreen();
    showBustNotice(con);
    con.keys.readKey();
    confiscateCargo(g);
    g.voyage.day += jailDays;
}

PoliceOutcome policeEncounter(Console& con) {
    con.out.clearScreen();
    con.out.speakMessage("Oh Fuck");
    const std::string warning = "WARNING space PIGS on radar";
    if (con.settings.soundMode == SoundMode::Off) {
        con.out.speakMessage(warning);
    } else {
        policeSiren(con, warning);
    }
    con.out.speakMessage(warning + " Do you wanna split");
    if (askYesNoExit(con) == Answer::Yes) return PoliceOutcome::Fled;
    if (con.dice.randomWhole(1, 2) == 1) return PoliceOutcome::LetPass;
    bustCaptain(con);
    return PoliceOutcome::Busted;
}

// The police (on a real trip with cargo) and the buyers' new prices. False
// when the ship is back in flight: fled, or thrown off the planet.
bool passPoliceAndReprice(Console& con, Departure from) {
    if (con.g.hold.cargoCount == 0 || from == Departure::NewVoyage) return true;
    if (from != Departure::LoadedGame && policeOnRadar(con) && policeEncounter(con) != PoliceOutcome::LetPass) {
        return false;
    }
    repriceCargo(con);
    return true;
}

void dropOutOfWarp(Console& con) {
    if (con.settings.soundMode == SoundMode::Off) return;
    con.sound.pauseOneSecond();
    dockingSweep(con);
}

bool pullIntoSpaceDock(Console& con) {
    GameState& g = con.g;
    con.out.speakMessage("Captain can I pull the ship into the space dock here at " +
                     std::string(planetAt(g, g.voyage.currentPlanet).name));
    return askWithEngineHum(con) == Answer::Yes;
}
}  // namespace

ScreenId makeJump(Console& con, Departure from) {
    GameState& g = con.g;
    con.keys.show(ReviewScreen::None);
    con.out.clearScreen();
    const bool startUp = startsVoyage(from);
    // cash does not change in flight: a ship that leaves in debt is still
    // in debt at every warp question until it docks
    const bool leftInDebt = !startUp && g.voyage.cash < 0;
    if (!startUp) {
        if (!engageWarpDrives(con)) return declineJump(con, from);
        g.voyage.currentPlanet = g.voyage.destination;
    }
    travel(con);
    if (leftInDebt) return ScreenId::MutinyEnding;
    con.dice.reseedFromClock();
    if (!passPoliceAndReprice(con, from)) return ScreenId::ChooseDestination;
    dropOutOfWarp(con);
    generateOffers(con);
    if (!startUp && !pullIntoSpaceDock(con)) return ScreenId::ChooseDestination;
    con.out.clearScreen();
    return startUp ? ScreenId::DockWithoutTrip : ScreenId::SettleArrival;
}

void repeatBust(Console& con) { showBustNotice(con); }

}  // namespace quarnvol
