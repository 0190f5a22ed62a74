/*
 * Plays phrases of a small music language into a speaker that records on a fake clock, and
 * compares the pitch and length of what sounded with worked-out values. The tests of the game's
 * tune keep one player from phrase to phrase, because tempo, octave, note length and articulation
 * carry over. The tables of single commands and of malformed phrases use a new player for each
 * case, so that their numbers start from the defaults.
 */
#include "console/music.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/speaker_recorder.h"

namespace quarnvol {
namespace {

using Sound = platform::SpeakerRecorder::Sound;
using Sounds = std::vector<Sound>;

// A silence is recorded as a sound of 0 hertz, so the gap that ends a staccato or normal note is
// an entry of its own in the lists below.
constexpr double rest = 0;

// A player on a recording speaker; `play` returns what the phrases sounded.
class MusicTest : public ::testing::Test {
protected:
    // Clears the recording first, so the result holds this phrase alone, while the player's
    // settings and the sum in `lengths` run on from call to call.
    Sounds play(std::string_view phrase) {
        speaker.sounds.clear();
        lengths += player.play(phrase, speaker);
        return speaker.sounds;
    }

    // The phrases are numbered from 1. What they sound is dropped; the point is to leave the
    // player with the settings the next phrase meets in the tune.
    void playTuneUpTo(int lastPhrase) {
        for (int i = 1; i <= lastPhrase; ++i) play(musicPhrases[i]);
    }

    // Must stay above the speaker, which is built from it: members are initialized in the order
    // they are declared.
    platform::FakeClock clock;
    platform::SpeakerRecorder speaker{clock};
    MusicPlayer player;
    double lengths = 0;  // as the player reported them
};

std::string describe(const Sounds& sounds) {
    std::string text;
    for (const auto& s : sounds) text += " (" + std::to_string(s.hertz) + ", " + std::to_string(s.seconds) + ")";
    return text.empty() ? " nothing" : text;
}

// A different number of sounds ends this function at once, so the loop can't index past the
// shorter list; the calling test still goes on. Pitches must match exactly, lengths to a billionth
// of a second.
void expectSounds(const Sounds& actual, const Sounds& expected, std::string_view phrase) {
    ASSERT_EQ(actual.size(), expected.size())
        << "phrase \"" << phrase << "\" sounded" << describe(actual) << ", expected" << describe(expected);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].hertz, expected[i].hertz) << "phrase \"" << phrase << "\", sound " << i;
        EXPECT_NEAR(actual[i].seconds, expected[i].seconds, 1e-9) << "phrase \"" << phrase << "\", sound " << i;
    }
}

TEST_F(MusicTest, TheTuneHas206NotesInTenPitchesOverAbout32Seconds) {
    double total = 0;
    double sounding = 0;
    int notes = 0;
    std::set<double> pitches;
    for (int i = 1; i <= 67; ++i) {
        for (const auto& s : play(musicPhrases[i])) {
            total += s.seconds;
            // A pause counts towards the total time but is neither a note nor a pitch.
            if (s.hertz == rest) continue;
            ++notes;
            sounding += s.seconds;
            pitches.insert(s.hertz);
        }
    }
    EXPECT_EQ(notes, 206);
    // 204 eighths of 0.15 s, a sixteenth and a sixteenth pause of 0.075 s,
    // and the closing whole note of 1.2 s.
    EXPECT_NEAR(total, 31.95, 1e-9);
    // The lengths returned by the player include the pauses, so their sum must equal the total of
    // the recorded sounds.
    EXPECT_NEAR(lengths, 31.95, 1e-9);
    // queued, not yet heard: the player does not wait
    EXPECT_NEAR(speaker.secondsQueued(), 31.95, 1e-6);
    // Staccato sounds three quarters of each note; the two legato eighths
    // and the closing whole note sound for all of their length.
    EXPECT_NEAR(sounding, 202 * 0.1125 + 2 * 0.15 + 0.05625 + 1.2, 1e-9);
    EXPECT_EQ(pitches, (std::set<double>{294, 392, 466, 494, 523, 587, 622, 659, 699, 784}));
}

// At tempo 200 a quarter lasts 60 / 200 = 0.3 s and an eighth 0.15 s. Staccato splits that into
// 0.1125 s of sound and 0.0375 s of silence; legato leaves no silence, so three notes make four
// entries.
TEST_F(MusicTest, Phrase37PlaysTwoLegatoEighthsThenStaccatoAgain) {
    playTuneUpTo(36);
    expectSounds(play(musicPhrases[37]), {{523, 0.15}, {523, 0.15}, {392, 0.1125}, {rest, 0.0375}},
                 musicPhrases[37]);
    EXPECT_EQ(player.articulation(), MusicPlayer::Articulation::Staccato);
    EXPECT_EQ(player.tempo(), 200);
}

