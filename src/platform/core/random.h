#pragma once

#include <cstdint>

namespace quarnvol::platform {

// Uniform draws in [0, 1) that never return 1.0.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    float next();

private:
    std::uint64_t next64();
    std::uint64_t state_[2]{};
};

}  // namespace quarnvol::platform
