#pragma once

#include <string>

namespace quarnvol {

enum class SoundMode { On, EngineHum, Off };

// The console's own settings, which the captain changes at any key wait (the
// sound, the music, the quiet repeat information), and the crew's message,
// which F1 says again.
struct ConsoleSettings {
    SoundMode soundMode = SoundMode::On;
    bool musicOn = false;
    int musicIndex = 0;  // last tune phrase played, 1..67
    bool quietStatus = false;  // repeat information goes straight to the screen
    std::string message;  // the crew's message, which F1 says again
};

}  // namespace quarnvol
