#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarnvol::platform {

// The sample format every audio backend uses: 48 kHz, 16-bit, mono.
inline constexpr int sampleRate = 48000;

// Synthesises the speaker's square wave as samples. The wave runs on from
// one tone into the next without a break in its phase, as a speaker does
// that is switched straight from one pitch to another; only where a tone
// starts from silence or ends in it does the level ramp, over a few
// samples, so that it starts and stops without a click. It carries the
// fraction of a sample left over by each sound into the next, so that a run
// of very short tones (a few milliseconds each) keeps its total length.
class SquareWave {
public:
    static constexpr std::int16_t amplitude = 8192;
    static constexpr int rampSamples = 24;

    // Appends a tone: faded in when it starts from silence, else carrying
    // on the wave of the tone before it.
    void tone(double hertz, double seconds, bool fromSilence, std::vector<std::int16_t>& out);
    // Appends the wave as it stands fading out to silence (rampSamples
    // samples, beyond the tone's own length). The wave itself is left where
    // the tone ended, so that a tone may still carry on from there.
    void fadeOut(std::vector<std::int16_t>& out) const;
    // The number of samples that `seconds` of sound takes now.
    std::size_t samplesFor(double seconds);

    // Whether the format can carry the frequency.
    static bool audible(double hertz) { return hertz > 0 && hertz < sampleRate / 2.0; }

private:
    [[nodiscard]] std::int16_t level(double phase, double gain) const;

    double owed_ = 0;   // samples due but not yet written (may be below zero)
    double phase_ = 0;  // where in its cycle the wave stands, 0 to 1
    double hertz_ = 0;  // the pitch it sounds at
};

}  // namespace quarnvol::platform
