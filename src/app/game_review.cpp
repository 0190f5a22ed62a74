#include "app/game_review.h"

#include "app/startup.h"

namespace quarnvol {

void GameReview::redrawInstructions() { showInstructions(con_); }

}  // namespace quarnvol
