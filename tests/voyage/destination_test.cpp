/*
 * Checks how travel days are measured and how the destination list is drawn, spoken and steered. A
 * docked ship is set up, its keys are queued in advance, and chooseDestination is run until it
 * returns a screen or the queue empties and InputClosed is thrown. The checks then read what is
 * left: the screen cells, the transcript of speech and the voyage state. Keys therefore have to be
 * queued before the list is run, and travel days measured again after a planet is moved or the
 * current planet is changed.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "voyage_fixture.h"
#include "support/game_marks.h"

namespace quarnvol::testing {
namespace {

// The blanks at both ends belong to the text: it is 37 characters long, and the row 25 check
// counts on that.
constexpr std::string_view question = " So Like Where We Cruisin To Captain ";
constexpr std::string_view orbiting = " Captain We Be Docked Orbitin ";

// The distance is cut to whole units before it is divided by ten. The offset (-12, 9, 0) is 15
// units long, giving 1.5 days, so the sign of an offset plays no part.
TEST(TravelDays, AreTheWholeUnitsOfTheDistanceInTenthsOfADay) {
    struct Case {
        float dx, dy, dz;
        float days;
    };
    const Case cases[] = {
        {123, 0, 0, 12.3f},
        {110, 110, 110, 19.0f},  // 190.5 units
        {-12, 9, 0, 1.5f},
        {19, 19, 19, 3.2f},  // 32.9 units are cut to 32, not rounded to 33
        {20, 0, 0, 2.0f},
    };
    Headless h;
    startVoyage(h);
    for (const Case& c : cases) {
        // Planet 2 is placed relative to planet 1, where the voyage starts, so each offset is
        // exactly the trip that gets measured. The days have to be computed anew after the move.
        h.g.galaxy.planetX[2] = h.g.galaxy.planetX[1] + c.dx;
        h.g.galaxy.planetY[2] = h.g.galaxy.planetY[1] + c.dy;
        h.g.galaxy.planetZ[2] = h.g.galaxy.planetZ[1] + c.dz;
        computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
        EXPECT_EQ(h.g.galaxy.travelDays[2], c.days) << c.dx << "," << c.dy << "," << c.dz;
        EXPECT_EQ(h.g.galaxy.travelDays[1], 0.0f);
    }
}

// From planet 10, planet 1 is nine steps of 7 units away, 63 units or 6.3 days, and planet 15 is
// five steps away, 35 units or 3.5 days.
TEST(TravelDays, AreMeasuredFromTheCurrentPlanet) {
    Headless h;
    startVoyage(h);
    h.g.voyage.currentPlanet = 10;
    computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
    EXPECT_EQ(h.g.galaxy.travelDays[10], 0.0f);
    EXPECT_EQ(h.g.galaxy.travelDays[1], 6.3f);
    EXPECT_EQ(h.g.galaxy.travelDays[15], 3.5f);
}

// A ship docked at a planet, looking at the destination list.
class ListShip {
public:
    // The planet is set before the days are computed, because computeTravelDays measures from
    // currentPlanet. In the other order the list would show days counted from the starting planet.
    explicit ListShip(int planet) {
        startVoyage(h);
        g.voyage.currentPlanet = static_cast<float>(planet);
        computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
    }
    // Runs the list until the scripted keys run out.
    void runUntilKeysRunOut() { EXPECT_THROW(chooseDestination(h.con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, h.g.listCursor), platform::InputClosed); }

    // Planet k is listed on row k + 5. Both ends of the row are looked at, the blank before the
    // name and the days column, so a highlight drawn over half the row does not count.
    [[nodiscard]] bool highlighted(int planet) const {
        return h.consoleCells(planet + 5, 1, 2) && h.consoleCells(planet + 5, 50, 4);
    }
    // Counts over everything said so far, so a list drawn twice gives 2.
    [[nodiscard]] long questionsSpoken() const { return occurrences(h.transcript(), question); }

    // Declared before g, which refers into it: members are built in the order they are declared.
    Headless h;
    GameState& g = h.g;
};

// Planet k sits 7 units per step from planet 3: "##.#" of |k - 3| * 0.7.
std::string expectedDaysFromPlanet3(int k) {
    char text[8];
    // The product is taken in whole numbers and divided last. Planet 1 gives 2 * 7 / 10.0, printed
    // as " 1.4" with a blank to fill four columns, which is the width read from the screen.
    std::snprintf(text, sizeof text, "%4.1f", std::abs(k - 3) * 7 / 10.0);
    return text;
}

TEST(DestinationList, ShowsEveryPlanetWithTheCurrentOneHighlightedAndAsksOnRow25) {
    ListShip ship(3);
    const Headless& h = ship.h;
    const GameState& g = ship.g;
    // Puts a bill up for review first, so that the F4 check below can tell whether the list has
    // replaced it.
    showForReview(ship.h.con, ReviewScreen::Docked, ReviewInfo::TripCosts);
    ship.runUntilKeysRunOut();

    EXPECT_EQ(h.text(1, 1, 30), orbiting);
    EXPECT_TRUE(h.consoleCells(1, 1, 30));
    EXPECT_EQ(h.trimmedRow(4), g.tables.planetTableHeader);
    // The header is written directly to the screen here, in contrast to the highlighted row, which
    // goes through the console.
    EXPECT_TRUE(h.directCells(4, 1, 80));
    for (int k = 1; k <= 15; ++k) {
        const PlanetRecord& planet = g.tables.planets[k];
        const int row = k + 5;
        // A blank stands in column 1, so the name starts in column 2 and the compared length is
        // one more than the name's.
        EXPECT_EQ(h.text(row, 1, 1 + static_cast<int>(planet.name.size())), " " + std::string(planet.name)) << k;
        EXPECT_EQ(h.text(row, 30, static_cast<int>(planet.typeCode.size())), planet.typeCode) << k;
        EXPECT_EQ(h.text(row, 50, 4), expectedDaysFromPlanet3(k)) << k;
        EXPECT_EQ(ship.highlighted(k), k == 3) << k;
    }
    EXPECT_TRUE(h.consoleCells(8, 29, 2));  // " I", the blank at column 29
    EXPECT_EQ(h.text(8, 50, 4), " 0.0");
    EXPECT_EQ(h.text(25, 1, 38), " " + std::string(question));
    EXPECT_TRUE(h.consoleCells(25, 2, 37));

    EXPECT_TRUE(h.spoke(orbiting));
    // Of the planet rows the highlighted one is spoken. The header and the row of planet 1 are
    // drawn in silence, as the two checks after this one show.
    EXPECT_TRUE(h.spokeSomethingContaining(" Weibbotz I 0.0"));
    EXPECT_FALSE(h.spokeSomethingContaining("Planets"));
    EXPECT_FALSE(h.spokeSomethingContaining("Marf"));
    EXPECT_TRUE(ship.h.functionKeySays(4).empty()) << "the bill is not on show";
    const auto again = ship.h.functionKeySays(2);
    EXPECT_NE(std::find(again.begin(), again.end(), orbiting), again.end()) << "F2 says the list again";
}

// Docked, a new trip's costs start from nothing; back on the list in
// flight (the docking refused) they keep what the trip accrued.
TEST(DestinationList, ClearsTheTripCostsOnlyWhileDocked) {
    for (const bool inFlight : {false, true}) {
        ListShip ship(1);
        ship.g.voyage.crewCost = 4;
        ship.g.voyage.fuelCost = 5;
        ship.g.voyage.dockingCost = 6;
        // Enter on planet 2 starts a jump, y engages the warp and n refuses the dock, which brings
        // the list back in flight with the costs of that trip.
        if (inFlight) ship.h.keys.press(key::down).press(key::enter).type("yn");
        ship.runUntilKeysRunOut();
        // The list is first entered docked in both cases, which wipes the 4, 5 and 6 set above.
        // What is positive afterwards was accrued by the trip, and a refused docking adds no
        // docking cost.
        EXPECT_EQ(ship.g.voyage.crewCost > 0, inFlight) << inFlight;
        EXPECT_EQ(ship.g.voyage.fuelCost > 0, inFlight) << inFlight;
        EXPECT_EQ(ship.g.voyage.dockingCost, 0) << inFlight;
    }
}

// Moves go one planet at a time through 1 to 15. The last case goes 7, 8, 9 and back to 8.
TEST(DestinationList, TheKeysWalkTheHighlightAndWrapAround) {
    struct Case {
        const char* name;
        int from;
        std::vector<platform::KeyPress> keys;
        int to;
    };
    const Case cases[] = {
        {"down from the last", 15, {key::down}, 1},
        {"up from the first", 1, {key::up}, 15},
        {"tab", 1, {key::tab}, 2},
        {"right", 1, {key::right}, 2},
        {"left", 4, {key::left}, 3},
        {"the key above tab", 4, {key::ch('`')}, 3},
        {"upper-case H", 2, {key::ch('H')}, 1},
        {"there and back", 7, {key::down, key::down, key::up}, 8},
    };
    for (const Case& c : cases) {
        ListShip ship(c.from);
        for (const auto& k : c.keys) ship.h.keys.press(k);
        ship.runUntilKeysRunOut();
        // Looks at all fifteen rows, so a highlight left behind on the old planet fails as well.
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(ship.highlighted(k), k == c.to) << c.name << ", planet " << k;
        EXPECT_EQ(ship.questionsSpoken(), 1) << c.name << ": a move does not ask again";
    }
}

// The down and up bring the highlight back to planet 5 before enter is pressed. The list stores 5
// as the destination but starts no jump, so the day stays 1 and the question is heard a second
// time.
TEST(DestinationList, EnterOnTheCurrentPlanetIsRefusedWithTheQuestion) {
    ListShip ship(5);
    ship.h.keys.press(key::down).press(key::up).press(key::enter);
    ship.runUntilKeysRunOut();
    EXPECT_EQ(ship.g.voyage.destination, 5);
    EXPECT_EQ(ship.questionsSpoken(), 2);
    EXPECT_TRUE(ship.highlighted(5));
    EXPECT_FALSE(ship.h.spokeSomethingContaining("Warp"));
    EXPECT_EQ(ship.g.voyage.day, 1);
}

// The two downs reach planet 7, and the redraw puts the highlight back on the current planet, 5.
// The header is spoken once in all, by the redraw and not by the first drawing.
TEST(DestinationList, AnUnknownKeyDrawsTheListAgainWithTheHeaderSpoken) {
    ListShip ship(5);
    ship.h.keys.press(key::down).press(key::down).press(key::ch('x'));
    ship.runUntilKeysRunOut();
    EXPECT_TRUE(ship.highlighted(5));
    EXPECT_FALSE(ship.highlighted(7));
    EXPECT_EQ(ship.h.utterancesEqualTo(ship.g.tables.planetTableHeader), 1);
    EXPECT_TRUE(ship.h.consoleCells(4, 1, 8));
    EXPECT_EQ(ship.h.utterancesEqualTo(orbiting), 2);
    EXPECT_EQ(ship.questionsSpoken(), 2);
}

// Had F2 kept the highlight on planet 7, the down and enter after it would choose 8. Getting 6
// shows that the walk starts over from planet 5.
TEST(DestinationList, F2PresentsTheListAgainInsideTheWaitAndTheNextKeyCarriesOn) {
    ListShip ship(5);
    ship.h.keys.press(key::down).press(key::down).press(key::f(2)).press(key::down).press(key::enter);
    // the jump's warp question waits for a key that never comes
    ship.runUntilKeysRunOut();
    EXPECT_EQ(ship.g.voyage.destination, 6);  // the highlight was back on planet 5 after F2
    EXPECT_EQ(ship.h.utterancesEqualTo(ship.g.tables.planetTableHeader), 1);
    EXPECT_EQ(ship.h.utterancesEqualTo(orbiting), 2);
    EXPECT_EQ(ship.questionsSpoken(), 2);
    EXPECT_TRUE(ship.h.spokeSomethingContaining("Captain can I press the button to Engage the Warp Drives"));
}

TEST(DestinationList, TheChosenPlanetGoesToTheJumpAndWhatFollowsItIsHandedBack) {
    struct Case {
        const char* name;
        bool inFlight;
        float cash;
        const char* answer;
        std::optional<ScreenId> next;  // nothing: the list came back and waits again
    };
    const Case cases[] = {
        {"stays docked", false, 50, "n", ScreenId::DockWithoutTrip},
        {"leaves in debt", false, -1, "y", ScreenId::MutinyEnding},
        {"declined in flight", true, 50, "n", std::nullopt},
    };
    for (const Case& c : cases) {
        ListShip ship(5);
        ship.g.voyage.cash = c.cash;
        // in flight after a trip to planet 6 whose docking was refused
        if (c.inFlight) ship.h.keys.press(key::down).press(key::enter).type("yn");
        // In flight the list has come back on planet 6, so this down and enter pick planet 7, and
        // the n declines that jump.
        ship.h.keys.press(key::down).press(key::enter).type(c.answer);
        std::optional<ScreenId> next;
        try {
            next = chooseDestination(ship.h.con, ship.h.g.voyage, ship.h.g.hold, ship.h.g.galaxy, ship.h.g.tables, ship.h.g.listCursor);
        } catch (const platform::InputClosed&) {
            // The question is asked on first entry, after the refused docking and after the
            // declined jump. The exception leaves next empty, which is what this case expects.
            EXPECT_EQ(ship.questionsSpoken(), 3) << c.name;
            EXPECT_TRUE(ship.highlighted(6)) << c.name << ": the list drawn again";
        }
        EXPECT_EQ(next, c.next) << c.name;
    }
}

}  // namespace
}  // namespace quarnvol::testing
