// The docked header, the cargo-hold and cash lines and the money display.
#include <gtest/gtest.h>

#include "console/status_lines.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

class StatusLines : public ::testing::Test {
protected:
    // The expected texts below rest on these values. Cash is counted in thousands, so 50 reads as
    // 50.0 Thousand Dollars.
    StatusLines() {
        h.g.voyage.currentPlanet = 11;
        h.g.voyage.day = 1;
        h.g.voyage.cash = 50;
        h.g.hold.emptyHolds = 22;
    }
    // Prints on a new console each time, so nothing of an earlier amount can be left in the row.
    std::string moneyText(float amount) {
        Headless fresh;
        fresh.con.out.moveCursor(5, 1);
        printMoney(fresh.con, amount);
        return fresh.trimmedRow(5);
    }
    Headless h;
};

// The unit is chosen before rounding: 999.99 is still under a million, then rounds to 1000.0, too
// wide for the five-character field, and is shown in full behind a percent sign. Billions are the
// largest unit, so 1e9 overflows in the same way.
TEST_F(StatusLines, MoneyIsScaledToThousandsMillionsOrBillions) {
    const std::pair<float, std::string> cases[] = {
        {50, " 50.0 Thousand Dollars"},
        {0, "  0.0 Thousand Dollars"},
        {2500, "  2.5 Million Dollars"},
        {999.99f, "%1000.0 Thousand Dollars"},
        {1000, "  1.0 Million Dollars"},
        {2000000, "  2.0 Billion Dollars"},
        {999900000, "999.9 Billion Dollars"},
        {999999000, "%1000.0 Billion Dollars"},
        {1e9f, "%1000.0 Billion Dollars"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(moneyText(amount), text) << amount;
}

TEST_F(StatusLines, TheOpeningStatusLines) {
    printStatusLines(h.con, h.g.voyage, h.g.hold);
    EXPECT_EQ(h.trimmedRow(12), " There Be 22 Empty Cargo Holds");
    EXPECT_EQ(h.trimmedRow(14), " We Got  50.0 Thousand Dollars");
    EXPECT_TRUE(h.spoke(" There Be 22 Empty Cargo Holds "));
}

// The sign picks We Owe and the amount is shown without it.
TEST_F(StatusLines, ADebtLineLosesABlankWhenItIsQuiet) {
    h.g.voyage.cash = -0.5f;
    h.con.out.moveCursor(14, 1);
    printCashLine(h.con, h.g.voyage.cash);
    EXPECT_EQ(h.trimmedRow(14), " We Owe   0.5 Thousand Dollars");
    keepRepeatInformationQuiet(h.con.settings);
    h.con.out.moveCursor(15, 1);
    printCashLine(h.con, h.g.voyage.cash);
    EXPECT_EQ(h.trimmedRow(15), " We Owe  0.5 Thousand Dollars");
    // The quiet text is 29 characters long, leading blank included, so this covers the whole of
    // it.
    EXPECT_TRUE(h.directCells(15, 1, 29));
}

TEST_F(StatusLines, QuietLinesStandWhereSpokenOnesDo) {
    printStatusLines(h.con, h.g.voyage, h.g.hold);
    const std::string spoken12 = h.row(12), spoken14 = h.row(14);
    Headless quiet;
    // The same game state on both consoles leaves the quiet setting as the only difference.
    quiet.g = h.g;
    keepRepeatInformationQuiet(quiet.con.settings);
    printStatusLines(quiet.con, quiet.g.voyage, quiet.g.hold);
    // Presented before the check, so that the empty list also covers whatever this call would have
    // spoken.
    quiet.con.out.present();
    EXPECT_EQ(quiet.row(12), spoken12);
    EXPECT_EQ(quiet.row(14), spoken14);
    EXPECT_TRUE(quiet.speech.utterances.empty());
}

TEST_F(StatusLines, TheHeaderInItsSpokenAndSilentForms) {
    writeDockedHeader(h.con, h.g.voyage, h.g.tables, Channel::Spoken);
    h.con.out.present();
    EXPECT_EQ(h.trimmedRow(1), " Captain We Be Docked orbetting planet Ewdiggit 174  M" +
                                   std::string(13, ' ') + " Day     1");
    // The title and its 13 blanks fill columns 1 to 67, the word Day with its leading blank 68 to
    // 71, and the day number is right-aligned to end at column 77.
    EXPECT_TRUE(h.consoleCells(1, 68, 4));
    EXPECT_TRUE(h.consoleCells(1, 73, 5));
    // the row is heard whole, its padding said as single spaces
    EXPECT_EQ(h.speech.utterances,
              std::vector<std::string>{" Captain We Be Docked orbetting planet Ewdiggit 174 M Day 1"});
    Headless silent;
    silent.g = h.g;
    writeDockedHeader(silent.con, silent.g.voyage, silent.g.tables, Channel::Direct);
    silent.con.out.present();
    EXPECT_EQ(silent.row(1), h.row(1));  // the word Day stands in the same columns
    EXPECT_TRUE(silent.directCells(1, 1, 80));
    EXPECT_TRUE(silent.speech.utterances.empty());
}

TEST_F(StatusLines, ReportAmountsShowADollarSignThatIsNotSpoken) {
    printReportAmount(h.con, 3, 50000);
    h.con.out.present();
    // The dollar sign stands in column 58 and the amount, padded to 17 characters, in 59 to 75;
    // the utterance keeps that padding but not the sign.
    EXPECT_EQ(h.text(3, 58, 18), "$           50,000");
    EXPECT_TRUE(h.directCells(3, 58, 1));
    EXPECT_EQ(h.speech.utterances, std::vector<std::string>{"           50,000"});
}

}  // namespace
}  // namespace quarnvol::testing
