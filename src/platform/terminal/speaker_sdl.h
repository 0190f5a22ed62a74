#pragma once

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/speaker.h"

namespace quarnvol::platform {

// A speaker on the default audio device, through SDL2; should the device
// stop, the sound takes its time on the clock in silence. Nothing when no
// device opens (no sound card, no sound server).
std::unique_ptr<Speaker> openSdlSpeaker(Clock& clock);

}  // namespace quarnvol::platform
