// Whole voyages, played headless by a bot from the title to their end, with
// the game's invariants checked at every key the game takes.
#include <gtest/gtest.h>

#include <numeric>

#include "support/captain_bot.h"
#include "support/invariants.h"

namespace quarnvol::testing {
namespace {

// A bot's voyage with the invariants checked at every key.
struct Voyage : BotVoyage {
    explicit Voyage(std::uint64_t seed, std::string commandLine = "", float stake = 0)
        : BotVoyage(seed, std::move(commandLine), stake), invariants(h.g) {
        atEveryKey = [this] { ASSERT_EQ(invariants.broken(), std::nullopt); };
    }
    Invariants invariants;
};

TEST(Voyage, SeededVoyagesTradeForTenYearsAndRetire) {
    int retired = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Voyage voyage(seed, "/M", 1e7f);
        voyage.play();
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "seed " << seed;
        const GameState& g = voyage.h.g;
        if (g.voyage.years != 10) continue;
        ++retired;
        EXPECT_GE(g.voyage.day, 3650);
        EXPECT_GT(voyage.invariants.checks, 1000);
        // nine fees paid, the tenth year retires without one
        EXPECT_EQ(g.voyage.licenceTotal, 1 + 8 + 27 + 64 + 125 + 216 + 343 + 512 + 729);
        EXPECT_EQ(g.voyage.licenceDueDay, 365 * 10);
    }
    EXPECT_GE(retired, 2);
}

TEST(Voyage, ManySeededVoyagesKeepTheInvariantsToTheirEnd) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Voyage voyage(seed, seed % 2 ? "" : "/M");
        voyage.play();
        if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed;
        const GameState& g = voyage.h.g;
        const bool ended = g.voyage.years == 10 || voyage.h.spokeSomethingContaining("Your crew has mutinied") || g.voyage.cash >= g.tables.trillionMark;
        EXPECT_TRUE(ended) << "seed " << seed << " stopped at day " << g.voyage.day;
        EXPECT_EQ(voyage.h.keys.pending(), 0u);
    }
}

}  // namespace
}  // namespace quarnvol::testing
