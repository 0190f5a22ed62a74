// The docked menu self-voiced through a real speech-dispatcher started by the
// test: the server hears what the transcript holds, as the console channel
// says it; with no server the menu goes on at once and tells the captain why
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/docked_loop.h"
#include "platform/terminal/process_signals.h"
#include "platform/terminal/speech_speechd.h"
#include "support/headless.h"
#include "support/new_voyage.h"
#include "support/speech_server.h"

namespace quarnvol::testing {
namespace {

using namespace std::chrono_literals;
using platform::SpeechdVoice;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The docked menu of a new voyage at Weibbotz, headless, spoken through
// `voice` as well as into the transcript.
class VoicedGame {
    platform::SpeechFanOut fanOut_;  // before the console that speaks into it

public:
    explicit VoicedGame(platform::SpeechSink& voice)
        : con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, fanOut_, h.speaker, h.clock, h.files}, h.dice) {
        fanOut_.add(voice);
        fanOut_.add(h.speech);
        setNewVoyage(h.g, con.settings, 3);
    }

    void dockUntilTheKeysRunOut() { EXPECT_THROW(dockedLoop(con, h.g.voyage, h.g.hold, h.g.tables), platform::InputClosed); }

    // The transcript without the utterances that hold nothing to say.
    [[nodiscard]] std::vector<std::string> said() const {
        std::vector<std::string> texts;
        for (const std::string& u : h.speech.utterances) {
            if (u.find_first_not_of(' ') != std::string::npos) texts.push_back(u);
        }
        return texts;
    }

    Headless h;
    Console con;
};

class SpeechdDocked : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::setProcessSignalDispositions(); }
};

TEST_F(SpeechdDocked, TheDockedMenuIsHeardAsTheConsoleChannelSaysIt) {
    const std::optional<fs::path> binary = speechDispatcherBinary();
    if (!binary) GTEST_SKIP() << "speech-dispatcher is not installed";
    SpeechServer server(*binary, 0);
    ASSERT_TRUE(server.running()) << "the speech-dispatcher of the test did not start";
    std::vector<std::string> said;
    std::string question;
    {
        SpeechdVoice voice({.interruptOnKey = false});
        ASSERT_EQ(voice.notice(), "");
        VoicedGame game(voice);
        // Down, T (status information quiet from now on), Buy; back in the
        // docked menu, Down again.
        game.h.keys.press(key::down).type("tb");
        EXPECT_EQ(dockedLoop(game.con, game.h.g.voyage, game.h.g.hold, game.h.g.tables), ScreenId::Buying);
        question = game.con.settings.message;
        game.h.keys.press(key::down);
        game.dockUntilTheKeysRunOut();
        said = game.said();
    }
    ASSERT_TRUE(server.waitForMessages(said.size()));
    const std::vector<std::string> heard = server.heardTexts();
    EXPECT_EQ(heard, said);
    // The status lines while T was off, the crew's question and what is
    // highlighted; once T has made the status information quiet, only the
    // highlighted items.
    const auto count = [&](std::string_view part) {
        return std::count_if(heard.begin(), heard.end(), [&](const std::string& t) { return contains(t, part); });
    };
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(contains(heard.front(), " There Be 22 Empty Cargo Holds")) << heard.front();
    EXPECT_EQ(count("Empty Cargo Holds"), 1);
    EXPECT_EQ(count(question), 1) << question;
    EXPECT_EQ(count("Cruise"), 0);
    EXPECT_EQ(count("Quit"), 0);
    const auto toggled = std::find(heard.begin(), heard.end(), " speech toggled");
    ASSERT_NE(toggled, heard.end());
    EXPECT_EQ(std::vector<std::string>(toggled - 1, heard.end()),
              (std::vector<std::string>{" Sell", " speech toggled", " Buy", " Sell"}));
}

TEST_F(SpeechdDocked, WithNoServerTheMenuGoesOnAtOnceAndSaysWhyOnce) {
    const SpeechFolder emptyFolder;
    const std::string line = "No voice: speech-dispatcher cannot be reached; trying again every 3 seconds";
    SpeechdVoice voice({.interruptOnKey = true, .answerTimeout = 1s, .closeTimeout = 300ms});
    VoicedGame game(voice);
    game.h.keys.press(key::down).type("7").press(key::up);
    const auto playing = std::chrono::steady_clock::now();
    game.dockUntilTheKeysRunOut();
    EXPECT_LT(std::chrono::steady_clock::now() - playing, 500ms) << "the game waited for the server";
    EXPECT_EQ(game.h.trimmedRow(18), " Buy");
    // the line comes at a key wait of the game, or is still to be taken
    std::string late;
    EXPECT_TRUE(waitUntil([&] {
        if (late.empty()) late = voice.takeNotice();
        return !late.empty() || game.h.spokeSomethingContaining(line);
    }, 10s));
    EXPECT_EQ(game.h.spokenCount(line) + (contains(late, line) ? 1 : 0), 1) << late;
}

}  // namespace
}  // namespace quarnvol::testing
