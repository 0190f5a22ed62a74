#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/game_directory.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/speech.h"

namespace quarnvol {

// The machine the console works on.
struct Devices {
    platform::Screen& screen;
    platform::Display& display;
    platform::Keyboard& keyboard;
    platform::SpeechSink& speech;
    platform::Speaker& speaker;
    platform::Clock& clock;
    platform::GameDirectory& files;
};

}  // namespace quarnvol
