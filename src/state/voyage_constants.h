#pragma once

namespace quarnvol {

// The numbers every voyage is played with: shared by the routines that move
// the voyage on and by the saved-game reader, which accepts only what they
// reach.
inline constexpr int planetCount = 15;
inline constexpr int totalHolds = 22;        // cargo holds of the ship
inline constexpr int merchantCount = 5;      // merchants at every planet, each with one offer
inline constexpr int manifestEntries = totalHolds + 1;  // entries of the cargo manifest, from 1
inline constexpr float startingCash = 50;    // thousands of dollars
inline constexpr float retirementYear = 10;  // the voyage ends as this year begins
inline constexpr float jailDays = 30;        // the days a bust costs

// A licence year is 365 days.
inline constexpr float daysPerLicenceYear = 365;

// The merchants' window on the goods table: 12 records wide at the start of a
// voyage, 2 wider at every arrival up to 50, then sliding down the table one
// record an arrival until it starts at record 53.
inline constexpr float firstOfferSpan = 12;
inline constexpr float offerSpanStep = 2;
inline constexpr float widestOfferSpan = 50;
inline constexpr float lastOfferStart = 53;

// The police die: 20 at the start, 0.2 smaller after every trip with cargo
// while it is above 5.
inline constexpr float firstPigOdds = 20;
inline constexpr float smallestPigOdds = 5;
inline constexpr float pigOddsStep = 0.2f;

}  // namespace quarnvol
