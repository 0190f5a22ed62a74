#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "state/game_state.h"

namespace quarnvol::testing {

// What must hold whenever the game waits for a key.
class Invariants {
public:
    explicit Invariants(const GameState& g) : g_(g) {}

    void check() {
        ++checks;
        const int count = tableIndex(g_.cargoCount);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, 22);
        float inHolds = 0;
        for (int j = 1; j <= count; ++j) {
            const float goods = g_.cargo[j].goodsNumber;
            ASSERT_GE(goods, 1) << "entry " << j;
            ASSERT_LE(goods, 102) << "entry " << j;
            inHolds += g_.goods[tableIndex(goods)].quantity;
        }
        ASSERT_EQ(g_.emptyHolds + inHolds, 22);
        ASSERT_GE(g_.day, lastDay_) << "the day went back";
        lastDay_ = g_.day;
        for (int m = 1; m <= 5 && g_.offers[m].goodsNumber != 0; ++m) {
            ASSERT_GE(g_.offers[m].goodsNumber, 1);
            ASSERT_LE(g_.offers[m].goodsNumber, 102);
        }
        checkStackIsFlat();
    }
    long checks = 0;

private:
    // Entered screens hand on to the dispatcher: the stack never grows with
    // the length of the voyage.
    void checkStackIsFlat() {
        const char here = 0;
        const auto depth = reinterpret_cast<std::uintptr_t>(&here);
        if (deepest_ == 0 || depth < deepest_) deepest_ = depth;
        if (shallowest_ == 0 || depth > shallowest_) shallowest_ = depth;
        ASSERT_LT(shallowest_ - deepest_, 64u * 1024u) << "the stack grew";
    }

    const GameState& g_;
    float lastDay_ = 0;
    std::uintptr_t deepest_ = 0, shallowest_ = 0;
};

}  // namespace quarnvol::testing
