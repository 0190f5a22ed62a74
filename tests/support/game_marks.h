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

// The fee of the year refused as a voyage ended, still owed.
inline void oweLicence(GameState& g, bool owed = true) { g.voyage.licenceOwed = owed; }

// What F2 and F4 show again, registered as the screen on show would.
inline void showForReview(Console& con, ReviewScreen screen, ReviewInfo info = ReviewInfo::None) {
    con.keys.show(screen, info);
}

// The instructions page is on show: F2 draws it again.
inline void showInstructionsPage(Console& con) { con.keys.showInstructionsPage(true); }

// The captain's settings: the P toggle's music in every key wait, the T
// toggle's quiet repeat information.
inline void playMusic(ConsoleSettings& settings, bool on = true) { settings.musicOn = on; }
inline void keepRepeatInformationQuiet(ConsoleSettings& settings, bool quiet = true) { settings.quietStatus = quiet; }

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

}  // namespace quarnvol::testing
