/*
 * Builds the advice on where to buy and sell one kind of goods, from the two planet types in its
 * record, and writes it on rows 9 and 10 through the channel the caller picks.
 */
#include "market/profit_hint.h"

#include <string>

#include "console/console.h"
#include "state/table_reads.h"

namespace quarnvol {

namespace {

// Before any offer or lot has been shown there is nothing to hint at: the
// table's unused entry 0 names nothing.
const GoodsRecord& hintedGoods(const FixedTables& tables, int hintGoods) {
    // Zero is answered here and not passed to goodsAt; entry 0 has an empty name and types 0,
    // whose type name is empty too.
    return hintGoods == 0 ? tables.goods[0] : goodsAt(tables, static_cast<float>(hintGoods));
}

std::string goodsLine(const GoodsRecord& goods) {
    return " To make the best profit with " + std::string(goods.name);
}

std::string buyHalf(const FixedTables& tables, const GoodsRecord& goods) {
    return " Buy it at " + std::string(tables.typeNames[static_cast<std::size_t>(goods.buyType)]) + " Planet";
}

std::string sellHalf(const FixedTables& tables, const GoodsRecord& goods) {
    return " Sell it at " + std::string(tables.typeNames[static_cast<std::size_t>(goods.sellType)]) + " Planet";
}

}  // namespace

void writeProfitHint(Console& con, const FixedTables& tables, int hintGoods, Channel channel) {
    con.out.moveCursor(9, 1);
    const GoodsRecord& goods = hintedGoods(tables, hintGoods);
    con.out.write(goodsLine(goods), channel, true);
    con.out.write(buyHalf(tables, goods), channel);
    // Completes the row begun by buyHalf, as in " Buy it at A Mining Planet Sell it at An
    // Agricultural Planet" for goods 25.
    con.out.write(sellHalf(tables, goods), channel, true);
}

}  // namespace quarnvol
