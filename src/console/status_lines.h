#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace quarnvol {

// An amount of thousands of dollars scaled into thousands, millions or
// billions: the number in the template "###.#" and the words after it.
struct ScaledMoney {
    std::string number;
    std::string_view unit;  // " Thousand Dollars", " Million Dollars", " Billion Dollars"
};
ScaledMoney scaleMoney(float thousands);

// The docked screen's fixed lines and the money display, as repeat
// information unless the channel says otherwise.
// rows 12 and 14: the empty holds and the cash
void printStatusLines(Console& con, const Voyage& voyage, const Hold& hold, Channel channel = Channel::Status);
void printCashLine(Console& con, float cash, Channel channel = Channel::Status);  // at the cursor
// Thousands of dollars, scaled to thousands, millions or billions.
void printMoney(Console& con, float amount, Channel channel = Channel::Status);
void printReportAmount(Console& con, int row, float dollars);  // dollars, at the end of a report row
// row 1: the planet the ship is at, and the day
void writeDockedHeader(Console& con, const Voyage& voyage, const FixedTables& tables, Channel channel);

}  // namespace quarnvol
