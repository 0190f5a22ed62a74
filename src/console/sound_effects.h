#pragma once

#include <string_view>

#include "console/background_sound.h"
#include "console/channels.h"
#include "console/dice.h"
#include "console/tune.h"
#include "platform/core/clock.h"
#include "platform/core/display.h"
#include "platform/core/keyboard.h"
#include "platform/core/speaker.h"
#include "console/console_settings.h"

namespace quarnvol {

// Tones, beeps, pauses and the tune, played in the foreground: the game goes
// on when they have been heard. The screen is shown before each of them.
class SoundEffects {
public:
    struct Parts {
        Channels& out;
        Tune& tune;
        BackgroundSound& background;
        Dice& dice;
    };
    SoundEffects(ConsoleSettings& settings, const Parts& parts, platform::Speaker& speaker, platform::Display& display,
                 platform::Clock& clock, platform::Keyboard& keyboard);

    // One tone; the length is in clock ticks of 1/18.2 second.
    void playTone(double hertz, double ticks);
    void beep();
    // The beep of a key refused: it sounds while the wait for the next key
    // goes on, and keys typed meanwhile are kept.
    void beepAndGoOn();
    void pauseOneSecond();
    void pause(double seconds);
    void playPhrase(std::string_view phrase);
    void playNextPhrase();
    void playJingle();
    // The jingle that follows a message: it plays on while the key wait that
    // comes next waits, and a key cuts it short.
    void startJingle();

private:
    void waitForSound();
    void soundBeep();
    bool awaitSound(bool keyEndsIt);
    void soundPlayed();

    ConsoleSettings& settings_;
    Parts parts_;
    platform::Speaker& speaker_;
    platform::Display& display_;
    platform::Clock& clock_;
    platform::Keyboard& keyboard_;
};

}  // namespace quarnvol
