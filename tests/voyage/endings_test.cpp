/*
 * Checks the screens that end a voyage, the mutiny and the retirement, and the sale of the cargo
 * that closes the books. Each ending is entered through enterScreen with its keys already queued,
 * and the screen id it returns tells where the game goes next. The texts are checked three ways:
 * where they stand, how they were written and how often they were spoken. A retirement runs from
 * SettleArrival through RetirementEnding to ClosingSale and then to the report, with the cash
 * carried along in the voyage.
 */
#include <string>

#include "app/dispatcher.h"
#include "voyage_fixture.h"
#include "support/game_marks.h"

namespace quarnvol::testing {
namespace {

// One text and the place of its first character. The leading blank is part of the text and takes
// up that column.
struct Line {
    int row, column;
    std::string_view text;
};

constexpr Line mutinyLines[] = {
    {6, 5, " Well Captain you left the last planet without any cash."},
    {8, 5, " You have no money to pay for docking fees, fuel costs or your crew."},
    {10, 5, " Your crew has mutinied.  They blew the view port in your cabin."},
    {12, 5, " It is said that it was an excellant display as you were sucked"},
    {14, 5, " out of the view port and exploded in outer space."},
};

// A voyage at its end, with the review keys wired; text written on a row
// when a given key is taken shows whether the screen was cleared after it.
class EndingTest : public ::testing::Test {
protected:
    EndingTest() {
        startVoyage(h);
    }
    // The hook runs as the key is taken, before the game acts on it. If the key then led to a
    // cleared screen, the mark would be gone, so a mark that is still there proves the text was
    // drawn over the old screen.
    void markRowWhenTaken(const platform::KeyPress& marked, int row) {
        h.keys.beforeKey = [this, marked, row](const platform::KeyPress& taken) {
            if (taken != marked) return;
            h.con.out.moveCursor(row, 1);
            h.con.out.writeDirect("MARK");
        };
    }
    // Takes the lines from first up to but not including last. The count covers the whole
    // transcript and has to match exactly, so a text spoken once too often fails too.
    void expectLines(const Line* first, const Line* last, long timesSpoken) {
        const std::string said = h.transcript();
        for (const Line* line = first; line != last; ++line) {
            const int length = static_cast<int>(line->text.size());
            EXPECT_EQ(h.text(line->row, line->column, length), line->text);
            EXPECT_TRUE(h.consoleCells(line->row, line->column, length)) << line->text;
            EXPECT_EQ(occurrences(said, line->text), timesSpoken) << line->text;
        }
    }

    Headless h;
    GameState& g = h.g;
};

TEST_F(EndingTest, TheMutinyShowsItsTextsOnACleanScreenAndTheNextKeyEndsTheProgram) {
    // Something to be wiped: row 3 holds no mutiny text, so it is blank afterwards only if the
    // screen was cleared.
    h.con.out.moveCursor(3, 1);
    h.con.out.writeDirect("left over");
    showForReview(h.con, ReviewScreen::Docked, ReviewInfo::TripCosts);
    // Queued before the screen is entered, because the mutiny waits for a key before it returns.
    h.keys.type("x");
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::MutinyEnding), ScreenId::EndProgram);
    EXPECT_EQ(h.trimmedRow(3), "");
    expectLines(std::begin(mutinyLines), std::end(mutinyLines), 1);
    EXPECT_EQ(h.trimmedRow(16), "      press any key to continue");
    // The bill put up for review above has to be gone from F4, while F2 now repeats the mutiny.
    EXPECT_TRUE(h.functionKeySays(4).empty()) << "the bill is not on show";
    const auto again = h.functionKeySays(2);
    EXPECT_NE(std::find(again.begin(), again.end(), mutinyLines[0].text), again.end()) << "F2 says the mutiny";
}

// The tune is left out only when both hold, /M on the command line and the sound off at the end.
// Either one alone still lets it play.
TEST_F(EndingTest, TheMutinyPlaysTheTuneUnlessTheGameWasStartedSilentAndStillIs) {
    struct Case {
        const char* commandLine;
        SoundMode soundMode;
        bool tunePlays;
    };
    const Case cases[] = {
        {"", SoundMode::On, true},
        {"", SoundMode::Off, true},  // the captain switched the sound off with M
        {"/M", SoundMode::Off, false},
        {"/M", SoundMode::On, true},  // started silent, switched on with M
    };
    for (const Case& c : cases) {
        // Each case gets its own game, so tones from an earlier case are not counted.
        Headless fresh;
        startVoyage(fresh);
        fresh.g.commandLine = c.commandLine;
        fresh.con.settings.soundMode = c.soundMode;
        fresh.keys.type("x");
        enterScreen(fresh.con, fresh.g, ScreenId::MutinyEnding);
        EXPECT_EQ(fresh.toneCount() > 0, c.tunePlays) << '"' << c.commandLine << "\", sound " << static_cast<int>(c.soundMode);
    }
}

// Every line is spoken twice, on entry and on F2. The F2 does not count as the key that ends the
// wait: it takes the x to reach EndProgram.
TEST_F(EndingTest, F2PresentsTheMutinyAgainWithoutClearingAndTheWaitGoesOn) {
    markRowWhenTaken(key::f(2), 22);
    h.keys.press(key::f(2)).type("x");
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::MutinyEnding), ScreenId::EndProgram);
    EXPECT_EQ(h.text(22, 1, 4), "MARK");
    expectLines(std::begin(mutinyLines), std::end(mutinyLines), 2);
    EXPECT_EQ(occurrences(h.transcript(), "     press any key to continue"), 2);
}

