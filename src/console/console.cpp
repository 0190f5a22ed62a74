#include "console/console.h"

#include <cmath>
#include <cstring>

#include "platform/spoken_text.h"

namespace quarnvol {

using platform::Rendition;

namespace {
constexpr char escape = '\x1b';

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

void Console::writeConsole(std::string_view text, bool lineEnd) {
    writeConsoleText(text);
    if (lineEnd) dev_.screen.lineEnd();
}

void Console::writeHighlight(std::string_view text) { writeConsoleText(text, true); }

// The console device interprets the select-graphic-rendition sequences: they
// change the colour of what follows and are neither drawn nor spoken.
void Console::writeConsoleText(std::string_view text, bool highlighted) {
    while (!text.empty()) {
        std::size_t esc = text.find(escape);
        addToUtterance(text.substr(0, esc), highlighted);
        if (esc == std::string_view::npos) return;
        std::size_t end = text.find('m', esc);
        std::string_view sequence = text.substr(esc + 1, end == std::string_view::npos ? end : end - esc);
        consoleRendition_ = renditionOf(sequence);
        endUtterance();  // what came before keeps the colour it was written in
        dev_.speech.colour(sequence);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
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

void Console::writeStatus(std::string_view text, bool lineEnd) { write(text, Channel::Status, lineEnd); }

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

void Console::setConsoleColour(std::string_view sequence) {
    writeConsole(std::string(1, escape) + std::string(sequence), true);
}

void Console::say(std::string_view utterance) {
    endUtterance();
    history_.record(utterance);
    dev_.speech.speak(utterance);
}

// An utterance with nothing in it to say is never sent.
void Console::endUtterance() {
    const std::string said = utterance_.take();
    if (platform::holdsOnlyBlanks(said)) return;
    history_.record(said);
    dev_.speech.speak(said);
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
