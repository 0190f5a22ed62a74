#pragma once

#include <memory>

#include "platform/speaker.h"

namespace quarnvol::platform {

// A speaker on the default audio device, through SDL2. Nothing when no
// device opens (no sound card, no sound server).
std::unique_ptr<Speaker> openSdlSpeaker();

}  // namespace quarnvol::platform
