#pragma once

#include "console/review.h"

namespace quarnvol {

class Console;

// The review keys' redraws, each handed to the routine that owns the screen.
class GameReview final : public ReviewScreens {
public:
    explicit GameReview(Console& con) : con_(con) {}
    void redrawInstructions() override;

private:
    Console& con_;
};

}  // namespace quarnvol
