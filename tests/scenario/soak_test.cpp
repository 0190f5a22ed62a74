// The game driven by random keys - review keys, toggles and Exit among them -
// over many seeds, with the invariants checked at every key. Every ending
// starts a new game.
#include <gtest/gtest.h>

#include <random>

#include "app/program.h"
#include "support/headless.h"
#include "support/invariants.h"
#include "support/random_keys.h"

namespace quarnvol::testing {
namespace {

struct SoakGame {
    SoakGame(std::uint64_t seed, std::mt19937_64& random, long& keysLeft)
        : h(seed), invariants(h.g) {
        if (seed % 3 == 0) h.g.commandLine = "/M";
        h.keys.nextKey = [&random, &keysLeft]() -> std::optional<platform::KeyPress> {
            if (keysLeft-- <= 0) return std::nullopt;
            return randomKey(random);
        };
        h.keys.beforeKey = [this](const platform::KeyPress&) {
            ASSERT_EQ(invariants.broken(), std::nullopt);
            // keep the recordings small over a long run
            if (h.speaker.sounds.size() > 100000) h.speaker.sounds.clear();
            if (h.speech.utterances.size() > 100000) h.speech.utterances.clear();
        };
    }
    Headless h;
    Invariants invariants;
};

TEST(Soak, RandomKeysNeverBreakTheGame) {
    long keysLeft = 300000;
    int games = 0;
    std::mt19937_64 random(2026);
    for (std::uint64_t seed = 1; keysLeft > 0; ++seed) {
        SoakGame game(seed, random, keysLeft);
        try {
            runProgram(game.h.con, game.h.g);  // an ending: the next game begins
        } catch (const platform::InputClosed&) {
            // the last game, stopped when the keys ran out
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "seed " << seed;
        ++games;
    }
    EXPECT_GT(games, 10);
}

}  // namespace
}  // namespace quarnvol::testing
