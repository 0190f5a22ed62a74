/*
 * Drives the speaker that openAudio returns for a mode string, and the SquareWave generator on its
 * own. Sounds go to a WAV file that is read back, to silence, or to SDL's disk driver. A fake
 * clock shows that tones and rests take their length in time without real waiting, while the disk
 * driver test measures real time. When a file or device cannot be opened, openAudio still returns
 * a speaker, a silent one, and says so in the notice; a mode it does not know throws.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "platform/square_wave.h"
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
    // Works from the highest byte down. The cast to uint8_t matters because a plain char may be
    // negative and would set the upper bits. The bytes 80 BB 00 00 give 48000.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The samples of a 48 kHz mono 16-bit PCM WAV file, after checking its header.
std::vector<std::int16_t> readWav(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GE(bytes.size(), 44u);
    // EXPECT does not stop the function, so a short file has to return here before the header is
    // read out of bounds.
    if (bytes.size() < 44) return {};
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file, and the data size at offset 40
    // leaves out the whole 44-byte header.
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
    // A wave changes sign twice a period: 440 changes in 24000 samples, half a second, give 440 /
    // 2 / 0.5 = 440 Hz. Zero samples are skipped and sign keeps its last value, so a crossing
    // through zero counts once.
    int changes = 0;
    int sign = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const int s = (samples[i] > 0) - (samples[i] < 0);
        if (s != 0 && sign != 0 && s != sign) ++changes;
        if (s != 0) sign = s;
    }
    return changes / 2.0 / (static_cast<double>(count) / sampleRate);
}

TEST(WavAudio, RecordsEveryToneAndRestInOrderAndTakesTheirTime) {
    const fs::path path = scratchFile("session.wav");
    FakeClock clock;
    const double start = clock.now();
    double seconds = 0;
    {
        // The inner block destroys the speaker before the file is read, so the header sizes are
        // compared with the finished file.
        AudioOutput out = openAudio("wav:" + path.string(), clock);
        ASSERT_TRUE(out.speaker);
        EXPECT_EQ(out.notice, "");
        out.speaker->tone(440, 0.5);
        out.speaker->rest(0.1);
        for (int f = 38; f <= 2238; f += 25) out.speaker->tone(f, 0.05 * tick);
        out.speaker->tone(1000, 0.25);
        seconds = 0.5 + 0.1 + 89 * 0.05 * tick + 0.25;
    }
    EXPECT_NEAR(clock.now() - start, seconds, 1e-9);
    const auto samples = readWav(path);
    // The 92 sounds together may be off by one sample, so rounding must not pile up from tone to
    // tone.
    EXPECT_NEAR(static_cast<double>(samples.size()), seconds * sampleRate, 1.0);
    EXPECT_NEAR(frequencyOf(samples, 0, 24000), 440, 440 * 0.01);
    const std::size_t restStart = 24000;
    for (std::size_t i = restStart; i < restStart + 4800; ++i) ASSERT_EQ(samples[i], 0) << "sample " << i;
    EXPECT_NEAR(frequencyOf(samples, samples.size() - 12000, 12000), 1000, 1000 * 0.01);
    fs::remove(path);
}

TEST(SquareWave, ManyVeryShortTonesKeepTheirTotalLength) {
    SquareWave wave;
    std::vector<std::int16_t> samples;
    const double toneSeconds = 0.05 * tick;  // about 2.7 ms, 131.9 samples
    for (int i = 0; i < 2000; ++i) {
        const std::size_t before = samples.size();
        // One SquareWave serves all the tones, as the fraction of a sample has to carry over from
        // each to the next. Rounding every 131.87 up to 132 would give about 264 samples too many
        // after 2000 tones.
        wave.tone(1500, toneSeconds, samples);
        const std::size_t count = samples.size() - before;
        ASSERT_TRUE(count == 131 || count == 132) << "tone " << i << " has " << count << " samples";
    }
    EXPECT_NEAR(static_cast<double>(samples.size()), 2000 * toneSeconds * sampleRate, 1.0);
}

TEST(SquareWave, FadesInAndOutWithoutAClick) {
    SquareWave wave;
    std::vector<std::int16_t> samples;
    wave.tone(440, 0.1, samples);
    ASSERT_EQ(samples.size(), 4800u);
    const int quiet = SquareWave::amplitude / 8;
    EXPECT_LE(std::abs(samples.front()), quiet);
    EXPECT_LE(std::abs(samples.back()), quiet);
    EXPECT_EQ(std::abs(samples[2400]), SquareWave::amplitude);
    // A tenth of a second holds about 88 sign changes, each worth 5 Hz, so 2 percent (8.8 Hz)
    // allows for one lost change but not two.
    EXPECT_NEAR(frequencyOf(samples, 0, samples.size()), 440, 440 * 0.02);
}

TEST(SquareWave, ASoundOfNoLengthWritesNothing) {
    SquareWave wave;
    std::vector<std::int16_t> samples;
    wave.tone(440, 0, samples);
    wave.silence(-1, samples);
    EXPECT_TRUE(samples.empty());
}

TEST(AudioFallback, SilenceTakesTheToneTimeOnTheClock) {
    struct Case {
        std::string mode;
        bool notice;
    };
    // Silence that was asked for needs no notice; a file that cannot be made does. "wav:" is a
    // known mode with an empty path, so it falls back where a bare "wav" is refused.
    const Case cases[] = {
        {"none", false},
        {"wav:" + (scratchFile("no-such-dir") / "x.wav").string(), true},
        {"wav:", true},
    };
    for (const auto& c : cases) {
        FakeClock clock;
        const double start = clock.now();
        AudioOutput out = openAudio(c.mode, clock);
        ASSERT_TRUE(out.speaker) << c.mode;
        EXPECT_EQ(!out.notice.empty(), c.notice) << c.mode << ": \"" << out.notice << "\"";
        EXPECT_EQ(out.notice.find('\n'), std::string::npos) << c.mode;
        out.speaker->tone(440, 0.25);
        out.speaker->rest(0.5);
        EXPECT_NEAR(clock.now() - start, 0.75, 1e-9) << c.mode;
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
    // Unset at once, before an ASSERT could leave the test and pass the setting on to later ones.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(out.speaker);
    EXPECT_EQ(out.notice, "No audio device: playing silently.");
    const double start = clock.now();
    out.speaker->tone(440, 0.25);
    EXPECT_NEAR(clock.now() - start, 0.25, 1e-9);
}

// SDL's disk driver stands in for a sound card: it takes sound at the pace
// of a real device and writes it to a file.
class DiskDevice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(output);
    }
    fs::path output = scratchFile("device.raw");
};

TEST_F(DiskDevice, ShortTonesPlayBackToBackAtTheDevicePace) {
    SystemClock clock;
    AudioOutput out = openAudio("sdl", clock);
    ASSERT_TRUE(out.speaker);
    ASSERT_EQ(out.notice, "");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) out.speaker->tone(800 + 10 * i, 0.003);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // 0.3 s of sound: the speaker waits for the device, a little ahead of it
    // so that no tone is padded out to a whole device buffer (which would take
    // over a second).
    EXPECT_GT(elapsed.count(), 0.2);
    EXPECT_LT(elapsed.count(), 0.8);
    // The speaker has to be gone before the size is taken, so that the device has let go of the
    // file. 0.3 s of 16-bit mono samples makes 28800 bytes, and the file may be longer.
    out.speaker.reset();
    EXPECT_GE(fs::file_size(output), static_cast<std::uintmax_t>(0.3 * sampleRate * 2));
}

}  // namespace
}  // namespace quarnvol::platform
