// Self-voicing through libspeechd. A thread of its own owns the connection
// and sends the game's requests in order; the game only ever queues them.
#include "platform/speech_speechd.h"

#include "platform/spoken_text.h"

#ifdef QUARNVOL_HAVE_SPEECHD

#include <libspeechd.h>
#include <pthread.h>
#include <sys/socket.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

// GCC says so with __SANITIZE_ADDRESS__, Clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUARNVOL_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARNVOL_LEAK_CHECKER 1
#endif
#endif
#ifdef QUARNVOL_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace quarnvol::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Words to say, or none: cut short everything this connection has queued
// and is saying.
using Request = std::optional<std::string>;

constexpr const char* stoppedAnswering = "speech-dispatcher stopped answering, so the game went on without its voice";

// libspeechd's reasons read "Error: <what went wrong>. Autospawn: ...";
// the first sentence is the one the captain needs.
std::string firstSentence(const char* reason) {
    std::string_view text = reason != nullptr ? reason : "";
    if (text.starts_with("Error: ")) text.remove_prefix(7);
    return std::string(text.substr(0, text.find(". ")));
}

std::string secondsText(std::chrono::milliseconds wait) {
    const auto seconds = std::chrono::duration<double>(wait).count();
    return std::to_string(static_cast<int>(seconds + 0.999)) + (seconds > 1 ? " seconds" : " second");
}

// libspeechd 0.11 never frees a copy of its reason when a connection fails:
// a one-off loss of a hundred bytes, kept out of the leak checker's report
// so that the checker still catches leaks of our own.
class LibraryLeakAllowed {
public:
#ifdef QUARNVOL_LEAK_CHECKER
    LibraryLeakAllowed() { __lsan_disable(); }
    ~LibraryLeakAllowed() { __lsan_enable(); }
#endif
};

// The user's own server, as SPEECHD_ADDRESS or the default address names
// it, started on demand. One reply at a time (SPD_MODE_SINGLE): no thread
// of the library's own, no callbacks.
SPDConnection* connectToServer(std::string& failure) {
    [[maybe_unused]] const LibraryLeakAllowed libraryLeak;
    char* reason = nullptr;
    SPDConnection* connection =
        spd_open2("quarnvol", "main", nullptr, SPD_MODE_SINGLE, nullptr, /*autospawn=*/1, &reason);
    if (connection == nullptr) failure = firstSentence(reason);
    std::free(reason);
    return connection;
}

// The user's voice, rate and language stay as the user set them. MESSAGE
// priority queues behind what is being said (TEXT would cut its own earlier
// text short); spd_cancel drops only this connection's messages.
bool send(SPDConnection* connection, const Request& request) {
    if (!request) return spd_cancel(connection) == 0;
    return spd_say(connection, SPD_MESSAGE, request->c_str()) >= 0;
}

// How long the speaking thread may take to leave the library once the
// connection is hung up on.
constexpr std::chrono::milliseconds hangUpGrace{100};

// Runs `body` on a thread that leaves the signals to the game's own thread
// (the terminal's stop signals above all); only the crash signals, which
// cannot wait, stay deliverable.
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
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

// What the game's thread and the speaking thread share. The speaking thread
// holds it too, so that it outlives a voice that gave up waiting for it.
class SpeechdVoice::Link {
public:
    explicit Link(std::chrono::milliseconds answerTimeout) : answerTimeout_(answerTimeout) {}

    // --- the game's thread ---
    void waitUntilConnected();
    void say(std::string words);
    void cutShort();
    // Lets the queued words go out, then closes; waits at most `timeout`
    // and says whether the speaking thread is done.
    bool finish(std::chrono::milliseconds timeout);
    // Cuts the open connection, so that a speaking thread blocked on a
    // server that stopped answering leaves the library; waits at most
    // `timeout` and says whether it is done.
    bool hangUp(std::chrono::milliseconds timeout);
    [[nodiscard]] std::string notice() const;
    void giveUp(std::string why);

    // --- the speaking thread ---
    void serve();

private:
    enum class State { Connecting, Open, Silent };

    bool opened(SPDConnection* connection, const std::string& failure);
    void sendAll(SPDConnection* connection);
    bool nextRequest(Request& request);
    [[nodiscard]] bool stalled() const;
    void fallSilent(std::string why);
    bool acceptsRequests();

    const std::chrono::milliseconds answerTimeout_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Connecting;
    std::deque<Request> requests_;
    std::optional<Clock::time_point> sendingSince_;
    bool closing_ = false;
    bool finished_ = false;
    std::string notice_;
    SPDConnection* connection_ = nullptr;  // while the speaking thread has one open
};

void SpeechdVoice::Link::waitUntilConnected() {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, answerTimeout_, [this] { return state_ != State::Connecting; })) return;
    fallSilent("speech-dispatcher did not answer within " + secondsText(answerTimeout_) +
               ", so the game did not speak");
}

void SpeechdVoice::Link::say(std::string words) {
    std::lock_guard lock(mutex_);
    if (!acceptsRequests()) return;
    requests_.emplace_back(std::move(words));
    changed_.notify_all();
}

