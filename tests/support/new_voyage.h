#pragma once

#include "app/startup.h"
#include "state/game_state.h"

namespace quarnvol::testing {

// The values start-up gives a new voyage, with the sound off and the ship
// docked at `planet`. Where the planets stand is left to the caller.
inline void setNewVoyage(GameState& g, int planet) {
    setNewVoyageValues(g);
    g.soundMode = SoundMode::Off;
    g.voyage.currentPlanet = static_cast<float>(planet);
}

}  // namespace quarnvol::testing
