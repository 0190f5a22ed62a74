// What the tune costs to synthesise.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "console/music.h"
#include "platform/core/sample_queue.h"

namespace {

using quarnvol::MusicPlayer;
using quarnvol::musicPhrases;
using quarnvol::platform::sampleRate;

// The loop below plays phrases 1 to 67 of the table, so entry 0 is passed over.
constexpr int phraseCount = 67;

// Synthesises into a queue of samples, as the audio backends do, and takes
// them out without waiting.
class SynthesisingSpeaker final : public quarnvol::platform::Speaker {
public:
    void tone(double hertz, double seconds) override { queue_.tone(hertz, seconds); }
    void rest(double seconds) override { queue_.rest(seconds); }
    double secondsQueued() override { return static_cast<double>(queue_.queued()) / sampleRate; }
    void hush() override { queue_.hush(); }
    // Appends to what the caller has gathered. The old size is noted before the resize, and the
    // write position is worked out after it, because growing may move the storage: with 100
    // samples held and 50 pending, the new ones go to places 100 to 149.
    void takeAll(std::vector<std::int16_t>& samples) {
        const std::size_t start = samples.size();
        samples.resize(start + queue_.pending());
        queue_.take(samples.data() + start, samples.size() - start);
    }

private:
    quarnvol::platform::SampleQueue queue_;
};

void BM_SynthesiseTune(benchmark::State& state) {
    SynthesisingSpeaker speaker;
    std::vector<std::int16_t> samples;
    for (auto _ : state) {
        // Emptying keeps the vector's capacity, so later rounds need not allocate again for a tune
        // of the same length.
        samples.clear();
        MusicPlayer player;
        for (int i = 1; i <= phraseCount; ++i) {
            player.play(musicPhrases[i], speaker);
            speaker.takeAll(samples);
        }
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
    // The vector is emptied at the start of a round, so after the loop it holds one tune, the last
    // round's.
    const double tuneSeconds = static_cast<double>(samples.size()) / sampleRate;
    state.counters["tune_s"] = tuneSeconds;
    // Seconds of tune synthesised per second of processor time.
    state.counters["x_realtime"] = benchmark::Counter(tuneSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SynthesiseTune)->Unit(benchmark::kMicrosecond);

}  // namespace
