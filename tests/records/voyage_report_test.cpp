// The voyage report: its rows and amounts, the save question and F2.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/dispatcher.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// A report row as the captain sees it: the label from column 2, the dollar
// sign in column 58 and the amount's field from column 59.
std::string reportRow(const std::string& label, const std::string& field) {
    std::string row = " " + label;
    // Padding to 57 characters puts the dollar sign in column 58. A label of more than 56
    // characters would be cut here.
    row.resize(57, ' ');
    return row + "$" + field;
}

// Right-aligns an amount in 17 columns: "50,000" has 6 characters and gets 11 blanks. The amount
// must not exceed 17 characters, because the subtraction is unsigned and would wrap.
std::string field(const std::string& amount) { return std::string(17 - amount.size(), ' ') + amount; }

// Enters the report through the dispatcher, so a test sees both the screen and the id of the
// screen that follows: EndProgram after N, SaveGame after Y.
class VoyageReport : public ::testing::Test {
protected:
    VoyageReport() {
        h.g.voyage.day = 1;
        // Cash counts in thousands, so 50 is the 50,000 dollars a voyage starts with, and the
        // profit is zero until a test changes it.
        h.g.voyage.cash = 50;
    }
    // The report up to the answer `keys` end with.
    ScreenId report(std::string_view keys) {
        h.keys.type(keys);
        return enterScreen(h.con, h.g, ScreenId::VoyageReport);
    }
    Headless h;
};

TEST_F(VoyageReport, TheFirstDayShowsTheStartingCashTwiceAndNoProfit) {
    // Text is left on row 23 on purpose, to show that entering the report clears what the last
    // screen wrote.
    h.con.out.moveCursor(23, 1);
    h.con.out.writeDirect("left over");
    EXPECT_EQ(report("n"), ScreenId::EndProgram);
    EXPECT_EQ(h.trimmedRow(1), " O K Captain After Dealing For     1.0 Days");
    const std::pair<int, std::string> rows[] = {
        {3, reportRow(" Your Crew Made", field("0"))},
        {5, reportRow(" Total Docking Payoffs Were", field("0"))},
        {7, reportRow(" Total Fuel Costs Were", field("0"))},
        {9, reportRow(" Total Paid For Licenses", field("0"))},
        {11, reportRow(" You Now Have", field("50,000"))},
        {13, reportRow(" You Started With", field("50,000"))},
        {15, reportRow(" Your Total Profit Is", field("0"))},
        {17, reportRow(" Profit Per Year Is", field("0"))},
        {19, reportRow(" Profit Per Week Is", field("0"))},
        {21, reportRow(" Profit Per Day Is", field("0"))},
    };
    for (const auto& [row, text] : rows) EXPECT_EQ(h.trimmedRow(row), text) << row;
    EXPECT_EQ(h.trimmedRow(23), "");
    // The dollar sign is written straight to its cell while label and amount go through the
    // console. That keeps the sign out of the spoken row.
    EXPECT_TRUE(h.directCells(11, 58, 1));
    EXPECT_TRUE(h.consoleCells(11, 59, 17));
    EXPECT_TRUE(h.consoleCells(11, 2, 13));
    // the label and its amount are one row, heard whole
    EXPECT_TRUE(h.spoke(" You Now Have 50,000"));
    EXPECT_FALSE(h.spokeSomethingContaining("$"));
    EXPECT_EQ(h.trimmedRow(25), "  Captain do you want to save this game to finish later ( Yes or No )");
    const auto again = h.functionKeySays(2);
    EXPECT_NE(std::find(again.begin(), again.end(), " You Now Have 50,000"), again.end()) << "F2 says the report";
}

TEST_F(VoyageReport, ADebtMakesTheCashAndEveryProfitNegative) {
    // Minus 12.5 thousand less the starting 50 is a loss of 62,500. Over 10 days that is 6,250 a
    // day, times 7 for the week and times 365 for the year.
    h.g.voyage.cash = -12.5f;
    h.g.voyage.day = 10;
    // Licences are counted in millions, not thousands: 36 shows as 36,000,000.
    h.g.voyage.licenceTotal = 1 + 8 + 27;
    report("n");
    EXPECT_EQ(h.trimmedRow(1), " O K Captain After Dealing For    10.0 Days");
    EXPECT_EQ(h.trimmedRow(9), reportRow(" Total Paid For Licenses", field("36,000,000")));
    EXPECT_EQ(h.trimmedRow(11), reportRow(" You Now Have", field("-12,500")));
    EXPECT_EQ(h.trimmedRow(15), reportRow(" Your Total Profit Is", field("-62,500")));
    EXPECT_EQ(h.trimmedRow(17), reportRow(" Profit Per Year Is", field("-2,281,250")));
    EXPECT_EQ(h.trimmedRow(19), reportRow(" Profit Per Week Is", field("-43,750")));
    EXPECT_EQ(h.trimmedRow(21), reportRow(" Profit Per Day Is", field("-6,250")));
}

// Single-precision arithmetic would give 121,666,672: the rate is worked
// out in double precision and rounded once.
TEST_F(VoyageReport, RatesDivideByTheDayFirstAndRoundOnce) {
    h.g.voyage.cash = 1050;
    h.g.voyage.day = 3;
    h.g.voyage.crewTotal = 1234.567f;
    report("n");
    EXPECT_EQ(h.trimmedRow(3), reportRow(" Your Crew Made", field("1,234,567")));
    // The profit is 1,000,000 over 3 days, so a year gives 121,666,666.67. Single-precision values
    // of this size lie 8 apart, and the nearest one is 121,666,664.
    EXPECT_EQ(h.trimmedRow(17), reportRow(" Profit Per Year Is", field("121,666,664")));
    EXPECT_EQ(h.trimmedRow(21), reportRow(" Profit Per Day Is", field("333,333")));
}

TEST_F(VoyageReport, OnlyYAndNAnswerTheSaveQuestion) {
    // Enter, x, 5, Down and Tab are all turned away, so the question is heard once at first and
    // five times more. The capital Y then counts as yes.
    h.keys.press(key::enter).type("x5").press(key::down).press(key::tab).type("Y");
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::VoyageReport), ScreenId::SaveGame);
    EXPECT_EQ(h.spokenCount("save this game"), 6);  // asked again after each of the five
}

TEST_F(VoyageReport, F2SpeaksTheReportAgainOverItselfAndTheWaitGoesOn) {
    // With 80 in cash on day 1, the total profit and the daily rate are both 30,000, which is why
    // that amount is heard twice per reading.
    h.g.voyage.cash = 80;
    h.keys.press(key::f(2)).type("n");
    // The marker is written just before F2 is handed over, after the report has cleared the
    // screen. If F2 entered the report afresh, the marker would be wiped.
    h.keys.beforeKey = [this](const platform::KeyPress& k) {
        if (k == key::f(2)) {
            h.con.out.moveCursor(23, 1);
            h.con.out.writeDirect("still here");
        }
    };
    EXPECT_EQ(enterScreen(h.con, h.g, ScreenId::VoyageReport), ScreenId::EndProgram);
    EXPECT_EQ(h.trimmedRow(23), "still here");
    EXPECT_EQ(h.trimmedRow(15), reportRow(" Your Total Profit Is", field("30,000")));
    EXPECT_EQ(h.spokenCount(" Your Total Profit Is"), 2);
    EXPECT_EQ(h.spokenCount(" 30,000"), 4);  // the total and the daily rate, twice each
    // F2 repeats the question along with the report, and the n that follows still answers it.
    EXPECT_EQ(h.spokenCount("save this game"), 2);
}

}  // namespace
}  // namespace quarnvol::testing
