#include <gtest/gtest.h>

#include <string>

#include "market/market_fixture.h"

namespace quarnvol::testing {
namespace {

using BuyingTest = MarketTest;
using platform::InputClosed;

const std::string stashed = " I got the stuff stashed Captain press any key to continue";
const std::string shipFull = " Hey Captain The Ship Is Full Mon press any key to continue";
const std::string cantAfford = " Hey Captain We Cant Afford That Shit press any key to continue";
const std::string noRoom = " Hey Captain We Aint Got The Room For That Shit";

// Yes on merchant 1 and a key for the result; the walk then shows the
// offer again and runs out of keys at its question.
TEST_F(BuyingTest, APurchaseStowsTheLotAndMovesOnToTheNextMerchant) {
    setOffer(1, 25, 25);  // 5 grams of T H C for 125
    setOffer(2, 14, 20);
    g.voyage.cash = 200;
    h.con.settings.soundMode = SoundMode::On;
    h.keys.type("y").press(key::enter);
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);

    ASSERT_EQ(g.hold.cargoCount, 1);
    EXPECT_EQ(g.hold.cargo[1].goodsNumber, 25);
    EXPECT_EQ(g.hold.cargo[1].boughtIndex, 25);
    EXPECT_EQ(g.hold.cargo[1].offeredIndex, 25);
    EXPECT_TRUE(g.hold.offers[1].served);
    EXPECT_EQ(g.voyage.cash, 75);
    EXPECT_EQ(g.hold.emptyHolds, 17);
    EXPECT_GE(g.voyage.day, 3);
    EXPECT_LE(g.voyage.day, 5);
    EXPECT_EQ(g.voyage.day, 1 + g.hold.dealDays);
    EXPECT_GT(h.toneCount(), 0u);  // the jingle

    ASSERT_EQ(moments.size(), 2u);
    const KeyMoment& result = moments[1];
    EXPECT_EQ(result.rows[16], stashed);
    EXPECT_EQ(result.rows[12], " There Be 17 Empty Cargo Holds");
    EXPECT_EQ(result.rows[14], " We Got  75.0 Thousand Dollars");
    EXPECT_TRUE(h.spokeSomethingContaining(stashed));

