#include "market/profit_hint.h"

#include <string>

#include "console/console.h"
#include "state/table_reads.h"

namespace quarnvol {

namespace {

// Before any offer or lot has been shown there is nothing to hint at: the
// table's unused entry 0 names nothing.
const GoodsRecord& hintedGoods(const GameState& g) {
    return g.hold.hintGoods == 0 ? g.tables.goods[0] : goodsAt(g, static_cast<float>(g.hold.hintGoods));
}

std::string goodsLine(const GameState& g) {
    return " To make the best profit with " + std::string(hintedGoods(g).name);
}

std::string buyHalf(const GameState& g) {
    return " Buy it at " + std::string(g.tables.typeNames[static_cast<std::size_t>(hintedGoods(g).buyType)]) + " Planet";
}

std::string sellHalf(const GameState& g) {
    return " Sell it at " + std::string(g.tables.typeNames[static_cast<std::size_t>(hintedGoods(g).sellType)]) +
           " Planet";
}

}  // namespace

void writeProfitHint(Console& con, Channel channel) {
    con.out.moveCursor(9, 1);
    con.out.write(goodsLine(con.g), channel, true);
    con.out.write(buyHalf(con.g), channel);
    con.out.write(sellHalf(con.g), channel, true);
}

}  // namespace quarnvol
