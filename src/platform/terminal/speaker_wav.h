#pragma once

#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/speaker.h"

namespace quarnvol::platform {

// The longest silence a recording keeps: a longer one, such as a wait for a
// key, is shortened to this.
inline constexpr double wavSilenceCapSeconds = 2.0;

// A speaker that records the session's sound into a PCM WAV file (48 kHz,
// mono, 16-bit) as the captain would have heard it: every tone and rest in
// order, and the time between sounds as silence, as long as it lasted on
// the clock up to wavSilenceCapSeconds. Throws OutputRefused when the file
// cannot be opened for writing. A write that fails ends the recording, and
// the speaker's notice says so.
std::unique_ptr<Speaker> openWavSpeaker(const std::string& path, Clock& clock);

}  // namespace quarnvol::platform
