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
std::string_view typeWord(const FixedTables& tables, char digit) {
    const std::string_view name = tables.typeNames[static_cast<std::size_t>(digit - '0')];
    return name.substr(name.find(' ') + 1);
}

std::string planetLine(const Voyage& voyage, const FixedTables& tables) {
    const PlanetRecord& planet = planetAt(tables, voyage.currentPlanet);
    std::string line =
        " Planet " + std::string(planet.name) + ", " + std::string(typeWord(tables, planet.typeDigits.front()));
    if (planet.typeDigits.size() > 1) line += " and " + std::string(typeWord(tables, planet.typeDigits.back()));
    return line;
}

// The licence year under way: one more than the years completed, and the
// tenth once the voyage is over.
float yearUnderWay(const Voyage& voyage) { return std::min(voyage.years + 1, retirementYear); }

std::string dayLine(const Voyage& voyage) {
    return " Day " + withoutOuterBlanks(formatWithTemplate(voyage.day, "#,###")) + ", Year " +
           plainNumber(yearUnderWay(voyage));
}

std::string moneyWords(float thousands) {
    const ScaledMoney money = scaleMoney(thousands);
    return withoutOuterBlanks(money.number) + std::string(money.unit);
}

std::string cashLine(float cash) {
    return cash >= 0 ? " We Got " + moneyWords(cash) : " We Owe " + moneyWords(std::fabs(cash));
}

std::string lotLine(const FixedTables& tables, const CargoEntry& entry) {
    const GoodsRecord& lot = goodsAt(tables, entry.goodsNumber);
    return " " + plainNumber(lot.quantity) + " " + lotUnit(tables, lot) + " of " + std::string(lot.name) +
           ", bought at " + plainNumber(entry.boughtIndex) + " percent";
}

// The licence falls due at the first docking on or after its day; the
// tenth year ends the voyage instead of costing a fee.
std::string licenceLine(const Voyage& voyage) {
    // a fee refused as a voyage ended is asked for again at the next docking
    if (voyage.licenceOwed) {
        return " License due at the next docking, " + plainNumber(licenceFee(voyage.years)) + " Million Dollars";
    }
    if (voyage.years >= retirementYear) return " The ten years are up";
    const float daysLeft = std::ceil(voyage.licenceDueDay - voyage.day);
    const std::string when = daysLeft > 1   ? "in " + plainNumber(daysLeft) + " days"
                             : daysLeft > 0 ? "in 1 day"
                                            : "at the next docking";
    const float year = voyage.years + 1;
    if (year >= retirementYear) return " We retire " + when;
    return " License due " + when + ", " + plainNumber(licenceFee(year)) + " Million Dollars";
}

}  // namespace

std::vector<std::string> shipStatusLines(const Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    std::vector<std::string> lines{planetLine(voyage, tables), dayLine(voyage), cashLine(voyage.cash)};
    const int lots = tableIndex(hold.cargoCount);
    for (int i = 1; i <= lots; ++i) lines.push_back(lotLine(tables, hold.cargo[static_cast<std::size_t>(i)]));
    if (lots == 0) lines.emplace_back(" No cargo aboard");
    lines.push_back(licenceLine(voyage));
    return lines;
}

}  // namespace quarnvol