// Words not yet sent are dropped here; the server drops the rest.
void SpeechdVoice::Link::cutShort() {
    std::lock_guard lock(mutex_);
    if (!acceptsRequests()) return;
    requests_.clear();
    requests_.emplace_back(std::nullopt);
    changed_.notify_all();
}

bool SpeechdVoice::Link::finish(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    return changed_.wait_for(lock, timeout, [this] { return finished_; });
}

bool SpeechdVoice::Link::hangUp(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (connection_ != nullptr) ::shutdown(connection_->socket, SHUT_RDWR);
    return changed_.wait_for(lock, timeout, [this] { return finished_; });
}

std::string SpeechdVoice::Link::notice() const {
    std::lock_guard lock(mutex_);
    if (notice_.empty() && stalled()) return stoppedAnswering;
    return notice_;
}

void SpeechdVoice::Link::giveUp(std::string why) {
    std::lock_guard lock(mutex_);
    fallSilent(std::move(why));
}

void SpeechdVoice::Link::serve() {
    std::string failure;
    SPDConnection* connection = connectToServer(failure);
    if (opened(connection, failure)) sendAll(connection);
    if (connection != nullptr) {
        {
            std::lock_guard lock(mutex_);
            connection_ = nullptr;
        }
        spd_close(connection);
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

// False when there is no connection, or the game stopped waiting for it.
bool SpeechdVoice::Link::opened(SPDConnection* connection, const std::string& failure) {
    std::lock_guard lock(mutex_);
    connection_ = connection;
    if (connection == nullptr) {
        const std::string why = failure.empty() ? "" : " (" + failure + ")";
        fallSilent("speech-dispatcher could not be reached" + why + ", so the game did not speak");
        return false;
    }
    if (state_ != State::Connecting) return false;
    state_ = State::Open;
    changed_.notify_all();
    return true;
}

void SpeechdVoice::Link::sendAll(SPDConnection* connection) {
    for (Request request; nextRequest(request);) {
        const bool delivered = send(connection, request);
        std::lock_guard lock(mutex_);
        if (!delivered) {
            fallSilent("the connection to speech-dispatcher was lost, so the game went on without its voice");
            return;
        }
        sendingSince_.reset();
    }
}

// Waits for the next request; false once the voice is closing and all is
// sent, or has fallen silent.
bool SpeechdVoice::Link::nextRequest(Request& request) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !requests_.empty() || closing_ || state_ != State::Open; });
    if (state_ != State::Open || requests_.empty()) return false;
    request = std::move(requests_.front());
    requests_.pop_front();
    sendingSince_ = Clock::now();
    return true;
}

bool SpeechdVoice::Link::stalled() const {
    return sendingSince_ && Clock::now() - *sendingSince_ > answerTimeout_;
}

void SpeechdVoice::Link::fallSilent(std::string why) {
    state_ = State::Silent;
    requests_.clear();
    if (notice_.empty()) notice_ = std::move(why);
    changed_.notify_all();
}

// A server that has sat on one request for too long is taken for gone, so
// that the words of a whole voyage do not pile up behind it.
bool SpeechdVoice::Link::acceptsRequests() {
    if (state_ == State::Open && stalled()) {
        fallSilent(stoppedAnswering);
    }
    return state_ == State::Open;
}

SpeechdVoice::SpeechdVoice(const Settings& settings)
    : link_(std::make_shared<Link>(settings.answerTimeout)), settings_(settings) {
    try {
        thread_ = startWithoutSignals([link = link_] { link->serve(); });
    } catch (const std::system_error& error) {
        link_->giveUp(std::string("no thread for the voice (") + error.what() + "), so the game did not speak");
        return;
    }
    link_->waitUntilConnected();
}

// The speaking thread is joined before the game goes on to its end, so that
// it is never inside the library while the program's statics are destroyed.
// Only a thread still waiting for a server that never answered the
// connection cannot be brought out: it is left behind.
SpeechdVoice::~SpeechdVoice() {
    if (!thread_.joinable()) return;
    if (link_->finish(settings_.closeTimeout) || link_->hangUp(hangUpGrace)) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SpeechdVoice::speak(std::string_view utterance) {
    if (holdsOnlyBlanks(utterance)) return;
    link_->say(utf8FromCp437(utterance));
}

void SpeechdVoice::keyPressed() {
    if (settings_.interruptOnKey) link_->cutShort();
}

std::string SpeechdVoice::notice() const { return link_->notice(); }

}  // namespace quarnvol::platform

#else  // built without libspeechd

namespace quarnvol::platform {

class SpeechdVoice::Link {};

SpeechdVoice::SpeechdVoice(const Settings& settings) : settings_(settings) {}
SpeechdVoice::~SpeechdVoice() = default;
void SpeechdVoice::speak(std::string_view) {}
void SpeechdVoice::keyPressed() {}

std::string SpeechdVoice::notice() const {
    return "this Quarnvol was built without speech-dispatcher (libspeechd-dev), so it cannot speak for itself";
}

}  // namespace quarnvol::platform

#endif
