/*
 * Starts a thread with most signals blocked by changing the caller's own mask for a moment, since
 * a new thread inherits its creator's mask.
 */
#include "platform/terminal/quiet_thread.h"

#include <pthread.h>

#include <csignal>
#include <system_error>

namespace quarnvol::platform {

std::thread startWithoutSignals(std::function<void()> body) {
    sigset_t blocked;
    sigset_t previous;
    sigfillset(&blocked);
    for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, crash);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    std::thread thread;
    try {
        thread = std::thread(std::move(body));
    } catch (const std::system_error&) {
        // Without this the caller would keep its signals blocked after a failed start.
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace quarnvol::platform
