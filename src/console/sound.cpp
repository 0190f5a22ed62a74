// Tones, beeps, pauses and the tune. Everything plays in the foreground:
// the game goes on when the sound has finished.
#include <string>

#include "console/console.h"

namespace quarnvol {

namespace {
constexpr double ticksPerSecond = 18.2;
constexpr double beepHertz = 800;
constexpr double beepSeconds = 0.25;
constexpr int phraseCount = 67;
}  // namespace

void Console::playTone(double hertz, double ticks) {
    present();
    dev_.speaker.tone(hertz, ticks / ticksPerSecond);
}

// The warning beep sounds whatever the sound setting: the bell on the
// terminal, and a tone so that it is heard where the bell is off.
void Console::beep() {
    present();
    dev_.display.bell();
    dev_.speaker.tone(beepHertz, beepSeconds);
}

// A key press ends the pause early; the key stays for the next wait.
void Console::pauseOneSecond() {
    present();
    dev_.keyboard.waitForKey(1.0);
}

void Console::pause(double seconds) {
    present();
    dev_.clock.sleep(seconds);
}

void Console::playPhrase(std::string_view phrase) {
    present();
    music_.play(phrase, dev_.speaker);
}

void Console::playNextPhrase() {
    g.musicIndex = g.musicIndex + 1 > phraseCount ? 1 : g.musicIndex + 1;
    playPhrase(musicPhrases[g.musicIndex]);
}

// Two consecutive phrases of the tune from a random start, played brisk.
void Console::playJingle() {
    g.musicIndex = static_cast<int>(rnd() * 66) + 1;
    playPhrase("MFMST200" + std::string(musicPhrases[g.musicIndex]));
    playNextPhrase();
}

void Console::warpSweep() {
    playTone(88, 0.5);
    for (int f = 38; f <= 2238; f += 25) {
        playTone(f, 0.1);
        playTone(f + 500, 0.05);
    }
}

void Console::dockingSweep() {
    for (int f = 2238; f >= 38; f -= 50) {
        playTone(f, 0.1);
        playTone(f + 500, 0.05);
    }
}

// Five cycles of two rises and falls; the warning in the message is spoken
// once, in the middle of the first cycle.
void Console::policeSiren(std::string_view warning) {
    const auto riseAndFall = [this] {
        for (int f = 780; f <= 1430; f += 25) playTone(f, 0.1);
        for (int f = 1430; f >= 780; f -= 25) playTone(f, 0.1);
    };
    for (int cycle = 1; cycle <= 5; ++cycle) {
        riseAndFall();
        if (cycle == 1) speakMessage(std::string(warning));
        riseAndFall();
    }
}

}  // namespace quarnvol
