// From the command line to the new-voyage question: the title, the new
// voyage's values, the planets, the instructions page.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup.h"
#include "records/saved_game_file.h"
#include "support/game_marks.h"
#include "support/headless.h"
#include "voyage/arrival.h"

namespace quarnvol::testing {
namespace {

using platform::InputClosed;
using platform::Rendition;

// Start-up asks two questions, first whether to read the instructions and then whether this is a
// new voyage. The keys typed beforehand decide how far it gets: with none it stops at the title,
// "n" brings it to the second question, "y" to the instructions page. Where the keys run out the
// wait throws InputClosed, and the test reads the screen, the speech and the game state as they
// stood at that point.
class Startup : public ::testing::Test {
protected:
    // Runs start-up until the scripted keys run out at a wait.
    void runUntilKeysRunOut() { EXPECT_THROW(startProgram(h.con, h.g), InputClosed); }
    ScreenId run() { return startProgram(h.con, h.g); }

    Headless h;
};

TEST_F(Startup, TheTitleScreen) {
    runUntilKeysRunOut();
    // The text begins with a blank at column 35, so the first letter, whose colour is checked
    // next, stands at column 36.
    EXPECT_EQ(h.text(1, 35, 9), " Quarnvol");
    EXPECT_EQ(h.screen.at(1, 36).rendition, Rendition::BrightGreen);
    EXPECT_EQ(h.text(22, 50, 3), " By");
    EXPECT_EQ(h.screen.at(22, 51).rendition, Rendition::White);
    EXPECT_EQ(h.text(24, 50, 11), " Brundelkay");
    EXPECT_EQ(h.screen.at(24, 51).rendition, Rendition::BrightBlue);
    EXPECT_EQ(h.trimmedRow(16), "  Would you like to read the instructions");
    EXPECT_EQ(h.trimmedRow(18), " Yes");
    EXPECT_EQ(h.trimmedRow(19), " No");
    EXPECT_EQ(h.trimmedRow(20), " Exit");
    for (int r : {2, 3, 15, 17, 21, 23, 25}) EXPECT_EQ(h.trimmedRow(r), "") << r;
    EXPECT_TRUE(h.spoke(" Quarnvol"));
    EXPECT_TRUE(h.spoke(" By"));
    EXPECT_TRUE(musicPlaysInWait(h)) << "the title music plays in the question's wait";
}

// Nothing of a voyage played before carries over into a new one.
TEST_F(Startup, ANewVoyageStartsFromItsOwnValuesWhateverCameBefore) {
    // Every value set here differs from the one a new voyage starts with, so a value that start-up
    // failed to set would show below.
    GameState& g = h.g;
    g.voyage.cash = -12;
    g.hold.emptyHolds = 3;
    g.hold.cargoCount = 19;
    g.voyage.day = 700;
    g.voyage.years = 2;
    g.voyage.licenceDueDay = 730;
    oweLicence(g);
    g.voyage.pigOdds = 7;
    g.hold.offerSpan = 40;
    g.hold.offerStart = 9;
    // No key is typed, so the run stops at the instructions question: the new voyage's values are
    // in place before anything is answered.
    runUntilKeysRunOut();
    EXPECT_EQ(g.voyage.cash, 50);
    EXPECT_EQ(g.hold.emptyHolds, 22);
    EXPECT_EQ(g.hold.cargoCount, 0);
    EXPECT_EQ(g.voyage.day, 1);
    EXPECT_EQ(g.voyage.years, 0);
    EXPECT_EQ(g.voyage.licenceDueDay, 365);
    EXPECT_EQ(g.voyage.pigOdds, 20);
    EXPECT_EQ(g.hold.offerSpan, 12);
    EXPECT_EQ(g.hold.offerStart, 1);
    // Cash is counted in thousands, 50 being shown as 50.0 Thousand Dollars, so 1e9 of them make a
    // trillion.
    EXPECT_EQ(g.tables.trillionMark, 1e9f);
    EXPECT_GE(g.voyage.currentPlanet, 1);
    EXPECT_LE(g.voyage.currentPlanet, 15);
    // The planet's number picks its entry in the table, so it has to be whole as well as from 1 to
    // 15.
    EXPECT_EQ(g.voyage.currentPlanet, std::floor(g.voyage.currentPlanet));
    // nothing owed: a game saved now is written without the year of a fee owed
    GameState owingNothing = g;
    // The copy is set to owe nothing. If the voyage still owed the fee, its save would carry the
    // year and the two texts would differ.
    oweLicence(owingNothing, false);
    EXPECT_EQ(formatSavedGame(savedGameOf(g)), formatSavedGame(savedGameOf(owingNothing)));
}

TEST_F(Startup, AnyCommandLineTextSwitchesTheSoundOff) {
    const std::pair<std::string, SoundMode> cases[] = {
        {"", SoundMode::On}, {"   ", SoundMode::On}, {"/m", SoundMode::Off}, {"  x", SoundMode::Off}};
    for (const auto& [text, soundMode] : cases) {
        // A new game for each text, so that the sound mode of one case cannot carry over to the
        // next.
        Headless fresh;
        fresh.g.commandLine = text;
        EXPECT_THROW(startProgram(fresh.con, fresh.g), InputClosed);
        EXPECT_EQ(fresh.con.settings.soundMode, soundMode) << '"' << text << '"';
        EXPECT_EQ(musicPlaysInWait(fresh), soundMode == SoundMode::On) << '"' << text << '"';
    }
    Headless upper;
    upper.g.commandLine = "  /m";
    EXPECT_THROW(startProgram(upper.con, upper.g), InputClosed);
    // The text is kept without its leading blanks and in capitals.
    EXPECT_EQ(upper.g.commandLine, "/M");
}

TEST_F(Startup, ExitAtEitherQuestionEndsTheProgram) {
    h.keys.type("e");
    EXPECT_EQ(run(), ScreenId::EndProgram);
    Headless second;
    // The "n" passes the instructions question and the "e" answers the one after it.
    second.keys.type("ne");
    EXPECT_EQ(startProgram(second.con, second.g), ScreenId::EndProgram);
    // The screen still shows the second question, which proves that the exit was taken there and
    // not at the first.
    EXPECT_EQ(second.trimmedRow(16), " Captain is this to be the start of a new voyage");
}

TEST_F(Startup, NoAtTheInstructionsKeepsTheMusicForTheNewVoyageQuestion) {
    h.keys.type("n");
    runUntilKeysRunOut();
    EXPECT_EQ(h.trimmedRow(16), " Captain is this to be the start of a new voyage");
    EXPECT_TRUE(musicPlaysInWait(h));
}

TEST_F(Startup, TheInstructionsPage) {
    h.keys.type("y");
    // The page waits for a key, and with none left the run ends there with the page still on the
    // screen.
    runUntilKeysRunOut();
    EXPECT_EQ(h.text(1, 35, 8), "Quarnvol");
    EXPECT_EQ(h.screen.at(1, 35).rendition, Rendition::BrightGreen);
    EXPECT_EQ(h.trimmedRow(3), "         So like you just got your star craft Operators license.");
    EXPECT_EQ(h.trimmedRow(5), "         from planet to planet buying and selling drugs.  Hopefully");
    EXPECT_EQ(h.trimmedRow(23), "         The T key will toggle the speaking of some repeat information");
    // The lines have a margin of nine blanks, so column 10 holds the first letter.
    EXPECT_EQ(h.screen.at(3, 10).rendition, Rendition::BrightBlue);
    EXPECT_EQ(h.trimmedRow(25), "           press any key to continue");
    EXPECT_EQ(h.trimmedRow(24), "");
    // The table's first line has index 1. The margin is not part of it and is added here to match
    // what is spoken.
    const std::string firstLine = "         " + std::string(h.g.tables.instructionLines[1]);
    const auto again = h.functionKeySays(2);
    EXPECT_NE(std::find(again.begin(), again.end(), firstLine), again.end()) << "F2 draws the page again";
    EXPECT_FALSE(musicPlaysInWait(h)) << "read in silence";
}

TEST_F(Startup, F2RedrawsTheInstructionsAndTheWaitGoesOnToTheNewVoyageQuestion) {
    // "y" opens the page, F2 draws it again without ending the wait, and "x" ends it.
    h.keys.type("y").press(key::f(2)).type("x");
    runUntilKeysRunOut();
    EXPECT_EQ(h.trimmedRow(16), " Captain is this to be the start of a new voyage");
    const auto& said = h.speech.utterances;
    // Once when the page is first shown and once for F2. A third time would mean that the "x" had
    // drawn it again.
    EXPECT_EQ(std::count(said.begin(), said.end(), "           press any key to continue"), 2);
    const std::string firstLine = "         " + std::string(h.g.tables.instructionLines[1]);
    EXPECT_EQ(std::count(said.begin(), said.end(), firstLine), 2);
    // F2 repeats whatever is on show, so after the page is left it must no longer bring the
    // instructions back.
    const auto after = h.functionKeySays(2);
    EXPECT_EQ(std::find(after.begin(), after.end(), firstLine), after.end()) << "the page is gone";
    EXPECT_TRUE(musicPlaysInWait(h));
}

TEST(PlacePlanets, WholeCoordinatesAtLeast20Apart) {
    // The seed decides where the planets fall, so many seeds are tried; the failure message names
    // the one to repeat.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Headless h(seed);
        placePlanets(h.con, h.g.galaxy);
        const GameState& g = h.g;
        // Planets are numbered from 1, so index 0 of the coordinate arrays is left out.
        for (int i = 1; i <= 15; ++i) {
            for (float v : {g.galaxy.planetX[i], g.galaxy.planetY[i], g.galaxy.planetZ[i]}) {
                ASSERT_EQ(v, std::floor(v));
                ASSERT_GE(v, 1);
                ASSERT_LE(v, 111);
            }
            // Looking only at the planets before i takes each pair once, 105 pairs for 15 planets.
            for (int j = 1; j < i; ++j) {
                const float dx = g.galaxy.planetX[i] - g.galaxy.planetX[j], dy = g.galaxy.planetY[i] - g.galaxy.planetY[j],
                            dz = g.galaxy.planetZ[i] - g.galaxy.planetZ[j];
                // Exactly 20 is far enough: differences of 12, 16 and 0 give the root of 400. The
                // coordinates are whole and small, so the sum of squares is exact in a float and
                // the limit needs no tolerance.
                ASSERT_GE(std::sqrt(dx * dx + dy * dy + dz * dz), 20) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace quarnvol::testing
