#include "market/lots.h"

#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "console/ship_status.h"
#include "console/status_lines.h"

namespace quarnvol {

const GoodsRecord& goodsRecord(const GameState& g, float goodsNumber) {
    return g.goods[static_cast<std::size_t>(tableIndex(goodsNumber))];
}

const PlanetRecord& currentPlanetRecord(const GameState& g) {
    return g.planets[static_cast<std::size_t>(tableIndex(g.currentPlanet))];
}

bool planetHasType(const PlanetRecord& planet, int type) {
    const std::string_view digits = planet.typeDigits;
    if (digits.empty()) return false;
    const char wanted = static_cast<char>('0' + type);
    return digits.front() == wanted || digits.back() == wanted;
}

float lotPrice(const GoodsRecord& lot, float priceIndex) {
    return lot.basePrice * (priceIndex / 100.0f + 1.0f);
}

void writeLotSize(Console& con, const GoodsRecord& lot) {
    con.writeConsole(formatNumber(lot.quantity));
    con.writeConsole(lotUnit(con.g, lot));
}

void writeSpokenPrice(Console& con, float price) {
    GameState& g = con.g;
    g.moneyAmount = price;
    g.forceSpeak = 1;
    printMoney(con);
    g.forceSpeak = 0;
}

int askAboutDeal(Console& con, std::span<const std::string_view> prompts) {
    GameState& g = con.g;
    const int pick = con.randomWhole(1, 7);
    g.message = std::string(prompts[static_cast<std::size_t>(pick)]);
    con.showMessage();
    con.askYesNoExit();
    return pick;
}

Screen leaveMarket(Console& con) {
    con.clearScreen();
    showDockedHeader(con);
    con.g.reviewInfo = 0;
    return Screen::DockedLoop;
}

}  // namespace quarnvol
