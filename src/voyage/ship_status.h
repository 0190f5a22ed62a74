#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace quarnvol {

// The ship's status as the status key says it, one utterance a line: the
// planet and its types, the day and the licence year, the cash or the debt,
// each lot aboard with the index it was bought at, and what the next
// licence will cost and when (or when the captain retires).
std::vector<std::string> shipStatusLines(const GameState& g);

// Whether there is a ship to tell of yet: the voyage has its planet.
bool hasShipStatus(const GameState& g);

// The unit word that follows a lot's quantity: "ton", or "tons" above one.
std::string lotUnit(const GameState& g, const GoodsRecord& lot);

}  // namespace quarnvol
