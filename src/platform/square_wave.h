#pragma once

#include <cstdint>
#include <vector>

namespace quarnvol::platform {

// The sample format every audio backend uses: 48 kHz, 16-bit, mono.
inline constexpr int sampleRate = 48000;

// Synthesises the speaker's square-wave tones as samples. It carries the
// fraction of a sample left over by each sound into the next, so that a run
// of very short tones (a few milliseconds each) keeps its total length. Each
// tone fades in and out over a few samples so that it starts and stops
// without a click.
class SquareWave {
public:
    static constexpr std::int16_t amplitude = 8192;
    static constexpr int rampSamples = 24;

    // Appends a tone; a frequency the format cannot carry gives silence.
    void tone(double hertz, double seconds, std::vector<std::int16_t>& out);
    void silence(double seconds, std::vector<std::int16_t>& out);

private:
    std::size_t takeSamples(double seconds);

    double owed_ = 0;  // samples due but not yet written (may be below zero)
};

}  // namespace quarnvol::platform
