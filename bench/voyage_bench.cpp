// A seeded ten-year voyage played headless by the test bot: the whole game
// logic without a terminal, a voice or a sound card.
#include <benchmark/benchmark.h>

#include "support/captain_bot.h"

namespace {

void playVoyage(benchmark::State& state) {
    for (auto _ : state) {
        quarnvol::testing::BotVoyage voyage(5, "/M", 1e7f);
        voyage.play();
        state.counters["years"] = voyage.h.g.voyage.years;
        state.counters["keys"] = static_cast<double>(voyage.bot.keysPressed());
    }
}
BENCHMARK(playVoyage)->Unit(benchmark::kMillisecond);

}  // namespace
