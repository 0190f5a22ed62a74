#pragma once

#include "app/startup.h"
#include "state/game_state.h"
#include "support/headless.h"

namespace quarnvol::testing {

// The values start-up gives a new voyage, with the ship docked at `planet`.
// Where the planets stand is left to the caller.
inline void setNewVoyage(GameState& g, int planet) {
    setNewVoyageValues(g);
    g.voyage.currentPlanet = static_cast<float>(planet);
}

// The same with the sound of the console that plays it off.
inline void setNewVoyage(GameState& g, ConsoleSettings& settings, int planet) {
    setNewVoyage(g, planet);
    settings.soundMode = SoundMode::Off;
}

// The same in the game `h`, its console's sound off.
inline void setNewVoyage(Headless& h, int planet) { setNewVoyage(h.g, h.con.settings, planet); }

}  // namespace quarnvol::testing
