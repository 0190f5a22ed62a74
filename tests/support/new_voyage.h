#pragma once

#include "state/game_state.h"

namespace quarnvol::testing {

// The values start-up gives a new voyage, with the sound off and the ship
// docked at `planet`. Where the planets stand is left to the caller.
inline void setNewVoyage(GameState& g, int planet) {
    g.cash = startingCash;
    g.emptyHolds = totalHolds;
    g.cargoCount = 0;
    g.years = 0;
    g.day = 1;
    g.licenceDueDay = 365;
    g.pigOdds = 20;
    g.offerSpan = 12;
    g.offerStart = 1;
    g.trillionMark = 1e9f;
    g.soundMode = SoundMode::Off;
    g.currentPlanet = static_cast<float>(planet);
}

}  // namespace quarnvol::testing
