#include "platform/stream_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/spoken_text.h"
#include "platform/terminal.h"
#include "platform/terminal_abilities.h"
#include "platform/terminal_guard.h"
#include "platform/terminfo_keys.h"

namespace quarnvol::platform {

namespace {

using Clock = std::chrono::steady_clock;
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

int millisecondsUntil(Clock::time_point moment) {
    const auto left = std::chrono::ceil<milliseconds>(moment - Clock::now()).count();
    return static_cast<int>(std::max<milliseconds::rep>(left, 0));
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

    std::optional<KeyPress> poll() override;
    void discardTypeAhead() override;
    void waitForKey() override { keyWaiting(-1); }
    bool waitForKey(double seconds) override;

private:
    void endLastLine();
    void oweLineEnd(bool owed);
    bool keyWaiting(int timeoutMs);
    void takeKeyIfAny();
    void readWhatHasCome();
    void decodePending();
    void awaitInput(int timeoutMs);
    void seeToSignals() const;

    const std::string_view farewell_;
    TerminalGuard guard_;
    const std::vector<KeySequence> sequences_;
    const ColourScheme scheme_;
    const bool showsColours_;
    std::string pending_;  // bytes read that are no key yet
    Clock::time_point lastBytes_{};
    std::optional<KeyPress> waiting_;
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

std::optional<KeyPress> LineStream::poll() {
    if (!waiting_) keyWaiting(0);
    return std::exchange(waiting_, std::nullopt);
}

void LineStream::discardTypeAhead() {
    for (int i = 0; i < 32; ++i) poll();
}

bool LineStream::waitForKey(double seconds) {
    const auto limit = std::chrono::ceil<milliseconds>(std::chrono::duration<double>(seconds)).count();
    return keyWaiting(static_cast<int>(std::max<milliseconds::rep>(limit, 0)));
}

// Whether a key is waiting, waiting for one at most timeoutMs (no limit when
// negative) in poll(2), so that a wait costs no processor time.
bool LineStream::keyWaiting(int timeoutMs) {
    const auto deadline = Clock::now() + milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        takeKeyIfAny();
        if (waiting_) return true;
        int limit = timeoutMs < 0 ? -1 : millisecondsUntil(deadline);
        if (limit == 0) return false;
        if (!pending_.empty()) limit = earlierLimit(limit, millisecondsUntil(lastBytes_ + escapeDelay));
        awaitInput(limit);
    }
}

void LineStream::takeKeyIfAny() {
    seeToSignals();
    readWhatHasCome();
    decodePending();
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
    lastBytes_ = Clock::now();
}

// Turns the bytes read into keys until one means something to the game.
void LineStream::decodePending() {
    const bool moreMayCome = Clock::now() - lastBytes_ < escapeDelay;
    while (!waiting_ && !pending_.empty()) {
        const DecodedKey decoded = decodeKey(pending_, sequences_, moreMayCome);
        if (decoded.used == 0) return;
        pending_.erase(0, decoded.used);
        waiting_ = decoded.key;
    }
}

// Waits for bytes from the terminal or a stop signal.
void LineStream::awaitInput(int timeoutMs) {
    pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {guard_.wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, guard_.wakeFd() >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0 && errno != EINTR) throw InputClosed();
    if (ready > 0 && fds[1].revents != 0) guard_.drainWake();
    seeToSignals();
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
