#include "market/profit_hint.h"

#include <string>

#include "console/console.h"

namespace quarnvol {

namespace {

const GoodsRecord& hintedGoods(const GameState& g) { return g.goods[static_cast<std::size_t>(g.hintGoods)]; }

std::string goodsLine(const GameState& g) {
    return " To make the best profit with " + std::string(hintedGoods(g).name);
}

std::string buyHalf(const GameState& g) {
    return " Buy it at " + std::string(g.typeNames[static_cast<std::size_t>(hintedGoods(g).buyType)]) + " Planet";
}

std::string sellHalf(const GameState& g) {
    return " Sell it at " + std::string(g.typeNames[static_cast<std::size_t>(hintedGoods(g).sellType)]) +
           " Planet";
}

}  // namespace

void showProfitHint(Console& con) {
    con.moveCursor(9, 1);
    con.writeDirect(goodsLine(con.g), true);
    con.writeDirect(buyHalf(con.g) + sellHalf(con.g), true);
}

void speakProfitHint(Console& con) {
    con.moveCursor(9, 1);
    con.writeConsole(goodsLine(con.g), true);
    con.writeConsole(buyHalf(con.g));
    con.writeConsole(sellHalf(con.g), true);
}

}  // namespace quarnvol
