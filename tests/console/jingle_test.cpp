#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/console.h"
#include "support/fake_clock.h"
#include "support/keyboard_scripted.h"
#include "support/memory_directory.h"
#include "support/speaker_recorder.h"
#include "support/speech_recorder.h"
#include "support/witness_speaker.h"
#include "voyage/jump_sounds.h"

namespace quarnvol {
namespace {

using Sound = platform::SpeakerRecorder::Sound;

constexpr double ticksPerSecond = 18.2;

// A console on the fakes of the platform.
class SoundTest : public ::testing::Test {
protected:
    std::vector<double> tonePitches() const {
        std::vector<double> pitches;
        for (const auto& s : recorder.sounds) {
            if (s.hertz != 0) pitches.push_back(s.hertz);
        }
        return pitches;
    }

    platform::FakeClock clock;
    platform::Screen screen;
    platform::NoDisplay display;
    platform::ScriptedKeyboard keyboard{clock};
    platform::SpeechRecorder speech;
    platform::SpeakerRecorder recorder{clock};
    testing::WitnessSpeaker speaker{recorder, speech};
    platform::Random random;
    testing::MemoryDirectory files;
    GameState g;
    Dice dice{random, clock};
    Console console{g, Devices{screen, display, keyboard, speech, speaker, clock, files}, dice};
};

// A seed whose first draw makes the jingle start at `phrase`.
std::uint64_t seedDrawing(int phrase) {
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        platform::Random probe(seed);
        if (static_cast<int>(probe.next() * 66) + 1 == phrase) return seed;
    }
    ADD_FAILURE() << "no seed draws phrase " << phrase;
    return 0;
}

TEST_F(SoundTest, AJingleDrawnAt66PlaysPhrases66And67AndTheArrivalGoesOnAtPhrase1) {
    random.reseed(seedDrawing(66));
    console.sound.playJingle();
    EXPECT_EQ(g.musicIndex, 67);
    // Phrase 66 starts in the octave the player was left in (4 at start),
    // phrase 67 ends on the long C of octave 3.
    EXPECT_EQ(tonePitches(), (std::vector<double>{1047, 466, 392, 523}));
    EXPECT_NEAR(recorder.sounds.front().seconds, 0.075 * 3 / 4, 1e-9);  // brisk staccato sixteenth
    console.sound.playNextPhrase();
    EXPECT_EQ(g.musicIndex, 1);
    EXPECT_EQ(tonePitches(), (std::vector<double>{1047, 466, 392, 523, 392, 466, 494}));
}

TEST_F(SoundTest, TheNextPhraseAfter67IsPhrase1) {
    g.musicIndex = 66;
    console.sound.playNextPhrase();
    EXPECT_EQ(g.musicIndex, 67);
    console.sound.playNextPhrase();
    EXPECT_EQ(g.musicIndex, 1);
    // Phrase 67's G sounds in octave 4, where a new player starts.
    const std::vector<double> phrases67And1{1568, 523, 392, 466, 494};
    EXPECT_EQ(tonePitches(), phrases67And1);
}

struct Effect {
    const char* name;
    std::function<void(Console&)> play;
    std::size_t tones;
    double ticks;
    double firstHertz, lastHertz;
};

TEST_F(SoundTest, TheEffectsHaveTheirTonesAndLengths) {
    const Effect effects[] = {
        {"warp sweep", warpSweep, 1 + 89 * 2, 13.85, 88, 2738},
        {"docking sweep", dockingSweep, 45 * 2, 6.75, 2238, 538},
        {"police siren", [](Console& c) { policeSiren(c, "Police on the radar!"); }, 20 * 27, 54, 780, 780},
    };
    for (const auto& effect : effects) {
        recorder.sounds.clear();
        const double start = clock.now();
        effect.play(console);
        ASSERT_EQ(recorder.sounds.size(), effect.tones) << effect.name;
        EXPECT_EQ(recorder.sounds.front().hertz, effect.firstHertz) << effect.name;
        EXPECT_EQ(recorder.sounds.back().hertz, effect.lastHertz) << effect.name;
        double seconds = 0;
        for (const auto& s : recorder.sounds) seconds += s.seconds;
        EXPECT_NEAR(seconds * ticksPerSecond, effect.ticks, 1e-9) << effect.name;
        // the game waited for all but the last few hundredths of a second
        EXPECT_LE(recorder.secondsQueued(), platform::soundLeadSeconds + 1e-9) << effect.name;
        EXPECT_NEAR(clock.now() - start + recorder.secondsQueued(), effect.ticks / ticksPerSecond, 1e-9)
            << effect.name;
        clock.sleep(recorder.secondsQueued());
    }
}

TEST_F(SoundTest, TheSirenSpeaksItsWarningOnceAfterTheFirstRiseAndFall) {
    policeSiren(console, "Police on the radar!");
    ASSERT_EQ(speech.utterances.size(), 1u);
    EXPECT_NE(speech.utterances[0].find(g.message), std::string::npos);
    ASSERT_EQ(speaker.spokenBefore.size(), 540u);
    // 27 rising and 27 falling tones sound before the warning, 486 after it.
    std::vector<std::size_t> expected(54, 0);
    expected.resize(540, 1);
    EXPECT_EQ(speaker.spokenBefore, expected);
}

}  // namespace
}  // namespace quarnvol
