/*
 * Writes the cash, empty holds, report amounts and docked header through the console's output.
 * Each routine moves the cursor before it writes, except the cash and money printers, which
 * continue wherever the cursor stands. Cash is held in thousands of dollars, while report amounts
 * are whole dollars and skip the scaling.
 */
#include "console/status_lines.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "state/table_reads.h"
#include "text/number_text.h"

namespace quarnvol {

void printStatusLines(Console& con, const Voyage& voyage, const Hold& hold, Channel channel) {
    con.out.moveCursor(12, 1);
    con.out.write(" There Be", channel);
    con.out.write(formatNumber(hold.emptyHolds), channel);
    con.out.write("Empty Cargo Holds ", channel, true);
    // The cash line sets no position of its own, so this move must come first.
    con.out.moveCursor(14, 1);
    printCashLine(con, voyage.cash, channel);
}

void printCashLine(Console& con, float cash, Channel channel) {
    // Zero cash counts as money in hand, not as a debt.
    if (cash >= 0) {
        con.out.write(" We Got ", channel);
        printMoney(con, cash, channel);
    } else {
        // the silent form has lost its trailing blank
        con.out.write(con.out.resolved(channel) == Channel::Spoken ? " We Owe " : " We Owe", channel);
        // The words already tell of the debt, so only the magnitude is printed.
        printMoney(con, std::fabs(cash), channel);
    }
}

// The limits belong to the larger unit: 999 stays in thousands, 1000 becomes 1 million and 2500
// becomes 2.5 million. A negative amount of any size would land in the first case, so the sign has
// to be removed beforehand.
ScaledMoney scaleMoney(float thousands) {
    if (thousands < 1000) return {formatWithTemplate(thousands, "###.#"), " Thousand Dollars"};
    if (thousands < 1000000) return {formatWithTemplate(thousands / 1000.0f, "###.#"), " Million Dollars"};
    return {formatWithTemplate(static_cast<double>(thousands) / 1000000.0, "###.#"), " Billion Dollars"};
}

void printMoney(Console& con, float amount, Channel channel) {
    const ScaledMoney money = scaleMoney(amount);
    con.out.write(money.number, channel);
    con.out.write(money.unit, channel);
}

// The dollar sign is seen but not spoken; the amount is always spoken.
void printReportAmount(Console& con, int row, float dollars) {
    con.out.moveCursor(row, 58);
    con.out.writeDirect("$", true);
    con.out.moveCursor(row, 59);
    con.out.writeConsole(formatWithTemplate(dollars, "#,###,###,###,###"), true);
}

// The word Day stands in the same columns either way; only the spoken form
// writes the blank before it.
void writeDockedHeader(Console& con, const Voyage& voyage, const FixedTables& tables, Channel channel) {
    const PlanetRecord& planet = planetAt(tables, voyage.currentPlanet);
    const bool spoken = con.out.resolved(channel) == Channel::Spoken;
    con.out.moveCursor(1, 1);
    con.out.write(" Captain We Be Docked orbetting planet ", channel);
    con.out.write(planet.name, channel);
    con.out.write("  ", channel);
    con.out.write(planet.typeCode, channel, true);
    con.out.moveCursor(1, spoken ? 68 : 69);
    con.out.write(spoken ? " Day" : "Day", channel, true);
    con.out.moveCursor(1, 73);
    con.out.write(formatWithTemplate(voyage.day, "#,###"), channel, true);
}

}  // namespace quarnvol
