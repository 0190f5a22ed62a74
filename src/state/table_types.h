#pragma once

#include <string_view>

namespace quarnvol {

// One planet of the fixed planet table.
struct PlanetRecord {
    std::string_view name;
    std::string_view typeCode;    // "A", "C-M", ...
    std::string_view typeDigits;  // the same types as digits: "1", "23", ...
};

// One lot a merchant can offer. Numbers that take part in arithmetic are
// single precision, as everywhere in the game.
struct GoodsRecord {
    float quantity = 0;  // units in the lot, also the holds it fills
    int unit = 0;        // index into the unit words, 1..17
    std::string_view name;
    int buyType = 0;   // planet type where merchants sell it cheaply
    int sellType = 0;  // planet type where buyers pay most
    float basePrice = 0;  // thousands of dollars
};

// One lot in the cargo manifest.
struct CargoEntry {
    float goodsNumber = 0;
    float boughtIndex = 0;
    float offeredIndex = 0;
};

// One merchant's offer at the current planet.
struct MerchantOffer {
    float goodsNumber = 0;
    float priceIndex = 0;
    bool served = false;
};

}  // namespace quarnvol
