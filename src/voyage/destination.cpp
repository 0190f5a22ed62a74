// The destination list and the travel times between planets.
#include "voyage/destination.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "voyage/jump.h"

namespace quarnvol {

namespace {
constexpr int planetCount = 15;
constexpr int firstPlanetRow = 6;  // planet k stands on row k + 5
constexpr int headerSpokenMark = 13;
constexpr int keyEnter = 13;

int rowOf(int planet) { return planet + firstPlanetRow - 1; }

std::string daysText(const GameState& g, int planet) {
    return formatWithTemplate(g.travelDays[planet], "##.#");
}

// A planet's row straight to the screen: seen, not spoken, not highlighted.
void drawPlanetRow(Console& con, int planet) {
    const PlanetRecord& record = con.g.planets[planet];
    con.moveCursor(rowOf(planet), 1);
    con.writeDirect(" " + std::string(record.name), true);
    con.moveCursor(rowOf(planet), 30);
    con.writeDirect(record.typeCode, true);
    con.moveCursor(rowOf(planet), 50);
    con.writeDirect(daysText(con.g, planet), true);
}

// The row under the cursor again through the console channel, so that it is
// spoken and stands out in the console colour.
void highlightCursorRow(Console& con) {
    const int planet = con.g.listCursor;
    const PlanetRecord& record = con.g.planets[planet];
    con.moveCursor(rowOf(planet), 1);
    con.writeHighlight(" " + std::string(record.name));
    con.moveCursor(rowOf(planet), 29);
    con.writeHighlight(" " + std::string(record.typeCode));
    con.moveCursor(rowOf(planet), 50);
    con.writeHighlight(daysText(con.g, planet));
}

// The whole list with the highlight on the current planet. Docked, the costs
// of a new trip start from nothing; in flight they keep what has accrued.
void presentList(Console& con) {
    GameState& g = con.g;
    if (g.inTransit == 0) {
        g.crewCost = 0;
        g.fuelCost = 0;
        g.dockingCost = 0;
    }
    g.reviewScreen = 3;
    g.reviewInfo = 0;
    con.clearScreen();
    con.moveCursor(4, 1);
    if (g.lineIndex == headerSpokenMark) {
        con.writeConsole(g.planetTableHeader, true);
    } else {
        con.writeDirect(g.planetTableHeader, true);
    }
    con.moveCursor(1, 1);
    con.writeConsole(" Captain We Be Docked Orbitin ", true);
    // the shared loop counter: it ends at 16, so the header is silent next time
    for (g.lineIndex = 1; g.lineIndex <= planetCount; ++g.lineIndex) drawPlanetRow(con, g.lineIndex);
    g.listCursor = tableIndex(g.currentPlanet);
    g.cursorStep = 0;
    highlightCursorRow(con);
}

void askWhereTo(Console& con) {
    con.g.message = " So Like Where We Cruisin To Captain ";
    con.g.messageAtBottom = 1;
    con.speakMessage();
}

int stepOfKey(int code) {
    switch (code) {
        case 9: case 77: case 80: return +1;
        case 72: case 75: case 96: return -1;
        default: return 0;
    }
}

// The highlight one row on, wrapping from the last planet to the first and back.
void moveHighlight(Console& con) {
    GameState& g = con.g;
    drawPlanetRow(con, g.listCursor);
    g.listCursor += g.cursorStep;
    if (g.listCursor > planetCount) g.listCursor = 1;
    if (g.listCursor < 1) g.listCursor = planetCount;
    highlightCursorRow(con);
}

// Keys until a planet other than the current one is chosen (true), or until
// a key the list does not know asks for the whole list again (false).
bool waitForDestination(Console& con) {
    GameState& g = con.g;
    for (;;) {
        con.readKey();
        if (g.keyCode == keyEnter) {
            g.destination = static_cast<float>(g.listCursor);
            if (g.destination != g.currentPlanet) return true;
            askWhereTo(con);
        } else if (const int step = stepOfKey(g.keyCode); step != 0) {
            g.cursorStep = step;
            moveHighlight(con);
        } else {
            g.lineIndex = headerSpokenMark;
            return false;
        }
    }
}
}  // namespace

// One coordinate unit is a tenth of a day; the distance is cut to whole units.
// Counts in the shared lineIndex, as the list does, so that it ends at 16.
void computeTravelDays(Console& con) {
    GameState& g = con.g;
    const int here = tableIndex(g.currentPlanet);
    for (g.lineIndex = 1; g.lineIndex <= planetCount; ++g.lineIndex) {
        const int k = g.lineIndex;
        const double dx = g.planetX[here] - g.planetX[k];
        const double dy = g.planetY[here] - g.planetY[k];
        const double dz = g.planetZ[here] - g.planetZ[k];
        g.travelDays[k] = static_cast<float>(std::floor(std::sqrt(dx * dx + dy * dy + dz * dz)) / 10.0);
    }
}

Screen chooseDestination(Console& con) {
    for (;;) {
        presentList(con);
        askWhereTo(con);
        if (!waitForDestination(con)) continue;
        const Screen next = makeJump(con);
        if (next != Screen::ChooseDestination) return next;
    }
}

void repeatDestinationList(Console& con) {
    presentList(con);
    con.g.listRepeatRequested = 0;
    con.g.messageAtBottom = 1;
    con.speakMessage();
}

}  // namespace quarnvol
