#include "market/lots.h"

#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "state/table_reads.h"
#include "text/number_text.h"

namespace quarnvol {

const GoodsRecord& goodsRecord(const GameState& g, float goodsNumber) { return goodsAt(g, goodsNumber); }

const PlanetRecord& currentPlanetRecord(const GameState& g) { return planetAt(g, g.voyage.currentPlanet); }

bool planetHasType(const PlanetRecord& planet, int type) {
    const std::string_view digits = planet.typeDigits;
    if (digits.empty()) return false;
    const char wanted = static_cast<char>('0' + type);
    return digits.front() == wanted || digits.back() == wanted;
}

float lotPrice(const GoodsRecord& lot, float priceIndex) {
    return lot.basePrice * (priceIndex / 100.0f + 1.0f);
}

std::string lotUnit(const GameState& g, const GoodsRecord& lot) {
    std::string unit(g.tables.unitNames[static_cast<std::size_t>(lot.unit)]);
    if (lot.quantity > 1) unit += 's';
    return unit;
}

void writeLotSize(Console& con, const GoodsRecord& lot) {
    con.out.writeConsole(formatNumber(lot.quantity));
    con.out.writeConsole(lotUnit(con.g, lot));
}

void writeSpokenPrice(Console& con, float price) { printMoney(con, price, Channel::Spoken); }

void writeDealLines(Console& con, std::string_view heading, std::string_view afterNumber, const GoodsRecord& lot,
                    std::string_view beforePrice, float price) {
    con.out.moveCursor(3, 1);
    con.out.writeConsole(heading);
    con.out.writeConsole(formatNumber(static_cast<float>(con.g.hold.dealIndex)));
    con.out.writeConsole(afterNumber, true);

    con.out.moveCursor(5, 1);
    writeLotSize(con, lot);
    con.out.writeConsole(" of " + std::string(lot.name) + std::string(beforePrice));
    writeSpokenPrice(con, price);
}

Answer askAboutDeal(Console& con, std::span<const std::string_view> prompts) {
    const int pick = con.dice.randomWhole(1, 7);
    con.out.showMessage(std::string(prompts[static_cast<std::size_t>(pick)]));
    return askYesNoExit(con);
}

ScreenId leaveMarket(Console& con) {
    con.out.clearScreen();
    writeDockedHeader(con, Channel::Spoken);
    con.keys.show(ReviewInfo::None);
    return ScreenId::DockedLoop;
}

}  // namespace quarnvol
