// The sound of a key wait: the tune and the engine hum play on from the
// queue without a break, in the tune's order, while a key is answered the
// moment it comes; the jingle after a deal is cut short by a key; the pause
// out of warp ends at a key.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/game_marks.h"
#include "support/headless.h"
#include "voyage/jump_sounds.h"

namespace quarnvol::testing {
namespace {

// What the speaker has been given, in seconds.
double soundGiven(const Headless& h) {
    return std::accumulate(h.speaker.sounds.begin(), h.speaker.sounds.end(), 0.0,
                           [](double sum, const auto& s) { return sum + s.seconds; });
}

constexpr int phraseCount = 67;

// The lengths of the tune's phrases as they follow each other from phrase 1,
// round the tune and on.
std::vector<double> phraseLengths(int count) {
    platform::FakeClock clock;
    platform::SpeakerRecorder speaker(clock);
    MusicPlayer player;
    std::vector<double> lengths;
    for (int i = 0; i < count; ++i) lengths.push_back(player.play(musicPhrases[i % phraseCount + 1], speaker));
    return lengths;
}

// The number of the phrase that sounds `seconds` after the tune began.
int phraseSoundingAt(double seconds) {
    const std::vector<double> lengths = phraseLengths(2 * phraseCount);
    double start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        start += lengths[i];
        if (seconds < start) return static_cast<int>(i) % phraseCount + 1;
    }
    ADD_FAILURE() << seconds << " s is past the second round of the tune";
    return 0;
}

TEST(BackgroundSound, AKeyIsTakenTheMomentItComesAndTheSoundRunsOnWithoutABreak) {
    struct Case {
        const char* name;
        int music;
        SoundMode soundMode;
    };
    const Case cases[] = {{"the title music", 1, SoundMode::On},
                          {"the engine hum", 0, SoundMode::EngineHum},
                          {"music and hum", 1, SoundMode::EngineHum}};
    for (const Case& c : cases) {
        for (double after : {0.01, 0.52, 3.33, 10.0}) {
            Headless h;
            playMusic(h.con.settings, c.music == 1);
            h.con.settings.soundMode = c.soundMode;
            const double start = h.clock.now();
            h.keys.pressAfter(after, key::ch('x'));
            EXPECT_EQ(h.con.keys.readKey().keyText, "x");
            EXPECT_NEAR(h.clock.now() - start, after, 1e-9) << c.name << ", " << after << " s";
            // what has been heard since the wait began is as long as the wait
            EXPECT_NEAR(soundGiven(h) - h.speaker.secondsQueued(), after, 1e-9) << c.name << ", " << after << " s";
            EXPECT_GT(h.speaker.secondsQueued(), 0) << c.name << ": still playing";
        }
    }
}

TEST(BackgroundSound, TheTunePlaysInOrderOnePhraseAheadOfWhatIsHeard) {
    for (double after : {0.2, 0.5, 4.0, 31.0, 40.0}) {
        Headless h;
        playMusic(h.con.settings);
        h.keys.pressAfter(after, key::ch('x'));
        h.con.keys.readKey();
        // as when each phrase was played in turn and the key was taken by
        // the poll after the phrase it was pressed in
        const int expected = phraseSoundingAt(after) % phraseCount + 1;
        EXPECT_EQ(h.con.settings.musicIndex, expected) << after << " s";
        // the tones are those of the tune from its first phrase
        Headless tune;
        for (int i = 0; i < 2 * phraseCount; ++i) tune.con.sound.playNextPhrase();
        for (std::size_t i = 0; i < h.speaker.sounds.size(); ++i) {
            ASSERT_EQ(h.speaker.sounds[i].hertz, tune.speaker.sounds[i].hertz) << after << " s, sound " << i;
        }
    }
}

TEST(BackgroundSound, AHurryOfKeysDoesNotRunTheTuneAhead) {
    Headless h;
    playMusic(h.con.settings);
    h.keys.type("abcdefgh");
    for (char c : std::string("abcdefgh")) {
        EXPECT_EQ(h.con.keys.readKey().keyText, std::string(1, c));
    }
    // the phrase that sounds and the one after it
    EXPECT_EQ(h.con.settings.musicIndex, 2);
    const std::vector<double> lengths = phraseLengths(2);
    EXPECT_NEAR(h.speaker.secondsQueued(), lengths[0] + lengths[1], 1e-9);
}

TEST(BackgroundSound, TheSoundOfAnEffectFollowsWhatTheWaitQueued) {
    Headless h;
    h.con.settings.soundMode = SoundMode::EngineHum;
    h.keys.pressAfter(0.5, key::ch('y'));
    h.con.keys.readKey();
    const std::size_t humSounds = h.speaker.sounds.size();
    h.con.settings.soundMode = SoundMode::On;
    warpSweep(h.con);
    EXPECT_EQ(h.speaker.sounds[humSounds].hertz, 88);
    // the hum still queued is heard first; nothing more of it is added
    EXPECT_EQ(h.speaker.sounds.size(), humSounds + 179);
    EXPECT_LE(h.speaker.secondsQueued(), platform::soundLeadSeconds + 1e-9);
}

TEST(DealJingle, AKeyCutsItShortAndIsTakenAtOnce) {
    Headless h;
    h.con.sound.startJingle();
    const double jingle = h.speaker.secondsQueued();
    ASSERT_GT(jingle, 0.5);
    const double start = h.clock.now();
    h.keys.pressAfter(0.2, key::ch('x'));
    EXPECT_EQ(h.con.keys.readKey().keyText, "x");
    EXPECT_NEAR(h.clock.now() - start, 0.2, 1e-9);
    EXPECT_EQ(h.speaker.secondsQueued(), 0);
}

TEST(DealJingle, AKeyAfterItHasPlayedLeavesTheMusicThatFollowsIt) {
    Headless h;
    playMusic(h.con.settings);
    h.con.sound.startJingle();
    const int jingleEnd = h.con.settings.musicIndex;
    const double jingle = h.speaker.secondsQueued();
    h.keys.pressAfter(jingle + 0.1, key::ch('x'));
    h.con.keys.readKey();
    EXPECT_EQ(h.con.settings.musicIndex, (jingleEnd + 1) % phraseCount + 1);  // the tune goes on from the jingle, a phrase ahead
    EXPECT_NEAR(soundGiven(h) - h.speaker.secondsQueued(), jingle + 0.1, 1e-9);
}

TEST(PauseOutOfWarp, AKeyEndsItEarlyAndTheSilenceIsDropped) {
    Headless h;
    h.con.sound.playTone(440, 1);
    const double start = h.clock.now();
    h.keys.pressAfter(0.3, key::ch('x'));
    h.con.sound.pauseOneSecond();
    EXPECT_NEAR(h.clock.now() - start, 0.3, 1e-9);
    EXPECT_EQ(h.speaker.secondsQueued(), 0);
}

TEST(PauseOutOfWarp, LastsOneSecondFromWhenTheSoundBeforeItWasHeard) {
    Headless h;
    h.con.sound.playTone(440, 1);
    const double queued = h.speaker.secondsQueued();
    const double start = h.clock.now();
    h.con.sound.pauseOneSecond();
    EXPECT_NEAR(h.clock.now() - start + h.speaker.secondsQueued(), queued + 1.0, 1e-9);
}

}  // namespace
}  // namespace quarnvol::testing
