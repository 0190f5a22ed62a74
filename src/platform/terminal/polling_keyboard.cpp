#include "platform/terminal/polling_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/terminal/terminal_guard.h"

namespace quarnvol::platform {

namespace {

// How many keys typed ahead of a wait are thrown away at most: more than a
// captain types, and the wait still begins at once however the keys come.
constexpr int typeAheadLimit = 32;

}  // namespace

std::optional<KeyPress> PollingKeyboard::poll() {
    if (!waiting_) keyWaiting(0);
    return std::exchange(waiting_, std::nullopt);
}

void PollingKeyboard::discardTypeAhead() {
    for (int i = 0; i < typeAheadLimit; ++i) poll();
}

bool PollingKeyboard::waitForKey(double seconds) {
    const auto limit = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    return keyWaiting(static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit.count(), 0)));
}

// Whether a key is waiting, waiting for one at most timeoutMs (no limit when
// negative).
bool PollingKeyboard::keyWaiting(int timeoutMs) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (!waiting_) waiting_ = takeKey();
        if (waiting_) return true;
        const int left = timeoutMs < 0 ? -1 : millisecondsUntil(deadline);
        if (!awaitInput(wakeWithin(left)) && left == 0) return false;
    }
}

short PollingKeyboard::sleepUntilInput(const TerminalGuard& guard, int timeoutMs) {
    pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {guard.wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, guard.wakeFd() >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0 && errno != EINTR) throw InputClosed();
    if (ready > 0 && fds[1].revents != 0) guard.drainWake();
    return ready > 0 ? fds[0].revents : 0;
}

int PollingKeyboard::millisecondsUntil(SteadyClock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - SteadyClock::now()).count();
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left, 0));
}

}  // namespace quarnvol::platform
