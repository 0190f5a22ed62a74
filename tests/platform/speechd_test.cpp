// Self-voicing against a real speech-dispatcher started by the test: what
// the game says reaches the server whole and in order, a key cuts short what
// is still being said, and a missing, lost or hung server leaves a silent
// game that goes on.
#include "platform/speech_speechd.h"
#include "platform/process_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/docked_loop.h"
#include "support/speech_server.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

using namespace std::chrono_literals;
using platform::SpeechdVoice;
using Clock = std::chrono::steady_clock;

std::int64_t realtimeNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// For each key, how long until the server took the next SPEAK request.
std::vector<double> requestDelays(const std::vector<std::int64_t>& keyTimes, const SpeechServer& server) {
    const std::vector<std::int64_t> requests = server.speakRequestTimes();
    std::vector<double> delays;
    for (const std::int64_t key : keyTimes) {
        const auto next = std::lower_bound(requests.begin(), requests.end(), key);
        if (next != requests.end()) delays.push_back(static_cast<double>(*next - key) / 1e6);
    }
    return delays;
}

void reportDelays(const std::string& what, std::vector<double> delays) {
    ASSERT_FALSE(delays.empty()) << what;
    std::sort(delays.begin(), delays.end());
    const double median = delays[delays.size() / 2];
    std::printf("%s: median %.2f ms, max %.2f ms over %zu keys\n", what.c_str(), median, delays.back(),
                delays.size());
    ::testing::Test::RecordProperty(what, std::to_string(median));
}

// The docked menu of a new voyage, headless, spoken through `voice` as well
// as into the transcript.
class VoicedGame {
    platform::SpeechFanOut fanOut_;  // before the console that speaks into it

public:
    explicit VoicedGame(platform::SpeechSink& voice)
        : con(h.g, Devices{h.screen, h.display, h.keys, fanOut_, h.speaker, h.clock, h.random, h.files}) {
        fanOut_.add(voice);
        fanOut_.add(h.speech);
        h.g.currentPlanet = 3;
        h.g.day = 1;
        h.g.cash = 50;
        h.g.emptyHolds = 22;
    }

    void dockUntilTheKeysRunOut() { EXPECT_THROW(dockedLoop(con), platform::InputClosed); }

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

class SpeechdVoiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::setProcessSignalDispositions(); }
    void SetUp() override {
        binary_ = speechDispatcherBinary();
        if (!binary_) GTEST_SKIP() << "speech-dispatcher is not installed";
    }
    std::unique_ptr<SpeechServer> startServer(double secondsEach) {
        auto server = std::make_unique<SpeechServer>(*binary_, secondsEach);
        EXPECT_TRUE(server->running()) << "the speech-dispatcher of the test did not start";
        return server;
    }
    std::optional<fs::path> binary_;
};

