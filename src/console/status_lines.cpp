#include "console/status_lines.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/number_text.h"

namespace quarnvol {

namespace {
const PlanetRecord& currentPlanetRecord(const GameState& g) {
    return g.planets[tableIndex(g.currentPlanet)];
}

using Writer = void (Console::*)(std::string_view, bool);

// The header's pieces on one channel; the word Day stands in the same
// columns in both forms.
void writeHeader(Console& con, Writer write, std::string_view dayWord, int dayColumn) {
    const PlanetRecord& planet = currentPlanetRecord(con.g);
    con.moveCursor(1, 1);
    (con.*write)(" Captain We Be Docked orbetting planet ", false);
    (con.*write)(planet.name, false);
    (con.*write)("  ", false);
    (con.*write)(planet.typeCode, true);
    con.moveCursor(1, dayColumn);
    (con.*write)(dayWord, true);
    con.moveCursor(1, 73);
    (con.*write)(formatWithTemplate(con.g.day, "#,###"), true);
}
}  // namespace

void printStatusLines(Console& con) {
    con.moveCursor(12, 1);
    con.writeStatus(" There Be");
    con.writeStatus(formatNumber(con.g.emptyHolds));
    con.writeStatus("Empty Cargo Holds ", true);
    con.moveCursor(14, 1);
    printCashLine(con);
}

void printCashLine(Console& con) {
    GameState& g = con.g;
    if (g.cash >= 0) {
        con.writeStatus(" We Got ");
        g.moneyAmount = g.cash;
    } else {
        // the silent form has lost its trailing blank
        con.writeStatus(con.statusSpoken() ? " We Owe " : " We Owe");
        g.moneyAmount = std::fabs(g.cash);
    }
    printMoney(con);
}

ScaledMoney scaleMoney(float thousands) {
    if (thousands < 1000) return {formatWithTemplate(thousands, "###.#"), " Thousand Dollars"};
    if (thousands < 1000000) return {formatWithTemplate(thousands / 1000.0f, "###.#"), " Million Dollars"};
    return {formatWithTemplate(static_cast<double>(thousands) / 1000000.0, "###.#"), " Billion Dollars"};
}

void printMoney(Console& con) {
    const ScaledMoney money = scaleMoney(con.g.moneyAmount);
    con.writeStatus(money.number);
    con.writeStatus(money.unit);
}

// The dollar sign is seen but not spoken; the amount is always spoken.
void printReportAmount(Console& con) {
    GameState& g = con.g;
    g.lineIndex += 2;
    con.moveCursor(g.lineIndex, 58);
    con.writeDirect("$", true);
    con.moveCursor(g.lineIndex, 59);
    con.writeConsole(formatWithTemplate(g.moneyAmount, "#,###,###,###,###"), true);
}

void showDockedHeader(Console& con) { writeHeader(con, &Console::writeConsole, " Day", 68); }

void drawDockedHeader(Console& con) { writeHeader(con, &Console::writeDirect, "Day", 69); }

}  // namespace quarnvol
