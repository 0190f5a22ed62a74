#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace quarnvol {

// The ship's status as the status key says it, one utterance a line: the
// planet and its types, the day and the licence year, the cash or the debt,
// each lot aboard with the index it was bought at, and what the next
// licence will cost and when (or when the captain retires).
std::vector<std::string> shipStatusLines(const Voyage& voyage, const Hold& hold, const FixedTables& tables);

}  // namespace quarnvol
