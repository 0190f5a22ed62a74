#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/table_types.h"
#include "state/voyage_constants.h"

namespace quarnvol {

// The voyage: the captain's money, the calendar, the licence and what the
// voyage has cost so far.
// Values that take part in arithmetic are single precision, so sums and
// products round as the game expects (pigOdds settles at 4.999996).
struct Voyage {
    float cash = 0;  // thousands of dollars; negative is a debt
    float day = 0;
    float years = 0;
    float licenceDueDay = 0;
    float currentPlanet = 0;
    float destination = 0;
    float crewCost = 0;
    float fuelCost = 0;
    float dockingCost = 0;
    float crewTotal = 0;
    float dockingTotal = 0;
    float fuelTotal = 0;
    float licenceTotal = 0;  // millions of dollars
    // true once the fee of the year `years` was refused and the voyage ended
    // unpaid; a game saved then charges it at its next docking
    bool licenceOwed = false;
    float pigOdds = 0;
};

// The hold and the market at the dock: the cargo aboard, the merchants'
// offers and the deal on hand.
struct Hold {
    float emptyHolds = 0;
    float cargoCount = 0;
    std::array<CargoEntry, manifestEntries + 1> cargo{};
    std::array<MerchantOffer, merchantCount + 1> offers{};
    float offerSpan = 0;
    float offerStart = 0;
    int dealIndex = 0;
    float dealDays = 0;
    int hintGoods = 0;
};

// Where the planets of this voyage stand and how long the trip to each takes
// from here (entry 0 unused).
struct Galaxy {
    std::array<float, planetCount + 1> planetX{};
    std::array<float, planetCount + 1> planetY{};
    std::array<float, planetCount + 1> planetZ{};
    std::array<float, planetCount + 1> travelDays{};
};

// The game's fixed tables, loaded once at start-up (entry 0 unused).
struct FixedTables {
    std::span<const PlanetRecord> planets;
    std::span<const std::string_view> typeNames;
    std::span<const std::string_view> unitNames;
    std::span<const GoodsRecord> goods;
    std::span<const std::string_view> buyPrompts;
    std::span<const std::string_view> sellPrompts;
    std::span<const std::string_view> dockedPrompts;
    std::span<const std::string_view> instructionLines;
    std::string_view pressKeyText;
    std::string_view planetTableHeader;
    float trillionMark = 0;
};

// Everything the game knows while it runs, by owner: the voyage, the hold,
// the galaxy and the fixed tables. Held whole only where a voyage is
// composed and run, by the screen dispatcher and the review keys (which hand
// each screen the owners it works on), by start-up and by the saved game;
// every screen and its helpers receive only their owners.
// Tables and arrays are numbered from 1; entry 0 is unused.
struct GameState {
    // how the program was started: leading blanks removed, a..z upper-cased
    std::string commandLine;

    // the destination list's highlight, which F2's fresh list puts back on
    // the current planet in the middle of the list's key wait
    int listCursor = 0;

    Voyage voyage;
    Hold hold;
    Galaxy galaxy;
    FixedTables tables;
};

// An index into a table is the number rounded to the nearest whole number.
inline int tableIndex(float value) { return static_cast<int>(value + (value < 0 ? -0.5f : 0.5f)); }

}  // namespace quarnvol
