#include "console/console.h"

#include <cmath>
#include <cstring>

#include "platform/spoken_text.h"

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

Console::Console(GameState& state, const Devices& devices) : g(state), dev_(devices) {}

void Console::setUpScreen() {
    dev_.screen.clear();
    dev_.screen.showCursor(true);
}

void Console::clearScreen() { dev_.screen.clear(); }

void Console::moveCursor(int row, int column, bool showCursor) {
    dev_.screen.moveCursor(row, column);
    if (showCursor) dev_.screen.showCursor(true);
}

void Console::writeDirect(std::string_view text, bool lineEnd) {
    dev_.screen.write(text, Rendition::Direct);
    if (lineEnd) dev_.screen.lineEnd();
}

// Text is only ever text: the colour changes only through setConsoleColour,
// so that no text (a name from a file, say) can act as a colour sequence.
void Console::writeConsole(std::string_view text, bool lineEnd) {
    addToUtterance(text, false);
    if (lineEnd) dev_.screen.lineEnd();
}

void Console::writeHighlight(std::string_view text) { addToUtterance(text, true); }

// Breaks the rows of a long text at a blank, not inside a word. The rest of
// a broken row is filled with blanks, heard (where the text is heard) as the
// one space between the words.
void Console::writeAtWords(std::string_view text, Channel channel) {
    for (;;) {
        const auto room = static_cast<std::size_t>(platform::Screen::columnCount - dev_.screen.cursorColumn() + 1);
        const std::size_t blank = text.size() > room ? text.rfind(' ', room - 1) : std::string_view::npos;
        if (blank == std::string_view::npos || blank == 0) {
            write(text, channel);
            return;
        }
        write(std::string(text.substr(0, blank)) + std::string(room - blank, ' '), channel);
        text.remove_prefix(blank + 1);
    }
}

// What is written on one row before the next wait is heard as one
// utterance, however many pieces and jumps of the cursor it took.
void Console::addToUtterance(std::string_view piece, bool highlighted) {
    const Place start{dev_.screen.cursorRow(), dev_.screen.cursorColumn()};
    if (!utterance_.goesOnAt(start)) endUtterance();
    dev_.screen.write(piece, consoleRendition_, highlighted);
    utterance_.add(piece, start, {dev_.screen.cursorRow(), dev_.screen.cursorColumn()});
}

void Console::write(std::string_view text, Channel channel, bool lineEnd) {
    if (resolved(channel) == Channel::Spoken) {
        writeConsole(text, lineEnd);
    } else {
        writeDirect(text, lineEnd);
    }
}

Channel Console::resolved(Channel channel) const {
    if (channel != Channel::Status) return channel;
    return g.quietStatus == 0 ? Channel::Spoken : Channel::Direct;
}

// The console device interprets the select-graphic-rendition sequence: it
// changes the colour of what follows and is neither drawn nor spoken; like
// any console line it ends the row.
void Console::setConsoleColour(std::string_view sequence) {
    endUtterance();  // what came before keeps the colour it was written in
    consoleRendition_ = renditionOf(sequence);
    dev_.speech.colour(sequence);
    dev_.screen.lineEnd();
}

void Console::say(std::string_view utterance) {
    endUtterance();
    utter(utterance);
}

void Console::echo(std::string_view spoken) { dev_.speech.echo(spoken); }

// An utterance with nothing in it to say is never sent.
void Console::endUtterance() {
    const std::string_view said = utterance_.text();
    if (!platform::holdsOnlyBlanks(said)) utter(said);
    utterance_.restart();
}

// What is said is heard and kept for stepping back through.
void Console::utter(std::string_view utterance) {
    history_.record(utterance);
    dev_.speech.speak(utterance);
}

void Console::present() {
    endUtterance();
    dev_.display.present(dev_.screen);
}

// --- random numbers ---

float Console::rnd() { return dev_.random.next(); }

int Console::randomWhole(int from, int to) {
    const int span = to - from + 1;
    const int drawn = static_cast<int>(std::floor(rnd() * static_cast<float>(span)));
    return from + (drawn < span ? drawn : span - 1);
}

void Console::fixSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    dev_.random.reseed(seed);
}

void Console::reseedFromClock() {
    if (fixedSeed_) {
        dev_.random.reseed(*fixedSeed_ + 0x9E3779B97F4A7C15ull * ++reseedCount_);
        return;
    }
    const double seconds = dev_.clock.secondsSinceMidnight();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    dev_.random.reseed(bits);
}

}  // namespace quarnvol
