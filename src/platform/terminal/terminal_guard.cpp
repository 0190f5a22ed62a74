#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/terminal/terminal.h"

namespace quarnvol::platform {

namespace {

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The other signals whose default is to end the program: they still do,
// but the terminal is given back first.
constexpr int endingSignals[] = {SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS, SIGTRAP, SIGSTKFLT, SIGPWR};

// What giving the terminal back needs, prepared beforehand so that a signal
// handler can do it.
struct GiveBack {
    termios modes{};
    std::array<char, 256> farewell{};
    std::size_t farewellLength = 0;
    int stderrCopy = -1;
    volatile std::sig_atomic_t armed = 0;
};
GiveBack giveBack;
volatile std::sig_atomic_t stopSignalSeen = 0;
volatile std::sig_atomic_t windowChangeSeen = 0;
volatile std::sig_atomic_t wakeWriteFd = -1;

void giveTerminalBack() {
    if (!giveBack.armed) return;
    giveBack.armed = 0;
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, giveBack.farewell.data(), giveBack.farewellLength);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &giveBack.modes);
    if (giveBack.stderrCopy >= 0) ::dup2(giveBack.stderrCopy, STDERR_FILENO);
}

// Wakes whoever waits on wakeFd(), leaving errno as the interrupted code had it.
void wakeWaiter() {
    const int savedErrno = errno;
    const char byte = 0;
    if (wakeWriteFd >= 0) {
        [[maybe_unused]] const auto written = ::write(wakeWriteFd, &byte, 1);
    }
    errno = savedErrno;
}

extern "C" void stopSignalArrived(int signal) {
    stopSignalSeen = signal;
    wakeWaiter();
}

extern "C" void windowChangeArrived(int) {
    windowChangeSeen = 1;
    wakeWaiter();
}

// For a crash signal and every other signal that ends the program: SA_RESETHAND
// has put the default action back, so raising the signal again takes it once
// the handler returns.
extern "C" void crashSignalArrived(int signal) {
    giveTerminalBack();
    ::raise(signal);
}

bool ignored(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

termios rawModes(termios modes) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// Chatter on a stderr that is the terminal reaches the screen; some callers
// silence it wherever it leads.
bool stderrToSilence(const TerminalKeeping& keeping) {
    return keeping.stderrAlwaysSilenced || ::isatty(STDERR_FILENO) != 0;
}

// A copy of stderr to put back.
int silenceStderr() {
    const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (copy >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
    return copy;
}

void giveBackAtExit() {
    static const bool registered = std::atexit(giveTerminalBack) == 0;
    (void)registered;
}

}  // namespace

TerminalGuard::TerminalGuard(std::string_view farewell, TerminalKeeping keeping) {
    termios original{};
    if (::tcgetattr(STDIN_FILENO, &original) != 0) throw NotATerminal("the game's input is not a terminal");
    giveBack.modes = original;
    setFarewell(farewell);
    openWakePipe();
    installHandlers(keeping.windowChangesWatched);
    giveBackAtExit();
    giveBack.stderrCopy = stderrToSilence(keeping) ? silenceStderr() : -1;
    if (keeping.rawInput) {
        const termios raw = rawModes(original);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    giveBack.armed = 1;
}

TerminalGuard::~TerminalGuard() {
    giveTerminalBack();
    if (giveBack.stderrCopy >= 0) ::close(giveBack.stderrCopy);
    giveBack.stderrCopy = -1;
    for (const auto& [signal, action] : savedActions_) ::sigaction(signal, &action, nullptr);
    wakeWriteFd = -1;
    for (int fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
    }
}

void TerminalGuard::setFarewell(std::string_view farewell) {
    giveBack.farewellLength = farewell.copy(giveBack.farewell.data(), giveBack.farewell.size());
}

int TerminalGuard::stopSignal() const { return stopSignalSeen; }

bool TerminalGuard::takeWindowChange() {
    if (!windowChangeSeen) return false;
    windowChangeSeen = 0;
    return true;
}

void TerminalGuard::drainWake() const {
    char bytes[64];
    while (wakePipe_[0] >= 0 && ::read(wakePipe_[0], bytes, sizeof bytes) > 0) {
    }
}

void TerminalGuard::openWakePipe() {
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe_[0] = wakePipe_[1] = -1;
    wakeWriteFd = wakePipe_[1];
}

void TerminalGuard::installHandlers(bool windowChangesWatched) {
    stopSignalSeen = 0;
    windowChangeSeen = 0;
    for (int signal : stopSignals) {
        if (!ignored(signal)) install(signal, stopSignalArrived, 0);
    }
    if (windowChangesWatched) install(SIGWINCH, windowChangeArrived, 0);
    for (int signal : crashSignals) install(signal, crashSignalArrived, SA_RESETHAND);
    for (int signal : endingSignals) {
        if (!ignored(signal)) install(signal, crashSignalArrived, SA_RESETHAND);
    }
}

void TerminalGuard::install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    ::sigaction(signal, &action, &previous);
    savedActions_.emplace_back(signal, previous);
}

}  // namespace quarnvol::platform