// The whole note lasts 4 * 0.3 = 1.2 s and, being legato, has no pause behind it. Staccato is in
// force again afterwards, so the phrase sets it after its last note.
TEST_F(MusicTest, Phrase67EndsOnALegatoWholeNoteAndSetsUpTheNextLoop) {
    playTuneUpTo(66);
    expectSounds(play(musicPhrases[67]), {{392, 0.1125}, {rest, 0.0375}, {523, 1.2}}, musicPhrases[67]);
    EXPECT_EQ(player.articulation(), MusicPlayer::Articulation::Staccato);
    EXPECT_EQ(player.tempo(), 200);
    EXPECT_EQ(player.octave(), 3);
}

TEST_F(MusicTest, StartsAtTempo120Octave4QuarterNotesNormal) {
    EXPECT_EQ(player.tempo(), 120);
    EXPECT_EQ(player.octave(), 4);
    EXPECT_EQ(player.length(), 4);
    EXPECT_EQ(player.articulation(), MusicPlayer::Articulation::Normal);
    // Octave 4 C is octave 6 C (4186 Hz) / 4 = 1046.5, rounded up; a quarter
    // at tempo 120 lasts 0.5 s, of which normal articulation sounds 7/8.
    expectSounds(play("C"), {{1047, 0.4375}, {rest, 0.0625}}, "C");
}

// The first phrase has only settings and sounds nothing. At tempo 60 a quarter lasts 1 s, so the
// eighth is 0.5 s, unbroken because legato was carried over too.
TEST_F(MusicTest, SettingsCarryOverFromPhraseToPhrase) {
    play("O2L8MLT60");
    EXPECT_EQ(player.octave(), 2);
    EXPECT_EQ(player.length(), 8);
    EXPECT_EQ(player.tempo(), 60);
    expectSounds(play("A"), {{440, 0.5}}, "A");
}

// The pitch in octave 6 is halved for each octave below it and rounded to whole hertz: F is 5588 /
// 8 = 698.5, so 699, in octave 3. Semitones -1 and 12 reach into the neighbouring octave, even
// below octave 0 and above octave 6.
TEST(NoteFrequency, FollowsTheOctaveSixRule) {
    struct Case {
        int octave, semitone, hertz;
    };
    const Case cases[] = {
        {6, 0, 4186}, {6, 11, 7902}, {3, 5, 699},  {2, 2, 294},  {2, 9, 440}, {0, 0, 65},
        {4, 0, 1047}, {3, -1, 494},  {3, 12, 1047}, {0, -1, 62}, {6, 12, 8372},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noteFrequency(c.octave, c.semitone), c.hertz) << "octave " << c.octave << " semitone " << c.semitone;
    }
}

// A phrase and everything it should sound, pauses included.
struct PhraseCase {
    std::string_view phrase;
    Sounds sounds;
};

// Plays the case's phrase on a new player and checks what it sounded.
MusicPlayer playFresh(const PhraseCase& c) {
    platform::FakeClock clock;
    platform::SpeakerRecorder speaker{clock};
    MusicPlayer player;
    player.play(c.phrase, speaker);
    expectSounds(speaker.sounds, c.sounds, c.phrase);
    // Handed back so that the caller can also check the settings the phrase left behind.
    return player;
}

