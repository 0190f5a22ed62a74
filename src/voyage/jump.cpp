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
    GameState& g = con.g;
    if (g.soundMode == SoundMode::On) g.soundMode = SoundMode::EngineHum;
    const Answer answer = askYesNoExit(con);
    if (g.soundMode == SoundMode::EngineHum) g.soundMode = SoundMode::On;
    return answer;
}

bool engageWarpDrives(Console& con) {
    GameState& g = con.g;
    if (g.cash < 0) g.departedBroke = 1;
    g.messageAtBottom = 0;
    con.out.speakMessage("Captain can I press the button to Engage the Warp Drives");
    return askWithEngineHum(con) == Answer::Yes;
}

// In flight the jump cannot be refused; docked, the ship simply stays.
ScreenId declineJump(Console& con) {
    GameState& g = con.g;
    if (g.inTransit == 1) return ScreenId::ChooseDestination;
    g.tripCancelled = 1;
    con.out.clearScreen();
    g.inTransit = 0;
    return ScreenId::SettleArrival;
}

// The trip itself, costed from the planet the ship left.
void travel(Console& con) {
    GameState& g = con.g;
    if (g.soundMode != SoundMode::Off) warpSweep(con);
    const float days = g.travelDays[static_cast<std::size_t>(planetIndex(g, g.currentPlanet))];
    accrueJumpCosts(con, days);
    g.day += days;
    computeTravelDays(con);
}

// The police die grows smaller with every trip with cargo, down to five.
bool policeOnRadar(Console& con) {
    GameState& g = con.g;
    if (g.pigOdds > smallestPigOdds) g.pigOdds -= pigOddsStep;
    const int r = static_cast<int>(con.dice.rnd() * g.pigOdds) + 1;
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
    con.out.speakMessage(std::string(con.g.pressKeyText));
}

void confiscateCargo(GameState& g) {
    g.cargoCount = 0;
    g.emptyHolds = totalHolds;
    for (int i = 1; i <= totalHolds; ++i) {
        g.cargo[i].goodsNumber = 0;
        g.cargo[i].boughtIndex = 0;
    }
}

void bustCaptain(Console& con) {
    GameState& g = con.g;
    con.keys.show(ReviewScreen::Bust);
    con.out.clearScreen();
    showBustNotice(con);
    con.keys.readKey();
    confiscateCargo(g);
    g.day += jailDays;
}

PoliceOutcome policeEncounter(Console& con) {
    GameState& g = con.g;
    con.out.clearScreen();
    con.out.speakMessage("Oh Fuck");
    const std::string warning = "WARNING space PIGS on radar";
    if (g.soundMode == SoundMode::Off) {
        con.out.speakMessage(warning);
    } else {
        policeSiren(con, warning);
    }
    con.out.speakMessage(warning + " Do you wanna split");
    con.keys.show(ReviewScreen::None);
    if (askYesNoExit(con) == Answer::Yes) return PoliceOutcome::Fled;
    if (con.dice.randomWhole(1, 2) == 1) return PoliceOutcome::LetPass;
    bustCaptain(con);
    return PoliceOutcome::Busted;
}

// The police (on a real trip with cargo) and the buyers' new prices. False
// when the ship is back in flight: fled, or thrown off the planet.
bool passPoliceAndReprice(Console& con) {
    const GameState& g = con.g;
    if (g.cargoCount == 0) return true;
    if (g.resumedGame != 1) {
        if (g.firstArrival == 1) return true;
        if (policeOnRadar(con) && policeEncounter(con) != PoliceOutcome::LetPass) return false;
    }
    repriceCargo(con);
    return true;
}

void dropOutOfWarp(Console& con) {
    if (con.g.soundMode == SoundMode::Off) return;
    con.sound.pauseOneSecond();
    dockingSweep(con);
}

bool pullIntoSpaceDock(Console& con) {
    GameState& g = con.g;
    con.out.speakMessage("Captain can I pull the ship into the space dock here at " +
                     std::string(planetAt(g, g.currentPlanet).name));
    return askWithEngineHum(con) == Answer::Yes;
}

ScreenId backInFlight(GameState& g) {
    g.inTransit = 1;
    return ScreenId::ChooseDestination;
}
}  // namespace

ScreenId makeJump(Console& con) {
    GameState& g = con.g;
    con.keys.show(ReviewScreen::None);
    con.out.clearScreen();
    if (g.firstArrival != 1) {
        if (!engageWarpDrives(con)) return declineJump(con);
        g.currentPlanet = g.destination;
    }
    travel(con);
    if (g.departedBroke == 1) return ScreenId::MutinyEnding;
    con.dice.reseedFromClock();
    if (!passPoliceAndReprice(con)) return backInFlight(g);
    dropOutOfWarp(con);
    generateOffers(con);
    if (g.firstArrival != 1 && !pullIntoSpaceDock(con)) return backInFlight(g);
    con.out.clearScreen();
    g.inTransit = 0;
    return ScreenId::SettleArrival;
}

void repeatBust(Console& con) { showBustNotice(con); }

}  // namespace quarnvol
