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

// The word Day stands in the same columns either way; only the spoken form
// writes the blank before it.
void writeDockedHeader(Console& con, Channel channel) {
    con.moveCursor(1, 1);
    con.write(headerText(con.g), channel, true);
    const bool spoken = con.resolved(channel) == Channel::Spoken;
    con.moveCursor(1, spoken ? 68 : 69);
    con.write(spoken ? " Day" : "Day", channel, true);
    con.moveCursor(1, 73);
    con.write(formatWithTemplate(con.g.day, "#,###"), channel, true);
}

}  // namespace quarnvol
