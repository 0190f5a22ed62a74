#pragma once

namespace quarnvol {

// The numbers every voyage is played with.
inline constexpr int planetCount = 15;
inline constexpr int totalHolds = 22;        // cargo holds of the ship
inline constexpr float startingCash = 50;    // thousands of dollars
inline constexpr float retirementYear = 10;  // the voyage ends as this year begins
inline constexpr float jailDays = 30;        // the days a bust costs

}  // namespace quarnvol