TEST_F(SpeechdVoiceTest, TheDockedMenuIsHeardAsTheConsoleChannelSaysIt) {
    const auto server = startServer(0);
    ASSERT_TRUE(server->running());
    std::vector<std::string> said;
    std::string question;
    {
        SpeechdVoice voice({.interruptOnKey = false});
        ASSERT_EQ(voice.notice(), "");
        VoicedGame game(voice);
        // Down, T (status information quiet from now on), Buy; back in the
        // docked menu, Down again.
        game.h.keys.press(key::down).type("tb");
        EXPECT_EQ(dockedLoop(game.con), ScreenId::Buying);
        question = game.h.g.message;
        game.h.keys.press(key::down);
        game.dockUntilTheKeysRunOut();
        said = game.said();
    }
    ASSERT_TRUE(server->waitForMessages(said.size()));
    const std::vector<std::string> heard = server->heardTexts();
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

TEST_F(SpeechdVoiceTest, BlankUtterancesAreNotSentAndCodePage437ArrivesAsUtf8) {
    const auto server = startServer(0);
    ASSERT_TRUE(server->running());
    {
        SpeechdVoice voice({.interruptOnKey = false});
        for (const char* utterance : {"   ", "", " Caf\x82 au lait ", " \x9c" "5 a pound"}) voice.speak(utterance);
    }
    ASSERT_TRUE(server->waitForMessages(2));
    EXPECT_EQ(server->heardTexts(), (std::vector<std::string>{" Caf\u00e9 au lait ", " \u00a35 a pound"}));
}

// Every key waits until the answer to the key before it is being said, so
// that it always lands in the middle of a long message.
TEST_F(SpeechdVoiceTest, AKeyCutsShortWhatIsStillBeingSaid) {
    constexpr double secondsEach = 1.5;
    const auto server = startServer(secondsEach);
    ASSERT_TRUE(server->running());
    SpeechdVoice voice({.interruptOnKey = true});
    VoicedGame game(voice);
    std::vector<std::int64_t> keyTimes;
    game.h.keys.beforeKey = [&](const platform::KeyPress&) {
        EXPECT_TRUE(server->waitForMessages(keyTimes.size() + 1));
        keyTimes.push_back(realtimeNs());
    };
    for (int i = 0; i < 5; ++i) game.h.keys.press(key::down);
    game.dockUntilTheKeysRunOut();
    ASSERT_TRUE(server->waitForMessages(6));

    // What was still queued at the first key (the cash line, the question
    // and the highlighted Buy) was dropped.
    const std::vector<Heard> heard = server->heard();
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_TRUE(contains(heard[0].text, " There Be 22 Empty Cargo Holds")) << heard[0].text;
    std::vector<std::string> answers;
    for (std::size_t i = 1; i < heard.size(); ++i) answers.push_back(heard[i].text);
    EXPECT_EQ(answers, (std::vector<std::string>{" Sell", " Cruise", " Quit", " Buy", " Sell"}));
    std::vector<double> delays;
    for (std::size_t i = 0; i < keyTimes.size() && i + 1 < heard.size(); ++i) {
        delays.push_back(static_cast<double>(heard[i + 1].startNs - keyTimes[i]) / 1e6);
        // Without the cut the answer would wait for the rest of the message.
        EXPECT_LT(delays.back(), secondsEach * 1000 / 2) << "key " << i + 1;
    }
    reportDelays("key press to the answer's SPEAK request taken by the server", requestDelays(keyTimes, *server));
    reportDelays("key press to the output module starting on the answer", delays);
}

TEST_F(SpeechdVoiceTest, WithInterruptingOffEveryWordIsSaid) {
    const auto server = startServer(0.3);
    ASSERT_TRUE(server->running());
    std::vector<std::string> said;
    {
        SpeechdVoice voice({.interruptOnKey = false});
        VoicedGame game(voice);
        game.h.keys.beforeKey = [&](const platform::KeyPress&) { EXPECT_TRUE(server->waitForMessages(1)); };
        game.h.keys.press(key::down).press(key::down);
        game.dockUntilTheKeysRunOut();
        said = game.said();
    }
    ASSERT_GE(said.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(said.end() - 2, said.end()), (std::vector<std::string>{" Sell", " Cruise"}));
    ASSERT_TRUE(server->waitForMessages(said.size()));
    EXPECT_EQ(server->heardTexts(), said);
}

// A crashed server, started again: the words said meanwhile wait, and the
// voice comes back by itself with them, saying first that speech is back.
// The game is told once, in between, that the voice is lost.
TEST_F(SpeechdVoiceTest, AServerKilledAndStartedAgainIsHeardAgain) {
    const auto server = startServer(0);
    ASSERT_TRUE(server->running());
    SpeechdVoice voice({.interruptOnKey = true, .retryInterval = 200ms});
    voice.speak(" first words");
    ASSERT_TRUE(server->waitForMessages(1));
    server->kill();

    const auto speaking = Clock::now();
    voice.speak(" Captain can I press the button");
    voice.speak(" Yes");
    EXPECT_LT(Clock::now() - speaking, 50ms) << "the game waited for the lost server";
    std::string line;
    EXPECT_TRUE(waitUntil([&] { return !(line = voice.takeNotice()).empty(); }, 10s));
    EXPECT_EQ(line, "The voice is lost: speech-dispatcher went away; trying again every 1 second");
    EXPECT_EQ(voice.takeNotice(), "") << "the line is given once";
    EXPECT_TRUE(contains(voice.notice(), "connection to speech-dispatcher was lost")) << voice.notice();

    server->restart();
    ASSERT_TRUE(server->running());
    ASSERT_TRUE(server->waitForMessages(3));
    voice.speak(" No");
    ASSERT_TRUE(server->waitForMessages(4));
    EXPECT_EQ(server->heardTexts(),
              (std::vector<std::string>{"Speech is back", " Captain can I press the button", " Yes", " No"}));
    EXPECT_EQ(voice.notice(), "");
    EXPECT_EQ(voice.takeNotice(), "");
}

// While the voice is away a key still cuts short what waits: the voice
// comes back with the words said since the last key, not with all of them.
TEST_F(SpeechdVoiceTest, AKeyDropsTheWordsThatWaitForALostVoice) {
    const auto server = startServer(0);
    ASSERT_TRUE(server->running());
    SpeechdVoice voice({.interruptOnKey = true, .retryInterval = 300ms});
    voice.speak(" first words");
    ASSERT_TRUE(server->waitForMessages(1));
    server->kill();
    voice.speak(" stale");
    voice.keyPressed();
    voice.speak(" fresh");
    server->restart();
    ASSERT_TRUE(server->waitForMessages(2));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server->heardTexts(), (std::vector<std::string>{"Speech is back", " fresh"}));
}

