/*
 * Shows what the voyage earned and cost, then asks whether to save the game. A table pairs each
 * row and label with a function that works out its amount from the voyage, and one loop draws them
 * all. The first showing clears the screen and waits for the answer; the redraw shares the drawing
 * and the question but reads no key.
 */
#include "records/voyage_report.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/status_lines.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

// Every amount is worked out in double precision and rounded to single
// precision once, as it is stored.
float dollars(double amount) { return static_cast<float>(amount); }

// What the voyage has made since the start, in dollars.
float totalProfit(const Voyage& voyage) { return dollars((voyage.cash - double{startingCash}) * 1000); }

// The amount is a plain function pointer, so the lambdas in the table can capture nothing and must
// take all they need from the voyage.
struct ReportLine {
    int row;
    std::string_view label;
    float (*amount)(const Voyage&);
};

// Totals are kept in thousands, so 12.5 shows as 12500, but the licence total is in millions and
// 1.5 shows as 1500000. The three rates start from the profit already rounded to single precision:
// 73000 dollars in 365 days gives 200 a day and 1400 a week.
constexpr std::array<ReportLine, 10> reportLines{{
    {3, " Your Crew Made", [](const Voyage& v) { return dollars(v.crewTotal * 1000.0); }},
    {5, " Total Docking Payoffs Were", [](const Voyage& v) { return dollars(v.dockingTotal * 1000.0); }},
    {7, " Total Fuel Costs Were", [](const Voyage& v) { return dollars(v.fuelTotal * 1000.0); }},
    {9, " Total Paid For Licenses", [](const Voyage& v) { return dollars(v.licenceTotal * 1000000.0); }},
    {11, " You Now Have", [](const Voyage& v) { return dollars(v.cash * 1000.0); }},
    {13, " You Started With", [](const Voyage&) { return dollars(startingCash * 1000); }},
    {15, " Your Total Profit Is", totalProfit},
    {17, " Profit Per Year Is", [](const Voyage& v) { return dollars(double{totalProfit(v)} / v.day * 365); }},
    {19, " Profit Per Week Is", [](const Voyage& v) { return dollars(double{totalProfit(v)} / v.day * 7); }},
    {21, " Profit Per Day Is", [](const Voyage& v) { return dollars(double{totalProfit(v)} / v.day); }},
}};

void drawReport(Console& con, const Voyage& voyage) {
    con.out.moveCursor(1, 1);
    con.out.writeConsole(" O K Captain After Dealing For ");
    con.out.writeConsole(formatWithTemplate(voyage.day, "#,###.#"));
    con.out.writeConsole(" Days", true);
    for (const ReportLine& line : reportLines) {
        con.out.moveCursor(line.row, 2);
        con.out.writeConsole(line.label, true);
        printReportAmount(con, line.row, line.amount(voyage));
    }
}

void sayTheSaveQuestion(Console& con) {
    con.out.speakMessage(" Captain do you want to save this game to finish later ( Yes or No )", MessageRow::Bottom);
}

}  // namespace

ScreenId showVoyageReport(Console& con, const Voyage& voyage) {
    con.out.clearScreen();
    drawReport(con, voyage);
    for (;;) {
        // Inside the loop, so a key other than y or n brings the question again while the report
        // stays as drawn.
        sayTheSaveQuestion(con);
        const Key key = con.keys.readKey();
        if (key.keyText == "n") return ScreenId::EndProgram;
        if (key.keyText == "y") return ScreenId::SaveGame;
    }
}

void redrawVoyageReport(Console& con, const Voyage& voyage) {
    drawReport(con, voyage);
    sayTheSaveQuestion(con);
}

}  // namespace quarnvol
