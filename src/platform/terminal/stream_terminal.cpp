#include "platform/terminal/stream_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/key_decoder.h"
#include "platform/core/spoken_text.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_abilities.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminfo_keys.h"

namespace quarnvol::platform {

namespace {

using std::chrono::milliseconds;

// A key's escape sequence arrives in one piece but for a slow line; an Esc
// with nothing after it for this long is the Esc key.
constexpr milliseconds escapeDelay{50};
constexpr std::string_view plainColours = "\x1b[0m";

// The console's colour sequences in the high-contrast scheme: the bright
// colours of the terminal, blue as bright cyan.
struct SequenceChange {
    std::string_view game;
    std::string_view high;
};
constexpr SequenceChange highContrast[] = {
    {"[1;32;40m", "[0;92;40m"},
    {"[0;37;40m", "[0;97;40m"},
    {"[1;34;40m", "[0;96;40m"},
    {"[5;37;40m", "[5;97;40m"},
};

std::string_view inScheme(std::string_view sequence, ColourScheme scheme) {
    if (scheme == ColourScheme::Game) return sequence;
    for (const SequenceChange& change : highContrast) {
        if (change.game == sequence) return change.high;
    }
    return sequence;
}

std::vector<KeySequence> keySequencesOf(int terminalFd) {
    std::vector<KeySequence> sequences = terminfoKeySequences(terminalFd);
    const auto& common = commonKeySequences();
    sequences.insert(sequences.end(), common.begin(), common.end());
    return sequences;
}

// The earlier of two limits of poll(2), where -1 is none.
int earlierLimit(int a, int b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

// A select-graphic-rendition sequence after its escape: "[", digits and
// semicolons, "m". Nothing else is ever sent to the terminal as a sequence.
bool isColourSequence(std::string_view sequence) {
    if (sequence.size() < 2 || sequence.front() != '[' || sequence.back() != 'm') return false;
    const std::string_view parameters = sequence.substr(1, sequence.size() - 2);
    return parameters.find_first_not_of("0123456789;") == std::string_view::npos;
}

void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A terminal that has gone is noticed by the next key wait.
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A terminal without colours (TERM=dumb, say) would show the colour
// sequences as text, and a screen reader would read them out: they are left
// out there.
class LineStream final : public StreamTerminal {
public:
    LineStream(ColourScheme scheme, bool showsColours)
        : farewell_(showsColours ? plainColours : ""),
          guard_(farewell_),
          sequences_(keySequencesOf(STDOUT_FILENO)),
          scheme_(scheme),
          showsColours_(showsColours) {}

    void present(const Screen&) override {}
    void bell() override { writeAll("\a"); }

    void speak(std::string_view utterance) override;
    void colour(std::string_view sequence) override {
        if (!showsColours_ || !isColourSequence(sequence)) return;
        endLastLine();
        writeAll("\x1b" + std::string(inScheme(sequence, scheme_)));
    }

private:
    std::optional<KeyPress> takeKey() override;
    bool awaitInput(int timeoutMs) override;
    int wakeWithin(int timeoutMs) override;

    void endLastLine();
    void oweLineEnd(bool owed);
    void readWhatHasCome();
    std::optional<KeyPress> decodePending();
    void seeToSignals() const;

    const std::string_view farewell_;
    TerminalGuard guard_;
    const std::vector<KeySequence> sequences_;
    const ColourScheme scheme_;
    const bool showsColours_;
    std::string pending_;  // bytes read that are no key yet
    SteadyClock::time_point lastBytes_{};
    bool lineEndOwed_ = false;  // the last line written still lacks its line end
};

// Blank lines would make the screen reader say nothing aloud.
void LineStream::speak(std::string_view utterance) {
    if (holdsOnlyBlanks(utterance)) return;
    endLastLine();
    writeAll(utf8FromCp437(utterance));
    oweLineEnd(true);
}

// The caret stays at the end of the last line written until more is
// written, or the game ends (however it ends: the line end goes out with the
// terminal's farewell): a screen reader that speaks what is written after a
// function or arrow key only when it ends at the caret then speaks it, and a
// braille display shows the last line rather than an empty one.
void LineStream::endLastLine() {
    if (!lineEndOwed_) return;
    writeAll("\n");
    oweLineEnd(false);
}

void LineStream::oweLineEnd(bool owed) {
    if (owed == lineEndOwed_) return;
    lineEndOwed_ = owed;
    guard_.setFarewell(owed ? "\n" + std::string(farewell_) : farewell_);
}

std::optional<KeyPress> LineStream::takeKey() {
    seeToSignals();
    readWhatHasCome();
    return decodePending();
}

// While bytes that may begin a key's sequence wait for the rest, the wait
// ends when the rest is late: they are then keys of their own.
int LineStream::wakeWithin(int timeoutMs) {
    if (pending_.empty()) return timeoutMs;
    return earlierLimit(timeoutMs, millisecondsUntil(lastBytes_ + escapeDelay));
}

// Reads what the terminal has sent, without waiting. A hang-up or the end of
// the input ends the game at once.
void LineStream::readWhatHasCome() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) <= 0) return;
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw InputClosed();
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count == 0) throw InputClosed();
    if (count < 0) {
        if (errno == EINTR || errno == EAGAIN) return;
        throw InputClosed();
    }
    pending_.append(bytes, static_cast<std::size_t>(count));
    lastBytes_ = SteadyClock::now();
}

// Turns the bytes read into keys until one means something to the game.
std::optional<KeyPress> LineStream::decodePending() {
    const bool moreMayCome = SteadyClock::now() - lastBytes_ < escapeDelay;
    while (!pending_.empty()) {
        const DecodedKey decoded = decodeKey(pending_, sequences_, moreMayCome);
        if (decoded.used == 0) break;
        pending_.erase(0, decoded.used);
        if (decoded.key) return decoded.key;
    }
    return std::nullopt;
}

// Waits for bytes from the terminal or a stop signal. A hang-up is seen by
// the read that follows.
bool LineStream::awaitInput(int timeoutMs) {
    const short input = sleepUntilInput(guard_, timeoutMs);
    seeToSignals();
    return input != 0;
}

void LineStream::seeToSignals() const {
    if (const int signal = guard_.stopSignal(); signal != 0) throw InputClosed(128 + signal);
}

}  // namespace

std::unique_ptr<StreamTerminal> StreamTerminal::open(ColourScheme scheme) {
    requireTerminal();
    return std::make_unique<LineStream>(scheme, terminalAbilities().showsColours);
}

}  // namespace quarnvol::platform
