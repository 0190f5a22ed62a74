// What the tune costs to synthesise, and how long a key can wait behind
// the background music.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "console/music.h"
#include "platform/square_wave.h"

namespace {

using quarnvol::MusicPlayer;
using quarnvol::musicPhrases;
using quarnvol::platform::sampleRate;

constexpr int phraseCount = 67;
// A key pressed during the background music is taken when the phrase that
// is playing ends.
constexpr double keyLatencyBound = 1.35;

// Synthesises into a buffer, as the audio backends do, without waiting.
class SynthesisingSpeaker final : public quarnvol::platform::Speaker {
public:
    void tone(double hertz, double seconds) override { wave_.tone(hertz, seconds, samples); }
    void rest(double seconds) override { wave_.silence(seconds, samples); }
    std::vector<std::int16_t> samples;

private:
    quarnvol::platform::SquareWave wave_;
};

// Adds up the length of what it is given.
class LengthSpeaker final : public quarnvol::platform::Speaker {
public:
    void tone(double, double length) override { seconds += length; }
    void rest(double length) override { seconds += length; }
    double seconds = 0;
};

void BM_SynthesiseTune(benchmark::State& state) {
    SynthesisingSpeaker speaker;
    for (auto _ : state) {
        speaker.samples.clear();
        MusicPlayer player;
        for (int i = 1; i <= phraseCount; ++i) player.play(musicPhrases[i], speaker);
        benchmark::DoNotOptimize(speaker.samples.data());
        benchmark::ClobberMemory();
    }
    const double tuneSeconds = static_cast<double>(speaker.samples.size()) / sampleRate;
    state.counters["tune_s"] = tuneSeconds;
    // Seconds of tune synthesised per second of processor time.
    state.counters["x_realtime"] = benchmark::Counter(tuneSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SynthesiseTune)->Unit(benchmark::kMicrosecond);

// Plays the tune in order, as the background music does, timing each phrase
// at the tempo it plays at.
void BM_LongestPhrase(benchmark::State& state) {
    double longest = 0;
    int longestPhrase = 0;
    for (auto _ : state) {
        MusicPlayer player;
        longest = 0;
        for (int i = 1; i <= phraseCount; ++i) {
            LengthSpeaker speaker;
            player.play(musicPhrases[i], speaker);
            if (speaker.seconds > longest) {
                longest = speaker.seconds;
                longestPhrase = i;
            }
        }
        benchmark::DoNotOptimize(longest);
    }
    state.counters["longest_phrase_s"] = longest;
    state.counters["longest_phrase_no"] = longestPhrase;
    state.counters["bound_s"] = keyLatencyBound;
    if (longest > keyLatencyBound + 1e-9) state.SkipWithError("a phrase keeps a key waiting too long");
}
BENCHMARK(BM_LongestPhrase)->Unit(benchmark::kMicrosecond);

}  // namespace
