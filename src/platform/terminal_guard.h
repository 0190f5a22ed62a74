#pragma once

#include <csignal>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnvol::platform {

// The terminal's input in raw mode for as long as this lives: keys one by
// one as they are typed, no echo, Ctrl-C and Ctrl-Z as keys; the output is
// left as it is, so a line end still starts a new line. Library chatter on
// stderr (audio libraries without a device print there) would reach the
// screen reader: while this lives, a stderr that is the terminal goes to
// /dev/null. The terminal is given back as it was on every way out: when
// this is destroyed, at exit, and (with async-signal-safe calls only) on a
// crash signal. SIGINT, SIGTERM
// and SIGHUP only set a flag and wake whoever waits on wakeFd(); a stop
// signal that was ignored when the game started (as under nohup) stays
// ignored. One guard at a time.
class TerminalGuard {
public:
    // `farewell` is written to the output on the way out (such as the
    // sequence that puts the colours back); at most 32 bytes. Throws
    // NotATerminal when the input has no terminal modes.
    explicit TerminalGuard(std::string_view farewell);
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    // The stop signal that has arrived, or 0.
    [[nodiscard]] int stopSignal() const;
    // Readable once a stop signal has arrived.
    [[nodiscard]] int wakeFd() const { return wakePipe_[0]; }
    void drainWake() const;

private:
    void install(int signal, void (*handler)(int), int flags);

    int wakePipe_[2] = {-1, -1};
    std::vector<std::pair<int, struct sigaction>> savedActions_;
};

}  // namespace quarnvol::platform
