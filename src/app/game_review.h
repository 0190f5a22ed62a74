#pragma once

#include "console/review.h"
#include "state/game_state.h"

namespace quarnvol {

class Console;

// The review keys' redraws, each handed to the routine that owns the screen
// with the owners of the game state it draws from, and the ship's status as
// the voyage tells it.
class GameReview final : public ReviewScreens {
public:
    GameReview(Console& con, GameState& g) : con_(con), g_(g) {}
    void redrawInstructions() override;
    void repeatDockedHeader() override;
    void repeatMutiny() override;
    void repeatDestinationList() override;
    void redrawVoyageReport() override;
    void repeatBust() override;
    void repeatStatusLines() override;
    void showTripCosts() override;
    void showLicenceNotice() override;
    void repeatOffer() override;
    void repeatManifestEntry() override;
    void repeatRetirement() override;
    void speakProfitHint() override;
    [[nodiscard]] std::vector<std::string> shipStatusLines() const override;

private:
    Console& con_;
    GameState& g_;
};

}  // namespace quarnvol
