/*
 * Plays the selling screen with typed keys and checks the hold, the cash, the screen rows and the
 * speech that result. The walk goes through the cargo entries from number 1, with dealIndex naming
 * the one on offer: n moves on, y sells and closes the gap, e leaves. Selling the last lot leads
 * to the docked loop, or to the record once the cash reaches the mark. Tests that stop in mid-walk
 * let the keys run out, which ends runSelling with InputClosed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "market/market_fixture.h"

namespace quarnvol::testing {
namespace {

using SellingTest = MarketTest;
using platform::InputClosed;

const std::string doneDeal = " Captain its a done deal press any key to continue";
const std::string soldAll = " Like Wow Captain We sold all of our stash press any key to continue";

// On each planet the goods of one of its types are offered 49..97, all
// others 22..43; both ranges are met from end to end.
TEST_F(SellingTest, OfferedIndexIsHighOnlyWhereThePlanetHasTheSellType) {
    struct PlanetCase {
        int planet;
        std::set<int> highTypes;
    };
    for (const PlanetCase& p : {PlanetCase{2, {2, 3}}, PlanetCase{1, {1}}, PlanetCase{13, {1, 3}}}) {
        SCOPED_TRACE(std::string(g.tables.planets[p.planet].typeDigits));
        g.voyage.currentPlanet = static_cast<float>(p.planet);
        g.hold.cargoCount = 0;
        // All four sell types are aboard, so each planet case has lots in both groups. On planet 2
        // goods 1 and 7 are high and the other five low; on planet 13 only goods 1 and 4 stay low.
        for (int goods : {1, 3, 4, 7, 25, 37, 46}) addCargo(goods, 20, 20);  // sell types 2, 1, 4, 3, 1, 1, 1
        std::set<int> low, high;
        // Each group has at least two lots, so a range gets 1000 or more draws, enough to meet all
        // of its 22 or 49 values almost surely if they come up evenly.
        for (int n = 0; n < 500; ++n) {
            repriceCargo(h.con, h.g.voyage, h.g.hold, h.g.tables);
            for (int j = 1; j <= 7; ++j) {
                const CargoEntry& entry = g.hold.cargo[j];
                const int sellType = g.tables.goods[tableIndex(entry.goodsNumber)].sellType;
                (p.highTypes.count(sellType) ? high : low).insert(tableIndex(entry.offeredIndex));
                EXPECT_EQ(entry.boughtIndex, 20);
            }
        }
        EXPECT_EQ(*low.begin(), 22);
        EXPECT_EQ(*low.rbegin(), 43);
        // With both ends met, 22 distinct values from 22 to 43 leave no gap (43 - 22 + 1). The
        // high range holds 97 - 49 + 1 = 49 in the same way.
        EXPECT_EQ(low.size(), 22u);
        EXPECT_EQ(*high.begin(), 49);
        EXPECT_EQ(*high.rbegin(), 97);
        EXPECT_EQ(high.size(), 49u);
    }
}

TEST_F(SellingTest, ShowManifestEntryWritesTheLotTheOfferAndTheHint) {
    addCargo(14, 20, 20);
    addCargo(25, 25, 50);
    g.hold.dealIndex = 2;
    showManifestEntry(h.con, h.g.hold, h.g.tables);
    h.con.out.present();

    EXPECT_EQ(h.trimmedRow(3), " CARGO manifest # 2  is");
    // The offer fits a base price plus the index as a percentage, 100 + 50% = 150 here. For goods
    // 14 a base of 20 gives 30 at index 50 and 25 at index 25, the figures used further down.
    EXPECT_EQ(h.trimmedRow(5), " 5 grams of T H C We are being offerd 150.0 Thousand Dollars");
    EXPECT_EQ(h.trimmedRow(7), " price index = 50 percent we bought it at 25 percent");
    EXPECT_EQ(h.trimmedRow(9), " To make the best profit with T H C");
    EXPECT_EQ(h.trimmedRow(10), " Buy it at A Mining Planet Sell it at An Agricultural Planet");
    EXPECT_EQ(h.trimmedRow(12), "");  // no status lines before the question
    EXPECT_TRUE(h.consoleCells(3, 1, 23));
    EXPECT_TRUE(h.consoleCells(5, 1, 60));
    EXPECT_TRUE(h.consoleCells(7, 1, 52));
    EXPECT_TRUE(h.directCells(10, 1, 60));
    EXPECT_TRUE(h.spoke(" CARGO manifest # 2 is"));
    EXPECT_TRUE(h.spoke(" 5 grams of T H C We are being offerd 150.0 Thousand Dollars"));
    EXPECT_TRUE(h.spoke(" price index = 50 percent we bought it at 25 percent"));
    EXPECT_EQ(g.hold.hintGoods, 25);
}

TEST_F(SellingTest, QuietStatusStillSpeaksTheOfferedPrice) {
    keepRepeatInformationQuiet(h.con.settings);
    addCargo(14, 20, 50);
    g.hold.dealIndex = 1;
    showManifestEntry(h.con, h.g.hold, h.g.tables);
    EXPECT_TRUE(h.spokeSomethingContaining(" 1 carton of Brown & Clears We are being offerd 30.0 Thousand Dollars"));
}

TEST_F(SellingTest, RedisplayStopsAfterThePriceIndex) {
    addCargo(14, 20, 50);
    g.hold.dealIndex = 1;
    showManifestEntry(h.con, h.g.hold, h.g.tables, DealLines::DealOnly);
    EXPECT_EQ(h.trimmedRow(7), " price index = 50 percent we bought it at 20 percent");
    EXPECT_EQ(h.trimmedRow(9), "");
}

TEST_F(SellingTest, SellingTheMiddleEntryClosesTheGapAndShowsTheNextLot) {
    addCargo(14, 20, 50);  // 1 carton, sells for 30
    addCargo(25, 25, 50);  // 5 grams, sells for 150
    addCargo(7, 25, 50);   // 1 case, sells for 24
    // No to lot 1, Yes to lot 2, then F4 and Enter at the result. With no key left, the question
    // about the next lot throws and leaves its screen standing for the checks below.
    h.keys.type("ny").press(key::f(4)).press(key::enter);
    EXPECT_THROW(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);

    ASSERT_EQ(g.hold.cargoCount, 2);
    EXPECT_EQ(g.hold.cargo[1].goodsNumber, 14);
    // The third lot moves down into the freed slot with both its indexes, since a sale does not
    // price the rest anew, and the slot it left is cleared to goods 0.
    EXPECT_EQ(g.hold.cargo[2].goodsNumber, 7);
    EXPECT_EQ(g.hold.cargo[2].boughtIndex, 25);
    EXPECT_EQ(g.hold.cargo[2].offeredIndex, 50);
    EXPECT_EQ(g.hold.cargo[3].goodsNumber, 0);
    // The cash starts at 50 and 150 comes in. Each lot takes one of the 22 holds, so two lots
    // leave 20 empty, and the sale costs one to four days counted from day 1.
    EXPECT_EQ(g.voyage.cash, 200);
    EXPECT_EQ(g.hold.emptyHolds, 20);
    EXPECT_GE(g.voyage.day, 2);
    EXPECT_LE(g.voyage.day, 5);

    // One moment is kept for each key read, with the screen as it stood then, so moments[3] is the
    // result screen when Enter arrives, after F4.
    ASSERT_EQ(moments.size(), 4u);
    const KeyMoment& result = moments[3];
    EXPECT_EQ(result.rows[12], " There Be 20 Empty Cargo Holds");
    EXPECT_EQ(result.rows[14], " We Got 200.0 Thousand Dollars");
    EXPECT_EQ(result.rows[16], doneDeal);
    EXPECT_TRUE(h.spokeSomethingContaining(doneDeal));
    const long next = spokenAt("CARGO manifest", spokenAt(doneDeal));
    EXPECT_EQ(h.speech.utterances.at(static_cast<std::size_t>(next)), " CARGO manifest # 2 is");
    EXPECT_EQ(spokenAt("CARGO manifest", next + 1), -1) << "F4 at the deal's result repeats nothing";

    EXPECT_EQ(g.hold.dealIndex, 2);
    EXPECT_EQ(h.trimmedRow(3), " CARGO manifest # 2  is");
    // The amount is set in five characters, so 24.0 gets an extra blank that 150.0 does not need.
    EXPECT_EQ(h.trimmedRow(5), " 1 case of Bootleg Whiskey We are being offerd  24.0 Thousand Dollars");
    EXPECT_TRUE(f4Repeats(" CARGO manifest # 2 is"));
}

TEST_F(SellingTest, AfterTheLastEntryTheWalkGoesBackToTheFirst) {
    struct Case {
        const char* what;
        const char* keys;
        float cargoAfter;
    };
    // With two lots aboard, No on number 2 and selling number 2 both take the walk past the end,
    // and it wraps to number 1. Each case has a fresh ship so that cargo and speech do not carry
    // over.
    for (const Case c : {Case{"No on the last", "nn", 2}, Case{"selling the last", "ny\r", 1}}) {
        SCOPED_TRACE(c.what);
        DockedShip ship;
        ship.addCargo(14, 20, 50);
        ship.addCargo(7, 25, 50);
        ship.h.keys.type(c.keys);
        EXPECT_THROW(runSelling(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), InputClosed);
        EXPECT_EQ(ship.g.hold.cargoCount, c.cargoAfter);
        EXPECT_EQ(ship.g.hold.dealIndex, 1);
        EXPECT_EQ(ship.h.trimmedRow(3), " CARGO manifest # 1  is");
        EXPECT_EQ(ship.h.trimmedRow(5).substr(0, 27), " 1 carton of Brown & Clears");
    }
}

TEST_F(SellingTest, SellingTheOnlyLotEndsWithTheSoldAllMessage) {
    addCargo(14, 20, 50);
    h.con.settings.soundMode = SoundMode::On;
    h.keys.type("y").press(key::enter).press(key::f(4)).press(key::enter);
    EXPECT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);

    ASSERT_EQ(moments.size(), 4u);
    EXPECT_EQ(moments[1].rows[16], doneDeal);
    EXPECT_EQ(moments[2].rows[16], soldAll);
    EXPECT_EQ(spokenAt("CARGO manifest", spokenAt(soldAll)), -1) << "F4 with all sold repeats nothing";
    EXPECT_GT(h.toneCount(), 0u);  // the jingle
    EXPECT_LT(spokenAt(doneDeal), spokenAt(soldAll));
    EXPECT_EQ(g.hold.cargoCount, 0);
    EXPECT_EQ(g.hold.emptyHolds, 22);
    EXPECT_EQ(g.voyage.cash, 80);
}

TEST_F(SellingTest, AnEmptyShipSaysSoAndDrawsTheHeaderSilently) {
    h.keys.press(key::enter);
    EXPECT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    h.con.out.present();

    // This is the whole list of utterances, so the header must have reached the screen without
    // speech.
    EXPECT_EQ(h.speech.utterances, std::vector<std::string>{soldAll});
    EXPECT_EQ(h.trimmedRow(1).substr(0, 46), " Captain We Be Docked orbetting planet Marf  A");
    EXPECT_TRUE(h.directCells(1, 1, 46));
    EXPECT_EQ(h.trimmedRow(16), "");
    EXPECT_TRUE(h.functionKeySays(4).empty());
}

TEST_F(SellingTest, ExitLeavesWithTheSpokenHeader) {
    addCargo(14, 20, 50);
    h.keys.type("e");
    EXPECT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    h.con.out.present();
    EXPECT_TRUE(h.spoke(" Captain We Be Docked orbetting planet Marf A Day 1"));
    EXPECT_EQ(h.trimmedRow(3), "");
    EXPECT_TRUE(h.functionKeySays(4).empty());
    EXPECT_EQ(g.hold.cargoCount, 1);
}

// The lot bought here is offered back at the price paid until the ship
// moves on.
TEST_F(SellingTest, SellingWhereTheLotWasBoughtReturnsThePricePaid) {
    setOffer(1, 25, 25);
    g.voyage.cash = 200;
    h.keys.type("y").press(key::enter).type("e");
    ASSERT_EQ(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    ASSERT_EQ(g.voyage.cash, 75);
    h.keys.type("y").press(key::enter).press(key::enter);
    EXPECT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    EXPECT_EQ(g.voyage.cash, 200);
    EXPECT_EQ(g.hold.emptyHolds, 22);
}

TEST_F(SellingTest, ReachingTheTrillionMarkHandsOverToTheRecord) {
    // Floats of this size lie 64 apart. Adding the sale's 150 gives 1000000086, which is stored as
    // 1000000064 and so is past 10^9.
    g.voyage.cash = 999999936;  // the float just below 10^9
    addCargo(25, 25, 50);
    h.con.settings.soundMode = SoundMode::On;
    // No key follows the Yes: the screen must return without waiting, since a further read would
    // throw InputClosed. Sound is on, so a count of zero tones means the jingle was skipped and
    // not muted.
    h.keys.type("y");
    EXPECT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::TrillionRecord);
    h.con.out.present();

    EXPECT_GE(g.voyage.cash, g.tables.trillionMark);
    EXPECT_EQ(g.hold.cargoCount, 0);
    EXPECT_GE(g.voyage.day, 2);
    EXPECT_FALSE(h.spokeSomethingContaining("done deal"));
    EXPECT_EQ(h.toneCount(), 0u);
    EXPECT_TRUE(h.functionKeySays(4).empty());
}

// The mark is reached at or above it, never below.
TEST_F(SellingTest, TheTrillionMarkCountsFromItsExactValue) {
    struct Case {
        float cashBefore;
        ScreenId next;
    };
    for (const Case c : {Case{975, ScreenId::TrillionRecord}, Case{974.5f, ScreenId::DockedLoop}}) {
        SCOPED_TRACE(c.cashBefore);
        DockedShip ship;
        ship.g.tables.trillionMark = 1000;
        ship.g.voyage.cash = c.cashBefore;
        ship.addCargo(14, 25, 25);  // sells for 25
        // 975 + 25 = 1000 reaches the mark and returns with both Enters unread; 974.5 + 25 = 999.5
        // falls short and uses them for the two closing messages.
        ship.h.keys.type("y").press(key::enter).press(key::enter);
        EXPECT_EQ(runSelling(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), c.next);
    }
}

// F4 at the question repeats rows 3, 5 and 7 aloud without the hint; F5
// speaks the hint.
TEST_F(SellingTest, ReviewKeysAtTheQuestionRepeatTheEntryAndSpeakTheHint) {
    addCargo(14, 20, 50);
    h.keys.press(key::f(4)).press(key::f(5));
    EXPECT_THROW(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);
    h.con.out.present();

    // The inner search finds the line spoken when the lot came up, the outer one its repeat by F4.
    // From there five utterances must remain, three from F4 and two from F5, with nothing after
    // them.
    const long repeat = spokenAt(" CARGO manifest # 1 is", spokenAt(" CARGO manifest # 1 is") + 1);
    ASSERT_GT(repeat, 0);
    const auto& said = h.speech.utterances;
    ASSERT_EQ(said.size(), static_cast<std::size_t>(repeat) + 5);
    EXPECT_EQ(said[repeat + 1], " 1 carton of Brown & Clears We are being offerd 30.0 Thousand Dollars");
    EXPECT_EQ(said[repeat + 2], " price index = 50 percent we bought it at 20 percent");
    EXPECT_EQ(said[repeat + 3], " To make the best profit with Brown & Clears");
    EXPECT_EQ(said[repeat + 4], " Buy it at An Industrial Planet Sell it at A Mining Planet");
}

}  // namespace
}  // namespace quarnvol::testing
