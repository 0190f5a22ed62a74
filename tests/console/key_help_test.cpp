// F9 and / say what the keys do at the question at hand, one utterance a
// line, as the settings and what the screen on show registered stand now: heard only, the
// screen as it was, the wait going on, and kept for stepping back through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "console/key_help.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

constexpr std::array<std::string_view, 4> dockedItems = {" Buy", " Sell", " Cruise", " Quit"};
// The letters pair with the items by position: b with Buy, s with Sell, c with Cruise, q with
// Quit. Change the order of one and the other must follow, as the help line names them in pairs.
constexpr KeyGuide dockedKeys{true, dockedItems, "bscq", "Any other key says the question again"};

// The whole help in the order it is heard: first what the question itself takes, then the review
// keys, then the M, T and P toggles. The toggle lines describe the settings a new Headless starts
// with, so a changed default shows up here. F4 and F5 share one line because the docked menu
// registers no extra information for them.
const std::vector<std::string> dockedLines{
    " Tab, Down or Right: the next item; back quote, Up or Left: the one before; Enter chooses it",
    " Letters that choose at once: B Buy, S Sell, C Cruise, Q Quit",
    " Any other key says the question again",
    " F1 or semicolon: says the message again",
    " F2 or less than: says the docked header again",
    " F3 or equals: says the cargo holds and the cash",
    " F6 or left bracket: steps back through what was said",
    " F7 or right bracket: steps forward again",
    " F8 or backslash: says the ship's status",
    " F9 or slash: says these keys",
    " F4 and F5 do nothing here",
    " M: sound is on; M turns it off",
    " T: the repeat information is spoken; T keeps it quiet",
    " P: the music is off; P turns it on",
};

// Both steps matter to the help: the planet gives F8 a ship's status to tell, and the registered
// docked screen gives F2 and F3 something to repeat.
void dockAtMarf(Headless& h) {
    h.g.voyage.currentPlanet = 1;
    showForReview(h.con, ReviewScreen::Docked);
}

TEST(KeyHelp, F9AndSlashAtTheDockedMenuAreHeardOnlyAndTheWaitGoesOn) {
    for (const platform::KeyPress& help : {key::f(9), key::ch('/')}) {
        Headless h;
        dockAtMarf(h);
        h.con.out.speakMessage("Command me oh great Captain");
        h.con.out.present();
        // Drops the message just spoken, so that the utterances compared below are those of the
        // help alone.
        h.takeSpeech();
        std::vector<std::string> screenBefore;
        // Screen rows count from 1 and the vector from 0, hence the r - 1 when they are compared.
        for (int r = 1; r <= 25; ++r) screenBefore.push_back(h.row(r));
        // The x is queued behind the help key because the help does not return from readKey;
        // without a key that does, the wait would have no end to reach.
        h.keys.press(help).type("x");
        h.con.keys.readKey(dockedKeys);
        // Had the help key ended the wait, the x would still be in the queue.
        EXPECT_EQ(h.keys.pending(), 0u) << "the x ended the wait";
        EXPECT_EQ(h.speech.utterances, dockedLines) << help.text;
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.row(r), screenBefore[r - 1]) << "row " << r;
        // The message takes 28 columns with its leading blank, so the cursor still stands at 29,
        // where speakMessage left it.
        EXPECT_EQ(h.screen.cursorColumn(), 29);
    }
}

