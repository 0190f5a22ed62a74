#pragma once

// What offers and the cargo manifest have in common: a lot of goods, its
// price at a price index, and the planet types that decide the index.

#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "state/game_state.h"
#include "state/screen_flow.h"

namespace quarnvol {

class Console;

// The goods record a lot stands for, and the planet the ship is at; a
// number outside its table throws TableFault.
const GoodsRecord& goodsRecord(const FixedTables& tables, float goodsNumber);
const PlanetRecord& currentPlanetRecord(const FixedTables& tables, const Voyage& voyage);

// Whether the planet is of the given type: its first or last type digit.
bool planetHasType(const PlanetRecord& planet, int type);

// basePrice x (index / 100 + 1), thousands of dollars, single precision.
float lotPrice(const GoodsRecord& lot, float priceIndex);

// The unit word that follows a lot's quantity: "ton", or "tons" above one.
std::string lotUnit(const FixedTables& tables, const GoodsRecord& lot);

// The quantity and the unit word, "s" added above 1, through the console
// channel: " 5 cartons".
void writeLotSize(Console& con, const FixedTables& tables, const GoodsRecord& lot);

// The price in the money display, spoken whatever quietStatus says.
void writeSpokenPrice(Console& con, float price);

// How much of a deal's screen is drawn: all of it, or the deal alone, as F4
// shows it again, without the hint and the status lines.
enum class DealLines { All, DealOnly };

// Rows 3 and 5 of an offer or a manifest entry: the heading with the deal's
// number (the hold's dealIndex), then the lot and, after `beforePrice`, its
// price.
void writeDealLines(Console& con, const Hold& hold, const FixedTables& tables, std::string_view heading,
                    std::string_view afterNumber, const GoodsRecord& lot, std::string_view beforePrice, float price);

// One of the crew's seven questions about a deal, then Yes/No/Exit.
Answer askAboutDeal(Console& con, std::span<const std::string_view> prompts);

// The crew's word on a deal, then the key wait; a deal done plays the
// jingle while the sound is on.
void tellOfDeal(Console& con, const std::string& words, bool done);

// The end of a Buy or Sell visit: the spoken header on a cleared screen.
ScreenId leaveMarket(Console& con, const Voyage& voyage, const FixedTables& tables);

}  // namespace quarnvol
