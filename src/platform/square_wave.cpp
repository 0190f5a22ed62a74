#include "platform/square_wave.h"

#include <algorithm>
#include <cmath>

namespace quarnvol::platform {

namespace {
// Gain of sample `i` of `count`: rising over the first ramp, falling over
// the last, full in between.
double rampGain(std::size_t i, std::size_t count, std::size_t ramp) {
    const double steps = static_cast<double>(ramp + 1);
    const double rising = static_cast<double>(i + 1) / steps;
    const double falling = static_cast<double>(count - i) / steps;
    return std::min({1.0, rising, falling});
}
}  // namespace

std::size_t SquareWave::takeSamples(double seconds) {
    if (seconds <= 0) return 0;
    owed_ += seconds * sampleRate;
    const double whole = std::max(0.0, std::round(owed_));
    owed_ -= whole;
    return static_cast<std::size_t>(whole);
}

void SquareWave::tone(double hertz, double seconds, std::vector<std::int16_t>& out) {
    if (hertz <= 0 || hertz >= sampleRate / 2.0) {
        silence(seconds, out);
        return;
    }
    const std::size_t count = takeSamples(seconds);
    const std::size_t ramp = std::min<std::size_t>(rampSamples, count / 2);
    const double cyclesPerSample = hertz / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        // The phase comes from the sample's index, so it never drifts.
        const double phase = std::fmod(static_cast<double>(i) * cyclesPerSample, 1.0);
        const double level = phase < 0.5 ? amplitude : -amplitude;
        out.push_back(static_cast<std::int16_t>(std::lround(level * rampGain(i, count, ramp))));
    }
}

void SquareWave::silence(double seconds, std::vector<std::int16_t>& out) {
    out.insert(out.end(), takeSamples(seconds), 0);
}

}  // namespace quarnvol::platform