// Calls keyHelpLines directly instead of pressing F9, so each case can pair its own settings and
// registered screen with a KeyGuide.
TEST(KeyHelp, TheLinesSayWhatEachKeyDoesNow) {
    struct Case {
        std::string what;
        std::function<void(Headless&)> set;
        KeyGuide keys;
        // Lines that must occur somewhere in the help; the others are not checked, so a case names
        // only what its setup changes.
        std::vector<std::string> among;
    };
    // Keys without effect are gathered into one line, which depends on the setup. With no planet
    // and nothing registered, F2, F3, F4, F5 and F8 are all in it; an offer takes F4 and F5 out
    // and leaves F2, F3 and F8.
    const Case cases[] = {
        {"a pause before the voyage has its planet", [](Headless&) {}, pauseKeys,
         {" Any other key goes on", " F2, F3, F4, F5 and F8 do nothing here"}},
        {"the hum, quiet status, music",
         [](Headless& h) {
             h.con.settings.soundMode = SoundMode::EngineHum;
             keepRepeatInformationQuiet(h.con.settings);
             playMusic(h.con.settings);
         },
         pauseKeys,
         {" M: sound is on, with the engine hum; M turns it off", " T: the repeat information is quiet; T has it spoken",
          " P: the music is on; P turns it off"}},
        {"no sound", [](Headless& h) { h.con.settings.soundMode = SoundMode::Off; }, pauseKeys,
         {" M: sound is off; M turns it on"}},
        {"an offer",
         [](Headless& h) { showForReview(h.con, ReviewScreen::None, ReviewInfo::Offer); },
         pauseKeys,
         {" F4 or greater than: says the merchant's offer again", " F5 or question mark: says the profit hint",
          " F2, F3 and F8 do nothing here"}},
        {"the instructions page", [](Headless& h) { showInstructionsPage(h.con); }, pauseKeys,
         {" F2 or less than: shows the instructions again"}},
        {"the destination list",
         [](Headless& h) {
             // With a planet set, F8 has a status to tell and drops out of the line of idle keys,
             // which then names only F3 and F5.
             h.g.voyage.currentPlanet = 1;
             showForReview(h.con, ReviewScreen::DestinationList, ReviewInfo::TripCosts);
         },
         KeyGuide{true, {}, "", "Any other key shows the list again"},
         {" Tab, Down or Right: the next item; back quote, Up or Left: the one before; Enter chooses it",
          " Any other key shows the list again", " F2 or less than: shows the destination list again",
          " F4 or greater than: says the trip costs again", " F3 and F5 do nothing here"}},
    };
    for (const Case& c : cases) {
        Headless h;  // the tables loaded, as at start-up
        c.set(h);
        // The first argument decides whether F8 counts as working; shown() hands over what
        // showForReview or showInstructionsPage registered in the setup.
        const std::vector<std::string> lines = keyHelpLines(hasShipStatus(h.g.voyage, h.g.tables), h.con.settings, h.con.keys.shown(), c.keys);
        for (const std::string& line : c.among) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.what << ": " << line;
        }
        // The line about walking the items comes first when the guide is walked, and must not lead
        // the help when it is not.
        EXPECT_EQ(lines.front().find(" Tab") == 0, c.keys.walked) << c.what;
    }
}

// What F9 says is said like anything else: F6 steps back through it, the
// newest line first.
TEST(KeyHelp, F6StepsBackThroughTheLinesOfF9) {
    Headless h;
    dockAtMarf(h);
    // The first F6 says the newest line again, the one about P, and the second goes one further
    // back to T. The x ends the wait.
    h.keys.press(key::f(9)).press(key::f(6)).press(key::f(6)).type("x");
    h.con.keys.readKey(dockedKeys);
    // Leaves out the help itself and keeps the two replays, which were spoken last.
    const std::vector<std::string> heard(h.speech.utterances.end() - 2, h.speech.utterances.end());
    EXPECT_EQ(heard, (std::vector<std::string>{" P: the music is off; P turns it on",
                                               " T: the repeat information is spoken; T keeps it quiet"}));
}

TEST(KeyHelp, ATypedCharacterIsSaidAsItselfASignByItsName) {
    // Letters keep their case and digits stay as they are; a blank or a sign, which a voice might
    // pass over, becomes a word.
    const std::pair<char, std::string> cases[] = {
        {'a', "a"}, {'Q', "Q"}, {'7', "7"}, {' ', "space"}, {'.', "dot"}, {'\\', "backslash"}, {'/', "slash"},
    };
    for (const auto& [typed, said] : cases) EXPECT_EQ(spokenCharacter(typed), said) << typed;
}

// The status key has a ship to tell of once the voyage has its planet.
TEST(ShipStatusKey, HasNothingToTellBeforeTheVoyageHasItsPlanet) {
    Headless h;
    h.g.voyage.currentPlanet = 4;
    EXPECT_TRUE(hasShipStatus(h.g.voyage, h.g.tables));
    h.g.voyage.currentPlanet = 0;
    EXPECT_FALSE(hasShipStatus(h.g.voyage, h.g.tables));
    // A planet number alone is not enough: this state has planet 4 like the first check, but its
    // tables were never loaded, so there is still no status.
    GameState unloaded;
    unloaded.voyage.currentPlanet = 4;
    EXPECT_FALSE(hasShipStatus(unloaded.voyage, unloaded.tables));
}

}  // namespace
}  // namespace quarnvol::testing
