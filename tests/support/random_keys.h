#pragma once

#include <random>
#include <string_view>

#include "support/headless.h"

namespace quarnvol::testing {

// Keys a captain may press anywhere, the meaningful ones more often: the
// answers, the menu keys, the review keys and the toggles.
inline platform::KeyPress randomKey(std::mt19937_64& random) {
    static constexpr std::string_view letters = "yyyynnneebbssccqxmtp7;<=>?H`Kk ";
    switch (random() % 6) {
        case 0: return key::enter;
        case 1: return random() % 2 ? key::down : key::up;
        case 2: return key::f(1 + static_cast<int>(random() % 10));
        case 3: return key::tab;
        default: return key::ch(letters[random() % letters.size()]);
    }
}

}  // namespace quarnvol::testing