// The faults a server can have, the one line the captain is given during
// the game, and the one after it. The game goes on at once every time.
enum class Fault { NoServer, NeverAnswers, KilledWhileSpeaking, HungWhileSpeaking };

// The threads the test process runs now.
std::size_t threadCount() {
    const fs::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

struct FaultCase {
    const char* name;
    Fault fault;
    const char* notice;
    const char* line;
};

class SpeechdFaults : public SpeechdVoiceTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        if (GetParam().fault != Fault::NoServer) SpeechdVoiceTest::SetUp();
    }
};

TEST_P(SpeechdFaults, TheGameGoesOnSilentAndSaysWhy) {
    const FaultCase& c = GetParam();
    std::optional<SpeechFolder> emptyFolder;
    std::unique_ptr<SpeechServer> server;
    if (c.fault == Fault::NoServer) {
        emptyFolder.emplace();
    } else {
        server = startServer(0);
        ASSERT_TRUE(server->running());
    }
    if (c.fault == Fault::NeverAnswers) server->signal(SIGSTOP);

    const SpeechdVoice::Settings settings{.interruptOnKey = true, .answerTimeout = 1s, .closeTimeout = 300ms};
    const std::size_t threadsBefore = threadCount();
    const auto opening = Clock::now();
    auto voice = std::make_unique<SpeechdVoice>(settings);
    EXPECT_LT(Clock::now() - opening, settings.answerTimeout + 1s);
    if (c.fault == Fault::KilledWhileSpeaking || c.fault == Fault::HungWhileSpeaking) {
        voice->speak(" first words");
        ASSERT_TRUE(server->waitForMessages(1));
        server->signal(c.fault == Fault::KilledWhileSpeaking ? SIGKILL : SIGSTOP);
    }

    VoicedGame game(*voice);
    game.h.keys.press(key::down).type("7").press(key::up);
    const auto playing = Clock::now();
    game.dockUntilTheKeysRunOut();
    EXPECT_LT(Clock::now() - playing, 500ms) << "the game waited for the server";
    EXPECT_EQ(game.h.trimmedRow(18), " Buy");
    EXPECT_TRUE(waitUntil([&] { return contains(voice->notice(), c.notice); }, 10s)) << voice->notice();
    EXPECT_EQ(voice->notice().find('\n'), std::string::npos);
    // the game's key waits may have taken the line already
    std::string late;
    EXPECT_TRUE(waitUntil([&] {
        if (late.empty()) late = voice->takeNotice();
        return !late.empty() || game.h.spokeSomethingContaining(c.line);
    }, 10s));
    const auto inGame = std::count_if(game.h.speech.utterances.begin(), game.h.speech.utterances.end(),
                                      [&](const std::string& u) { return contains(u, c.line); });
    EXPECT_EQ(inGame + (contains(late, c.line) ? 1 : 0), 1) << late;
    EXPECT_EQ(voice->takeNotice(), "");

    const auto closing = Clock::now();
    voice.reset();
    EXPECT_LT(Clock::now() - closing, settings.closeTimeout + 200ms);
    // the speaking thread has ended, unless it still waits for a server that
    // never answered the connection
    if (c.fault != Fault::NeverAnswers) {
        EXPECT_EQ(threadCount(), threadsBefore);
    }
    if (server) server->signal(SIGCONT);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SpeechdFaults,
    ::testing::Values(FaultCase{"NoServer", Fault::NoServer, "speech-dispatcher could not be reached",
                                "No voice: speech-dispatcher cannot be reached; trying again every 3 seconds"},
                      FaultCase{"NeverAnswers", Fault::NeverAnswers, "did not answer within 1 second",
                                "No voice: speech-dispatcher did not answer"},
                      FaultCase{"KilledWhileSpeaking", Fault::KilledWhileSpeaking,
                                "connection to speech-dispatcher was lost",
                                "The voice is lost: speech-dispatcher went away; trying again every 3 seconds"},
                      FaultCase{"HungWhileSpeaking", Fault::HungWhileSpeaking, "stopped answering",
                                "The voice is lost: speech-dispatcher stopped answering"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnvol::testing
