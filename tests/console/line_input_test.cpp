// Typing a line: the echo, taking back, clearing, the keys that are ignored,
// and the end of the row.
#include <gtest/gtest.h>

#include "console/key_help.h"
#include "console/line_input.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

class LineInput : public ::testing::Test {
protected:
    Headless h;
};

TEST_F(LineInput, EchoesSilentlyAndEndsAtEnter) {
    h.keys.type("Mtp Ok").press(key::enter);
    h.con.out.moveCursor(12, 23);
    EXPECT_EQ(readTypedLine(h.con), "Mtp Ok");  // M, T and P are letters here
    EXPECT_EQ(h.text(12, 23, 6), "Mtp Ok");
    EXPECT_TRUE(h.directCells(12, 23, 6));
    h.con.out.present();
    EXPECT_TRUE(h.speech.utterances.empty());
    EXPECT_EQ(h.con.settings.soundMode, SoundMode::On);
    EXPECT_FALSE(musicPlaysInWait(h));
    EXPECT_TRUE(repeatInformationSpoken(h));
}

TEST_F(LineInput, BackspaceEscapeAndExtendedKeys) {
    struct Case {
        std::vector<platform::KeyPress> keys;
        std::string line;
    };
    const Case cases[] = {
        {{key::ch('a'), key::ch('b'), key::ch(8), key::ch('c')}, "ac"},
        {{key::ch(8), key::ch('a')}, "a"},  // nothing to take back
        {{key::ch('a'), key::ch('b'), key::escape, key::ch('z')}, "z"},
        {{key::ch('a'), key::f(2), key::up, key::tab, key::ch('b')}, "ab"},
        {{key::ch('x'), key::f(1), key::ch(127), key::ch(7)}, "x"},
    };
    for (const Case& c : cases) {
        Headless fresh;
        for (const auto& k : c.keys) fresh.keys.press(k);
        fresh.keys.press(key::enter);
        fresh.con.out.moveCursor(12, 23);
        EXPECT_EQ(readTypedLine(fresh.con), c.line);
        EXPECT_EQ(fresh.trimmedRow(12), std::string(22, ' ') + c.line);
    }
}

TEST_F(LineInput, StopsAtColumn79) {
    h.keys.type(std::string(15, 'w')).press(key::enter);
    h.con.out.moveCursor(12, 70);
    EXPECT_EQ(readTypedLine(h.con), std::string(10, 'w'));
    EXPECT_EQ(h.text(12, 70, 10), std::string(10, 'w'));
    EXPECT_EQ(h.text(12, 80, 1), " ");
    EXPECT_EQ(h.trimmedRow(13), "");
}

TEST_F(LineInput, KeysTypedDuringTheBeepBeforeTheLineAreThrownAwayOthersAreTyped) {
    h.keys.typeAhead(key::ch('q')).type("ok").press(key::enter);
    h.con.sound.beep();
    EXPECT_EQ(readTypedLine(h.con), "ok");
    h.keys.typeAhead(key::ch('q')).type("ok").press(key::enter);
    EXPECT_EQ(readTypedLine(h.con), "qok");
}

// Counts the key presses the speech is told of.
class KeyCountingSpeech final : public platform::SpeechSink {
public:
    void speak(std::string_view) override {}
    void keyPressed() override { ++keys; }
    int keys = 0;
};

TEST_F(LineInput, EveryKeyTypedTellsTheVoice) {
    KeyCountingSpeech voice;
    Console con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, voice, h.speaker, h.clock, h.files}, h.dice);
    h.keys.type("ab").press(key::ch(8)).press(key::f(2)).press(key::enter);
    EXPECT_EQ(readTypedLine(con), "a");
    EXPECT_EQ(voice.keys, 5);
}

// A voice of the game's own beside the transcript, as --speech=speechd and
// --speech=log:FILE are heard together.
struct VoiceAndTranscript {
    VoiceAndTranscript() {
        both.add(voice);
        both.add(h.speech);
    }
    // Keeps what the voice says, the echoes among it.
    struct Voice final : platform::SpeechSink {
        void speak(std::string_view utterance) override { heard.emplace_back(utterance); }
        void echo(std::string_view spoken) override { heard.emplace_back(spoken); }
        std::vector<std::string> heard;
    };
    Headless h;
    Voice voice;
    platform::SpeechFanOut both;
    Console con{h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, both, h.speaker, h.clock, h.files}, h.dice};
};

