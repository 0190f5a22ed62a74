#pragma once

#include <string>
#include <vector>

#include "console/console_settings.h"
#include "console/key_guide.h"
#include "console/review.h"
#include "platform/core/keyboard.h"
#include "state/game_state.h"

namespace quarnvol {

// Whether F8 has a ship's status to tell yet: the voyage has its planet.
bool hasShipStatus(const Voyage& voyage, const FixedTables& tables);

// Whether F5 gives the profit hint beside this information.
bool hintsProfit(ReviewInfo info);

// What the keys do at this key wait, one utterance a line: how to walk and
// choose (or what any key does), the first letters that choose at once, the
// function keys with their stand-ins as they act now, and the M, T and P
// toggles with the setting each would change; the review keys act on what
// `shown` registers; F8 is told of once `shipStatus` says it has something.
std::vector<std::string> keyHelpLines(bool shipStatus, const ConsoleSettings& settings, const ShownForReview& shown,
                                      const KeyGuide& keys);

// The same for a typed line (a file name, a name for the record).
std::vector<std::string> typedLineHelpLines();

// How a typed character is said by itself: a letter or a digit as itself,
// a blank as "space", a sign by its name.
std::string spokenCharacter(char c);

}  // namespace quarnvol
