#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "support/fake_clock.h"
#include "support/keyboard_scripted.h"
#include "support/memory_directory.h"
#include "support/speaker_recorder.h"
#include "support/speech_recorder.h"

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
    platform::Random random;
    testing::MemoryDirectory files;
    GameState g;
    Dice dice{random, clock};
    Console console{g.voyage, g.tables, Devices{screen, display, keyboard, speech, recorder, clock, files}, dice};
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
    EXPECT_EQ(console.settings.musicIndex, 67);
    // Phrase 66 starts in the octave the player was left in (4 at start),
    // phrase 67 ends on the long C of octave 3.
    EXPECT_EQ(tonePitches(), (std::vector<double>{1047, 466, 392, 523}));
    EXPECT_NEAR(recorder.sounds.front().seconds, 0.075 * 3 / 4, 1e-9);  // brisk staccato sixteenth
    console.sound.playNextPhrase();
    EXPECT_EQ(console.settings.musicIndex, 1);
    EXPECT_EQ(tonePitches(), (std::vector<double>{1047, 466, 392, 523, 392, 466, 494}));
}

TEST_F(SoundTest, TheNextPhraseAfter67IsPhrase1) {
    console.settings.musicIndex = 66;
    console.sound.playNextPhrase();
    EXPECT_EQ(console.settings.musicIndex, 67);
    console.sound.playNextPhrase();
    EXPECT_EQ(console.settings.musicIndex, 1);
    // Phrase 67's G sounds in octave 4, where a new player starts.
    const std::vector<double> phrases67And1{1568, 523, 392, 466, 494};
    EXPECT_EQ(tonePitches(), phrases67And1);
}

}  // namespace
}  // namespace quarnvol
