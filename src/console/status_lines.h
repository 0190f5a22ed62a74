#pragma once

namespace quarnvol {

class Console;

// The docked screen's fixed lines and the money display.
void printStatusLines(Console& con);   // rows 12 and 14
void printCashLine(Console& con);      // at the cursor
void printMoney(Console& con);         // moneyAmount, thousands of dollars, scaled
void printReportAmount(Console& con);  // moneyAmount, dollars, next report row
void showDockedHeader(Console& con);   // spoken
void drawDockedHeader(Console& con);   // silent

}  // namespace quarnvol