    // the purchase itself moved on: the served merchant was not skipped
    EXPECT_EQ(g.hold.dealIndex, 2);
    EXPECT_EQ(h.trimmedRow(3), " merchant # 2  is offering");
    EXPECT_TRUE(f4Repeats(" merchant # 2 is offering"));
}

// After a purchase the captain steps back through all that was said about
// it, to the first word of the visit and past it, then forward to the last;
// the screen stays, and the key after goes on with the visit.
TEST_F(BuyingTest, TheHistoryStepsBackAcrossADealsUtterancesAndStopsAtBothEnds) {
    setOffer(1, 25, 25);
    setOffer(2, 14, 20);
    g.voyage.cash = 200;
    std::vector<std::string> dealSaid;
    h.keys.type("y");
    h.keys.beforeKey = [&](const platform::KeyPress& key) {
        moments.push_back(moment());
        if (dealSaid.empty() && key == key::f(6)) dealSaid = h.speech.utterances;
    };
    h.keys.press(key::f(6));
    // the visit said fewer than the fifty kept, so these reach past its start
    for (int i = 0; i < 12; ++i) h.keys.press(key::f(6));
    for (int i = 0; i < 12; ++i) h.keys.press(key::f(7));
    h.keys.type("xe");
    EXPECT_EQ(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    EXPECT_EQ(g.hold.cargoCount, 1);

    ASSERT_GE(dealSaid.size(), 8u);
    ASSERT_LT(dealSaid.size(), 12u);
    EXPECT_EQ(dealSaid.back(), stashed);
    std::vector<std::string> expected(dealSaid.rbegin(), dealSaid.rend());
    expected.resize(13, "first message");
    expected.insert(expected.end(), dealSaid.begin() + 1, dealSaid.end());
    expected.resize(25, "last message");
    const auto firstReplay = h.speech.utterances.begin() + static_cast<long>(dealSaid.size());
    EXPECT_EQ(std::vector<std::string>(firstReplay, firstReplay + 25), expected);
    // the screen of the stashed message, unchanged from the first step to the key that went on
    const auto stepping = std::find_if(moments.begin(), moments.end(),
                                       [](const KeyMoment& m) { return m.rows[16] == stashed; });
    ASSERT_NE(stepping, moments.end());
    for (auto m = stepping; m != stepping + 26; ++m) EXPECT_EQ(m->rows, stepping->rows);
}

TEST_F(BuyingTest, AfterMerchantFiveComesMerchantOne) {
    for (int m = 1; m <= 5; ++m) setOffer(m, 14, 25);
    h.keys.type("nnnny").press(key::enter);
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);
    EXPECT_TRUE(g.hold.offers[5].served);
    EXPECT_EQ(g.hold.dealIndex, 1);
    EXPECT_EQ(h.trimmedRow(3), " merchant # 1  is offering");
}

// Exactly enough holds and exactly enough cash are accepted.
TEST_F(BuyingTest, APurchaseMayUseTheLastHoldAndTheLastDollar) {
    struct Case {
        int goods;
        float holds;
        float cash;
        float holdsAfter;
        float cashAfter;
    };
    for (const Case c : {Case{23, 5, 500, 0, 403.75f}, Case{14, 22, 25, 21, 0}}) {
        SCOPED_TRACE(c.goods);
        DockedShip ship;
        ship.g.hold.emptyHolds = c.holds;
        ship.g.voyage.cash = c.cash;
        ship.setOffer(1, c.goods, 25);
        ship.h.keys.type("y").press(key::enter);
        EXPECT_THROW(runBuying(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), InputClosed);
        EXPECT_TRUE(ship.h.spokeSomethingContaining(stashed));
        EXPECT_EQ(ship.g.hold.cargoCount, 1);
        EXPECT_EQ(ship.g.hold.emptyHolds, c.holdsAfter);
        EXPECT_EQ(ship.g.voyage.cash, c.cashAfter);
    }
}

// The checks come in their order, and a refusal changes nothing: the same
// offer is shown again after the key.
TEST_F(BuyingTest, RefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        float holds;
        float cash;
        int goods;
        std::string message;
    };
    const Case cases[] = {
        {"full ship before cash", 0, -10, 14, shipFull},
        {"full ship with cash", 0, 1000, 14, shipFull},
        {"cash before room", 3, 1, 23, cantAfford},
        {"price one step above cash", 22, 24.99f, 14, cantAfford},
        {"no room", 3, 1000, 23, noRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DockedShip ship;
        GameState& s = ship.g;
        s.hold.emptyHolds = c.holds;
        s.voyage.cash = c.cash;
        ship.h.con.settings.soundMode = SoundMode::On;
        ship.setOffer(1, c.goods, 25);
        ship.h.keys.type("y").press(key::enter);
        EXPECT_THROW(runBuying(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), InputClosed);

        EXPECT_TRUE(ship.h.spoke(c.message));
        EXPECT_EQ(s.hold.cargoCount, 0);
        EXPECT_EQ(s.voyage.cash, c.cash);
        EXPECT_EQ(s.hold.emptyHolds, c.holds);
        EXPECT_EQ(s.voyage.day, 1);
        EXPECT_FALSE(s.hold.offers[1].served);
        EXPECT_EQ(ship.h.toneCount(), 0u);  // no jingle for a refusal
        EXPECT_EQ(s.hold.dealIndex, 1);
        EXPECT_EQ(ship.h.trimmedRow(3), " merchant # 1  is offering");
    }
}

TEST_F(BuyingTest, InDebtEveryOfferIsRefusedForCash) {
    g.voyage.cash = -0.5f;
    const int goods[] = {1, 14, 23, 25, 2};
    for (int m = 1; m <= 5; ++m) setOffer(m, goods[m - 1], 5);
    for (int m = 1; m <= 5; ++m) h.keys.type("y").press(key::enter).type("n");
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);
    EXPECT_EQ(countSpoken(cantAfford), 5);
    EXPECT_EQ(countSpoken("stashed"), 0);
    EXPECT_EQ(g.hold.cargoCount, 0);
    EXPECT_EQ(g.voyage.cash, -0.5f);
}

// A manifest with no free entry left is treated as a full ship rather than
// written past its end.
TEST_F(BuyingTest, AManifestWithoutAFreeEntryCountsAsFull) {
    for (int j = 1; j <= 23; ++j) g.hold.cargo[j] = {14, 25, 25};
    g.hold.cargoCount = 23;
    g.hold.emptyHolds = 4;
    setOffer(1, 14, 25);
    h.keys.type("y").press(key::enter);
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);
    EXPECT_TRUE(h.spoke(shipFull));
    EXPECT_EQ(g.hold.cargoCount, 23);
    EXPECT_EQ(g.voyage.cash, 50);
}

