#include "platform/terminal/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/terminal/output_file.h"
#include "platform/terminal/speaker_wav.h"
#include "platform/terminal/system_clock.h"
#include "platform/core/square_wave.h"
#include "support/fake_clock.h"

namespace quarnvol::platform {
namespace {

namespace fs = std::filesystem;

constexpr double tick = 1 / 18.2;

fs::path scratchFile(const std::string& name) {
    return fs::path(::testing::TempDir()) / ("quarnvol_audio_" + std::to_string(::getpid()) + "_" + name);
}

std::uint32_t littleEndian(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The samples of a 48 kHz mono 16-bit PCM WAV file, after checking its header.
std::vector<std::int16_t> readWav(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return {};
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(&bytes[8], 8), "WAVEfmt ");
    EXPECT_EQ(littleEndian(bytes, 20, 2), 1u);       // PCM
    EXPECT_EQ(littleEndian(bytes, 22, 2), 1u);       // mono
    EXPECT_EQ(littleEndian(bytes, 24, 4), 48000u);   // samples per second
    EXPECT_EQ(littleEndian(bytes, 34, 2), 16u);      // bits per sample
    EXPECT_EQ(std::string(&bytes[36], 4), "data");
    EXPECT_EQ(littleEndian(bytes, 40, 4), bytes.size() - 44);
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    }
    return samples;
}

// Frequency of a stretch of samples from its sign changes.
double frequencyOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    int changes = 0;
    int sign = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const int s = (samples[i] > 0) - (samples[i] < 0);
        if (s != 0 && sign != 0 && s != sign) ++changes;
        if (s != 0) sign = s;
    }
    return changes / 2.0 / (static_cast<double>(count) / sampleRate);
}

// Where the sound is in a recording: the first and last samples that are not
// silent, and the silent samples between them.
struct Sounding {
    std::size_t first = 0, last = 0, silentBetween = 0;
};

Sounding soundingOf(const std::vector<std::int16_t>& samples) {
    Sounding s;
    while (s.first < samples.size() && samples[s.first] == 0) ++s.first;
    s.last = samples.size();
    while (s.last > s.first && samples[s.last - 1] == 0) --s.last;
    for (std::size_t i = s.first; i < s.last; ++i) s.silentBetween += samples[i] == 0;
    return s;
}

class WavAudio : public ::testing::Test {
protected:
    void TearDown() override { fs::remove(path); }
    std::unique_ptr<Speaker> open() {
        AudioOutput out = openAudio("wav:" + path.string(), clock);
        EXPECT_EQ(out.notice, "");
        return std::move(out.speaker);
    }
    fs::path path = scratchFile("session.wav");
    FakeClock clock;
};

TEST_F(WavAudio, RecordsTheSoundsInOrderAndTheTimeBetweenThemAsItPassed) {
    {
        auto speaker = open();
        ASSERT_TRUE(speaker);
        speaker->tone(440, 0.5);
        speaker->rest(0.1);
        for (int f = 38; f <= 2238; f += 25) speaker->tone(f, 0.05 * tick);
        EXPECT_NEAR(speaker->secondsQueued(), 0.6 + 89 * 0.05 * tick, 1e-4);
        clock.sleep(0.6 + 89 * 0.05 * tick + 0.3);  // then 0.3 s without a sound
        EXPECT_EQ(speaker->secondsQueued(), 0);
        speaker->tone(1000, 0.25);
        clock.sleep(0.25);
    }
    const auto samples = readWav(path);
    const double sweepEnd = (0.6 + 89 * 0.05 * tick) * sampleRate;
    const std::size_t lastTone = 12000 + SquareWave::rampSamples;
    EXPECT_NEAR(static_cast<double>(samples.size()), sweepEnd + 0.3 * sampleRate + lastTone, 2);
    EXPECT_NEAR(frequencyOf(samples, 0, 24000), 440, 440 * 0.01);
    for (std::size_t i = 24000 + SquareWave::rampSamples; i < 28800; ++i) ASSERT_EQ(samples[i], 0) << "sample " << i;
    const auto gapStart = static_cast<std::size_t>(sweepEnd) + SquareWave::rampSamples + 1;
    for (std::size_t i = gapStart; i < samples.size() - lastTone; ++i) ASSERT_EQ(samples[i], 0) << "sample " << i;
    EXPECT_NEAR(frequencyOf(samples, samples.size() - lastTone, 12000), 1000, 1000 * 0.01);
}

