#pragma once

#include <csignal>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnvol::platform {

// How a guard keeps the terminal; the defaults suit a terminal the game
// drives itself, line by line.
struct TerminalKeeping {
    // The guard puts the input in raw mode. Otherwise the caller (such as
    // ncurses) sets the input modes, and the guard only puts back the ones
    // it found.
    bool rawInput = true;
    // stderr goes to /dev/null even when it is not the terminal.
    bool stderrAlwaysSilenced = false;
    // SIGWINCH wakes whoever waits on wakeFd() and is told by
    // takeWindowChange().
    bool windowChangesWatched = false;
};

// The terminal's input in raw mode for as long as this lives (unless the
// caller sets the input modes): keys one by one as they are typed, no echo,
// Ctrl-C and Ctrl-Z as keys; the output is left as it is, so a line end
// still starts a new line. Library chatter on stderr (audio libraries without
// a device print there) would reach the screen reader or the game screen:
// while this lives, a stderr that is the terminal (or any stderr, if asked)
// goes to /dev/null. The terminal is given back as it was on every way out:
// when this is destroyed, at exit, and (with async-signal-safe calls only) on
// a crash signal or any other signal that ends the program by default (such
// as SIGQUIT or SIGUSR1), which then still ends it. SIGINT, SIGTERM and SIGHUP
// only set a flag and wake whoever waits on wakeFd(); a signal that was
// ignored when the game started (as SIGHUP under nohup) stays ignored. One
// guard at a time.
class TerminalGuard {
public:
    // `farewell` is written to the output on the way out (such as the
    // sequence that puts the colours back). Throws NotATerminal when the
    // input has no terminal modes.
    explicit TerminalGuard(std::string_view farewell, TerminalKeeping keeping = {});
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    // What is written on the way out from now on; at most 256 bytes.
    void setFarewell(std::string_view farewell);

    // The stop signal that has arrived, or 0.
    [[nodiscard]] int stopSignal() const;
    // Whether the window has changed size since the last call.
    [[nodiscard]] bool takeWindowChange();
    // Readable once a stop signal (or a watched window change) has arrived.
    [[nodiscard]] int wakeFd() const { return wakePipe_[0]; }
    void drainWake() const;

private:
    void openWakePipe();
    void installHandlers(bool windowChangesWatched);
    void install(int signal, void (*handler)(int), int flags);

    int wakePipe_[2] = {-1, -1};
    std::vector<std::pair<int, struct sigaction>> savedActions_;
};

}  // namespace quarnvol::platform
