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

// How the column headings above the list are written.
enum class Header { Silent, Spoken };

// The costs of a new trip start from nothing; in flight they keep what has
// accrued until the ship docks.
void startTripCosts(Voyage& voyage) {
    voyage.crewCost = 0;
    voyage.fuelCost = 0;
    voyage.dockingCost = 0;
}

void askWhereTo(Console& con) {
    con.out.speakMessage(" So Like Where We Cruisin To Captain ", MessageRow::Bottom);
}

// The list of planets on the screen and its highlight, `cursor_`.
class DestinationList {
public:
    DestinationList(Console& con, const Voyage& voyage, const Galaxy& galaxy, const FixedTables& tables, int& cursor)
        : con_(con), voyage_(voyage), galaxy_(galaxy), tables_(tables), cursor_(cursor) {}

    // The whole list with the highlight on the current planet.
    void present(Header header) {
        con_.keys.show(ReviewScreen::DestinationList, ReviewInfo::None);
        con_.out.clearScreen();
        con_.out.moveCursor(4, 1);
        con_.out.write(tables_.planetTableHeader, header == Header::Spoken ? Channel::Spoken : Channel::Direct, true);
        con_.out.moveCursor(1, 1);
        con_.out.writeConsole(" Captain We Be Docked Orbitin ", true);
        for (int planet = 1; planet <= planetCount; ++planet) drawPlanetRow(planet);
        cursor_ = planetIndex(tables_, voyage_.currentPlanet);
        highlightCursorRow();
    }

    // Keys until a planet other than the current one is chosen (true), or
    // until a key the list does not know asks for the whole list again
    // (false). The planet chosen is the `destination`.
    bool waitForDestination(float& destination) {
        static constexpr KeyGuide listKeys{true, {}, "", "Any other key shows the list again"};
        for (;;) {
            const Key key = con_.keys.readKey(listKeys);
            const int left = cursor_;
            switch (menuAction(key, MenuKeys{planetCount, ""}, cursor_)) {
                case MenuAction::Chosen:
                    destination = static_cast<float>(cursor_);
                    if (destination != voyage_.currentPlanet) return true;
                    askWhereTo(con_);
                    break;
                case MenuAction::Moved:
                    drawPlanetRow(left);
                    highlightCursorRow();
                    break;
                case MenuAction::Other: return false;
            }
        }
    }

private:
    [[nodiscard]] std::string daysText(int planet) const {
        return formatWithTemplate(galaxy_.travelDays[planet], "##.#");
    }

    // A planet's row straight to the screen: seen, not spoken, not
    // highlighted.
    void drawPlanetRow(int planet) {
        const PlanetRecord& record = tables_.planets[planet];
        con_.out.moveCursor(rowOf(planet), 1);
        con_.out.writeDirect(" " + std::string(record.name), true);
        con_.out.moveCursor(rowOf(planet), 30);
        con_.out.writeDirect(record.typeCode, true);
        con_.out.moveCursor(rowOf(planet), 50);
        con_.out.writeDirect(daysText(planet), true);
    }

    // The row under the cursor again through the console channel, so that it
    // is spoken and stands out in the console colour.
    void highlightCursorRow() {
        const int planet = cursor_;
        const PlanetRecord& record = tables_.planets[planet];
        con_.out.moveCursor(rowOf(planet), 1);
        con_.out.writeHighlight(" " + std::string(record.name));
        con_.out.moveCursor(rowOf(planet), 29);
        con_.out.writeHighlight(" " + std::string(record.typeCode));
        con_.out.moveCursor(rowOf(planet), 50);
        con_.out.writeHighlight(daysText(planet));
    }

    Console& con_;
    const Voyage& voyage_;
    const Galaxy& galaxy_;
    const FixedTables& tables_;
    int& cursor_;
};
}  // namespace

// One coordinate unit is a tenth of a day; the distance is cut to whole units.
void computeTravelDays(Galaxy& galaxy, const Voyage& voyage, const FixedTables& tables) {
    const int here = planetIndex(tables, voyage.currentPlanet);
    for (int k = 1; k <= planetCount; ++k) {
        const double dx = galaxy.planetX[here] - galaxy.planetX[k];
        const double dy = galaxy.planetY[here] - galaxy.planetY[k];
        const double dz = galaxy.planetZ[here] - galaxy.planetZ[k];
        galaxy.travelDays[k] = static_cast<float>(std::floor(std::sqrt(dx * dx + dy * dy + dz * dz)) / 10.0);
    }
}

// A key the list does not know shows it again, the headings spoken.
ScreenId chooseDestination(Console& con, Voyage& voyage, Hold& hold, Galaxy& galaxy, const FixedTables& tables,
                           int& listCursor) {
    startTripCosts(voyage);
    DestinationList list(con, voyage, galaxy, tables, listCursor);
    Departure from = Departure::Docked;
    Header header = Header::Silent;
    for (;;) {
        list.present(header);
        askWhereTo(con);
        const bool chosen = list.waitForDestination(voyage.destination);
        header = chosen ? Header::Silent : Header::Spoken;
        if (!chosen) continue;
        const ScreenId next = makeJump(con, voyage, hold, galaxy, tables, from);
        if (next != ScreenId::ChooseDestination) return next;
        from = Departure::InFlight;
    }
}

void repeatDestinationList(Console& con, const Voyage& voyage, const Galaxy& galaxy, const FixedTables& tables,
                           int& listCursor) {
    DestinationList(con, voyage, galaxy, tables, listCursor).present(Header::Spoken);
    con.out.repeatMessage();
}

}  // namespace quarnvol
