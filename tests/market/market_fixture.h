#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "market/offers.h"
#include "market/profit_hint.h"
#include "market/selling.h"
#include "support/game_marks.h"
#include "support/headless.h"
#include "support/new_voyage.h"

namespace quarnvol::testing {

// What the captain saw and the state when the game took a key.
struct KeyMoment {
    std::vector<std::string> rows;  // rows 1..25, trailing blanks removed, rows[0] unused
    float cash = 0;
    float emptyHolds = 0;
    float day = 0;
};

// A ship docked at Marf (type A) with 50 thousand dollars, 22 empty holds,
// on day 1, the sound off, every merchant offering a pound of Brown Pot at
// 25 percent; every key the game takes is recorded with the screen and the
// state of that moment.
class DockedShip {
public:
    DockedShip() {
        setNewVoyage(h, 1);
        for (int m = 1; m <= 5; ++m) setOffer(m, 1, 25);
        h.keys.beforeKey = [this](const platform::KeyPress&) { moments.push_back(moment()); };
    }

    void setOffer(int merchant, int goods, int index, bool served = false) {
        g.hold.offers[static_cast<std::size_t>(merchant)] = {static_cast<float>(goods), static_cast<float>(index), served};
    }
    void serveAllBut(int merchant) {
        for (int m = 1; m <= 5; ++m) setOffer(m, 14, 25, m != merchant);
    }
    // A lot aboard, its holds taken.
    void addCargo(int goods, int bought, int offered) {
        g.hold.cargoCount += 1;
        g.hold.cargo[static_cast<std::size_t>(g.hold.cargoCount)] = {static_cast<float>(goods), static_cast<float>(bought),
                                                           static_cast<float>(offered)};
        g.hold.emptyHolds -= g.tables.goods[static_cast<std::size_t>(goods)].quantity;
    }

    [[nodiscard]] KeyMoment moment() const {
        KeyMoment m{{""}, g.voyage.cash, g.hold.emptyHolds, g.voyage.day};
        for (int r = 1; r <= 25; ++r) m.rows.push_back(h.trimmedRow(r));
        return m;
    }
    [[nodiscard]] long countSpoken(std::string_view part) const {
        const auto& u = h.speech.utterances;
        return std::count_if(u.begin(), u.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    }
    // Whether what F4 says now is the lot on show again: the offer or the
    // manifest entry whose first row is `firstRow`.
    [[nodiscard]] bool f4Repeats(std::string_view firstRow) {
        const auto said = h.functionKeySays(4);
        return !said.empty() && said[0] == firstRow;
    }
    // Index of the first utterance from `from` on that contains `part`, or -1.
    [[nodiscard]] long spokenAt(std::string_view part, long from = 0) const {
        const auto& u = h.speech.utterances;
        for (auto i = static_cast<std::size_t>(from); i < u.size(); ++i) {
            if (u[i].find(part) != std::string::npos) return static_cast<long>(i);
        }
        return -1;
    }

    Headless h;
    GameState& g = h.g;
    std::vector<KeyMoment> moments;
};

class MarketTest : public ::testing::Test, public DockedShip {};

}  // namespace quarnvol::testing
