#include "voyage/ship_status.h"

#include <algorithm>
#include <cmath>

#include "console/status_lines.h"
#include "market/lots.h"
#include "state/table_reads.h"
#include "state/voyage_constants.h"
#include "text/letters.h"
#include "text/number_text.h"
#include "voyage/arrival.h"

namespace quarnvol {

namespace {

std::string plainNumber(float value) { return withoutOuterBlanks(formatNumber(value)); }

// "Mining" from the type table's "A Mining".
std::string_view typeWord(const GameState& g, char digit) {
    const std::string_view name = g.tables.typeNames[static_cast<std::size_t>(digit - '0')];
    return name.substr(name.find(' ') + 1);
}

std::string planetLine(const GameState& g) {
    const PlanetRecord& planet = planetAt(g, g.voyage.currentPlanet);
    std::string line = " Planet " + std::string(planet.name) + ", " + std::string(typeWord(g, planet.typeDigits.front()));
    if (planet.typeDigits.size() > 1) line += " and " + std::string(typeWord(g, planet.typeDigits.back()));
    return line;
}

// The licence year under way: one more than the years completed, and the
// tenth once the voyage is over.
float yearUnderWay(const GameState& g) { return std::min(g.voyage.years + 1, retirementYear); }

std::string dayLine(const GameState& g) {
    return " Day " + withoutOuterBlanks(formatWithTemplate(g.voyage.day, "#,###")) + ", Year " + plainNumber(yearUnderWay(g));
}

std::string moneyWords(float thousands) {
    const ScaledMoney money = scaleMoney(thousands);
    return withoutOuterBlanks(money.number) + std::string(money.unit);
}

std::string cashLine(const GameState& g) {
    return g.voyage.cash >= 0 ? " We Got " + moneyWords(g.voyage.cash) : " We Owe " + moneyWords(std::fabs(g.voyage.cash));
}

std::string lotLine(const GameState& g, const CargoEntry& entry) {
    const GoodsRecord& lot = goodsAt(g, entry.goodsNumber);
    return " " + plainNumber(lot.quantity) + " " + lotUnit(g, lot) + " of " + std::string(lot.name) +
           ", bought at " + plainNumber(entry.boughtIndex) + " percent";
}

// The licence falls due at the first docking on or after its day; the
// tenth year ends the voyage instead of costing a fee.
std::string licenceLine(const GameState& g) {
    // a fee refused as a voyage ended is asked for again at the next docking
    if (g.voyage.licenceOwed) {
        return " License due at the next docking, " + plainNumber(licenceFee(g.voyage.years)) + " Million Dollars";
    }
    if (g.voyage.years >= retirementYear) return " The ten years are up";
    const float daysLeft = std::ceil(g.voyage.licenceDueDay - g.voyage.day);
    const std::string when = daysLeft > 1   ? "in " + plainNumber(daysLeft) + " days"
                             : daysLeft > 0 ? "in 1 day"
                                            : "at the next docking";
    const float year = g.voyage.years + 1;
    if (year >= retirementYear) return " We retire " + when;
    return " License due " + when + ", " + plainNumber(licenceFee(year)) + " Million Dollars";
}

}  // namespace

std::vector<std::string> shipStatusLines(const GameState& g) {
    std::vector<std::string> lines{planetLine(g), dayLine(g), cashLine(g)};
    const int lots = tableIndex(g.hold.cargoCount);
    for (int i = 1; i <= lots; ++i) lines.push_back(lotLine(g, g.hold.cargo[static_cast<std::size_t>(i)]));
    if (lots == 0) lines.emplace_back(" No cargo aboard");
    lines.push_back(licenceLine(g));
    return lines;
}

}  // namespace quarnvol
