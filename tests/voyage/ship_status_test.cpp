// The ship's status as the status key says it, line by line.
#include "voyage/ship_status.h"

#include <gtest/gtest.h>

#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// Checks the text lines that shipStatusLines builds from the voyage, the hold and the tables. The
// constructor sets up a ship in debt in its second year, and each test adds lots or overwrites
// voyage fields before comparing the result. The tests share no state, since gtest builds a new
// fixture for each one.
class ShipStatus : public ::testing::Test {
protected:
    ShipStatus() {
        g.voyage.currentPlanet = 4;  // Orchem, M-I
        g.voyage.day = 400.3f;
        g.voyage.years = 1;
        g.voyage.licenceDueDay = 730;
        // Cash is in thousands of dollars, so -2500 reads as owing 2.5 million.
        g.voyage.cash = -2500;
    }
    // The count goes up before it is used as the index, so the first lot lands in slot 1, not 0.
    // Unlike addCargo in the voyage fixture, this leaves emptyHolds alone.
    void addLot(int goods, int boughtIndex) {
        g.hold.cargoCount += 1;
        g.hold.cargo[static_cast<std::size_t>(g.hold.cargoCount)] = {static_cast<float>(goods),
                                                           static_cast<float>(boughtIndex), 0};
    }
    Headless h;
    // Must stay declared after h, because it binds to a member of h.
    GameState& g = h.g;
};

TEST_F(ShipStatus, APlanetOfTwoTypesADebtAndTwoLots) {
    addLot(25, 25);  // 5 grams of T H C
    addLot(14, 40);  // 1 carton of Brown & Clears
    EXPECT_EQ(shipStatusLines(g.voyage, g.hold, g.tables), (std::vector<std::string>{
                                      " Planet Orchem, Mining and Industrial",
                                      " Day 400, Year 2",
                                      " We Owe 2.5 Million Dollars",
                                      " 5 grams of T H C, bought at 25 percent",
                                      " 1 carton of Brown & Clears, bought at 40 percent",
                                      " License due in 330 days, 8 Million Dollars",
                                  }));
}

TEST_F(ShipStatus, TheFirstMorningAtAPlanetOfOneType) {
    g.voyage.currentPlanet = 1;  // Marf, A
    g.voyage.day = 1;
    g.voyage.years = 0;
    g.voyage.licenceDueDay = 365;
    g.voyage.cash = 50;
    EXPECT_EQ(shipStatusLines(g.voyage, g.hold, g.tables), (std::vector<std::string>{
                                      " Planet Marf, Agricultural",
                                      " Day 1, Year 1",
                                      " We Got 50.0 Thousand Dollars",
                                      " No cargo aboard",
                                      " License due in 364 days, 1 Million Dollars",
                                  }));
}

TEST_F(ShipStatus, TheLicenceLineCountsWholeDaysAndKnowsTheTenthYear) {
    struct Case {
        float day, years, dueDay;
        const char* line;
        int owed = 0;  // the fee of `years` refused as the voyage ended
    };
    // The fee in millions is the cube of the year being paid for: years 8 gives 9 * 9 * 9 = 729.
    // An owed row charges the year already ended, so years 1 costs 1 million, not 8. Part of a day
    // counts as a whole one: 365 - 364.5 shows as 1 day.
    const Case cases[] = {
        {364.5f, 0, 365, " License due in 1 day, 1 Million Dollars"},
        {365, 0, 365, " License due at the next docking, 1 Million Dollars"},
        {800, 1, 730, " License due at the next docking, 8 Million Dollars"},
        {3000, 8, 3285, " License due in 285 days, 729 Million Dollars"},
        {3600, 9, 3650, " We retire in 50 days"},
        {3660, 9, 3650, " We retire at the next docking"},
        {3660, 10, 3650, " The ten years are up"},
        {400, 1, 730, " License due at the next docking, 1 Million Dollars", 1},
        {3300, 9, 3650, " License due at the next docking, 729 Million Dollars", 1},
    };
    for (const Case& c : cases) {
        g.voyage.day = c.day;
        g.voyage.years = c.years;
        g.voyage.licenceDueDay = c.dueDay;
        // Set on every pass, false included, because g carries over from row to row.
        oweLicence(g, c.owed == 1);
        // The licence line comes last, hence back().
        EXPECT_EQ(shipStatusLines(g.voyage, g.hold, g.tables).back(), c.line) << c.day;
    }
}

}  // namespace
}  // namespace quarnvol::testing
