#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/speaker.h"

namespace quarnvol::platform {

struct AudioOutput {
    std::unique_ptr<Speaker> speaker;
    // One line for the captain when the sound fell back to silence; empty
    // when the chosen output works.
    std::string notice;
};

// Opens the speaker that --audio asks for:
//   "auto" (the default) and "sdl"  the default audio device, else silence;
//   "wav:FILE"                      every sound written into FILE;
//   "none"                          silence.
// A WAV file that cannot be written throws OutputRefused; the other modes
// always give a speaker. An unknown mode throws std::invalid_argument.
AudioOutput openAudio(std::string_view mode, Clock& clock);

}  // namespace quarnvol::platform
