#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace quarnvol {

// The game's random draws, from the one generator of the voyage.
class Dice {
public:
    Dice(platform::Random& random, platform::Clock& clock) : random_(random), clock_(clock) {}

    // RND: a draw from 0 (included) to 1 (excluded).
    float rnd();
    // INT(RND x (to - from + 1)) + from
    int randomWhole(int from, int to);
    // Seeds the generator from the clock, or from --seed so that a voyage
    // replays exactly.
    void reseedFromClock();
    void fixSeed(std::uint64_t seed);

private:
    platform::Random& random_;
    platform::Clock& clock_;
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseedCount_ = 0;
};

}  // namespace quarnvol
