// Typing a line: the echo, taking back, clearing, the keys that are ignored,
// and the end of the row.
#include <gtest/gtest.h>

#include "console/line_input.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

class LineInput : public ::testing::Test {
protected:
    Headless h;
};

TEST_F(LineInput, EchoesSilentlyAndEndsAtEnter) {
    h.keys.type("Mtp Ok").press(key::enter);
    h.con.moveCursor(12, 23);
    EXPECT_EQ(readTypedLine(h.con), "Mtp Ok");  // M, T and P are letters here
    EXPECT_EQ(h.text(12, 23, 6), "Mtp Ok");
    EXPECT_TRUE(h.directCells(12, 23, 6));
    h.con.present();
    EXPECT_TRUE(h.speech.utterances.empty());
    EXPECT_EQ(h.g.soundMode, SoundMode::On);
    EXPECT_EQ(h.g.quietStatus, 0);
    EXPECT_EQ(h.g.musicOn, 0);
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
        fresh.con.moveCursor(12, 23);
        EXPECT_EQ(readTypedLine(fresh.con), c.line);
        EXPECT_EQ(fresh.trimmedRow(12), std::string(22, ' ') + c.line);
    }
}

TEST_F(LineInput, StopsAtColumn79) {
    h.keys.type(std::string(15, 'w')).press(key::enter);
    h.con.moveCursor(12, 70);
    EXPECT_EQ(readTypedLine(h.con), std::string(10, 'w'));
    EXPECT_EQ(h.text(12, 70, 10), std::string(10, 'w'));
    EXPECT_EQ(h.text(12, 80, 1), " ");
    EXPECT_EQ(h.trimmedRow(13), "");
}

TEST_F(LineInput, KeysTypedDuringTheBeepBeforeTheLineAreThrownAwayOthersAreTyped) {
    h.keys.typeAhead(key::ch('q')).type("ok").press(key::enter);
    h.con.beep();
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
    Console con(h.g, Devices{h.screen, h.display, h.keys, voice, h.speaker, h.clock, h.random, h.files});
    h.keys.type("ab").press(key::ch(8)).press(key::f(2)).press(key::enter);
    EXPECT_EQ(readTypedLine(con), "a");
    EXPECT_EQ(voice.keys, 5);
}

TEST_F(LineInput, TheInputFieldShowsItsMarkAndDropsOuterBlanks) {
    h.keys.type("  Jo Ann  ").press(key::enter);
    h.con.moveCursor(20, 18);
    EXPECT_EQ(readInputField(h.con), "Jo Ann");
    EXPECT_EQ(h.text(20, 18, 14), "?   Jo Ann    ");
}

}  // namespace
}  // namespace quarnvol::testing
