// The two output channels on one screen: straight to the screen, and
// through the console channel, whose text is gathered into utterances.
#include "console/channels.h"

#include "platform/core/spoken_text.h"

namespace quarnvol {

using platform::Rendition;

namespace {
Rendition renditionOf(std::string_view sequence) {
    if (sequence == colour::brightGreen) return Rendition::BrightGreen;
    if (sequence == colour::brightBlue) return Rendition::BrightBlue;
    if (sequence == colour::blinkingWhite) return Rendition::BlinkWhite;
    return Rendition::White;
}
}  // namespace

Channels::Channels(ConsoleSettings& settings, platform::Screen& screen, platform::Display& display,
                   platform::SpeechSink& speech)
    : settings_(settings), screen_(screen), display_(display), speech_(speech) {}

void Channels::setUpScreen() {
    screen_.clear();
    screen_.showCursor(true);
}

void Channels::clearScreen() { screen_.clear(); }

void Channels::moveCursor(int row, int column, bool showCursor) {
    screen_.moveCursor(row, column);
    if (showCursor) screen_.showCursor(true);
}

void Channels::writeDirect(std::string_view text, bool lineEnd) {
    screen_.write(text, Rendition::Direct);
    if (lineEnd) screen_.lineEnd();
}

// Text is only ever text: the colour changes only through setConsoleColour,
// so that no text (a name from a file, say) can act as a colour sequence.
void Channels::writeConsole(std::string_view text, bool lineEnd) {
    addToUtterance(text, false);
    if (lineEnd) screen_.lineEnd();
}

void Channels::writeHighlight(std::string_view text) { addToUtterance(text, true); }

// What is written on one row before the next wait is heard as one
// utterance, however many pieces and jumps of the cursor it took.
void Channels::addToUtterance(std::string_view piece, bool highlighted) {
    const Place start{screen_.cursorRow(), screen_.cursorColumn()};
    if (!utterance_.goesOnAt(start)) endUtterance();
    screen_.write(piece, consoleRendition_, highlighted);
    utterance_.add(piece, start, {screen_.cursorRow(), screen_.cursorColumn()});
}

void Channels::write(std::string_view text, Channel channel, bool lineEnd) {
    if (resolved(channel) == Channel::Spoken) {
        writeConsole(text, lineEnd);
    } else {
        writeDirect(text, lineEnd);
    }
}

Channel Channels::resolved(Channel channel) const {
    if (channel != Channel::Status) return channel;
    return !settings_.quietStatus ? Channel::Spoken : Channel::Direct;
}

// The console device interprets the select-graphic-rendition sequence: it
// changes the colour of what follows and is neither drawn nor spoken; like
// any console line it ends the row.
void Channels::setConsoleColour(std::string_view sequence) {
    endUtterance();  // what came before keeps the colour it was written in
    consoleRendition_ = renditionOf(sequence);
    speech_.colour(sequence);
    screen_.lineEnd();
}

void Channels::say(std::string_view utterance) {
    endUtterance();
    utter(utterance);
}

void Channels::sayLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) say(line);
}

void Channels::sayAgain(std::string_view utterance) { speech_.speak(utterance); }

void Channels::echo(std::string_view spoken) { speech_.echo(spoken); }

// An utterance with nothing in it to say is never sent.
void Channels::endUtterance() {
    const std::string_view said = utterance_.text();
    if (!platform::holdsOnlyBlanks(said)) utter(said);
    utterance_.restart();
}

// What is said is heard and kept for stepping back through.
void Channels::utter(std::string_view utterance) {
    history_.record(utterance);
    speech_.speak(utterance);
}

void Channels::present() {
    endUtterance();
    display_.present(screen_);
}

}  // namespace quarnvol
