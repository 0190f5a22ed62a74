#pragma once

#include "platform/core/speaker.h"

namespace quarnvol {

// The game measures its tones in clock ticks of 1/18.2 second.
inline constexpr double ticksPerSecond = 18.2;

// A wait on the clock or the keyboard is never shorter: no wait spins.
inline constexpr double shortestWait = 0.001;

// One tone queued on the speaker, `ticks` long; its length in seconds.
inline double queueTone(platform::Speaker& speaker, double hertz, double ticks) {
    const double seconds = ticks / ticksPerSecond;
    speaker.tone(hertz, seconds);
    return seconds;
}

}  // namespace quarnvol
