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

std::string headerText(const GameState& g) {
    const PlanetRecord& planet = currentPlanetRecord(g);
    return " Captain We Be Docked orbetting planet " + std::string(planet.name) + "  " +
           std::string(planet.typeCode);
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

void printMoney(Console& con) {
    const float amount = con.g.moneyAmount;
    if (amount < 1000) {
        con.writeStatus(formatWithTemplate(amount, "###.#"));
        con.writeStatus(" Thousand Dollars");
    } else if (amount < 1000000) {
        con.writeStatus(formatWithTemplate(amount / 1000.0f, "###.#"));
        con.writeStatus(" Million Dollars");
    } else {
        con.writeStatus(formatWithTemplate(static_cast<double>(amount) / 1000000.0, "###.#"));
        con.writeStatus(" Billion Dollars");
    }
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

void showDockedHeader(Console& con) {
    con.moveCursor(1, 1);
    con.writeConsole(headerText(con.g), true);
    con.moveCursor(1, 68);
    con.writeConsole(" Day", true);
    con.moveCursor(1, 73);
    con.writeConsole(formatWithTemplate(con.g.day, "#,###"), true);
}

// The word Day stands in the same columns as in the spoken form.
void drawDockedHeader(Console& con) {
    con.moveCursor(1, 1);
    con.writeDirect(headerText(con.g), true);
    con.moveCursor(1, 69);
    con.writeDirect("Day", true);
    con.moveCursor(1, 73);
    con.writeDirect(formatWithTemplate(con.g.day, "#,###"), true);
}

}  // namespace quarnvol