TEST_F(WavAudio, ALongSilenceIsShortenedToTheCap) {
    {
        auto speaker = open();
        speaker->tone(440, 0.1);
        clock.sleep(600);  // a long wait for a key
        speaker->tone(440, 0.1);
        clock.sleep(0.1);
    }
    const auto samples = readWav(path);
    const Sounding s = soundingOf(samples);
    EXPECT_EQ(s.silentBetween, static_cast<std::size_t>(wavSilenceCapSeconds * sampleRate));
    EXPECT_EQ(samples.size(), 2 * (4800 + SquareWave::rampSamples) + s.silentBetween);
}

TEST_F(WavAudio, WhatIsStillQueuedAtTheEndIsWrittenAndAHushCutsItShort) {
    struct Case {
        const char* name;
        bool hush;
        double soundSeconds;
    };
    for (const Case c : {Case{"queued at the end", false, 1.0}, Case{"hushed after 0.2 s", true, 0.2}}) {
        {
            auto speaker = open();
            speaker->tone(440, 1.0);
            if (c.hush) {
                clock.sleep(0.2);
                speaker->hush();
                EXPECT_EQ(speaker->secondsQueued(), 0) << c.name;
            }
        }
        const Sounding s = soundingOf(readWav(path));
        EXPECT_EQ(s.first, 0u) << c.name;
        EXPECT_NEAR(static_cast<double>(s.last), c.soundSeconds * sampleRate + SquareWave::rampSamples, 2) << c.name;
        EXPECT_EQ(s.silentBetween, 0u) << c.name;
    }
}

// The disk fills (here: the file-size limit is reached) while the game
// records: the recording stops with whole samples, its header says just
// what the file holds, and the captain is told once.
TEST_F(WavAudio, ARecordingThatCannotGrowStopsWithAMatchingHeaderAndSaysSoOnce) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10001, 10001};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto speaker = open();
        speaker->tone(440, 1);
        clock.sleep(1);
        speaker->secondsQueued();  // the second heard is written
        const std::string told = speaker->takeNotice();
        const bool once = speaker->takeNotice().empty();
        const bool standing = speaker->notice() == told;
        std::_Exit(told == "The sound recording stopped: File too large" && once && standing ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the notice was not told once";
    EXPECT_EQ(fs::file_size(path), 44u + 9956u);  // the whole samples below the limit
    EXPECT_EQ(readWav(path).size(), 9956u / 2);
}

TEST(AudioFallback, SilencePlaysItsTimeOnTheClock) {
    FakeClock clock;
    AudioOutput out = openAudio("none", clock);
    ASSERT_TRUE(out.speaker);
    EXPECT_EQ(out.notice, "");
    out.speaker->tone(440, 0.25);
    out.speaker->rest(0.5);
    EXPECT_NEAR(out.speaker->secondsQueued(), 0.75, 1e-9);
    clock.sleep(0.5);
    EXPECT_NEAR(out.speaker->secondsQueued(), 0.25, 1e-9);
    out.speaker->hush();
    EXPECT_EQ(out.speaker->secondsQueued(), 0);
    clock.sleep(1);
    out.speaker->tone(440, 0.25);  // after a silence, from now
    EXPECT_NEAR(out.speaker->secondsQueued(), 0.25, 1e-9);
}

TEST(AudioFallback, ARecordingThatCannotBeMadeIsRefusedWithTheReason) {
    FakeClock clock;
    const std::string path = (scratchFile("no-such-dir") / "x.wav").string();
    try {
        openAudio("wav:" + path, clock);
        ADD_FAILURE() << "a recording in a missing folder was opened";
    } catch (const OutputRefused& refused) {
        EXPECT_EQ(refused.what(), "cannot write the sound file " + path + ": No such file or directory");
    }
}

TEST(AudioFallback, AnUnknownModeIsRefused) {
    FakeClock clock;
    for (const char* mode : {"", "loud", "wav", "WAV:x.wav", "sdl:", "nonee"}) {
        EXPECT_THROW(openAudio(mode, clock), std::invalid_argument) << '"' << mode << '"';
    }
}

