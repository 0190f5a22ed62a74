#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/message_history.h"
#include "console/utterance.h"
#include "platform/core/display.h"
#include "platform/core/screen.h"
#include "platform/core/speech.h"
#include "console/console_settings.h"

namespace quarnvol {

// The four colour sequences of the console channel (after the escape).
namespace colour {
inline constexpr std::string_view brightGreen = "[1;32;40m";
inline constexpr std::string_view normalWhite = "[0;37;40m";
inline constexpr std::string_view brightBlue = "[1;34;40m";
inline constexpr std::string_view blinkingWhite = "[5;37;40m";
}  // namespace colour

// Where a piece of output goes: straight to the screen (seen, never spoken),
// through the console channel (seen in the console colour and spoken), or as
// repeat information (spoken unless the T toggle made it quiet).
enum class Channel { Direct, Spoken, Status };

// The row of the message line: row 16 under most screens, row 25 under the
// screens that fill the rows above it.
enum class MessageRow { Middle = 16, Bottom = 25 };

// The two output channels on one screen and the message line: what is seen,
// what is said, and what was said, to step back through.
class Channels {
public:
    Channels(ConsoleSettings& settings, platform::Screen& screen, platform::Display& display, platform::SpeechSink& speech);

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
    // Heard again, not said anew: the history does not take it in, so that
    // the next step through it goes on from here.
    void sayAgain(std::string_view utterance);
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
    // Ends the utterance in progress and shows the screen: done before every
    // key wait, sound and pause.
    void present();
    [[nodiscard]] const platform::Screen& screen() const { return screen_; }
    // What was said, to step back and forth through.
    MessageHistory& history() { return history_; }

    // --- the message line (message_line.cpp) ---
    // The message becomes the crew's message, which F1 says again on the
    // row it was shown on; the screen that shows it names the row.
    void speakMessage(std::string message, MessageRow row = MessageRow::Middle);  // spoken
    void showMessage(std::string message, MessageRow row = MessageRow::Middle);   // as repeat information
    void repeatMessage();  // the crew's message spoken again
    // A line on the row of the crew's message that is not the message.
    void writeMessageLine(std::string_view message, Channel channel);
    // A notice of trouble with a device, seen on the message line and shown
    // wherever else the captain reads; the cursor stays where it was.
    void showNotice(std::string_view notice);

private:
    void clearMessageLine();
    void writeAtWords(std::string_view text, Channel channel);
    void addToUtterance(std::string_view piece, bool highlighted);
    void endUtterance();
    void utter(std::string_view utterance);

    ConsoleSettings& settings_;
    platform::Screen& screen_;
    platform::Display& display_;
    platform::SpeechSink& speech_;
    platform::Rendition consoleRendition_ = platform::Rendition::White;
    Utterance utterance_;
    MessageHistory history_;
    MessageRow messageRow_ = MessageRow::Middle;  // where the crew's message is
};

}  // namespace quarnvol
