// The first arrival of a new voyage: no questions and no costs, the header
// spoken, the arrival music, the first offers, the docked menu.
#include <gtest/gtest.h>

#include "app/program.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

TEST(FirstArrival, DocksAtTheStartingPlanetWithNothingCharged) {
    Headless h(8);
    h.keys.type("ny");
    EXPECT_THROW(runProgram(h.con, h.g), platform::InputClosed);  // at the docked menu
    const GameState& g = h.g;
    EXPECT_EQ(g.voyage.cash, 50);
    EXPECT_EQ(g.voyage.day, 1);
    const std::string planet(g.tables.planets[tableIndex(g.voyage.currentPlanet)].name);
    EXPECT_TRUE(h.spoke(" Captain We Be Docked orbetting planet " + planet + " " +
                        std::string(g.tables.planets[tableIndex(g.voyage.currentPlanet)].typeCode) + " Day 1"));
    EXPECT_EQ(h.trimmedRow(21), " Quit");
    EXPECT_EQ(h.trimmedRow(3), "");  // no bill on the first arrival
    // the window widened once: records 1 to 14
    EXPECT_EQ(g.hold.offerSpan, 14);
    for (int m = 1; m <= 5; ++m) {
        EXPECT_GE(g.hold.offers[m].goodsNumber, 1);
        EXPECT_LE(g.hold.offers[m].goodsNumber, 14);
    }
    // the arrival music: three phrases of the tune in a row
    EXPECT_GE(h.con.settings.musicIndex, 1);
    EXPECT_GT(h.toneCount(), 179u + 90u);
    h.con.keys.setReview(h.review);  // the program's own went with it
    const std::string header = h.functionKeySays(2).at(0);
    EXPECT_TRUE(header.starts_with(" Captain We Be Docked orbetting planet " + planet)) << header;
}

}  // namespace
}  // namespace quarnvol::testing