TEST(AudioFallback, AutoWithoutADeviceFallsBackToSilenceAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    FakeClock clock;
    AudioOutput out = openAudio("auto", clock);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(out.speaker);
    EXPECT_EQ(out.notice, "No audio device: playing silently.");
    out.speaker->tone(440, 0.25);
    EXPECT_NEAR(out.speaker->secondsQueued(), 0.25, 1e-9);
    clock.sleep(0.25);
    EXPECT_EQ(out.speaker->secondsQueued(), 0);
}

// SDL's disk driver stands in for a sound card: it takes sound at the pace
// of a real device and writes what it plays to a file.
class DiskDevice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        out = openAudio("sdl", clock);
        ASSERT_TRUE(out.speaker);
        ASSERT_EQ(out.notice, "");
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(output);
    }

    // As the game waits after a sound that may be followed at once.
    void waitUntilQueuedAtMost(double seconds) {
        while (out.speaker->secondsQueued() > seconds) clock.sleep(0.001);
    }

    // What the device played, once it has played everything.
    std::vector<std::int16_t> played() {
        out.speaker.reset();
        std::ifstream file(output, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    fs::path output = scratchFile("device.raw");
    SystemClock clock;
    AudioOutput out;
};

TEST_F(DiskDevice, ShortTonesFollowedAtOnceJoinWithoutADip) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        out.speaker->tone(800 + 10 * i, 0.003);
        waitUntilQueuedAtMost(soundLeadSeconds);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // 0.3 s of sound: the game waits for the device, a little ahead of it
    EXPECT_GT(elapsed.count(), 0.2);
    EXPECT_LT(elapsed.count(), 0.8);
    const auto samples = played();
    const Sounding s = soundingOf(samples);
    EXPECT_EQ(s.last - s.first, 100 * 144u + SquareWave::rampSamples);
    for (std::size_t i = s.first + SquareWave::rampSamples; i < s.last - SquareWave::rampSamples; ++i) {
        ASSERT_EQ(std::abs(samples[i]), SquareWave::amplitude) << "a dip at sample " << i - s.first;
    }
}

TEST_F(DiskDevice, ARestLastsItsTimeInWhatTheDevicePlays) {
    out.speaker->tone(800, 0.1);
    out.speaker->rest(0.2);
    out.speaker->tone(800, 0.1);
    waitUntilQueuedAtMost(0);
    const Sounding s = soundingOf(played());
    EXPECT_EQ(s.last - s.first, 19200u + SquareWave::rampSamples);
    EXPECT_EQ(s.silentBetween, 9600u - SquareWave::rampSamples);
}

TEST_F(DiskDevice, AHushStopsTheSoundAtOnce) {
    out.speaker->tone(440, 2.0);
    clock.sleep(0.2);
    out.speaker->hush();
    EXPECT_EQ(out.speaker->secondsQueued(), 0);
    const Sounding s = soundingOf(played());
    EXPECT_LT(s.last - s.first, static_cast<std::size_t>(0.5 * sampleRate));
    EXPECT_GT(s.last - s.first, static_cast<std::size_t>(0.1 * sampleRate));
}

// Times the threads of this process went to sleep and were woken again.
long wakeUpsSoFar() {
    long total = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
        }
    }
    return total;
}

// An open device takes a buffer every 10.7 ms, silence or not; once the
// sound has ended it is closed, and the next sound opens it again. The disk
// driver starts its file anew when it opens, so the file holds what was
// played since.
TEST_F(DiskDevice, AQuietDeviceSleepsAndTheNextToneWakesItWhole) {
    out.speaker->tone(800, 0.05);
    waitUntilQueuedAtMost(0);
    clock.sleep(1.5);
    const long before = wakeUpsSoFar();
    clock.sleep(0.5);
    EXPECT_LE(wakeUpsSoFar() - before, 5);  // an open device: about 50
    EXPECT_EQ(out.speaker->secondsQueued(), 0);

    out.speaker->tone(800, 0.1);
    // queued whole, after the buffer of silence an opened device starts
    // on; the device may already have taken a buffer or two of 512 samples
    constexpr double buffer = 512.0 / sampleRate;
    EXPECT_LE(out.speaker->secondsQueued(), 0.1 + buffer + 1e-9);
    EXPECT_GE(out.speaker->secondsQueued(), 0.1 - buffer);
    waitUntilQueuedAtMost(0);
    const Sounding s = soundingOf(played());
    EXPECT_EQ(s.last - s.first, 4800u + SquareWave::rampSamples);
    EXPECT_EQ(s.silentBetween, 0u);
}

}  // namespace
}  // namespace quarnvol::platform
