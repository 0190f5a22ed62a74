// A saved game written as the game writes one: every number in the plain
// form (a blank or a minus sign, the digits, a blank), all on one line.
'use strict';

// Points of a grid 55 units apart, so that no trip lasts less than 5.5 days.
const planets = [
  [1, 1, 1], [56, 1, 1], [111, 1, 1], [1, 56, 1], [56, 56, 1], [111, 56, 1], [1, 111, 1], [56, 111, 1],
  [111, 111, 1], [1, 1, 111], [56, 1, 111], [111, 1, 111], [1, 56, 111], [56, 56, 111], [111, 56, 111],
];

const fieldOrder = ['cash', 'crewTotal', 'dockingTotal', 'fuelTotal', 'licenceTotal', 'pigOdds', 'day', 'years',
  'licenceDueDay', 'offerSpan', 'offerStart', 'currentPlanet'];

const newVoyage = {
  cash: 50, crewTotal: 0, dockingTotal: 0, fuelTotal: 0, licenceTotal: 0, pigOdds: 20, day: 1, years: 0,
  licenceDueDay: 365, offerSpan: 14, offerStart: 1, currentPlanet: 1,
};

// fields: those of the game's saved game that differ from a new voyage;
// lots: [[goodsNumber, boughtIndex], ...] with emptyHolds beside them.
function savedGameText(fields = {}, lots = [], emptyHolds = 22) {
  const values = { ...newVoyage, ...fields };
  const numbers = fieldOrder.map((name) => values[name]);
  for (const coordinates of planets) numbers.push(...coordinates);
  numbers.push(lots.length);
  if (lots.length > 0) {
    numbers.push(emptyHolds);
    for (const lot of lots) numbers.push(...lot);
  }
  return numbers.map((n) => (n < 0 ? `${n} ` : ` ${n} `)).join('');
}

module.exports = { savedGameText };
