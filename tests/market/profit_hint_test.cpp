/*
 * Writes the two-line profit hint for a goods number through each channel and compares what comes
 * out. Every test sets hintGoods, passes it to writeProfitHint and then reads rows 9 and 10. The
 * direct channel must leave cells marked as direct writes and speak nothing, while the spoken one
 * marks them as console output and sends the same text to speech.
 */
#include <gtest/gtest.h>

#include <vector>

#include "market/market_fixture.h"

namespace quarnvol::testing {
namespace {

using ProfitHintTest = MarketTest;

TEST_F(ProfitHintTest, ShownSilentlyOnRowsNineAndTen) {
    g.hold.hintGoods = 1;
    writeProfitHint(h.con, h.g.tables, h.g.hold.hintGoods, Channel::Direct);
    h.con.out.present();

    EXPECT_EQ(h.trimmedRow(9), " To make the best profit with Brown Pot");
    EXPECT_EQ(h.trimmedRow(10), " Buy it at An Agricultural Planet Sell it at A Cultural Planet");
    EXPECT_TRUE(h.directCells(9, 1, 39));
    // The ranges take in the leading blank: the text of row 10 is 62 characters long and fills
    // columns 1 to 62.
    EXPECT_TRUE(h.directCells(10, 1, 62));
    EXPECT_TRUE(h.speech.utterances.empty());
}

TEST_F(ProfitHintTest, SpokenFormPutsTheSameTextThroughTheConsole) {
    g.hold.hintGoods = 1;
    writeProfitHint(h.con, h.g.tables, h.g.hold.hintGoods, Channel::Spoken);
    h.con.out.present();

    EXPECT_EQ(h.trimmedRow(9), " To make the best profit with Brown Pot");
    EXPECT_EQ(h.trimmedRow(10), " Buy it at An Agricultural Planet Sell it at A Cultural Planet");
    EXPECT_TRUE(h.consoleCells(9, 1, 39));
    EXPECT_TRUE(h.consoleCells(10, 1, 62));
    EXPECT_EQ(h.speech.utterances,
              (std::vector<std::string>{" To make the best profit with Brown Pot",
                                        " Buy it at An Agricultural Planet Sell it at A Cultural Planet"}));
    EXPECT_EQ(g.hold.hintGoods, 1);
}

// Before any offer has been shown the hint names nothing.
TEST_F(ProfitHintTest, GoodsZeroGivesEmptyNames) {
    g.hold.hintGoods = 0;
    writeProfitHint(h.con, h.g.tables, h.g.hold.hintGoods, Channel::Spoken);
    h.con.out.present();
    EXPECT_EQ(h.trimmedRow(9), " To make the best profit with");
    // Only the names drop out, so the blanks on either side of a name meet and the line shrinks to
    // the 37 characters checked below.
    EXPECT_EQ(h.trimmedRow(10), " Buy it at  Planet Sell it at  Planet");
    EXPECT_TRUE(h.spoke(" Buy it at  Planet Sell it at  Planet"));

    writeProfitHint(h.con, h.g.tables, h.g.hold.hintGoods, Channel::Direct);
    EXPECT_EQ(h.trimmedRow(10), " Buy it at  Planet Sell it at  Planet");
    EXPECT_TRUE(h.directCells(10, 1, 37));
}

}  // namespace
}  // namespace quarnvol::testing
