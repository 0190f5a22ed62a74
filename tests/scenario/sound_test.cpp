// What sounds over a short voyage: everything with the sound on, only the
// beeps with the sound switched off from the command line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/program.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

constexpr double beepHertz = 800;

// Title, one trip to the next planet and docking, then quitting without a save.
void playShortVoyage(Headless& h) {
    h.keys.type("ny");                                  // no instructions, a new voyage
    h.keys.type("c").press(key::down).press(key::enter);  // cruise to the next planet
    h.keys.type("yy");                                  // warp, dock
    h.keys.type("qy").type("n");                        // go straight, no save
    runProgram(h.con, h.g);
}

std::size_t countOf(const Headless& h, bool beeps) {
    return static_cast<std::size_t>(std::count_if(h.speaker.sounds.begin(), h.speaker.sounds.end(), [&](auto s) {
        return s.hertz > 0 && (s.hertz == beepHertz) == beeps;
    }));
}

TEST(Sound, WithTheSoundOffFromTheCommandLineOnlyTheThreeBeepsSound) {
    Headless h(3);
    h.g.commandLine = "/M";
    playShortVoyage(h);
    EXPECT_EQ(countOf(h, true), 3u);
    EXPECT_EQ(countOf(h, false), 0u);
}

TEST(Sound, WithTheSoundOnTheVoyagePlaysItsMusicAndEffects) {
    Headless h(3);
    playShortVoyage(h);
    EXPECT_EQ(countOf(h, true), 3u);
    // the warp sweep alone is 179 tones and the drop out of warp 90
    EXPECT_GT(countOf(h, false), 179u + 90u);
    const auto has = [&](double hertz) {
        return std::any_of(h.speaker.sounds.begin(), h.speaker.sounds.end(),
                           [&](auto s) { return s.hertz == hertz; });
    };
    EXPECT_TRUE(has(88));   // the warp sweep's first tone
    EXPECT_TRUE(has(38));   // the engine hum at the warp and docking questions
    EXPECT_TRUE(has(392));  // the tune's G
}

}  // namespace
}  // namespace quarnvol::testing
