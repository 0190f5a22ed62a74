// One seeded ten-year voyage, played headless by the test bot, for counting
// its instructions under callgrind (no timing loop around it, so the count is
// the same from run to run).
#include <cstdio>

#include "support/captain_bot.h"

int main() {
    quarnvol::testing::BotVoyage voyage(5, "/M", 1e7f);
    voyage.play();
    const quarnvol::GameState& g = voyage.h.g;
    std::printf("years %g, day %g, keys %ld\n", g.voyage.years, g.voyage.day, voyage.bot.keysPressed());
    return g.voyage.years == 10 ? 0 : 1;
}