// Already served merchants are passed over; the 33rd meeting with one ends
// the visit.
TEST_F(BuyingTest, ServedMerchantsAreSkippedUntilTheThirtyThirdSkip) {
    struct Case {
        int unserved;
        long showings;
    };
    for (const Case c : {Case{5, 8}, Case{1, 9}}) {
        SCOPED_TRACE(c.unserved);
        DockedShip ship;
        ship.serveAllBut(c.unserved);
        ship.h.keys.type(std::string(20, 'n'));
        EXPECT_EQ(runBuying(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), ScreenId::DockedLoop);
        const std::string offered = " merchant # " + std::to_string(c.unserved) + " is offering";
        EXPECT_EQ(std::count(ship.h.speech.utterances.begin(), ship.h.speech.utterances.end(), offered),
                  c.showings);
        EXPECT_EQ(ship.h.keys.pending(), 20u - static_cast<std::size_t>(c.showings));
    }
}

TEST_F(BuyingTest, AllMerchantsServedReturnsToTheDockedLoopWithTheSpokenHeader) {
    serveAllBut(0);
    showForReview(h.con, ReviewScreen::Docked, ReviewInfo::Offer);
    EXPECT_EQ(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    h.con.out.present();
    EXPECT_EQ(countSpoken("merchant"), 0);
    EXPECT_TRUE(h.spoke(" Captain We Be Docked orbetting planet Marf A Day 1"));
    EXPECT_TRUE(h.consoleCells(1, 1, 45));
    EXPECT_EQ(h.trimmedRow(3), "");
    EXPECT_TRUE(h.functionKeySays(4).empty());
}

TEST_F(BuyingTest, ExitLeavesWithTheSpokenHeaderOnAClearedScreen) {
    setOffer(1, 14, 25);
    h.keys.type("e");
    EXPECT_EQ(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    h.con.out.present();
    EXPECT_EQ(h.trimmedRow(3), "");
    EXPECT_EQ(h.trimmedRow(12), "");
    EXPECT_TRUE(h.consoleCells(1, 1, 45));
    // on the way in the header was drawn silently
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_EQ(moments[0].rows[1].substr(0, 46), " Captain We Be Docked orbetting planet Marf  A");
    EXPECT_EQ(countSpoken("Captain We Be Docked"), 1);
    EXPECT_TRUE(h.functionKeySays(4).empty());
}

// F4 during a refusal repeats rows 3, 5 and 7 aloud, without the hint or
// the status lines; F5 speaks the hint of the goods just shown.
TEST_F(BuyingTest, ReviewKeysDuringARefusalRepeatTheOfferAndSpeakTheHint) {
    g.voyage.cash = 1;
    setOffer(1, 25, 25);
    h.keys.type("y").press(key::f(4)).press(key::f(5));
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);
    h.con.out.present();

    const long refusal = spokenAt(cantAfford);
    ASSERT_GE(refusal, 0);
    const auto& said = h.speech.utterances;
    ASSERT_EQ(said.size(), static_cast<std::size_t>(refusal) + 6);
    EXPECT_EQ(said[refusal + 1], " merchant # 1 is offering");
    EXPECT_EQ(said[refusal + 2], " 5 grams of T H C for 125.0 Thousand Dollars");
    EXPECT_EQ(said[refusal + 3], " price index = 25 percent");
    EXPECT_EQ(said[refusal + 4], " To make the best profit with T H C");
    EXPECT_EQ(said[refusal + 5], " Buy it at A Mining Planet Sell it at An Agricultural Planet");
    EXPECT_TRUE(f4Repeats(" merchant # 1 is offering"));
}

TEST_F(BuyingTest, FourAfterAPurchaseRepeatsNothing) {
    setOffer(1, 14, 25);
    setOffer(2, 14, 20);
    h.keys.type("y").press(key::f(4)).press(key::enter);
    EXPECT_THROW(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), InputClosed);

    const long bought = spokenAt(stashed);
    ASSERT_GE(bought, 0);
    EXPECT_EQ(spokenAt("merchant # 1", bought), -1);
    const long next = spokenAt("merchant # 2", bought);
    EXPECT_GT(next, bought);
    EXPECT_EQ(spokenAt("merchant #", next + 1), -1) << "the next offer, once: F4 repeated nothing";
    ASSERT_EQ(moments.size(), 3u);
    EXPECT_EQ(moments[2].rows[16], stashed);  // still waiting after F4
}

}  // namespace
}  // namespace quarnvol::testing
