#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless.h"
#include "support/new_voyage.h"
#include "voyage/arrival.h"
#include "voyage/destination.h"
#include "voyage/endings.h"
#include "voyage/jump.h"

namespace quarnvol::testing {

// A new voyage docked at planet 1 (Marf), the sound off. The planets stand
// on a line, planet k at x = 7k, so planet 1 is 0.7 days from planet 2.
inline void startVoyage(Headless& h) {
    setNewVoyage(h, 1);
    GameState& g = h.g;
    for (int k = 1; k <= 15; ++k) {
        g.galaxy.planetX[k] = static_cast<float>(7 * k);
        g.galaxy.planetY[k] = 1;
        g.galaxy.planetZ[k] = 1;
    }
}

// A lot aboard, its holds taken.
inline void addCargo(GameState& g, int goods, int boughtIndex) {
    g.hold.cargoCount += 1;
    g.hold.cargo[tableIndex(g.hold.cargoCount)] = {static_cast<float>(goods), static_cast<float>(boughtIndex), 0};
    g.hold.emptyHolds -= g.tables.goods[goods].quantity;
}

// Docked at Marf (planet 1) with Weibbotz (planet 3) chosen, by default
// 123 units away.
class JumpShip {
public:
    explicit JumpShip(std::uint64_t seed = 1, float units = 123) : h(seed) {
        startVoyage(h);
        g.galaxy.planetX[3] = g.galaxy.planetX[1] + units;
        computeTravelDays(h.g.galaxy, h.g.voyage, h.g.tables);
        g.voyage.destination = 3;
    }
    void loadCargo() { addCargo(g, 1, 10); }
    // The jump, or nothing when it was still waiting for a key at the end of
    // the script. A jump that ends in flight leaves the next one in flight,
    // as on the destination list.
    std::optional<ScreenId> jump() {
        try {
            const ScreenId next = makeJump(h.con, h.g.voyage, h.g.hold, h.g.galaxy, h.g.tables, from);
            from = next == ScreenId::ChooseDestination ? Departure::InFlight : Departure::Docked;
            return next;
        } catch (const platform::InputClosed&) {
            return std::nullopt;
        }
    }

    Departure from = Departure::Docked;

    Headless h;
    GameState& g = h.g;
};

}  // namespace quarnvol::testing
