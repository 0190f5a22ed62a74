#pragma once

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace quarnvol {

// A goods or planet number that is not in its table. The game cannot go on
// with it: the program tells the captain and ends, rather than read past the
// end of the table.
class TableFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Whether a number stands for an entry of a table numbered from 1 (entry 0
// unused).
template <typename Record>
bool hasEntry(std::span<const Record> table, float number) {
    const auto last = static_cast<float>(table.size()) - 1;
    return number >= 0.5f && number < last + 0.5f;
}

// The entry a number stands for, checked before the number is made an index.
template <typename Record>
int entryIndex(std::span<const Record> table, float number, std::string_view what) {
    if (hasEntry(table, number)) return tableIndex(number);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", static_cast<double>(number));
    throw TableFault("there is no " + std::string(what) + " " + digits);
}

}  // namespace detail

// Whether a planet number names a planet of the table.
inline bool isPlanetNumber(const FixedTables& tables, float planetNumber) {
    return detail::hasEntry(tables.planets, planetNumber);
}

// The goods record of a goods number.
inline const GoodsRecord& goodsAt(const FixedTables& tables, float goodsNumber) {
    return tables.goods[static_cast<std::size_t>(detail::entryIndex(tables.goods, goodsNumber, "goods record"))];
}

// A planet number as the index into the planet table and the coordinates.
inline int planetIndex(const FixedTables& tables, float planetNumber) {
    return detail::entryIndex(tables.planets, planetNumber, "planet");
}

inline const PlanetRecord& planetAt(const FixedTables& tables, float planetNumber) {
    return tables.planets[static_cast<std::size_t>(planetIndex(tables, planetNumber))];
}

}  // namespace quarnvol
