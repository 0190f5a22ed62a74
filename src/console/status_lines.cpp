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

void printStatusLines(Console& con, Channel channel) {
    con.moveCursor(12, 1);
    con.write(" There Be", channel);
    con.write(formatNumber(con.g.emptyHolds), channel);
    con.write("Empty Cargo Holds ", channel, true);
    con.moveCursor(14, 1);
    printCashLine(con, channel);
}

void printCashLine(Console& con, Channel channel) {
    const float cash = con.g.cash;
    if (cash >= 0) {
        con.write(" We Got ", channel);
        printMoney(con, cash, channel);
    } else {
        // the silent form has lost its trailing blank
        con.write(con.resolved(channel) == Channel::Spoken ? " We Owe " : " We Owe", channel);
        printMoney(con, std::fabs(cash), channel);
    }
}

void printMoney(Console& con, float amount, Channel channel) {
    if (amount < 1000) {
        con.write(formatWithTemplate(amount, "###.#"), channel);
        con.write(" Thousand Dollars", channel);
    } else if (amount < 1000000) {
        con.write(formatWithTemplate(amount / 1000.0f, "###.#"), channel);
        con.write(" Million Dollars", channel);
    } else {
        con.write(formatWithTemplate(static_cast<double>(amount) / 1000000.0, "###.#"), channel);
        con.write(" Billion Dollars", channel);
    }
}

// The dollar sign is seen but not spoken; the amount is always spoken.
void printReportAmount(Console& con, int row, float dollars) {
    con.moveCursor(row, 58);
    con.writeDirect("$", true);
    con.moveCursor(row, 59);
    con.writeConsole(formatWithTemplate(dollars, "#,###,###,###,###"), true);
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
