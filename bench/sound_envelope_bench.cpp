// The level of the effects as they are recorded: the siren and the sweeps
// are runs of tones of a few milliseconds, played by the game's console
// into the WAV recorder and read back. A steady square wave is at full
// level in every sample; a dip at each join of two tones would show as a
// smaller share.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/terminal/speaker_wav.h"
#include "platform/core/square_wave.h"
#include "support/headless.h"
#include "voyage/jump_sounds.h"

namespace {

namespace fs = std::filesystem;
using quarnvol::Console;
using quarnvol::platform::SquareWave;

constexpr std::size_t wavHeaderBytes = 44;

std::vector<std::int16_t> samplesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::int16_t> samples;
    for (std::size_t at = wavHeaderBytes; at + 1 < bytes.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8));
    }
    return samples;
}

// Plays the effect into a WAV file on the fake clock; the share of its
// sounding samples (from the first to the last that is not silent) at the
// square wave's full level.
double fullLevelShare(const std::function<void(Console&)>& effect) {
    const fs::path path = fs::temp_directory_path() / ("quarnvol_envelope_" + std::to_string(::getpid()) + ".wav");
    {
        quarnvol::testing::Headless h;
        auto wav = quarnvol::platform::openWavSpeaker(path.string(), h.clock);
        if (!wav) return 0;
        Console con(h.g.voyage, h.g.tables, quarnvol::Devices{h.screen, h.display, h.keys, h.speech, *wav, h.clock, h.files}, h.dice);
        effect(con);
    }
    const std::vector<std::int16_t> samples = samplesOf(path);
    fs::remove(path);
    std::size_t first = 0;
    std::size_t last = samples.size();
    while (first < last && samples[first] == 0) ++first;
    while (last > first && samples[last - 1] == 0) --last;
    std::size_t full = 0;
    for (std::size_t i = first; i < last; ++i) full += std::abs(samples[i]) == SquareWave::amplitude;
    return last > first ? static_cast<double>(full) / static_cast<double>(last - first) : 0;
}

void measureEffect(benchmark::State& state, const std::function<void(Console&)>& effect) {
    double share = 0;
    for (auto _ : state) share = fullLevelShare(effect);
    state.counters["full_level_pct"] = 100 * share;
}

void BM_SirenEnvelope(benchmark::State& state) {
    measureEffect(state, [](Console& con) { quarnvol::policeSiren(con, "WARNING space PIGS on radar"); });
}
void BM_WarpSweepEnvelope(benchmark::State& state) { measureEffect(state, quarnvol::warpSweep); }
void BM_DockingSweepEnvelope(benchmark::State& state) { measureEffect(state, quarnvol::dockingSweep); }
BENCHMARK(BM_SirenEnvelope)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WarpSweepEnvelope)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DockingSweepEnvelope)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
