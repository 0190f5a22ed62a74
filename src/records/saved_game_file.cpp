#include "records/saved_game_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "console/number_text.h"

namespace quarnvol {

namespace {

constexpr float unlimited = std::numeric_limits<float>::max();

// The values a field can hold: a finite number from `lowest` to `highest`,
// whole where `whole` says so.
struct Range {
    float lowest;
    float highest;
    bool whole;
    [[nodiscard]] bool holds(float value) const {
        return std::isfinite(value) && value >= lowest && value <= highest &&
               (!whole || value == std::floor(value));
    }
};

constexpr Range anyAmount{-unlimited, unlimited, false};
constexpr Range positive{std::numeric_limits<float>::denorm_min(), unlimited, false};
constexpr Range dayCount{1, unlimited, false};
constexpr Range yearCount{0, unlimited, false};
constexpr Range coordinate{1, 111, true};
constexpr Range lotCount{0, totalHolds, true};
constexpr Range holdCount{0, totalHolds, true};
constexpr Range priceIndex{5, 29, true};

// The fields that open the file, in file order, as the game names them.
struct HeadField {
    float SavedGame::*saved;
    float GameState::*state;
    Range range;
};

constexpr std::array<HeadField, 12> headFields{{
    {&SavedGame::cash, &GameState::cash, anyAmount},
    {&SavedGame::crewTotal, &GameState::crewTotal, anyAmount},
    {&SavedGame::dockingTotal, &GameState::dockingTotal, anyAmount},
    {&SavedGame::fuelTotal, &GameState::fuelTotal, anyAmount},
    {&SavedGame::licenceTotal, &GameState::licenceTotal, anyAmount},
    {&SavedGame::pigOdds, &GameState::pigOdds, positive},
    {&SavedGame::day, &GameState::day, dayCount},
    {&SavedGame::years, &GameState::years, yearCount},
    {&SavedGame::licenceDueDay, &GameState::licenceDueDay, anyAmount},
    {&SavedGame::offerSpan, &GameState::offerSpan, {12, 50, false}},
    {&SavedGame::offerStart, &GameState::offerStart, {1, 53, false}},
    {&SavedGame::currentPlanet, &GameState::currentPlanet, {1, planetCount, true}},
}};

// Numbers taken from the text one after the other, each checked against
// the values its field can hold.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : numbers_(text) {}
    std::optional<float> next(const Range& range) {
        const std::optional<float> value = numbers_.readNumber();
        if (value && !range.holds(*value)) return std::nullopt;
        return value;
    }

private:
    NumberReader numbers_;
};

bool readHead(FieldReader& in, SavedGame& saved) {
    for (const HeadField& field : headFields) {
        const std::optional<float> value = in.next(field.range);
        if (!value) return false;
        saved.*field.saved = *value;
    }
    return true;
}

bool readPlanets(FieldReader& in, SavedGame& saved) {
    for (int i = 1; i <= planetCount; ++i) {
        for (std::array<float, 16>* axis : {&saved.planetX, &saved.planetY, &saved.planetZ}) {
            const std::optional<float> value = in.next(coordinate);
            if (!value) return false;
            (*axis)[i] = *value;
        }
    }
    return true;
}

// The lots, and the empty holds that must make 22 with them.
bool readCargo(FieldReader& in, SavedGame& saved, std::span<const GoodsRecord> goods) {
    const std::optional<float> count = in.next(lotCount);
    if (!count) return false;
    if (*count == 0) return true;
    const std::optional<float> holds = in.next(holdCount);
    if (!holds) return false;
    const Range goodsNumber{1, static_cast<float>(goods.size()) - 1, true};
    float filled = 0;
    for (int j = 1; j <= static_cast<int>(*count); ++j) {
        const std::optional<float> number = in.next(goodsNumber);
        if (!number) return false;
        const std::optional<float> bought = in.next(priceIndex);
        if (!bought) return false;
        saved.lots.push_back({*number, *bought});
        filled += goods[static_cast<std::size_t>(*number)].quantity;
    }
    saved.emptyHolds = *holds;
    return saved.emptyHolds + filled == totalHolds;
}

}  // namespace

SavedGame savedGameOf(const GameState& g) {
    SavedGame saved;
    for (const HeadField& field : headFields) saved.*field.saved = g.*field.state;
    for (int i = 1; i <= planetCount; ++i) {
        saved.planetX[i] = g.planetX[i];
        saved.planetY[i] = g.planetY[i];
        saved.planetZ[i] = g.planetZ[i];
    }
    const int count = std::min(tableIndex(g.cargoCount), static_cast<int>(g.cargo.size()) - 1);
    for (int j = 1; j <= count; ++j) saved.lots.push_back({g.cargo[j].goodsNumber, g.cargo[j].boughtIndex});
    if (!saved.lots.empty()) saved.emptyHolds = g.emptyHolds;
    return saved;
}

void restoreSavedGame(GameState& g, const SavedGame& saved) {
    for (const HeadField& field : headFields) g.*field.state = saved.*field.saved;
    for (int i = 1; i <= planetCount; ++i) {
        g.planetX[i] = saved.planetX[i];
        g.planetY[i] = saved.planetY[i];
        g.planetZ[i] = saved.planetZ[i];
    }
    if (!saved.lots.empty()) g.emptyHolds = saved.emptyHolds;
    g.cargoCount = static_cast<float>(saved.lots.size());
    for (std::size_t j = 1; j <= saved.lots.size(); ++j) {
        g.cargo[j].goodsNumber = saved.lots[j - 1].goodsNumber;
        g.cargo[j].boughtIndex = saved.lots[j - 1].boughtIndex;
    }
}

std::string formatSavedGame(const SavedGame& saved) {
    std::string text;
    for (const HeadField& field : headFields) text += formatNumber(saved.*field.saved);
    for (int i = 1; i <= planetCount; ++i) {
        text += formatNumber(saved.planetX[i]);
        text += formatNumber(saved.planetY[i]);
        text += formatNumber(saved.planetZ[i]);
    }
    text += formatNumber(static_cast<float>(saved.lots.size()));
    if (saved.lots.empty()) return text;
    text += formatNumber(saved.emptyHolds);
    for (const SavedLot& lot : saved.lots) {
        text += formatNumber(lot.goodsNumber);
        text += formatNumber(lot.boughtIndex);
    }
    return text;
}

std::optional<SavedGame> parseSavedGame(std::string_view text, std::span<const GoodsRecord> goods) {
    FieldReader in(text);
    SavedGame saved;
    if (!readHead(in, saved) || !readPlanets(in, saved) || !readCargo(in, saved, goods)) return std::nullopt;
    return saved;
}

}  // namespace quarnvol