class VoicedLineInput : public ::testing::Test, protected VoiceAndTranscript {};

// Escape says once that the line is cleared.
TEST_F(VoicedLineInput, EachCharacterAndEachBackspaceIsEchoedToTheVoiceOnly) {
    h.keys.type("Ab 1.").press(key::ch(8)).press(key::ch(8)).type("z").press(key::escape).type("q").press(key::enter);
    con.out.moveCursor(12, 23);
    EXPECT_EQ(readTypedLine(con), "q");
    con.out.present();
    EXPECT_EQ(voice.heard, (std::vector<std::string>{"A", "b", "space", "1", "dot", "dot", "1", "z", "line cleared", "q"}));
    EXPECT_TRUE(h.speech.utterances.empty());  // the transcript
    EXPECT_TRUE(h.speaker.sounds.empty());     // no beep for a key taken
    // nor is an echo kept for stepping back through
    h.keys.press(key::f(6)).type("x");
    con.keys.readKey();
    EXPECT_EQ(voice.heard.back(), "first message");
}

TEST_F(VoicedLineInput, ARefusedKeyBeepsEachTimeAndTheVoiceSaysWhyOnce) {
    struct Case {
        std::string what;
        int column;
        std::vector<platform::KeyPress> keys;
        std::string line;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the line full", 78, {key::ch('a'), key::ch('b'), key::ch('c'), key::ch('d')}, "ab",
         {"a", "b", "the line is full"}},
        {"keys that type nothing", 23, {key::up, key::ch('a'), key::tab, key::f(2)}, "a",
         {"that key types nothing here", "a"}},
    };
    for (const Case& c : cases) {
        VoiceAndTranscript fresh;
        // each refused key comes after the beep before has sounded
        for (const auto& k : c.keys) fresh.h.keys.pressAfter(1, k);
        fresh.h.keys.press(key::enter);
        fresh.con.out.moveCursor(12, c.column);
        EXPECT_EQ(readTypedLine(fresh.con), c.line) << c.what;
        fresh.con.out.present();
        EXPECT_EQ(fresh.voice.heard, c.heard) << c.what;
        EXPECT_EQ(fresh.h.speaker.sounds.size(), c.keys.size() - c.line.size()) << c.what;
        EXPECT_TRUE(fresh.h.speech.utterances.empty()) << c.what;
    }
}

// A key typed right behind a refused one is typed, not thrown away with the
// beep; a burst of refused keys beeps once while its beep sounds.
TEST_F(VoicedLineInput, KeysTypedDuringTheBeepOfARefusedKeyAreKept) {
    h.keys.press(key::up).press(key::up).typeAhead(key::ch('o')).type("k").press(key::enter);
    EXPECT_EQ(readTypedLine(con), "ok");
    EXPECT_EQ(h.speaker.sounds.size(), 1u);
}

TEST_F(VoicedLineInput, F9SaysTheKeysOfTheEntryLikeAnythingSaid) {
    h.keys.type("a").press(key::f(9)).type("b").press(key::enter);
    con.out.moveCursor(12, 23);
    EXPECT_EQ(readTypedLine(con), "ab");
    con.out.present();
    EXPECT_EQ(h.speech.utterances, typedLineHelpLines());  // in the transcript too
    EXPECT_EQ(h.text(12, 23, 3), "ab ");
    EXPECT_EQ(voice.heard.front(), "a");
    EXPECT_EQ(voice.heard.back(), "b");
    h.keys.press(key::f(6)).type("x");
    con.keys.readKey();
    EXPECT_EQ(voice.heard.back(), typedLineHelpLines().back());
}

TEST_F(LineInput, TheInputFieldShowsItsMarkAndDropsOuterBlanks) {
    h.keys.type("  Jo Ann  ").press(key::enter);
    h.con.out.moveCursor(20, 18);
    EXPECT_EQ(readInputField(h.con), "Jo Ann");
    EXPECT_EQ(h.text(20, 18, 14), "?   Jo Ann    ");
}

}  // namespace
}  // namespace quarnvol::testing
