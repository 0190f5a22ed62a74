#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "market/offers.h"
#include "market/tables.h"
#include "records/saved_game_file.h"
#include "state/game_state.h"
#include "state/voyage_constants.h"

namespace quarnvol::testing {

// What must hold whenever the game waits for a key. No test framework here:
// the fuzz targets check the same rules.
class Invariants {
public:
    explicit Invariants(const GameState& g) : g_(g) {}

    // The first rule the game breaks now, in words, or nothing.
    std::optional<std::string> broken() {
        ++checks;
        const int count = tableIndex(g_.hold.cargoCount);
        if (count < 0 || count > totalHolds) return "cargoCount " + std::to_string(g_.hold.cargoCount);
        float inHolds = 0;
        for (int j = 1; j <= count; ++j) {
            const float goods = g_.hold.cargo[j].goodsNumber;
            if (goods < 1 || goods > goodsCount) return "goods " + std::to_string(goods) + " in entry " + std::to_string(j);
            inHolds += g_.tables.goods[tableIndex(goods)].quantity;
        }
        if (g_.hold.emptyHolds + inHolds != totalHolds) return "holds that do not add up to " + std::to_string(totalHolds);
        if (g_.voyage.day < lastDay_) return "the day went back";
        lastDay_ = g_.voyage.day;
        for (int m = 1; m <= merchantCount && g_.hold.offers[m].goodsNumber != 0; ++m) {
            if (g_.hold.offers[m].goodsNumber < 1 || g_.hold.offers[m].goodsNumber > goodsCount) return "an offer beyond the goods";
        }
        // once the voyage is under way, it could be saved and resumed now
        if (g_.hold.offers[1].goodsNumber != 0 && !parseSavedGame(formatSavedGame(savedGameOf(g_)), g_.tables.goods)) {
            return "a game saved now would not load: " + formatSavedGame(savedGameOf(g_));
        }
        if (stackGrew()) return "the stack grew";
        return std::nullopt;
    }
    long checks = 0;

private:
    // Entered screens hand on to the dispatcher: the stack never grows with
    // the length of the voyage.
    bool stackGrew() {
        const char here = 0;
        const auto depth = reinterpret_cast<std::uintptr_t>(&here);
        if (deepest_ == 0 || depth < deepest_) deepest_ = depth;
        if (shallowest_ == 0 || depth > shallowest_) shallowest_ = depth;
        return shallowest_ - deepest_ >= 64u * 1024u;
    }

    const GameState& g_;
    float lastDay_ = 0;
    std::uintptr_t deepest_ = 0, shallowest_ = 0;
};

}  // namespace quarnvol::testing
