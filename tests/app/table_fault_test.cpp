// The second wall behind the saved-game reader: a goods or planet number
// outside its table is caught where the table is read, and the captain is
// told, instead of the game reading past the end of the table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/program.h"
#include "state/table_reads.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

TEST(TableReads, ANumberOutsideItsTableIsAFault) {
    Headless h;
    EXPECT_EQ(goodsAt(h.g.tables, 1).name, "Brown Pot");
    EXPECT_EQ(goodsAt(h.g.tables, 102.4f).name, h.g.tables.goods[102].name);
    EXPECT_EQ(planetAt(h.g.tables, 15).name, "Amog");
    const float outside[] = {0, 0.49f, -1, 102.5f, 104, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                             std::nanf("")};
    for (const float number : outside) {
        EXPECT_THROW(goodsAt(h.g.tables, number), TableFault) << number;
        EXPECT_THROW(planetAt(h.g.tables, number), TableFault) << number;
    }
    EXPECT_THROW(planetIndex(h.g.tables, 16), TableFault);
    try {
        goodsAt(h.g.tables, 104);
    } catch (const TableFault& fault) {
        EXPECT_STREQ(fault.what(), "there is no goods record 104");
    }
}

// A lot whose goods number is not in the table, as no file can bring aboard
// any more: the Sell screen cannot show it, and the voyage ends with the
// captain told why.
TEST(TableReads, TheCaptainIsToldAndTheProgramEnds) {
    Headless h;
    h.g.voyage.currentPlanet = 1;
    h.g.hold.cargoCount = 1;
    h.g.hold.cargo[1] = {104, 18, 30};
    h.g.hold.emptyHolds = 21;
    h.keys.type("x");
    EXPECT_EQ(runScreens(h.con, h.g, ScreenId::Selling), faultStatus);
    const std::string told = " Captain the ship's log is garbled there is no goods record 104 so the voyage ends here";
    EXPECT_TRUE(h.spoke(told));
    EXPECT_TRUE(h.spoke(" press any key to continue"));
    EXPECT_EQ(h.keys.pending(), 0u);
    EXPECT_EQ(h.trimmedRow(16), "");  // the end of the program cleared the screen
}

}  // namespace
}  // namespace quarnvol::testing
