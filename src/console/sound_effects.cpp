// Tones, beeps, pauses and the tune. They play in the foreground: the game
// goes on when they have been heard, all but their last few hundredths of a
// second, so that a sound that follows at once joins on. The background
// music and the engine hum belong to the key wait (background_sound.cpp).
#include "console/sound_effects.h"

#include <algorithm>
#include <string>

#include "console/sound_timing.h"

namespace quarnvol {

namespace {
constexpr double beepHertz = 800;
constexpr double beepSeconds = 0.25;
// Less than this left to wait counts as nothing.
constexpr double nothingLeft = 1e-6;
// A wait up to this long is waited in one go.
constexpr double wholeWaitUpTo = 0.01;
}  // namespace

SoundEffects::SoundEffects(ConsoleSettings& settings, const Parts& parts, platform::Speaker& speaker,
                           platform::Display& display, platform::Clock& clock, platform::Keyboard& keyboard)
    : settings_(settings), parts_(parts), speaker_(speaker), display_(display), clock_(clock), keyboard_(keyboard) {}

void SoundEffects::playTone(double hertz, double ticks) {
    parts_.out.present();
    queueTone(speaker_, hertz, ticks);
    waitForSound();
}

// The warning beep sounds whatever the sound setting: the bell on the
// terminal, and a tone so that it is heard where the bell is off.
void SoundEffects::beep() {
    parts_.out.present();
    soundBeep();
    waitForSound();
}

// A beep that still sounds for the key before stands for this one too, so
// that keys typed in a burst do not queue a beep each.
void SoundEffects::beepAndGoOn() {
    parts_.out.present();
    if (speaker_.secondsQueued() <= 0) soundBeep();
}

void SoundEffects::soundBeep() {
    display_.bell();
    speaker_.tone(beepHertz, beepSeconds);
}

// A pause is silence after the sound before it, so that it lasts its time
// from the moment that sound has been heard.
void SoundEffects::pause(double seconds) {
    parts_.out.present();
    speaker_.rest(seconds);
    waitForSound();
}

// A key press ends the pause early; the key stays for the next wait.
void SoundEffects::pauseOneSecond() {
    parts_.out.present();
    speaker_.rest(1.0);
    if (awaitSound(true)) speaker_.hush();
    soundPlayed();
}

void SoundEffects::playPhrase(std::string_view phrase) {
    parts_.out.present();
    parts_.tune.queue(phrase);
    waitForSound();
}

void SoundEffects::playNextPhrase() {
    parts_.out.present();
    parts_.tune.queueNextPhrase();
    waitForSound();
}

void SoundEffects::playJingle() {
    startJingle();
    waitForSound();
}

// Two consecutive phrases of the tune from a random start, played brisk.
void SoundEffects::startJingle() {
    parts_.out.present();
    settings_.musicIndex = static_cast<int>(parts_.dice.rnd() * 66) + 1;
    parts_.tune.queue("MFMST200" + std::string(musicPhrases[settings_.musicIndex]));
    parts_.tune.queueNextPhrase();
    parts_.background.jingleStarted();
}

void SoundEffects::waitForSound() {
    awaitSound(false);
    soundPlayed();
}

// Waits until no more than the lead of the queued sound is left to be
// heard: on the clock, or on the keyboard when a key may end the wait (true
// when one did). A long wait goes in halves, so that a device that plays a
// little faster than the clock runs (SDL's disk driver plays 10.7 ms of
// sound every 10 ms) has not run dry when the game wakes.
bool SoundEffects::awaitSound(bool keyEndsIt) {
    for (;;) {
        const double left = speaker_.secondsQueued() - platform::soundLeadSeconds;
        if (left <= nothingLeft) return false;
        const double wait = std::max(left <= wholeWaitUpTo ? left : left / 2, shortestWait);
        if (!keyEndsIt) {
            clock_.sleep(wait);
        } else if (keyboard_.waitForKey(wait)) {
            return true;
        }
    }
}

void SoundEffects::soundPlayed() { parts_.background.foregroundPlayed(); }

}  // namespace quarnvol
