#include "records/saved_game_file.h"

#include <algorithm>
#include <cmath>

#include "state/planet_space.h"
#include "state/voyage_constants.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

// Far beyond any voyage and far below the largest single-precision number:
// money and days inside these bounds keep every later cost, total and
// report amount a number.
constexpr float moneyLimit = 1e30f;
constexpr float lastDay = 1e7f;  // some 27,000 years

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

constexpr Range anyAmount{-moneyLimit, moneyLimit, false};
// costs are never negative, and licence fees are whole millions
constexpr Range costTotal{0, moneyLimit, false};
constexpr Range feeTotal{0, moneyLimit, true};
// the die shrinks by 0.2 only while it is above 5
constexpr Range policeDie{smallestPigOdds - pigOddsStep, firstPigOdds, false};
constexpr Range dayCount{1, lastDay, false};
constexpr Range yearCount{0, lastDay / daysPerLicenceYear + 1, true};
constexpr Range dueDay{daysPerLicenceYear, lastDay + 2 * daysPerLicenceYear, true};
// the first arrival has widened the window once already
constexpr Range offerSpan{firstOfferSpan + offerSpanStep, widestOfferSpan, true};
constexpr Range offerStart{1, lastOfferStart, true};
constexpr Range planetNumber{1, planetCount, true};
constexpr Range coordinate{nearestCoordinate, farthestCoordinate, true};
constexpr Range lotCount{0, totalHolds, true};
constexpr Range holdCount{0, totalHolds, true};
constexpr Range priceIndex{5, 29, true};

// Where a field that opens the file stands in the game state: in the voyage
// or in the hold.
struct StateField {
    float Voyage::*voyage = nullptr;
    float Hold::*hold = nullptr;
};

template <typename State>
auto& stateValue(State& g, const StateField& at) {
    return at.voyage != nullptr ? g.voyage.*at.voyage : g.hold.*at.hold;
}

// The fields that open the file, in file order, as the game names them.
struct HeadField {
    float SavedGame::*saved;
    StateField state;
    Range range;
};

constexpr std::array<HeadField, 12> headFields{{
    {&SavedGame::cash, {&Voyage::cash}, anyAmount},
    {&SavedGame::crewTotal, {&Voyage::crewTotal}, costTotal},
    {&SavedGame::dockingTotal, {&Voyage::dockingTotal}, costTotal},
    {&SavedGame::fuelTotal, {&Voyage::fuelTotal}, costTotal},
    {&SavedGame::licenceTotal, {&Voyage::licenceTotal}, feeTotal},
    {&SavedGame::pigOdds, {&Voyage::pigOdds}, policeDie},
    {&SavedGame::day, {&Voyage::day}, dayCount},
    {&SavedGame::years, {&Voyage::years}, yearCount},
    {&SavedGame::licenceDueDay, {&Voyage::licenceDueDay}, dueDay},
    {&SavedGame::offerSpan, {.hold = &Hold::offerSpan}, offerSpan},
    {&SavedGame::offerStart, {.hold = &Hold::offerStart}, offerStart},
    {&SavedGame::currentPlanet, {&Voyage::currentPlanet}, planetNumber},
}};

// Numbers taken from the text one after the other, each checked against
// the values its field can hold.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : numbers_(text) {}
    std::optional<float> next(const Range& range) {
        const std::optional<float> value = next();
        if (value && !range.holds(*value)) return std::nullopt;
        return value;
    }
    std::optional<float> next() { return numbers_.readNumber(); }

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

// The number after the last field, when it names the year whose fee is owed.
void readLicenceOwed(FieldReader& in, SavedGame& saved) {
    const std::optional<float> year = in.next();
    saved.licenceOwed = year && saved.years >= 1 && *year == saved.years;
}

// The window as the arrivals move it: two records wider each time, and
// sliding down the table only once it is at its widest.
bool windowOnItsPath(const SavedGame& saved) {
    const bool inSteps = std::fmod(saved.offerSpan - firstOfferSpan, offerSpanStep) == 0;
    return inSteps && (saved.offerStart == 1 || saved.offerSpan == widestOfferSpan);
}

// The next renewal falls due a year after the last one; the tenth year's
// renewal retires the captain and leaves the due day where it was.
float dueDayAfter(float years) {
    return daysPerLicenceYear * (years < retirementYear ? years + 1 : years);
}

// A renewal falls due only on or after its due day, so the years cannot run
// ahead of the days.
bool calendarKept(const SavedGame& saved) {
    return saved.licenceDueDay == dueDayAfter(saved.years) &&
           saved.years <= saved.day / daysPerLicenceYear + 1;
}

bool planetsApart(const SavedGame& saved) {
    for (int i = 2; i <= planetCount; ++i) {
        if (tooCloseToEarlierPlanet(saved, i)) return false;
    }
    return true;
}

}  // namespace

SavedGame savedGameOf(const GameState& g) {
    SavedGame saved;
    for (const HeadField& field : headFields) saved.*field.saved = stateValue(g, field.state);
    for (int i = 1; i <= planetCount; ++i) {
        saved.planetX[i] = g.galaxy.planetX[i];
        saved.planetY[i] = g.galaxy.planetY[i];
        saved.planetZ[i] = g.galaxy.planetZ[i];
    }
    const int count = std::min(tableIndex(g.hold.cargoCount), static_cast<int>(g.hold.cargo.size()) - 1);
    for (int j = 1; j <= count; ++j) saved.lots.push_back({g.hold.cargo[j].goodsNumber, g.hold.cargo[j].boughtIndex});
    if (!saved.lots.empty()) saved.emptyHolds = g.hold.emptyHolds;
    saved.licenceOwed = g.voyage.licenceOwed;
    return saved;
}

void restoreSavedGame(GameState& g, const SavedGame& saved) {
    for (const HeadField& field : headFields) stateValue(g, field.state) = saved.*field.saved;
    for (int i = 1; i <= planetCount; ++i) {
        g.galaxy.planetX[i] = saved.planetX[i];
        g.galaxy.planetY[i] = saved.planetY[i];
        g.galaxy.planetZ[i] = saved.planetZ[i];
    }
    if (!saved.lots.empty()) g.hold.emptyHolds = saved.emptyHolds;
    g.hold.cargoCount = static_cast<float>(saved.lots.size());
    for (std::size_t j = 1; j <= saved.lots.size(); ++j) {
        g.hold.cargo[j].goodsNumber = saved.lots[j - 1].goodsNumber;
        g.hold.cargo[j].boughtIndex = saved.lots[j - 1].boughtIndex;
    }
    g.voyage.licenceOwed = saved.licenceOwed;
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
    if (!saved.lots.empty()) {
        text += formatNumber(saved.emptyHolds);
        for (const SavedLot& lot : saved.lots) {
            text += formatNumber(lot.goodsNumber);
            text += formatNumber(lot.boughtIndex);
        }
    }
    if (saved.licenceOwed) text += formatNumber(saved.years);
    return text;
}

std::optional<SavedGame> parseSavedGame(std::string_view text, std::span<const GoodsRecord> goods) {
    FieldReader in(text);
    SavedGame saved;
    if (!readHead(in, saved) || !readPlanets(in, saved) || !readCargo(in, saved, goods)) return std::nullopt;
    if (!windowOnItsPath(saved) || !calendarKept(saved) || !planetsApart(saved)) return std::nullopt;
    readLicenceOwed(in, saved);
    return saved;
}

}  // namespace quarnvol
