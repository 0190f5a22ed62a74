#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "support/new_voyage.h"

namespace quarnvol::testing {

// The planets on the grid, the offer window widened once.
inline void placeOnGrid(GameState& g) {
    g.hold.offerSpan = 14;
    for (int i = 1; i <= 15; ++i) {
        g.galaxy.planetX[i] = static_cast<float>(1 + 55 * ((i - 1) % 3));
        g.galaxy.planetY[i] = static_cast<float>(1 + 55 * ((i - 1) / 3 % 3));
        g.galaxy.planetZ[i] = static_cast<float>(1 + 110 * ((i - 1) / 9));
    }
}

// A new voyage just arrived at its first planet (the arrival has widened the
// offer window once), with the ship at planet 7 and the planets on a grid
// 55 units apart.
inline void setNewVoyage(GameState& g) {
    setNewVoyage(g, 7);
    placeOnGrid(g);
}

// The same with the sound of the console that plays it off.
inline void setNewVoyage(GameState& g, ConsoleSettings& settings) {
    setNewVoyage(g, settings, 7);
    placeOnGrid(g);
}

// The same in the game `h`, its console's sound off.
inline void setNewVoyage(Headless& h) { setNewVoyage(h.g, h.con.settings); }

// A voyage well under way, every saved field away from its start value,
// with three lots aboard (1, 5 and 7 holds).
inline void setVoyageUnderWay(GameState& g) {
    setNewVoyage(g);
    g.voyage.cash = 1234.567f;
    g.voyage.crewTotal = 310.5f;
    g.voyage.dockingTotal = 42;
    g.voyage.fuelTotal = 77.25f;
    g.voyage.licenceTotal = 9;
    g.voyage.pigOdds = 4.999996f;
    g.voyage.day = 800.5f;
    g.voyage.years = 2;
    g.voyage.licenceDueDay = 1095;
    g.hold.offerSpan = 50;
    g.hold.offerStart = 20;
    g.voyage.currentPlanet = 12;
    for (int i = 1; i <= 15; ++i) g.galaxy.planetX[i] = 112 - g.galaxy.planetX[i];
    const float lots[][2] = {{1, 5}, {23, 18}, {38, 29}};
    for (int j = 1; j <= 3; ++j) g.hold.cargo[j] = {lots[j - 1][0], lots[j - 1][1], 12};
    g.hold.cargoCount = 3;
    g.hold.emptyHolds = 22 - 1 - 5 - 7;
}

// The numbers of a saved-game file as they stand between the blanks.
inline std::vector<std::string> numbersIn(std::string_view text) {
    std::vector<std::string> numbers;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        numbers.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return numbers;
}

}  // namespace quarnvol::testing
