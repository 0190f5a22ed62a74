// The speech-dispatcher voice against a real server started by the test:
// what is said reaches the server whole and in order, a key cuts short what
// is still being said, and a missing, lost or hung server leaves a silent
// voice that never holds up its caller and says why.
#include "platform/terminal/speech_speechd.h"
#include "platform/terminal/process_signals.h"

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

#include "support/speech_server.h"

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

// What the docked menu says before its first key, then the answers to the
// keys that walk it: the words of a game, said straight to the voice.
const std::vector<std::string> dockedWords{" There Be 22 Empty Cargo Holds ", " We Got 50.0 Thousand Dollars",
                                           " Command me oh great Captain", " Buy"};
const std::vector<std::string> answers{" Sell", " Cruise", " Quit", " Buy", " Sell"};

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

TEST_F(SpeechdVoiceTest, WhatIsSaidIsHeardWholeAndInOrder) {
    const auto server = startServer(0);
    ASSERT_TRUE(server->running());
    {
        SpeechdVoice voice({.interruptOnKey = false});
        ASSERT_EQ(voice.notice(), "");
        for (const std::string& words : dockedWords) voice.speak(words);
        voice.keyPressed();
        voice.echo(" speech toggled");
        voice.speak(" Buy");
    }
    std::vector<std::string> said = dockedWords;
    said.insert(said.end(), {" speech toggled", " Buy"});
    ASSERT_TRUE(server->waitForMessages(said.size()));
    EXPECT_EQ(server->heardTexts(), said);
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
    std::vector<std::int64_t> keyTimes;
    for (const std::string& words : dockedWords) voice.speak(words);
    for (const std::string& answer : answers) {
        EXPECT_TRUE(server->waitForMessages(keyTimes.size() + 1));
        keyTimes.push_back(realtimeNs());
        voice.keyPressed();
        voice.speak(answer);
    }
    ASSERT_TRUE(server->waitForMessages(6));

    // What was still queued at the first key (the cash line, the question
    // and the highlighted Buy) was dropped.
    const std::vector<Heard> heard = server->heard();
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_EQ(heard[0].text, dockedWords[0]);
    std::vector<std::string> answered;
    for (std::size_t i = 1; i < heard.size(); ++i) answered.push_back(heard[i].text);
    EXPECT_EQ(answered, answers);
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
    std::vector<std::string> said = dockedWords;
    {
        SpeechdVoice voice({.interruptOnKey = false});
        for (const std::string& words : dockedWords) voice.speak(words);
        for (const char* answer : {" Sell", " Cruise"}) {
            EXPECT_TRUE(server->waitForMessages(1));
            voice.keyPressed();
            voice.speak(answer);
            said.emplace_back(answer);
        }
    }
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

TEST_P(SpeechdFaults, TheVoiceFallsSilentAtOnceAndSaysWhy) {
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

    // the docked menu's words and three keys, as a game would say them
    const auto speaking = Clock::now();
    for (const std::string& words : dockedWords) voice->speak(words);
    for (const char* answer : {" Sell", " Sell", " Buy"}) {
        voice->keyPressed();
        voice->speak(answer);
    }
    EXPECT_LT(Clock::now() - speaking, 500ms) << "the caller waited for the server";
    EXPECT_TRUE(waitUntil([&] { return contains(voice->notice(), c.notice); }, 10s)) << voice->notice();
    EXPECT_EQ(voice->notice().find('\n'), std::string::npos);
    std::string line;
    EXPECT_TRUE(waitUntil([&] { return !(line = voice->takeNotice()).empty(); }, 10s));
    EXPECT_TRUE(contains(line, c.line)) << line;
    EXPECT_EQ(voice->takeNotice(), "") << "the line is given once";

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
