/*
 * Draws from the voyage's one generator and reseeds it, from the clock or, once a seed is fixed,
 * along a repeatable series.
 */
#include "console/dice.h"

#include <cmath>
#include <cstring>

namespace quarnvol {

float Dice::rnd() { return random_.next(); }

int Dice::randomWhole(int from, int to) {
    const int span = to - from + 1;
    const int drawn = static_cast<int>(std::floor(rnd() * static_cast<float>(span)));
    // Caps the result at to, even if the product reaches span.
    return from + (drawn < span ? drawn : span - 1);
}

void Dice::fixSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    random_.reseed(seed);
}

void Dice::reseedFromClock() {
    if (fixedSeed_) {
        // The growing count gives successive reseeds different seeds.
        random_.reseed(*fixedSeed_ + 0x9E3779B97F4A7C15ull * ++reseedCount_);
        return;
    }
    const double seconds = clock_.secondsSinceMidnight();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    random_.reseed(bits);
}

}  // namespace quarnvol
