#pragma once

#include <string>
#include <string_view>

namespace quarnvol {

class Console;

// An amount of thousands of dollars scaled into thousands, millions or
// billions: the number in the template "###.#" and the words after it.
struct ScaledMoney {
    std::string number;
    std::string_view unit;  // " Thousand Dollars", " Million Dollars", " Billion Dollars"
};
ScaledMoney scaleMoney(float thousands);

// The docked screen's fixed lines and the money display.
void printStatusLines(Console& con);   // rows 12 and 14
void printCashLine(Console& con);      // at the cursor
void printMoney(Console& con);         // moneyAmount, thousands of dollars, scaled
void printReportAmount(Console& con);  // moneyAmount, dollars, next report row
void showDockedHeader(Console& con);   // spoken
void drawDockedHeader(Console& con);   // silent

}  // namespace quarnvol
