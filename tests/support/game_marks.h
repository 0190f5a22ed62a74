#pragma once

#include <algorithm>
#include <string>

#include "console/console.h"
#include "state/game_state.h"
#include "support/headless.h"
#include "voyage/destination.h"
#include "voyage/jump.h"

namespace quarnvol::testing {

// Set-up that puts the game where a test starts: the marks the game keeps of
// its own history, and what a screen on show registers for the review keys.
// Tests set them only through these, and assert what the captain sees and
// hears instead.

// Out in space, back on the destination list after a trip not docked.
inline void putInFlight(GameState& g) { g.inTransit = 1; }

// The next jump is the arrival that follows start-up, with no trip.
inline void markStartUpArrival(GameState& g) { g.firstArrival = 1; }

// The arrival that follows start-up: at the planet the voyage starts from,
// or, with `loadedGame`, at the planet of a saved game just loaded.
inline void arriveAfterStartUp(GameState& g, bool loadedGame) {
    markStartUpArrival(g);
    g.resumedGame = loadedGame ? 1 : 0;
}

// A game loaded from a file, not yet arrived.
inline void markLoadedGame(GameState& g) { g.resumedGame = 1; }

// The jump the captain just declined while docked, leaving in debt or not.
inline void declineJumpWhileDocked(GameState& g, bool broke) {
    g.tripCancelled = 1;
    g.departedBroke = broke ? 1 : 0;
}

// The fee of the year refused as a voyage ended, still owed.
inline void oweLicence(GameState& g, bool owed = true) { g.licenceOwed = owed ? 1 : 0; }

// What F2 and F4 show again, registered as the screen on show would.
inline void showForReview(Console& con, ReviewScreen screen, ReviewInfo info = ReviewInfo::None) {
    con.keys.show(screen, info);
}

// The instructions page is on show: F2 draws it again.
inline void showInstructionsPage(Console& con) { con.keys.showInstructionsPage(true); }

// The message line on row 25, as on the title, the lists and the report.
inline void putMessageLineAtBottom(GameState& g) { g.messageAtBottom = 1; }

// Whether the arrival that follows start-up now takes the voyage for a game
// loaded from a file: only then do the buyers price the cargo aboard afresh
// (a new voyage has nothing aboard to price). A lot is put aboard for it
// when the hold is empty; the ship stays where it is.
inline bool arrivesAsLoadedGame(Headless& h) {
    GameState& g = h.g;
    if (g.cargoCount == 0) {
        g.cargoCount = 1;
        g.cargo[1] = {1, 10, 0};
        g.emptyHolds -= g.goods[1].quantity;
    }
    g.cargo[1].offeredIndex = 0;
    markStartUpArrival(g);
    const SoundMode sound = g.soundMode;
    g.soundMode = SoundMode::Off;
    computeTravelDays(h.con);
    makeJump(h.con);
    g.soundMode = sound;
    return g.cargo[1].offeredIndex != 0;
}

// Whether the next jump asks first, as every jump but the one of start-up
// does: the captain is asked to engage the warp drives, and declines.
inline bool nextJumpAsksFirst(Headless& h) {
    GameState& g = h.g;
    g.destination = g.currentPlanet == 1 ? 2 : 1;
    h.takeSpeech();
    h.keys.type("n");
    makeJump(h.con);
    return h.spokeSomethingContaining("Engage the Warp Drives");
}

// The captain's settings: the P toggle's music in every key wait, the T
// toggle's quiet repeat information.
inline void playMusic(GameState& g, bool on = true) { g.musicOn = on ? 1 : 0; }
inline void keepRepeatInformationQuiet(GameState& g, bool quiet = true) { g.quietStatus = quiet ? 1 : 0; }

// Whether the tune plays while the game waits for a key (half a second,
// then x): a tone that is not the engine hum's.
inline bool musicPlaysInWait(Headless& h) {
    const auto before = static_cast<std::ptrdiff_t>(h.speaker.sounds.size());
    h.keys.pressAfter(0.5, key::ch('x'));
    h.con.keys.readKey();
    return std::any_of(h.speaker.sounds.begin() + before, h.speaker.sounds.end(),
                       [](const auto& s) { return s.hertz > 0 && s.hertz != 38 && s.hertz != 58; });
}

// Whether repeat information is spoken now: a line of it is written where
// the cursor stands, and heard or not.
inline bool repeatInformationSpoken(Headless& h) {
    h.con.out.present();
    h.takeSpeech();
    h.con.out.write(" repeat information", Channel::Status, true);
    h.con.out.present();
    return h.spokeSomethingContaining("repeat information");
}

// What one key wait hands the routine that waited: the key lower-cased, the
// code of its last byte and of its first (0 for an extended key).
struct KeyTaken {
    std::string text;
    int code = 0;
    int firstCode = 0;
};

inline KeyTaken takeKey(Console& con) {
    con.keys.readKey();
    return {con.g.keyText, con.g.keyCode, con.g.firstKeyCode};
}

}  // namespace quarnvol::testing
