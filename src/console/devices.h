/*
 * Gathers references to the platform's devices so that the console takes them as one argument; it
 * owns none, so each device must outlive whatever keeps its reference.
 */
#pragma once

#include "platform/core/clock.h"
#include "platform/core/display.h"
#include "platform/core/game_directory.h"
#include "platform/core/keyboard.h"
#include "platform/core/screen.h"
#include "platform/core/speaker.h"
#include "platform/core/speech.h"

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
