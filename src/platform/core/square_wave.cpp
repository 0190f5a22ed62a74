/*
 * Turns tone lengths into whole numbers of samples and appends a wave of two levels. The rounding
 * remainder, phase and pitch stay in the object between calls, which is what joins one tone to the
 * next. A fade-out reads the pitch and phase the last tone left, so it belongs straight after that
 * tone.
 */
#include "platform/core/square_wave.h"

#include <algorithm>
#include <cmath>

namespace quarnvol::platform {

namespace {
// One more than the ramp's length, so the gains run from 1/25 to 24/25 and no ramp sample is
// silent or at full level.
constexpr double rampSteps = SquareWave::rampSamples + 1;
}  // namespace

std::size_t SquareWave::samplesFor(double seconds) {
    if (seconds <= 0) return 0;
    owed_ += seconds * sampleRate;
    // Rounding up leaves a negative debt: 1.6 samples owed gives 2 and leaves -0.4, so the next
    // 1.6 makes 1.2 and gives 1.
    const double whole = std::max(0.0, std::round(owed_));
    owed_ -= whole;
    return static_cast<std::size_t>(whole);
}

std::int16_t SquareWave::level(double phase, double gain) const {
    const double sign = phase < 0.5 ? 1.0 : -1.0;
    return static_cast<std::int16_t>(std::lround(sign * amplitude * gain));
}

void SquareWave::tone(double hertz, double seconds, bool fromSilence, std::vector<std::int16_t>& out) {
    const std::size_t count = samplesFor(seconds);
    if (fromSilence) phase_ = 0;
    hertz_ = hertz;
    const double cyclesPerSample = hertz / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double gain = fromSilence ? std::min(1.0, static_cast<double>(i + 1) / rampSteps) : 1.0;
        out.push_back(level(phase_, gain));
        phase_ += cyclesPerSample;
        phase_ -= std::floor(phase_);
    }
}

void SquareWave::fadeOut(std::vector<std::int16_t>& out) const {
    const double cyclesPerSample = hertz_ / sampleRate;
    double phase = phase_;
    for (int i = 0; i < rampSamples; ++i) {
        out.push_back(level(phase, (rampSamples - i) / rampSteps));
        phase += cyclesPerSample;
        phase -= std::floor(phase);
    }
}

}  // namespace quarnvol::platform
