// One seeded ten-year voyage, played headless by the test bot, for counting
// its instructions under callgrind (no timing loop around it, so the count is
// the same from run to run).
#include <cstdio>

#include "app/program.h"
#include "support/captain_bot.h"

int main() {
    using namespace quarnvol;
    using namespace quarnvol::testing;
    Headless h(5);
    h.g.commandLine = "/M";
    CaptainBot bot(h, 5, 5e8f);
    letBotPlay(h, bot);
    // a rich backer keeps the bot's plain trading afloat for ten years
    h.keys.beforeKey = [&h](const platform::KeyPress&) {
        if (h.g.reviewScreen == 1 && h.g.day == 1) h.g.cash = 1e7f;
    };
    runProgram(h.con);
    std::printf("years %g, day %g, keys %ld\n", h.g.years, h.g.day, bot.keysPressed());
    return h.g.years == 10 ? 0 : 1;
}
