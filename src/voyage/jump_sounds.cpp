#include "voyage/jump_sounds.h"

#include <string>

#include "console/console.h"

namespace quarnvol {

void warpSweep(Console& con) {
    con.sound.playTone(88, 0.5);
    for (int f = 38; f <= 2238; f += 25) {
        con.sound.playTone(f, 0.1);
        con.sound.playTone(f + 500, 0.05);
    }
}

void dockingSweep(Console& con) {
    for (int f = 2238; f >= 38; f -= 50) {
        con.sound.playTone(f, 0.1);
        con.sound.playTone(f + 500, 0.05);
    }
}

// Five cycles of two rises and falls; the warning in the message is spoken
// once, in the middle of the first cycle.
void policeSiren(Console& con, std::string_view warning) {
    const auto riseAndFall = [&con] {
        for (int f = 780; f <= 1430; f += 25) con.sound.playTone(f, 0.1);
        for (int f = 1430; f >= 780; f -= 25) con.sound.playTone(f, 0.1);
    };
    for (int cycle = 1; cycle <= 5; ++cycle) {
        riseAndFall();
        if (cycle == 1) con.out.speakMessage(std::string(warning));
        riseAndFall();
    }
}

}  // namespace quarnvol
