// The destination list and the travel times between planets.
#include "voyage/destination.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/menu.h"
#include "state/table_reads.h"
#include "text/number_text.h"
#include "voyage/jump.h"

namespace quarnvol {

namespace {
constexpr int firstPlanetRow = 6;  // planet k stands on row k + 5

int rowOf(int planet) { return planet + firstPlanetRow - 1; }

std::string daysText(const GameState& g, int planet) {
    return formatWithTemplate(g.galaxy.travelDays[planet], "##.#");
}

// A planet's row straight to the screen: seen, not spoken, not highlighted.
void drawPlanetRow(Console& con, int planet) {
    const PlanetRecord& record = con.g.tables.planets[planet];
    con.out.moveCursor(rowOf(planet), 1);
    con.out.writeDirect(" " + std::string(record.name), true);
    con.out.moveCursor(rowOf(planet), 30);
    con.out.writeDirect(record.typeCode, true);
    con.out.moveCursor(rowOf(planet), 50);
    con.out.writeDirect(daysText(con.g, planet), true);
}

// The row under the cursor again through the console channel, so that it is
// spoken and stands out in the console colour.
void highlightCursorRow(Console& con) {
    const int planet = con.g.listCursor;
    const PlanetRecord& record = con.g.tables.planets[planet];
    con.out.moveCursor(rowOf(planet), 1);
    con.out.writeHighlight(" " + std::string(record.name));
    con.out.moveCursor(rowOf(planet), 29);
    con.out.writeHighlight(" " + std::string(record.typeCode));
    con.out.moveCursor(rowOf(planet), 50);
    con.out.writeHighlight(daysText(con.g, planet));
}

// How the column headings above the list are written.
enum class Header { Silent, Spoken };

// The costs of a new trip start from nothing; in flight they keep what has
// accrued until the ship docks.
void startTripCosts(GameState& g) {
    g.voyage.crewCost = 0;
    g.voyage.fuelCost = 0;
    g.voyage.dockingCost = 0;
}

// The whole list with the highlight on the current planet.
void presentList(Console& con, Header header) {
    GameState& g = con.g;
    con.keys.show(ReviewScreen::DestinationList, ReviewInfo::None);
    con.out.clearScreen();
    con.out.moveCursor(4, 1);
    con.out.write(g.tables.planetTableHeader, header == Header::Spoken ? Channel::Spoken : Channel::Direct, true);
    con.out.moveCursor(1, 1);
    con.out.writeConsole(" Captain We Be Docked Orbitin ", true);
    for (int planet = 1; planet <= planetCount; ++planet) drawPlanetRow(con, planet);
    g.listCursor = planetIndex(g, g.voyage.currentPlanet);
    highlightCursorRow(con);
}

void askWhereTo(Console& con) {
    con.out.speakMessage(" So Like Where We Cruisin To Captain ", MessageRow::Bottom);
}

// Keys until a planet other than the current one is chosen (true), or until
// a key the list does not know asks for the whole list again (false).
bool waitForDestination(Console& con) {
    static constexpr KeyGuide listKeys{true, {}, "", "Any other key shows the list again"};
    GameState& g = con.g;
    for (;;) {
        const Key key = con.keys.readKey(listKeys);
        const int left = g.listCursor;
        switch (menuAction(key, MenuKeys{planetCount, ""}, g.listCursor)) {
            case MenuAction::Chosen:
                g.voyage.destination = static_cast<float>(g.listCursor);
                if (g.voyage.destination != g.voyage.currentPlanet) return true;
                askWhereTo(con);
                break;
            case MenuAction::Moved:
                drawPlanetRow(con, left);
                highlightCursorRow(con);
                break;
            case MenuAction::Other: return false;
        }
    }
}
}  // namespace

// One coordinate unit is a tenth of a day; the distance is cut to whole units.
void computeTravelDays(Console& con) {
    GameState& g = con.g;
    const int here = planetIndex(g, g.voyage.currentPlanet);
    for (int k = 1; k <= planetCount; ++k) {
        const double dx = g.galaxy.planetX[here] - g.galaxy.planetX[k];
        const double dy = g.galaxy.planetY[here] - g.galaxy.planetY[k];
        const double dz = g.galaxy.planetZ[here] - g.galaxy.planetZ[k];
        g.galaxy.travelDays[k] = static_cast<float>(std::floor(std::sqrt(dx * dx + dy * dy + dz * dz)) / 10.0);
    }
}

// A key the list does not know shows it again, the headings spoken.
ScreenId chooseDestination(Console& con) {
    startTripCosts(con.g);
    Departure from = Departure::Docked;
    Header header = Header::Silent;
    for (;;) {
        presentList(con, header);
        askWhereTo(con);
        const bool chosen = waitForDestination(con);
        header = chosen ? Header::Silent : Header::Spoken;
        if (!chosen) continue;
        const ScreenId next = makeJump(con, from);
        if (next != ScreenId::ChooseDestination) return next;
        from = Departure::InFlight;
    }
}

void repeatDestinationList(Console& con) {
    presentList(con, Header::Spoken);
    con.out.repeatMessage();
}

}  // namespace quarnvol
