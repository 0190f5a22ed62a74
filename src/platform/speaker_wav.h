#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace quarnvol::platform {

// A speaker that records every tone and rest of the session, in order, into
// a PCM WAV file (48 kHz, mono, 16-bit; rests as silence). Each sound also
// takes its length on the clock, so the game keeps its timing. Nothing when
// the file cannot be opened for writing.
std::unique_ptr<Speaker> openWavSpeaker(const std::string& path, Clock& clock);

}  // namespace quarnvol::platform
