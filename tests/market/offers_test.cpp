/*
 * Checks how the five merchants' offers are drawn and how the current one is put on screen and
 * spoken. Generation works on a window of the goods table whose span and start are kept in the
 * hold and change from one call to the next, so tests either count calls from a new voyage or set
 * both values first. Ranges of drawn values are tested by collecting many draws in sets and
 * comparing their ends and sizes. The display tests place a known offer, select it through
 * dealIndex, and then compare screen rows, the way the cells were written, and the utterances.
 */
#include <gtest/gtest.h>

#include <set>

#include "market/market_fixture.h"

namespace quarnvol::testing {
namespace {

using OffersTest = MarketTest;

// The window expected after a number of calls to generateOffers on a new voyage.
struct WindowCase {
    int generations;
    float span;
    float start;
};

// The ship is built anew for each parameter, so the generations of one case do not add to those of
// another.
class OfferWindow : public MarketTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(OfferWindow, WidensThenSlidesToTheEndOfTheTable) {
    const WindowCase c = GetParam();
    for (int n = 0; n < c.generations; ++n) generateOffers(h.con, h.g.voyage, h.g.hold, h.g.tables);
    EXPECT_EQ(g.hold.offerSpan, c.span);
    EXPECT_EQ(g.hold.offerStart, c.start);
    for (int m = 1; m <= 5; ++m) {
        EXPECT_GE(g.hold.offers[m].goodsNumber, c.start) << "merchant " << m;
        // The window includes its start, hence the minus one: start 53 with span 50 ends at record
        // 102.
        EXPECT_LE(g.hold.offers[m].goodsNumber, c.start + c.span - 1) << "merchant " << m;
    }
}

// The span grows by 2 a call, from 14 after the first to 50 after the 19th. From then on the start
// moves up by one a call: 2 after 19 calls, 3 after 20, 53 after 70. The case of 200 shows that it
// stays there.
INSTANTIATE_TEST_SUITE_P(Generations, OfferWindow,
                         ::testing::Values(WindowCase{1, 14, 1}, WindowCase{2, 16, 1}, WindowCase{18, 48, 1},
                                           WindowCase{19, 50, 2}, WindowCase{20, 50, 3},
                                           WindowCase{70, 50, 53}, WindowCase{200, 50, 53}));

TEST_F(OffersTest, DrawsEveryRecordOfTheWindowAndNothingOutside) {
    // This is the window's final position, so the calls below do not move it, and the 2000 draws
    // all come from the same 50 records.
    g.hold.offerSpan = 50;
    g.hold.offerStart = 53;
    std::set<int> seen;
    for (int n = 0; n < 400; ++n) {
        generateOffers(h.con, h.g.voyage, h.g.hold, h.g.tables);
        for (int m = 1; m <= 5; ++m) seen.insert(tableIndex(g.hold.offers[m].goodsNumber));
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(*seen.begin(), 53);
    EXPECT_EQ(*seen.rbegin(), 102);
}

// On each planet the goods of one of its types get 5..16, all others
// 18..29; both ranges are met from end to end.
TEST_F(OffersTest, PriceIndexIsLowOnlyWhereThePlanetHasTheBuyType) {
    // A planet may have two types; goods whose buyType is in lowTypes are expected in the low
    // range.
    struct PlanetCase {
        int planet;
        std::set<int> lowTypes;
    };
    for (const PlanetCase& p : {PlanetCase{2, {2, 3}}, PlanetCase{1, {1}}, PlanetCase{10, {1, 4}}}) {
        SCOPED_TRACE(std::string(g.tables.planets[p.planet].typeDigits));
        g.voyage.currentPlanet = static_cast<float>(p.planet);
        // The window has widened and moved during the previous planet's draws, so it is set back
        // to the start of the table for each one.
        g.hold.offerSpan = 12;
        g.hold.offerStart = 1;
        std::set<int> low, high;
        for (int n = 0; n < 600; ++n) {
            generateOffers(h.con, h.g.voyage, h.g.hold, h.g.tables);
            for (int m = 1; m <= 5; ++m) {
                const auto& offer = g.hold.offers[m];
                const int buyType = g.tables.goods[tableIndex(offer.goodsNumber)].buyType;
                (p.lowTypes.count(buyType) ? low : high).insert(tableIndex(offer.priceIndex));
            }
        }
        ASSERT_FALSE(low.empty());
        ASSERT_FALSE(high.empty());
        EXPECT_EQ(*low.begin(), 5);
        EXPECT_EQ(*low.rbegin(), 16);
        // Twelve different whole numbers with ends 5 and 16 leave no gap, so each index of the
        // range was drawn. The high range is checked the same way, and 17 belongs to neither.
        EXPECT_EQ(low.size(), 12u);
        EXPECT_EQ(*high.begin(), 18);
        EXPECT_EQ(*high.rbegin(), 29);
        EXPECT_EQ(high.size(), 12u);
    }
}

TEST_F(OffersTest, NewOffersAreUnserved) {
    // All five are marked served beforehand, so a flag that generation failed to clear would show.
    for (int m = 1; m <= 5; ++m) setOffer(m, 14, 25, true);
    generateOffers(h.con, h.g.voyage, h.g.hold, h.g.tables);
    for (int m = 1; m <= 5; ++m) EXPECT_FALSE(g.hold.offers[m].served) << "merchant " << m;
}

// Rows 3, 5 and 7 spoken; the hint on rows 9 and 10 silent; the status
// lines on rows 12 and 14.
TEST_F(OffersTest, ShowOfferWritesTheOfferTheHintAndTheStatusLines) {
    setOffer(2, 25, 25);
    g.hold.dealIndex = 2;
    showOffer(h.con, h.g.voyage, h.g.hold, h.g.tables);
    h.con.out.present();

    EXPECT_EQ(h.trimmedRow(3), " merchant # 2  is offering");
    EXPECT_EQ(h.trimmedRow(5), " 5 grams of T H C for 125.0 Thousand Dollars");
    EXPECT_EQ(h.trimmedRow(7), " price index = 25  percent");
    EXPECT_EQ(h.trimmedRow(9), " To make the best profit with T H C");
    EXPECT_EQ(h.trimmedRow(10), " Buy it at A Mining Planet Sell it at An Agricultural Planet");
    EXPECT_EQ(h.trimmedRow(12), " There Be 22 Empty Cargo Holds");
    EXPECT_EQ(h.trimmedRow(14), " We Got  50.0 Thousand Dollars");
    // The spoken rows are expected as console cells, the silent hint as direct cells. The last
    // number is the column up to which the row is checked.
    EXPECT_TRUE(h.consoleCells(3, 1, 26));
    EXPECT_TRUE(h.consoleCells(5, 1, 44));
    EXPECT_TRUE(h.consoleCells(7, 1, 25));
    EXPECT_TRUE(h.directCells(9, 1, 35));
    EXPECT_TRUE(h.directCells(10, 1, 60));

    EXPECT_TRUE(h.spoke(" merchant # 2 is offering"));
    EXPECT_TRUE(h.spoke(" 5 grams of T H C for 125.0 Thousand Dollars"));
    EXPECT_TRUE(h.spoke(" price index = 25 percent"));
    EXPECT_FALSE(h.spokeSomethingContaining("best profit"));
    const auto again = h.functionKeySays(4);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0], " merchant # 2 is offering");
    // The call to at fails the test with an exception if the key says nothing, where a plain index
    // would read past the end.
    EXPECT_EQ(h.functionKeySays(5).at(0), " To make the best profit with T H C");
}

TEST_F(OffersTest, ASingleUnitHasNoPluralS) {
    setOffer(1, 14, 25);
    g.hold.dealIndex = 1;
    showOffer(h.con, h.g.voyage, h.g.hold, h.g.tables);
    // The price is padded to the width of 125.0, which puts two blanks before 25.0.
    EXPECT_EQ(h.trimmedRow(5), " 1 carton of Brown & Clears for  25.0 Thousand Dollars");
}

// With the status information quiet the price is still spoken, the status
// lines are not.
TEST_F(OffersTest, QuietStatusStillSpeaksThePrice) {
    keepRepeatInformationQuiet(h.con.settings);
    setOffer(1, 14, 25);
    g.hold.dealIndex = 1;
    showOffer(h.con, h.g.voyage, h.g.hold, h.g.tables);
    h.con.out.present();

    EXPECT_TRUE(h.consoleCells(5, 1, 54));
    EXPECT_TRUE(h.spokeSomethingContaining(" 25.0 Thousand Dollars"));
    EXPECT_EQ(h.trimmedRow(12), " There Be 22 Empty Cargo Holds");
    // With the status quiet, rows 12 and 14 are written as direct cells like the hint, while the
    // price row above stays a console row.
    EXPECT_TRUE(h.directCells(12, 1, 30));
    EXPECT_TRUE(h.directCells(14, 1, 30));
    EXPECT_FALSE(h.spokeSomethingContaining("There Be"));
    EXPECT_FALSE(h.spokeSomethingContaining("We Got"));
}

// The F4 repeat stops after the price index: no hint, no status lines.
TEST_F(OffersTest, RedisplayStopsAfterThePriceIndex) {
    setOffer(1, 14, 25);
    g.hold.dealIndex = 1;
    // A marker that differs from the goods on offer, 14: if the redisplay stored its own goods for
    // the hint, the 7 would be gone.
    g.hold.hintGoods = 7;
    showOffer(h.con, h.g.voyage, h.g.hold, h.g.tables, DealLines::DealOnly);
    h.con.out.present();

    EXPECT_EQ(h.trimmedRow(7), " price index = 25  percent");
    EXPECT_EQ(h.trimmedRow(9), "");
    EXPECT_EQ(h.trimmedRow(12), "");
    EXPECT_EQ(g.hold.hintGoods, 7);
    EXPECT_FALSE(h.spokeSomethingContaining("There Be"));
}

}  // namespace
}  // namespace quarnvol::testing
