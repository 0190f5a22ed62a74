#pragma once

#include <cmath>

namespace quarnvol {

// Where the planets stand: whole coordinates from 1 to 111 on each axis, and
// no two planets closer than 20 units, so that no trip is short or free.
inline constexpr float nearestCoordinate = 1;
inline constexpr float farthestCoordinate = 111;
inline constexpr float closestPlanets = 20;

// The distance of planets i and j in a game state, or in anything else that
// keeps the coordinates as the game state does (a saved game).
template <typename Space>
float planetDistance(const Space& g, int i, int j) {
    const float dx = g.planetX[i] - g.planetX[j];
    const float dy = g.planetY[i] - g.planetY[j];
    const float dz = g.planetZ[i] - g.planetZ[j];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether planet i stands too close to one of the planets numbered before it.
template <typename Space>
bool tooCloseToEarlierPlanet(const Space& g, int i) {
    for (int j = 1; j < i; ++j) {
        if (planetDistance(g, i, j) < closestPlanets) return true;
    }
    return false;
}

}  // namespace quarnvol
