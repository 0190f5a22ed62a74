#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_guide.h"
#include "console/message_history.h"
#include "console/music.h"
#include "console/review.h"
#include "console/utterance.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/game_directory.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/speech.h"
#include "state/game_state.h"

namespace quarnvol {

// The machine the console works on.
struct Devices {
    platform::Screen& screen;
    platform::Display& display;
    platform::Keyboard& keyboard;
    platform::SpeechSink& speech;
    platform::Speaker& speaker;
    platform::Clock& clock;
    platform::Random& random;
    platform::GameDirectory& files;
};

// The four colour sequences of the console channel (after the escape).
namespace colour {
inline constexpr std::string_view brightGreen = "[1;32;40m";
inline constexpr std::string_view normalWhite = "[0;37;40m";
inline constexpr std::string_view brightBlue = "[1;34;40m";
inline constexpr std::string_view blinkingWhite = "[5;37;40m";
}  // namespace colour

// The Yes/No/Exit question's answer.
enum class Answer { Yes, No, Exit };

// Where a piece of output goes: straight to the screen (seen, never spoken),
// through the console channel (seen in the console colour and spoken), or as
// repeat information (spoken unless the T toggle made it quiet).
enum class Channel { Direct, Spoken, Status };

// The captain's console: the two output channels on one screen, the message
// line, the Yes/No/Exit prompt, the key routine with its global keys, and the
// speaker. Every routine of the game works through one of these and the one
// game state it holds.
class Console {
public:
    Console(GameState& state, const Devices& devices);

    GameState& g;

    // --- output channels ---
    void setUpScreen();
    void clearScreen();
    void moveCursor(int row, int column, bool showCursor = false);
    // Straight to the screen: seen, never spoken.
    void writeDirect(std::string_view text, bool lineEnd = false);
    // Through the console channel: seen in the console colour and spoken.
    void writeConsole(std::string_view text, bool lineEnd = false);
    // The highlighted item of a menu: through the console channel, marked so
    // that a colour scheme can set it apart.
    void writeHighlight(std::string_view text);
    // Spoken only, an utterance of its own: the screen does not change.
    void say(std::string_view utterance);
    // Utterances of their own, one after another.
    void sayLines(const std::vector<std::string>& lines);
    // Said back to the captain who typed it, by a voice of the game's own
    // only: a transcript, the stream and the page's log leave it out, and
    // it is not kept for stepping back through.
    void echo(std::string_view spoken);
    // Repeat information: spoken unless the T toggle made it quiet.
    void write(std::string_view text, Channel channel, bool lineEnd = false);
    // One of the four sequences of `colour`: the only way to the console's
    // colour, which no text written on the channel can change.
    void setConsoleColour(std::string_view sequence);
    // Status resolved to the channel it takes now: Spoken or Direct.
    [[nodiscard]] Channel resolved(Channel channel) const;

    // --- message line, prompt, keys ---
    // The message becomes the crew's message, which F1 says again.
    void speakMessage(std::string message);  // spoken
    void showMessage(std::string message);   // as repeat information
    void repeatMessage();                    // the crew's message spoken again
    Answer askYesNoExit();
    // Waits for a key that is not one of the keys that work everywhere; F9
    // tells the keys as the guide of the question at hand has them (a
    // pause without one).
    void readKey();
    void readKey(const KeyGuide& keys);
    // One key for a typed line: no global keys, no background sound.
    platform::KeyPress readTypedKey();
    void setReview(ReviewScreens& review) { review_ = &review; }
    [[nodiscard]] ReviewScreens& review();

    // --- sound ---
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

    // --- random numbers ---
    float rnd();
    // INT(RND x (to - from + 1)) + from
    int randomWhole(int from, int to);
    // Seeds the generator from the clock, or from --seed so that a voyage
    // replays exactly.
    void reseedFromClock();
    void fixSeed(std::uint64_t seed);

    [[nodiscard]] const platform::Screen& screen() const { return dev_.screen; }
    [[nodiscard]] platform::Clock& clock() { return dev_.clock; }
    [[nodiscard]] platform::GameDirectory& files() { return dev_.files; }
    // Ends the utterance in progress and shows the screen: done before every
    // key wait, sound and pause.
    void present();

private:
    // A wait on the clock or the keyboard is never shorter: no wait spins.
    static constexpr double shortestWait = 0.001;

    void writeMessageLine(std::string_view message, Channel channel);
    void clearMessageLine();
    void writeAtWords(std::string_view text, Channel channel);
    void addToUtterance(std::string_view piece, bool highlighted);
    void endUtterance();
    void utter(std::string_view utterance);
    void showDeviceNotice();
    void discardKeysTypedDuringSound();
    platform::KeyPress pollForKey();
    bool pollHasRoom();
    double secondsUntilRoom();
    void waitForKeyOrRoom();
    double queueTone(double hertz, double ticks);
    double queueNextPhrase();
    int nextPhraseNumber();
    void waitForSound();
    void soundBeep();
    bool awaitSound(bool keyEndsIt);
    void soundPlayed();
    bool handleGlobalKey(const KeyGuide& keys);
    bool showAgain(int code);
    bool reviewScreenAgain();
    bool reviewInfoAgain();
    bool handleListeningKey(const KeyGuide& keys);
    void hearAgain(const std::optional<std::string>& utterance, std::string_view atTheEnd);
    void toggleSound();
    void toggleSpeech();
    void toggleMusic();

    Devices dev_;
    ReviewScreens* review_ = nullptr;
    platform::Rendition consoleRendition_ = platform::Rendition::White;
    Utterance utterance_;
    MessageHistory history_;
    MusicPlayer music_;
    bool flushDue_ = false;       // a sound or pause played since the last key wait began
    bool keyCutsJingle_ = false;  // the jingle after a deal still plays
    double pollSeconds_ = 0;      // the sound the last poll of a key wait queued
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseedCount_ = 0;
};

}  // namespace quarnvol
