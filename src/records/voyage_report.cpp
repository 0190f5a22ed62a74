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

struct ReportLine {
    int row;
    std::string_view label;
    float (*amount)(const GameState&);
};

constexpr std::array<ReportLine, 10> reportLines{{
    {3, " Your Crew Made", [](const GameState& g) { return dollars(g.crewTotal * 1000.0); }},
    {5, " Total Docking Payoffs Were", [](const GameState& g) { return dollars(g.dockingTotal * 1000.0); }},
    {7, " Total Fuel Costs Were", [](const GameState& g) { return dollars(g.fuelTotal * 1000.0); }},
    {9, " Total Paid For Licenses", [](const GameState& g) { return dollars(g.licenceTotal * 1000000.0); }},
    {11, " You Now Have", [](const GameState& g) { return dollars(g.cash * 1000.0); }},
    {13, " You Started With", [](const GameState&) { return dollars(startingCash * 1000); }},
    {15, " Your Total Profit Is", [](const GameState& g) { return g.totalProfit; }},
    {17, " Profit Per Year Is", [](const GameState& g) { return dollars(double{g.totalProfit} / g.day * 365); }},
    {19, " Profit Per Week Is", [](const GameState& g) { return dollars(double{g.totalProfit} / g.day * 7); }},
    {21, " Profit Per Day Is", [](const GameState& g) { return dollars(double{g.totalProfit} / g.day); }},
}};

void drawReport(Console& con) {
    GameState& g = con.g;
    con.out.moveCursor(1, 1);
    con.out.writeConsole(" O K Captain After Dealing For ");
    con.out.writeConsole(formatWithTemplate(g.day, "#,###.#"));
    con.out.writeConsole(" Days", true);
    g.totalProfit = dollars((g.cash - double{startingCash}) * 1000);
    for (const ReportLine& line : reportLines) {
        con.out.moveCursor(line.row, 2);
        con.out.writeConsole(line.label, true);
        printReportAmount(con, line.row, line.amount(g));
    }
}

void sayTheSaveQuestion(Console& con) {
    GameState& g = con.g;
    g.messageAtBottom = 1;
    con.keys.show(ReviewScreen::VoyageReport, ReviewInfo::None);
    con.out.speakMessage(" Captain do you want to save this game to finish later ( Yes or No )");
}

}  // namespace

ScreenId showVoyageReport(Console& con) {
    GameState& g = con.g;
    con.out.clearScreen();
    drawReport(con);
    for (;;) {
        sayTheSaveQuestion(con);
        con.keys.readKey();
        g.messageAtBottom = 0;
        if (g.keyText == "n") return ScreenId::EndProgram;
        if (g.keyText == "y") return ScreenId::SaveGame;
    }
}

void redrawVoyageReport(Console& con) {
    drawReport(con);
    sayTheSaveQuestion(con);
}

}  // namespace quarnvol
