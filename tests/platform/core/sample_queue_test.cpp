// The samples the audio backends play: runs of tones without a dip or a
// phase jump, fades only from and to silence, the length of very short
// tones, and a hush that stops the sound without a click.
#include "platform/core/sample_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quarnvol::platform {
namespace {

constexpr double tick = 1 / 18.2;
constexpr int full = SquareWave::amplitude;

std::vector<std::int16_t> takeAll(SampleQueue& queue) {
    std::vector<std::int16_t> samples(queue.pending());
    queue.take(samples.data(), samples.size());
    return samples;
}

// The longest run of samples of one sign.
std::size_t longestRunOfOneSign(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = from; i < to; ++i) {
        run = i > from && (samples[i] > 0) == (samples[i - 1] > 0) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(SampleQueue, ARunOfTonesStaysAtFullLevelWithoutAPhaseJump) {
    struct Case {
        const char* name;
        std::vector<double> hertz;
        double seconds;
    };
    std::vector<double> siren;
    for (int f = 780; f <= 1430; f += 25) siren.push_back(f);
    for (int f = 1430; f >= 780; f -= 25) siren.push_back(f);
    std::vector<double> sweep;
    for (int f = 38; f <= 2238; f += 25) {
        sweep.push_back(f);
        sweep.push_back(f + 500);
    }
    const Case cases[] = {
        {"siren", siren, 0.1 * tick},
        {"sweep", sweep, 0.05 * tick},
        {"hum", {38, 58, 38, 58, 38, 58}, 0.1 * tick},
    };
    for (const Case& c : cases) {
        SampleQueue queue;
        for (double hertz : c.hertz) queue.tone(hertz, c.seconds);
        const auto samples = takeAll(queue);
        const std::size_t ramp = SquareWave::rampSamples;
        ASSERT_GT(samples.size(), 2 * ramp) << c.name;
        for (std::size_t i = ramp; i < samples.size() - ramp; ++i) {
            ASSERT_EQ(std::abs(samples[i]), full) << c.name << ": a dip at sample " << i;
        }
        // the wave never holds one sign longer than the half cycle of its
        // lowest pitch: a wave started again at each tone would
        const double lowest = *std::min_element(c.hertz.begin(), c.hertz.end());
        const auto halfCycle = static_cast<std::size_t>(std::ceil(sampleRate / lowest / 2));
        EXPECT_LE(longestRunOfOneSign(samples, ramp, samples.size() - ramp), halfCycle + 1) << c.name;
    }
}

TEST(SampleQueue, ATonePartedFromTheNextBySilenceFadesOutAndIn) {
    SampleQueue queue;
    queue.tone(440, 0.1);
    queue.rest(0.05);
    queue.tone(440, 0.1);
    const auto samples = takeAll(queue);
    // the fade out of the first tone is the start of the rest: the three
    // sounds keep their lengths together
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.25 * sampleRate + SquareWave::rampSamples, 1);
    const std::size_t firstEnd = 4800;
    const std::size_t secondStart = 4800 + 2400;
    const int quiet = full / 8;
    EXPECT_LE(std::abs(samples.front()), quiet);
    EXPECT_EQ(std::abs(samples[firstEnd - 1]), full);
    EXPECT_LE(std::abs(samples[firstEnd + SquareWave::rampSamples - 1]), quiet);
    for (std::size_t i = firstEnd + SquareWave::rampSamples; i < secondStart; ++i) ASSERT_EQ(samples[i], 0);
    EXPECT_LE(std::abs(samples[secondStart]), quiet);
    EXPECT_EQ(std::abs(samples[secondStart + SquareWave::rampSamples]), full);
    EXPECT_LE(std::abs(samples.back()), quiet);
}

TEST(SampleQueue, ATonePlayedAfterTheQueueRanDryStartsFromSilence) {
    SampleQueue queue;
    queue.tone(440, 0.01);
    std::vector<std::int16_t> played(480 + SquareWave::rampSamples + 100);
    EXPECT_EQ(queue.take(played.data(), played.size()), 480u + SquareWave::rampSamples);
    EXPECT_EQ(played.back(), 0);  // the device plays silence where nothing was queued
    queue.tone(440, 0.01);
    const auto next = takeAll(queue);
    EXPECT_LE(std::abs(next.front()), full / 8);
}

TEST(SampleQueue, TheTimeQueuedLeavesOutTheLastFade) {
    SampleQueue queue;
    EXPECT_EQ(queue.queued(), 0u);
    queue.tone(440, 0.5);
    EXPECT_EQ(queue.queued(), 24000u);
    EXPECT_EQ(queue.pending(), 24000u + SquareWave::rampSamples);
    std::vector<std::int16_t> some(10000);
    queue.take(some.data(), some.size());
    EXPECT_EQ(queue.queued(), 14000u);
}

TEST(SampleQueue, ManyVeryShortTonesKeepTheirTotalLength) {
    SampleQueue queue;
    const double toneSeconds = 0.05 * tick;  // about 2.7 ms, 131.9 samples
    std::size_t before = 0;
    for (int i = 0; i < 2000; ++i) {
        queue.tone(1500, toneSeconds);
        const std::size_t count = queue.queued() - before;
        ASSERT_TRUE(count == 131 || count == 132) << "tone " << i << " has " << count << " samples";
        before = queue.queued();
    }
    EXPECT_NEAR(static_cast<double>(queue.queued()), 2000 * toneSeconds * sampleRate, 1.0);
}

TEST(SampleQueue, AHushFadesOutWhereThePlayHasGotToAndDropsTheRest) {
    SampleQueue queue;
    queue.tone(440, 1.0);
    std::vector<std::int16_t> played(4800);
    queue.take(played.data(), played.size());
    queue.hush();
    EXPECT_EQ(queue.queued(), 0u);
    const auto rest = takeAll(queue);
    ASSERT_EQ(rest.size(), static_cast<std::size_t>(SquareWave::rampSamples));
    EXPECT_GT(std::abs(rest.front()), full * 3 / 4);  // carries on from the last sample played
    EXPECT_LT(std::abs(rest.back()), full / 8);
    queue.tone(440, 0.01);
    EXPECT_LE(std::abs(takeAll(queue).front()), full / 8);  // from silence again
}

TEST(SampleQueue, AFrequencyTheFormatCannotCarryIsSilenceAndNothingIsNoSound) {
    SampleQueue queue;
    queue.tone(30000, 0.01);
    queue.tone(440, 0);
    queue.rest(-1);
    const auto samples = takeAll(queue);
    EXPECT_EQ(samples.size(), 480u);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](auto s) { return s == 0; }));
}

}  // namespace
}  // namespace quarnvol::platform
