// A trading stop and the next one: two lots bought at Marf, one of them
// sold at Fluyl, as the captain sees, hears and keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "market/market_fixture.h"
#include "text/number_text.h"

namespace quarnvol::testing {
namespace {

// Adds two checks to the docked ship of the fixture: one reads the spoken log through spokenAt,
// the other compares a screen row with the prompt table. A new ship is built for each test, so
// cash, offers and recorded moments start fresh.
class MarketScenario : public MarketTest {
protected:
    // Each utterance containing one of `parts` comes after the one before.
    void expectSpokenInOrder(const std::vector<std::string>& parts) const {
        long at = -1;
        for (const std::string& part : parts) {
            // The search starts one past the last match, so a part listed twice needs two separate
            // utterances. With at still -1 it starts at index 0, and a part not found gives -1,
            // which fails the check below.
            const long next = spokenAt(part, at + 1);
            EXPECT_GT(next, at) << part;
            // A missing part leaves the position where it was, so one failure does not spoil the
            // search for the parts after it.
            if (next > at) at = next;
        }
    }
    // Any of the entries 1 to 7 is accepted, so the test does not depend on which prompt the game
    // shows. The row on screen has one blank before the text of the table.
    bool isBuyPrompt(const std::string& row) const {
        for (std::size_t n = 1; n <= 7; ++n) {
            if (row == " " + std::string(g.tables.buyPrompts[n])) return true;
        }
        return false;
    }
};

// One ship goes through both stops, and the keys, moments and utterances of the sale are added to
// those of the purchases. The indexes used below therefore count from the start of the test:
// moments 0 to 4 belong to buying, 5 to 7 to selling.
TEST_F(MarketScenario, BuyTwoLotsThenSellOneAtTheNextPlanet) {
    g.voyage.cash = 200;
    // The fixture starts with the sound off, and the tone count at the end needs it on.
    h.con.settings.soundMode = SoundMode::On;
    setOffer(1, 2, 20);   // 1 ounce of Cocaine for 30
    setOffer(2, 29, 20);  // 3 pounds of Poppy for 135.6
    for (int m = 3; m <= 5; ++m) setOffer(m, 14, 25);

    // Each purchase takes two keys, the yes and the key that leaves the result; the last key exits
    // at merchant 3. That makes five moments: 0 and 2 are offers answered with yes, 1 and 3 are
    // results, 4 is the offer left open.
    h.keys.type("y").press(key::enter).type("y").press(key::enter).type("e");
    ASSERT_EQ(runBuying(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);

    ASSERT_EQ(moments.size(), 5u);
    const KeyMoment& firstOffer = moments[0];
    EXPECT_EQ(firstOffer.rows[3], " merchant # 1  is offering");
    EXPECT_EQ(firstOffer.rows[5], " 1 ounce of Cocaine for  30.0 Thousand Dollars");
    EXPECT_EQ(firstOffer.rows[7], " price index = 20  percent");
    EXPECT_EQ(firstOffer.rows[9], " To make the best profit with Cocaine");
    EXPECT_EQ(firstOffer.rows[10], " Buy it at An Industrial Planet Sell it at A Cultural Planet");
    EXPECT_EQ(firstOffer.rows[12], " There Be 22 Empty Cargo Holds");
    EXPECT_EQ(firstOffer.rows[14], " We Got 200.0 Thousand Dollars");
    EXPECT_TRUE(isBuyPrompt(firstOffer.rows[16])) << firstOffer.rows[16];
    EXPECT_EQ(firstOffer.rows[18], " Yes");
    EXPECT_EQ(firstOffer.rows[20], " Exit");
    EXPECT_EQ(moments[2].rows[5], " 3 pounds of Poppy for 135.6 Thousand Dollars");
    // Both lots are aboard by now: the Cocaine took 1 hold and the Poppy 3, so 22 falls to 18.
    // Cash is 200 - 30 - 135.6 = 34.4.
    EXPECT_EQ(moments[3].rows[12], " There Be 18 Empty Cargo Holds");
    EXPECT_EQ(moments[3].rows[14], " We Got  34.4 Thousand Dollars");
    EXPECT_EQ(moments[4].rows[3], " merchant # 3  is offering");

    const float dayAfterBuying = g.voyage.day;
    // The state is recorded when the result screen takes its key, after the deal has moved the
    // calendar. From day 1, each purchase may cost 2 to 4 days, so the days are checked as ranges.
    EXPECT_GE(moments[1].day - 1, 2);
    EXPECT_LE(moments[1].day - 1, 4);
    EXPECT_GE(dayAfterBuying - moments[1].day, 2);
    EXPECT_LE(dayAfterBuying - moments[1].day, 4);
    ASSERT_EQ(g.hold.cargoCount, 2);
    EXPECT_EQ(g.hold.emptyHolds, 18);
    const float cashAfterBuying = g.voyage.cash;
    EXPECT_FLOAT_EQ(cashAfterBuying, 34.4f);

    // On to Fluyl (C-M): Cocaine sells dearest on a Cultural planet.
    g.voyage.currentPlanet = 2;
    repriceCargo(h.con, h.g.voyage, h.g.hold, h.g.tables);
    // The new index is known only within bounds, so it is kept here to work out the expected row
    // and the proceeds of the sale.
    const float cocaineIndex = g.hold.cargo[1].offeredIndex;
    EXPECT_GE(cocaineIndex, 49);
    EXPECT_LE(cocaineIndex, 97);
    EXPECT_GE(g.hold.cargo[2].offeredIndex, 22);
    EXPECT_LE(g.hold.cargo[2].offeredIndex, 43);

    h.keys.type("y").press(key::enter).type("e");
    ASSERT_EQ(runSelling(h.con, h.g.voyage, h.g.hold, h.g.tables), ScreenId::DockedLoop);
    h.con.out.present();

    ASSERT_EQ(moments.size(), 8u);
    const KeyMoment& entry = moments[5];
    EXPECT_EQ(entry.rows[1].substr(0, 49), " Captain We Be Docked orbetting planet Fluyl  C-M");
    EXPECT_EQ(entry.rows[3], " CARGO manifest # 1  is");
    EXPECT_EQ(entry.rows[5].substr(0, 40), " 1 ounce of Cocaine We are being offerd ");
    EXPECT_EQ(entry.rows[7], " price index =" + formatNumber(cocaineIndex) + "percent we bought it at 20 percent");
    // No status lines stand beside the manifest entry while its question is open; the count of
    // holds is on the screen after the sale.
    EXPECT_EQ(entry.rows[12], "");
    const KeyMoment& sold = moments[6];
    EXPECT_EQ(sold.rows[12], " There Be 19 Empty Cargo Holds");
    EXPECT_EQ(sold.rows[16], " Captain its a done deal press any key to continue");
    // The number is 1 again because the sold lot has left the manifest and the Poppy has moved up
    // from entry 2.
    EXPECT_EQ(moments[7].rows[3], " CARGO manifest # 1  is");
    EXPECT_EQ(moments[7].rows[5].substr(0, 39), " 3 pounds of Poppy We are being offerd ");

    ASSERT_EQ(g.hold.cargoCount, 1);
    EXPECT_EQ(g.hold.cargo[1].goodsNumber, 29);
    EXPECT_EQ(g.hold.cargo[1].boughtIndex, 20);
    EXPECT_EQ(g.hold.emptyHolds, 19);
    // The base price is 25, the same that gave 30 at 20 percent when buying. An index of 60, for
    // example, would bring 25 * 1.6 = 40 and leave 74.4.
    EXPECT_FLOAT_EQ(g.voyage.cash, cashAfterBuying + 25.0f * (cocaineIndex / 100.0f + 1.0f));
    EXPECT_GE(g.voyage.day - dayAfterBuying, 1);
    EXPECT_LE(g.voyage.day - dayAfterBuying, 4);

    // Spoken lines have a single blank after the number where the screen rows have two. The docked
    // header is expected after the last offer and again after the last manifest entry, since
    // leaving either visit speaks it.
    expectSpokenInOrder({" merchant # 1 is offering", "I got the stuff stashed Captain", " merchant # 2 is offering",
                         "I got the stuff stashed Captain", " merchant # 3 is offering",
                         " Captain We Be Docked orbetting planet Marf A Day", " CARGO manifest # 1 is",
                         "Captain its a done deal", " CARGO manifest # 1 is",
                         " Captain We Be Docked orbetting planet Fluyl C-M Day"});
    EXPECT_FALSE(h.spokeSomethingContaining("To make the best profit"));
    EXPECT_GT(h.toneCount(), 0u);
    EXPECT_TRUE(h.functionKeySays(4).empty()) << "back in the docked menu, no lot on show";
}

// After a deal the crew's words are out before the jingle: a key pressed
// while it plays is taken at once and cuts it short.
TEST(DealJingle, AKeyPressedWhileItPlaysIsTakenAtOnceAndCutsItShort) {
    struct Case {
        const char* deal;
        std::string words;
        std::function<void(DockedShip&)> run;
    };
    const Case cases[] = {
        {"a purchase", " I got the stuff stashed Captain press any key to continue",
         [](DockedShip& ship) {
             ship.setOffer(1, 25, 25);
             EXPECT_THROW(runBuying(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), platform::InputClosed);
         }},
        {"a sale", " Captain its a done deal press any key to continue",
         [](DockedShip& ship) {
             // Two equal lots are loaded so that one is left after the sale, and the walk has
             // another question to reach when the keys run out.
             ship.addCargo(14, 20, 50);
             ship.addCargo(14, 20, 50);
             EXPECT_THROW(runSelling(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.tables), platform::InputClosed);
         }},
    };
    for (const Case& c : cases) {
        DockedShip ship;
        ship.g.voyage.cash = 200;
        ship.h.con.settings.soundMode = SoundMode::On;
        double dealAt = -1;
        double keyAt = -1;
        // This replaces the fixture's recorder, so no moments are kept here. The yes marks the
        // time of the deal, and the key after it marks when the game took it.
        ship.h.keys.beforeKey = [&](const platform::KeyPress& key) {
            if (key == key::ch('y')) {
                dealAt = ship.h.clock.now();
                return;
            }
            keyAt = ship.h.clock.now();
        };
        // The second key arrives 0.1 seconds after the yes. No key follows it, so the next
        // question ends the run with InputClosed.
        ship.h.keys.type("y").pressAfter(0.1, key::ch('x'));
        c.run(ship);
        EXPECT_TRUE(ship.h.spokeSomethingContaining(c.words)) << c.deal;
        EXPECT_GT(ship.h.toneCount(), 0u) << c.deal << ": the jingle";
        ASSERT_GE(keyAt, 0) << c.deal << ": no key taken after the deal";
        EXPECT_NEAR(keyAt - dealAt, 0.1, 1e-9) << c.deal << ": the key waited";
        // at the next merchant's question, at once, in silence
        EXPECT_NEAR(ship.h.clock.now(), keyAt, 1e-9) << c.deal << ": the next question did not follow at once";
        // An empty queue shows that the rest of the jingle was dropped rather than left to play on
        // under the next question.
        EXPECT_EQ(ship.h.speaker.secondsQueued(), 0) << c.deal << ": the jingle was not cut short";
    }
}

}  // namespace
}  // namespace quarnvol::testing
