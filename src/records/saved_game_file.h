#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace quarnvol {

// One lot of the manifest as a saved game keeps it; the buyers' price index
// is drawn afresh on the first arrival.
struct SavedLot {
    float goodsNumber = 0;
    float boughtIndex = 0;
    bool operator==(const SavedLot&) const = default;
};

// The fields a saved game keeps, in the order the file holds them.
struct SavedGame {
    float cash = 0;
    float crewTotal = 0;
    float dockingTotal = 0;
    float fuelTotal = 0;
    float licenceTotal = 0;
    float pigOdds = 0;
    float day = 0;
    float years = 0;
    float licenceDueDay = 0;
    float offerSpan = 0;
    float offerStart = 0;
    float currentPlanet = 0;
    // planets 1..15; entry 0 unused
    std::array<float, planetCount + 1> planetX{};
    std::array<float, planetCount + 1> planetY{};
    std::array<float, planetCount + 1> planetZ{};
    // kept only when there are lots aboard; an empty hold has all 22 free
    float emptyHolds = 0;
    std::vector<SavedLot> lots;
    // the voyage ended with the fee of the year `years` refused: the next
    // docking charges it
    bool licenceOwed = false;
    bool operator==(const SavedGame&) const = default;
};

SavedGame savedGameOf(const GameState& g);
// Puts the saved fields into the game and leaves every other field alone.
void restoreSavedGame(GameState& g, const SavedGame& saved);

// The file's text: every number in the plain form, one after the other, no
// line break anywhere; 58 numbers with an empty hold, else 59 + 2 per lot.
// A game that owes its licence fee ends with one number more, the year whose
// fee is owed; a reader that does not know it ignores it.
std::string formatSavedGame(const SavedGame& saved);

// The game in a file's text, or nothing when the text is damaged: too few
// numbers, a field that is not a number, or a game that play could never
// reach and might not play on from. Play keeps every count and number whole
// where it only ever adds whole numbers, the planets and goods inside their
// tables, the planets at least 20 apart, the offer window on its path, the
// licence due day a year past the last renewal, the police die between 4.8
// and 20, and money and days within bounds that keep every later cost a
// number. Other numbers after the last field are ignored. `goods` is the
// goods table, entry 0 unused.
std::optional<SavedGame> parseSavedGame(std::string_view text, std::span<const GoodsRecord> goods);

}  // namespace quarnvol
