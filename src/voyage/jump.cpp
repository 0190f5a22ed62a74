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

void showBustNotice(Console& con, const FixedTables& tables) {
    con.out.moveCursor(8, 27);
    con.out.writeConsole(" YOUR BUSTED ASSHOLE", true);
    con.out.moveCursor(10, 24);
    con.out.writeConsole(" YOUR STUFF HAS BEEN CONFISCATED", true);
    con.out.moveCursor(12, 25);
    con.out.writeConsole(" After " + std::to_string(static_cast<int>(jailDays)) + " days in the local jail", true);
    con.out.moveCursor(14, 25);
    con.out.writeConsole(" YOU HAVE BEEN ASKED TO LEAVE this planet", true);
    con.out.speakMessage(std::string(tables.pressKeyText));
}

void confiscateCargo(Hold& hold) {
    hold.cargoCount = 0;
    hold.emptyHolds = totalHolds;
    for (int i = 1; i <= totalHolds; ++i) {
        hold.cargo[i].goodsNumber = 0;
        hold.cargo[i].boughtIndex = 0;
    }
}

void dropOutOfWarp(Console& con) {
    if (con.settings.soundMode == SoundMode::Off) return;
    con.sound.pauseOneSecond();
    dockingSweep(con);
}

// One jump of the ship: what it carries, where it goes and what it costs.
class Jump {
public:
    Jump(Console& con, Voyage& voyage, Hold& hold, Galaxy& galaxy, const FixedTables& tables)
        : con_(con), voyage_(voyage), hold_(hold), galaxy_(galaxy), tables_(tables) {}

    ScreenId make(Departure from) {
        con_.keys.show(ReviewScreen::None);
        con_.out.clearScreen();
        const bool startUp = startsVoyage(from);
        // cash does not change in flight: a ship that leaves in debt is still
        // in debt at every warp question until it docks
        const bool leftInDebt = !startUp && voyage_.cash < 0;
        if (!startUp) {
            if (!engageWarpDrives(con_)) return declineJump(con_, from);
            voyage_.currentPlanet = voyage_.destination;
        }
        travel();
        if (leftInDebt) return ScreenId::MutinyEnding;
        con_.dice.reseedFromClock();
        if (!passPoliceAndReprice(from)) return ScreenId::ChooseDestination;
        dropOutOfWarp(con_);
        generateOffers(con_, voyage_, hold_, tables_);
        if (!startUp && !pullIntoSpaceDock()) return ScreenId::ChooseDestination;
        con_.out.clearScreen();
        return startUp ? ScreenId::DockWithoutTrip : ScreenId::SettleArrival;
    }

private:
    // The trip itself, costed from the planet the ship left.
    void travel() {
        if (con_.settings.soundMode != SoundMode::Off) warpSweep(con_);
        const float days = galaxy_.travelDays[static_cast<std::size_t>(planetIndex(tables_, voyage_.currentPlanet))];
        accrueJumpCosts(voyage_, days);
        voyage_.day += days;
        computeTravelDays(galaxy_, voyage_, tables_);
    }

    // The police die grows smaller with every trip with cargo, down to five.
    bool policeOnRadar() {
        if (voyage_.pigOdds > smallestPigOdds) voyage_.pigOdds -= pigOddsStep;
        const int r = static_cast<int>(con_.dice.rnd() * voyage_.pigOdds) + 1;
        return r == policeDraw;
    }

    void bustCaptain() {
        con_.keys.show(ReviewScreen::Bust);
        con_.out.clearScreen();
        showBustNotice(con_, tables_);
        con_.keys.readKey();
        confiscateCargo(hold_);
        voyage_.day += jailDays;
    }

    PoliceOutcome policeEncounter() {
        con_.out.clearScreen();
        con_.out.speakMessage("Oh Fuck");
        const std::string warning = "WARNING space PIGS on radar";
        if (con_.settings.soundMode == SoundMode::Off) {
            con_.out.speakMessage(warning);
        } else {
            policeSiren(con_, warning);
        }
        con_.out.speakMessage(warning + " Do you wanna split");
        if (askYesNoExit(con_) == Answer::Yes) return PoliceOutcome::Fled;
        if (con_.dice.randomWhole(1, 2) == 1) return PoliceOutcome::LetPass;
        bustCaptain();
        return PoliceOutcome::Busted;
    }

    // The police (on a real trip with cargo) and the buyers' new prices.
    // False when the ship is back in flight: fled, or thrown off the planet.
    bool passPoliceAndReprice(Departure from) {
        if (hold_.cargoCount == 0 || from == Departure::NewVoyage) return true;
        if (from != Departure::LoadedGame && policeOnRadar() && policeEncounter() != PoliceOutcome::LetPass) {
            return false;
        }
        repriceCargo(con_, voyage_, hold_, tables_);
        return true;
    }

    bool pullIntoSpaceDock() {
        con_.out.speakMessage("Captain can I pull the ship into the space dock here at " +
                              std::string(planetAt(tables_, voyage_.currentPlanet).name));
        return askWithEngineHum(con_) == Answer::Yes;
    }

    Console& con_;
    Voyage& voyage_;
    Hold& hold_;
    Galaxy& galaxy_;
    const FixedTables& tables_;
};
}  // namespace

ScreenId makeJump(Console& con, Voyage& voyage, Hold& hold, Galaxy& galaxy, const FixedTables& tables, Departure from) {
    return Jump(con, voyage, hold, galaxy, tables).make(from);
}

void repeatBust(Console& con, const FixedTables& tables) { showBustNotice(con, tables); }

}  // namespace quarnvol
