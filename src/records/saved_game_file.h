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
    std::array<float, 16> planetX{};
    std::array<float, 16> planetY{};
    std::array<float, 16> planetZ{};
    // kept only when there are lots aboard; an empty hold has all 22 free
    float emptyHolds = 0;
    std::vector<SavedLot> lots;
    bool operator==(const SavedGame&) const = default;
};

SavedGame savedGameOf(const GameState& g);
// Puts the saved fields into the game and leaves every other field alone.
void restoreSavedGame(GameState& g, const SavedGame& saved);

// The file's text: every number in the plain form, one after the other, no
// line break anywhere; 58 numbers with an empty hold, else 59 + 2 per lot.
std::string formatSavedGame(const SavedGame& saved);

// The game in a file's text, or nothing when the text is damaged: too few
// numbers, a field that is not a number, or a value the game could never
// have saved (a planet outside 1..15, more lots than holds, holds that do
// not add up to 22, goods outside `goods`, ...). Numbers after the last
// field are ignored. `goods` is the goods table, entry 0 unused.
std::optional<SavedGame> parseSavedGame(std::string_view text, std::span<const GoodsRecord> goods);

}  // namespace quarnvol
