/*
 * Draws floats from a 128-bit xorshift128+ state that reseed fills by way of splitMix; equal seeds
 * give equal draws.
 */
#include "platform/core/random.h"

namespace quarnvol::platform {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    // An all-zero state would give zeros forever. Each splitMix call moves `seed` on and mixes it
    // one-to-one, so the two words differ and cannot both be 0.
    state_[0] = splitMix(seed);
    state_[1] = splitMix(seed);
}

// xorshift128+
std::uint64_t Random::next64() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

float Random::next() {
    // 24 random bits fill a float's significand exactly: 0 .. 1 - 2^-24.
    return static_cast<float>(next64() >> 40) * 0x1.0p-24f;
}

}  // namespace quarnvol::platform
