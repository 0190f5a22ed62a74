// A seeded ten-year voyage played headless by the test bot: the whole game
// logic without a terminal, a voice or a sound card.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "support/captain_bot.h"

namespace {

using namespace quarnvol;
using namespace quarnvol::testing;

void playVoyage(benchmark::State& state) {
    long keys = 0;
    for (auto _ : state) {
        Headless h(5);
        h.g.commandLine = "/M";
        CaptainBot bot(h, 5, 5e8f);
        letBotPlay(h, bot);
        // a rich backer keeps the bot's plain trading afloat for ten years
        h.keys.beforeKey = [&h](const platform::KeyPress&) {
            if (h.g.reviewScreen == 1 && h.g.day == 1) h.g.cash = 1e7f;
        };
        runProgram(h.con);
        keys = bot.keysPressed();
        state.counters["years"] = h.g.years;
        state.counters["day"] = h.g.day;
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(playVoyage)->Unit(benchmark::kMillisecond);

}  // namespace
