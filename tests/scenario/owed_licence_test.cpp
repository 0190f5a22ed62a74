// A licence refused as the voyage ends: the game saved from that report owes
// the fee, and its next docking asks for it again, whatever the day.
#include <gtest/gtest.h>

#include "app/program.h"
#include "records/records_fixture.h"
#include "records/saved_game_file.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// The file a save of `g` writes when it owes no fee.
std::string savedOwingNothing(const GameState& g) {
    GameState owingNothing = g;
    oweLicence(owingNothing, false);
    return formatSavedGame(savedGameOf(owingNothing));
}

class OwedLicence : public ::testing::Test {
protected:
    // A voyage at planet 1 a day before its first licence falls due.
    OwedLicence() {
        GameState g;
        setNewVoyage(g);
        g.voyage.currentPlanet = 1;
        g.voyage.cash = 5000;
        g.voyage.day = 364;
        before.files.files["due.zpk"] = formatSavedGame(savedGameOf(g));
    }

    // Resumes the only saved game, cruises to the planet after this one and
    // docks; then the keys `after`.
    static void resumeAndDock(Headless& h, std::string_view after) {
        h.keys.type("nny").type("c").press(key::down).press(key::enter).type("yy").type(after);
        h.g.commandLine = "/M";
        try {
            runProgram(h.con, h.g);
        } catch (const platform::InputClosed&) {
        }
    }

    Headless before{4};
};

TEST_F(OwedLicence, ASaveAfterARefusedLicenceChargesItAtTheNextDocking) {
    // refused, gone straight, saved as owe.zpk
    resumeAndDock(before, "nyyowe\ry");
    ASSERT_TRUE(before.spoke(" Captain are we going to pay him"));
    ASSERT_TRUE(before.spokeSomethingContaining("Saving file owe.zpk done"));
    const std::optional<SavedGame> saved = parseSavedGame(before.files.files.at("owe.zpk"), before.g.tables.goods);
    ASSERT_TRUE(saved);
    EXPECT_EQ(before.files.files.at("owe.zpk"), savedOwingNothing(before.g) + " 1 ") << "one number more: the year owed";
    EXPECT_EQ(saved->years, 1);
    EXPECT_EQ(saved->licenceDueDay, 730);
    EXPECT_EQ(saved->licenceTotal, 0);

    // the next docking, long before the next due day, asks for the fee again
    Headless after(5);
    after.files.files["owe.zpk"] = before.files.files.at("owe.zpk");
    resumeAndDock(after, "y");
    const GameState& g = after.g;
    EXPECT_TRUE(after.spoke(" Captain are we going to pay him"));
    EXPECT_TRUE(after.spoke(" Well Captain We Been Cruisin For 1 Year "));
    EXPECT_TRUE(after.spoke(" The S O B At The License Burow Says It Will Cost 1 Million Dollars"));
    EXPECT_LT(g.voyage.day, g.voyage.licenceDueDay);
    EXPECT_EQ(g.voyage.years, 1);
    EXPECT_EQ(g.voyage.licenceDueDay, 730);
    EXPECT_EQ(g.voyage.licenceTotal, 1);
    EXPECT_EQ(formatSavedGame(savedGameOf(g)), savedOwingNothing(g)) << "paid, a save owes nothing";
    EXPECT_LT(g.voyage.cash, saved->cash - 1000);
    EXPECT_EQ(after.trimmedRow(21), " Quit");
}

TEST_F(OwedLicence, AFeePaidOrNeverRefusedIsNotAskedForAgain) {
    // refused, then not gone straight: charged at once, and the save owes nothing
    resumeAndDock(before, "nnqyyowe\ry");
    const std::optional<SavedGame> saved = parseSavedGame(before.files.files.at("owe.zpk"), before.g.tables.goods);
    ASSERT_TRUE(saved);
    EXPECT_EQ(before.files.files.at("owe.zpk"), savedOwingNothing(before.g));
    EXPECT_EQ(saved->licenceTotal, 1);

    Headless after(5);
    after.files.files["owe.zpk"] = before.files.files.at("owe.zpk");
    resumeAndDock(after, "");
    EXPECT_FALSE(after.spoke(" Captain are we going to pay him"));
    EXPECT_EQ(after.g.voyage.licenceTotal, 1);
    EXPECT_EQ(after.trimmedRow(21), " Quit");
}

}  // namespace
}  // namespace quarnvol::testing
