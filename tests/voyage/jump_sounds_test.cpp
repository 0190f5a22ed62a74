// The sounds of the warp jump: their tones, their lengths, and where the
// siren's warning falls.
#include "voyage/jump_sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/headless.h"
#include "support/witness_speaker.h"

namespace quarnvol::testing {
namespace {

// Rate of the PC timer, used to turn the seconds of the tones into ticks.
constexpr double ticksPerSecond = 18.2;

class JumpSounds : public ::testing::Test {
protected:
    Headless h;
    // Passes the tones on to h.speaker and notes for each one how much had been spoken before it.
    // The console below plays through it, so the order of these three members matters.
    WitnessSpeaker speaker{h.speaker, h.speech};
    Console con{h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, h.speech, speaker, h.clock, h.files}, h.dice};
};

struct Effect {
    const char* name;
    std::function<void(Console&)> play;
    std::size_t tones;
    double ticks;
    double firstHertz, lastHertz;
};

TEST_F(JumpSounds, TheEffectsHaveTheirTonesAndLengths) {
    // The warp sweep is one opening tone and 89 pairs, the docking sweep 45 pairs, and the siren
    // 20 runs of 27 tones.
    const Effect effects[] = {
        {"warp sweep", warpSweep, 1 + 89 * 2, 13.85, 88, 2738},
        {"docking sweep", dockingSweep, 45 * 2, 6.75, 2238, 538},
        {"police siren", [](Console& c) { policeSiren(c, "Police on the radar!"); }, 20 * 27, 54, 780, 780},
    };
    for (const auto& effect : effects) {
        h.speaker.sounds.clear();
        const double start = h.clock.now();
        effect.play(con);
        // Has to stop the test on a mismatch, because front and back of an empty list are
        // undefined.
        ASSERT_EQ(h.speaker.sounds.size(), effect.tones) << effect.name;
        EXPECT_EQ(h.speaker.sounds.front().hertz, effect.firstHertz) << effect.name;
        EXPECT_EQ(h.speaker.sounds.back().hertz, effect.lastHertz) << effect.name;
        double seconds = 0;
        for (const auto& s : h.speaker.sounds) seconds += s.seconds;
        EXPECT_NEAR(seconds * ticksPerSecond, effect.ticks, 1e-9) << effect.name;
        // the game waited for all but the last few hundredths of a second
        EXPECT_LE(h.speaker.secondsQueued(), platform::soundLeadSeconds + 1e-9) << effect.name;
        // Time already waited and sound still queued add up to the whole effect, so nothing is
        // waited for twice or dropped.
        EXPECT_NEAR(h.clock.now() - start + h.speaker.secondsQueued(), effect.ticks / ticksPerSecond, 1e-9)
            << effect.name;
        // Lets the queue run dry, so the next effect starts from silence and its own time is
        // measured.
        h.clock.sleep(h.speaker.secondsQueued());
    }
}

TEST_F(JumpSounds, TheSirenSpeaksItsWarningOnceAfterTheFirstRiseAndFall) {
    policeSiren(con, "Police on the radar!");
    ASSERT_EQ(h.speech.utterances.size(), 1u);
    EXPECT_NE(h.speech.utterances[0].find(con.settings.message), std::string::npos);
    ASSERT_EQ(speaker.spokenBefore.size(), 540u);
    // 27 rising and 27 falling tones sound before the warning, 486 after it.
    std::vector<std::size_t> expected(54, 0);
    expected.resize(540, 1);
    EXPECT_EQ(speaker.spokenBefore, expected);
}

}  // namespace
}  // namespace quarnvol::testing
