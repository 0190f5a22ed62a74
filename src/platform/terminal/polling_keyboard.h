#pragma once

#include <chrono>
#include <optional>

#include "platform/core/keyboard.h"

namespace quarnvol::platform {

class TerminalGuard;

// The keyboard of a terminal read by polling: a key is taken from what the
// terminal has sent, and a wait for one sleeps in poll(2) on the terminal's
// input and the guard's wake-up, so it costs no processor time. What turns
// bytes into keys, and what a wake-up means, is the terminal's own.
class PollingKeyboard : public Keyboard {
public:
    std::optional<KeyPress> poll() final;
    void discardTypeAhead() final;
    void waitForKey() final { keyWaiting(-1); }
    bool waitForKey(double seconds) final;

protected:
    using SteadyClock = std::chrono::steady_clock;

    // The next key in what the terminal has sent so far, read without
    // waiting; nothing when no key has come.
    virtual std::optional<KeyPress> takeKey() = 0;
    // Waits at most timeoutMs (no limit when negative) for the terminal's
    // input or a signal; whether input came.
    virtual bool awaitInput(int timeoutMs) = 0;
    // The longest a wait of timeoutMs may sleep before takeKey is asked again.
    virtual int wakeWithin(int timeoutMs) { return timeoutMs; }

    // Sleeps in poll(2) on the input and the guard's wake-up, at most
    // timeoutMs; what poll(2) said of the input (0 when nothing came).
    static short sleepUntilInput(const TerminalGuard& guard, int timeoutMs);
    // Milliseconds from now until `moment`, 0 once it has passed.
    static int millisecondsUntil(SteadyClock::time_point moment);

private:
    bool keyWaiting(int timeoutMs);

    std::optional<KeyPress> waiting_;
};

}  // namespace quarnvol::platform
