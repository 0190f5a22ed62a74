// Tones, beeps, pauses and the tune. They play in the foreground:
// the game goes on when they have been heard, all but their last few
// hundredths of a second, so that a sound that follows at once joins on.
// The background music and the engine hum belong to the key wait (keys.cpp).
#include <algorithm>
#include <string>

#include "console/console.h"

namespace quarnvol {

namespace {
constexpr double ticksPerSecond = 18.2;
constexpr double beepHertz = 800;
constexpr double beepSeconds = 0.25;
constexpr int phraseCount = 67;
// Less than this left to wait counts as nothing.
constexpr double nothingLeft = 1e-6;
// A wait up to this long is waited in one go.
constexpr double wholeWaitUpTo = 0.01;
}  // namespace

double Console::queueTone(double hertz, double ticks) {
    const double seconds = ticks / ticksPerSecond;
    dev_.speaker.tone(hertz, seconds);
    return seconds;
}

void Console::playTone(double hertz, double ticks) {
    present();
    queueTone(hertz, ticks);
    waitForSound();
}

// The warning beep sounds whatever the sound setting: the bell on the
// terminal, and a tone so that it is heard where the bell is off.
void Console::beep() {
    present();
    soundBeep();
    waitForSound();
}

// A beep that still sounds for the key before stands for this one too, so
// that keys typed in a burst do not queue a beep each.
void Console::beepAndGoOn() {
    present();
    if (dev_.speaker.secondsQueued() <= 0) soundBeep();
}

void Console::soundBeep() {
    dev_.display.bell();
    dev_.speaker.tone(beepHertz, beepSeconds);
}

// A pause is silence after the sound before it, so that it lasts its time
// from the moment that sound has been heard.
void Console::pause(double seconds) {
    present();
    dev_.speaker.rest(seconds);
    waitForSound();
}

// A key press ends the pause early; the key stays for the next wait.
void Console::pauseOneSecond() {
    present();
    dev_.speaker.rest(1.0);
    if (awaitSound(true)) dev_.speaker.hush();
    soundPlayed();
}

void Console::playPhrase(std::string_view phrase) {
    present();
    music_.play(phrase, dev_.speaker);
    waitForSound();
}

void Console::playNextPhrase() { playPhrase(musicPhrases[nextPhraseNumber()]); }

int Console::nextPhraseNumber() {
    g.musicIndex = g.musicIndex + 1 > phraseCount ? 1 : g.musicIndex + 1;
    return g.musicIndex;
}

double Console::queueNextPhrase() { return music_.play(musicPhrases[nextPhraseNumber()], dev_.speaker); }

void Console::playJingle() {
    startJingle();
    waitForSound();
}

// Two consecutive phrases of the tune from a random start, played brisk.
void Console::startJingle() {
    present();
    g.musicIndex = static_cast<int>(rnd() * 66) + 1;
    music_.play("MFMST200" + std::string(musicPhrases[g.musicIndex]), dev_.speaker);
    queueNextPhrase();
    keyCutsJingle_ = true;
    pollSeconds_ = 0;
}

void Console::waitForSound() {
    awaitSound(false);
    soundPlayed();
}

// Waits until no more than the lead of the queued sound is left to be
// heard: on the clock, or on the keyboard when a key may end the wait (true
// when one did). A long wait goes in halves, so that a device that plays a
// little faster than the clock runs (SDL's disk driver plays 10.7 ms of
// sound every 10 ms) has not run dry when the game wakes.
bool Console::awaitSound(bool keyEndsIt) {
    for (;;) {
        const double left = dev_.speaker.secondsQueued() - platform::soundLeadSeconds;
        if (left <= nothingLeft) return false;
        const double wait = std::max(left <= wholeWaitUpTo ? left : left / 2, shortestWait);
        if (!keyEndsIt) {
            dev_.clock.sleep(wait);
        } else if (dev_.keyboard.waitForKey(wait)) {
            return true;
        }
    }
}

// Keys typed while a sound or pause played were not meant for what follows
// it; the background sound of the key wait starts again after it.
void Console::soundPlayed() {
    flushDue_ = true;
    keyCutsJingle_ = false;
    pollSeconds_ = 0;
}

}  // namespace quarnvol
