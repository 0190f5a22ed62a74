#pragma once

#include <optional>

#include "console/channels.h"
#include "console/key_guide.h"
#include "console/review.h"
#include "platform/core/keyboard.h"
#include "state/game_state.h"

namespace quarnvol {

// The keys for playing by ear: F6 and F7 step back and forth through what
// was said, F8 says the ship's status, F9 what the keys do here. Each is
// only heard; the screen stays as it is and the key wait goes on.
class ListeningKeys {
public:
    ListeningKeys(const Voyage& voyage, const FixedTables& tables, const ConsoleSettings& settings, Channels& out)
        : voyage_(voyage), tables_(tables), settings_(settings), out_(out) {}

    // Whether the function key (typed as itself or as its stand-in) was one
    // of them; if so, it was answered. `review` tells the ship's status; F9
    // tells what `shown` lets the review keys do.
    bool answer(std::optional<platform::ScanCode> functionKey, const KeyGuide& keys, ReviewScreens* review,
                const ShownForReview& shown);

private:
    [[nodiscard]] bool shipStatusKnown() const;

    const Voyage& voyage_;
    const FixedTables& tables_;
    const ConsoleSettings& settings_;
    Channels& out_;
};

}  // namespace quarnvol