// From the start state: tempo 120, octave 4, quarter notes, normal.
const PhraseCase commandCases[] = {
    {"O2A", {{440, 0.4375}, {rest, 0.0625}}},
    {"O0C", {{65, 0.4375}, {rest, 0.0625}}},
    {"O6B", {{7902, 0.4375}, {rest, 0.0625}}},
    {"O3>C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"O3<C", {{262, 0.4375}, {rest, 0.0625}}},
    {"O6>C", {{4186, 0.4375}, {rest, 0.0625}}},
    {"O0<C", {{65, 0.4375}, {rest, 0.0625}}},
    {"O3C#", {{554, 0.4375}, {rest, 0.0625}}},
    {"O3C+", {{554, 0.4375}, {rest, 0.0625}}},
    {"O3D-", {{554, 0.4375}, {rest, 0.0625}}},
    {"O3C-", {{494, 0.4375}, {rest, 0.0625}}},
    {"O3B#", {{1047, 0.4375}, {rest, 0.0625}}},
    {"L8C", {{1047, 0.21875}, {rest, 0.03125}}},
    {"L8CC4", {{1047, 0.21875}, {rest, 0.03125}, {1047, 0.4375}, {rest, 0.0625}}},
    {"C2.", {{1047, 1.3125}, {rest, 0.1875}}},
    {"C4..", {{1047, 0.984375}, {rest, 0.140625}}},
    {"T240C", {{1047, 0.21875}, {rest, 0.03125}}},
    {"T32L64C", {{1047, 0.1025390625}, {rest, 0.0146484375}}},
    {"N1", {{65, 0.4375}, {rest, 0.0625}}},
    {"N37", {{523, 0.4375}, {rest, 0.0625}}},
    {"N84", {{7902, 0.4375}, {rest, 0.0625}}},
    {"N37.", {{523, 0.65625}, {rest, 0.09375}}},
    {"N0", {{rest, 0.5}}},
    {"P4", {{rest, 0.5}}},
    {"P8.", {{rest, 0.375}}},
    {"MSC", {{1047, 0.375}, {rest, 0.125}}},
    {"MLC", {{1047, 0.5}}},
    {"MLMNC", {{1047, 0.4375}, {rest, 0.0625}}},
    {"MSMBC", {{1047, 0.375}, {rest, 0.125}}},
    {"MSMFC", {{1047, 0.375}, {rest, 0.125}}},
    {"MLP4", {{rest, 0.5}}},
    {"MLN0", {{rest, 0.5}}},
    {"o2a", {{440, 0.4375}, {rest, 0.0625}}},
    {"mlo3c8", {{523, 0.25}}},
};

// Each dot multiplies the length by 1.5: C4.. lasts 0.5 * 1.5 * 1.5 = 1.125 s, of which 7/8, or
// 0.984375 s, sounds. N counts semitones from 1 at the C of octave 0, so N37 is the C of octave 3.
// Stepping past octave 0 or 6 stays there, and MB and MF leave the articulation alone.
TEST(MusicLanguage, PlaysEveryCommand) {
    for (const auto& c : commandCases) playFresh(c);
}

// A bad command is skipped and the rest of the phrase plays as usual.
const PhraseCase malformedCases[] = {
    {"", {}},
    {"T", {}},
    {"Z", {}},
    {"M", {}},
    {"C65", {}},
    {"N99", {}},
    {"TC", {{1047, 0.4375}, {rest, 0.0625}}},
    {"T999C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"T31C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"T256C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"T99999999999999999999C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"O9C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"O7C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"OC", {{1047, 0.4375}, {rest, 0.0625}}},
    {"L0C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"L65C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"ZC", {{1047, 0.4375}, {rest, 0.0625}}},
    {"99C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"#C", {{1047, 0.4375}, {rest, 0.0625}}},
    {"MXC", {{1047, 0.4375}, {rest, 0.0625}}},
    {"C65D", {{1175, 0.4375}, {rest, 0.0625}}},
    {"C0.D", {{1175, 0.4375}, {rest, 0.0625}}},
    {"N85D", {{1175, 0.4375}, {rest, 0.0625}}},
    {"ND", {{1175, 0.4375}, {rest, 0.0625}}},
    {"P0D", {{1175, 0.4375}, {rest, 0.0625}}},
    {"P65D", {{1175, 0.4375}, {rest, 0.0625}}},
    {"PD", {{1175, 0.4375}, {rest, 0.0625}}},
    {"C D", {{1047, 0.4375}, {rest, 0.0625}, {1175, 0.4375}, {rest, 0.0625}}},
};

// A note with a bad length is dropped whole, dot included, so C0.D sounds only the D. A number out
// of range is not clamped: T31 and T256 both leave the tempo at 120. No case holds a valid
// setting, so all four settings must still be at their defaults.
TEST(MusicLanguage, SkipsOnlyTheBadCommandOfAMalformedPhrase) {
    for (const auto& c : malformedCases) {
        const MusicPlayer fresh = playFresh(c);
        EXPECT_EQ(fresh.tempo(), 120) << c.phrase;
        EXPECT_EQ(fresh.octave(), 4) << c.phrase;
        EXPECT_EQ(fresh.length(), 4) << c.phrase;
        EXPECT_EQ(fresh.articulation(), MusicPlayer::Articulation::Normal) << c.phrase;
    }
}

}  // namespace
}  // namespace quarnvol