constexpr Line retirementLines[] = {
    {3, 1, " Well Captain you have Been Cruzin For 10 Years"},
    {5, 1, " It Is Time To Retire"},
};

// The day, the licence date and the year are set so that settling the arrival turns year 9 into
// the tenth, which sends the ship to retirement instead of the docked loop.
TEST_F(EndingTest, TheTenthYearRetiresWithTheCashBeforeTheClosingSaleAndGoesToTheReport) {
    g.voyage.years = 9;
    g.voyage.day = 3650;
    g.voyage.licenceDueDay = 3650;
    g.voyage.cash = 35600;
    addCargo(g, 1, 18);  // base price 5: 90 thousand at the closing sale
    h.con.out.moveCursor(20, 1);
    h.con.out.writeDirect("left over");
    ASSERT_EQ(enterScreen(h.con, h.g, ScreenId::SettleArrival), ScreenId::RetirementEnding);
    // Kept for the last check. About 71.33 is left, which the screen shows as 71.3. Had the cargo
    // been sold already, it would show 161.3.
    const float afterTheTrip = g.voyage.cash;  // 35600 - 35528.67 payoff of year 9
    h.keys.type("x");
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::RetirementEnding), ScreenId::ClosingSale);

    EXPECT_EQ(h.trimmedRow(20), "");
    EXPECT_EQ(h.text(1, 1, 10), " Captain W");
    EXPECT_TRUE(h.directCells(1, 1, 50));
    expectLines(std::begin(retirementLines), std::end(retirementLines), 1);
    // The one lot loaded takes one of the 22 holds.
    EXPECT_EQ(h.trimmedRow(12), " There Be 21 Empty Cargo Holds");
    EXPECT_EQ(h.trimmedRow(14), " We Got  71.3 Thousand Dollars");
    EXPECT_EQ(h.trimmedRow(16), " press any key to continue");
    const auto header = h.functionKeySays(2);
    // Stops the test here when F2 says nothing, since header[0] would then read past the end.
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header[0], " Captain We Be Docked orbetting planet Marf A Day 3,650");
    const auto retirement = h.functionKeySays(4);
    EXPECT_NE(std::find(retirement.begin(), retirement.end(), retirementLines[1].text), retirement.end());

    // The sale is run by itself after the screen, as the game would do next, and adds 5 * 18 = 90
    // to the cash kept above.
    EXPECT_EQ(closingSale(h.g.voyage, h.g.hold, h.g.tables), ScreenId::VoyageReport);
    EXPECT_EQ(g.voyage.cash, afterTheTrip + 90);
}

// On this screen F4 repeats the retirement, and the holds, the cash and the key prompt are said
// again with it. The cash is still the 50 a voyage starts with.
TEST_F(EndingTest, F4PresentsTheRetirementAgainWithTheStatusLinesWithoutClearing) {
    g.voyage.years = 10;
    markRowWhenTaken(key::f(4), 22);
    h.keys.press(key::f(4)).type("x");
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::RetirementEnding), ScreenId::ClosingSale);
    EXPECT_EQ(h.text(22, 1, 4), "MARK");
    expectLines(std::begin(retirementLines), std::end(retirementLines), 2);
    const std::string said = h.transcript();
    EXPECT_EQ(occurrences(said, " There Be 22 Empty Cargo Holds "), 2);
    EXPECT_EQ(occurrences(said, " We Got 50.0 Thousand Dollars"), 2);
    EXPECT_EQ(occurrences(said, " press any key to continue"), 2);
}

// The second case comes to 5 * 18 + 20 * 7 = 90 + 140 = 230, so the cash goes from 50 to 280. The
// hold is left as it was: lots, count and empty holds are the same after the sale.
TEST(ClosingSale, CreditsEachLotAtBasePriceTimesItsBoughtIndexAndKeepsTheManifest) {
    struct Lot {
        int goods, boughtIndex;
    };
    struct Case {
        const char* name;
        std::vector<Lot> lots;
        float credit;
    };
    const Case cases[] = {
        {"empty hold", {}, 0},
        {"base prices 5 and 20 bought at 18 and 7", {{1, 18}, {5, 7}}, 230},
    };
    for (const Case& c : cases) {
        Headless h;
        startVoyage(h);
        for (const Lot& lot : c.lots) addCargo(h.g, lot.goods, lot.boughtIndex);
        // Read after loading, so it is the figure the sale must leave alone.
        const float holds = h.g.hold.emptyHolds;
        EXPECT_EQ(closingSale(h.g.voyage, h.g.hold, h.g.tables), ScreenId::VoyageReport) << c.name;
        EXPECT_EQ(h.g.voyage.cash, 50 + c.credit) << c.name;
        EXPECT_EQ(h.g.hold.cargoCount, static_cast<float>(c.lots.size())) << c.name;
        EXPECT_EQ(h.g.hold.emptyHolds, holds) << c.name;
        for (std::size_t i = 0; i < c.lots.size(); ++i) {
            // Cargo slots are counted from 1, the lots of the case from 0.
            EXPECT_EQ(h.g.hold.cargo[i + 1].goodsNumber, c.lots[i].goods) << c.name;
            EXPECT_EQ(h.g.hold.cargo[i + 1].boughtIndex, c.lots[i].boughtIndex) << c.name;
        }
    }
}

}  // namespace
}  // namespace quarnvol::testing
