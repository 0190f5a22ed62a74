// Self-voicing through libspeechd. A thread of its own owns the connection
// and sends the game's requests in order; the game only ever queues them.
#include "platform/terminal/speech_speechd.h"

#include "platform/terminal/quiet_thread.h"
#include "platform/core/spoken_text.h"

#ifdef QUARNVOL_HAVE_SPEECHD

#include <libspeechd.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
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
constexpr const char* connectionLost = "the connection to speech-dispatcher was lost, so the game went on without its voice";
constexpr const char* speechIsBack = "Speech is back";
// Words kept for a voice that is away, the newest ones, to be said when it
// comes back.
constexpr std::size_t mostWordsWaiting = 50;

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

}  // namespace

// What the game's thread and the speaking thread share. The speaking thread
// holds it too, so that it outlives a voice that gave up waiting for it.
//
// A connection that is lost, or could not be made, is made again: while
// words wait to be said, the speaking thread tries every retryInterval, and
// says first that speech is back. A server that hangs is given up for good.
class SpeechdVoice::Link {
public:
    Link(std::chrono::milliseconds answerTimeout, std::chrono::milliseconds retryInterval)
        : answerTimeout_(answerTimeout), retryInterval_(retryInterval) {}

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
    std::string takeNotice();
    void giveUp(std::string why);

    // --- the speaking thread ---
    void serve();

private:
    // Away: no connection for now, another is tried while words wait.
    // Silent: given up for good.
    enum class State { Connecting, Open, Away, Silent };

    SPDConnection* connect();
    bool sendAll(SPDConnection* connection);
    void close(SPDConnection* connection);
    bool nextRequest(Request& request);
    bool awaitRetry();
    [[nodiscard]] bool stalled() const;
    void goAway(std::string why);
    void fallSilent(std::string why, std::string line);
    bool acceptsRequests();
    void seeToStall();

    const std::chrono::milliseconds answerTimeout_;
    const std::chrono::milliseconds retryInterval_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Connecting;
    std::deque<Request> requests_;
    std::optional<Clock::time_point> sendingSince_;
    Clock::time_point lastAttempt_{};
    bool closing_ = false;
    bool finished_ = false;
    bool lost_ = false;  // the connection was there, and went
    // Why the voice is not speaking now, for the line after the game.
    std::string why_;
    // The line for the captain during the game, once for each time the
    // voice is lost and does not come back at once.
    std::string line_;
    bool lineGiven_ = false;
    SPDConnection* connection_ = nullptr;  // while the speaking thread has one open
};

void SpeechdVoice::Link::waitUntilConnected() {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, answerTimeout_, [this] { return state_ != State::Connecting; })) return;
    fallSilent("speech-dispatcher did not answer within " + secondsText(answerTimeout_) + ", so the game did not speak",
               "No voice: speech-dispatcher did not answer");
}

void SpeechdVoice::Link::say(std::string words) {
    std::lock_guard lock(mutex_);
    if (!acceptsRequests()) return;
    if (state_ == State::Away && requests_.size() >= mostWordsWaiting) requests_.pop_front();
    requests_.emplace_back(std::move(words));
    changed_.notify_all();
}

// Words not yet sent are dropped here; the server drops the rest.
void SpeechdVoice::Link::cutShort() {
    std::lock_guard lock(mutex_);
    if (!acceptsRequests()) return;
    requests_.clear();
    if (state_ == State::Open) requests_.emplace_back(std::nullopt);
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
    if (state_ == State::Open && stalled()) return stoppedAnswering;
    return why_;
}

std::string SpeechdVoice::Link::takeNotice() {
    std::lock_guard lock(mutex_);
    seeToStall();
    if (line_.empty() || lineGiven_) return {};
    lineGiven_ = true;
    return line_;
}

void SpeechdVoice::Link::giveUp(std::string why) {
    std::lock_guard lock(mutex_);
    fallSilent(std::move(why), "No voice: the game could not start it");
}

void SpeechdVoice::Link::serve() {
    for (SPDConnection* connection = connect();; connection = connect()) {
        const bool lost = connection != nullptr && !sendAll(connection);
        if (connection != nullptr) close(connection);
        if (connection != nullptr && !lost) break;
        if (!awaitRetry()) break;
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

// A connection, or none (the voice is then away). Made again after a loss,
// it first says that speech is back.
SPDConnection* SpeechdVoice::Link::connect() {
    std::string failure;
    SPDConnection* connection = connectToServer(failure);
    std::lock_guard lock(mutex_);
    lastAttempt_ = Clock::now();
    if (connection == nullptr) {
        const std::string why = failure.empty() ? "" : " (" + failure + ")";
        goAway(lost_ ? connectionLost : "speech-dispatcher could not be reached" + why + ", so the game did not speak");
        if (state_ == State::Away && line_.empty()) {
            line_ = std::string(lost_ ? "The voice is lost: speech-dispatcher went away" : "No voice: speech-dispatcher cannot be reached") +
                    "; trying again every " + secondsText(retryInterval_);
        }
        return nullptr;
    }
    if (state_ != State::Connecting && state_ != State::Away) {
        spd_close(connection);
        return nullptr;
    }
    if (state_ == State::Away) requests_.emplace_front(std::string(speechIsBack));
    connection_ = connection;
    state_ = State::Open;
    lost_ = false;
    why_.clear();
    line_.clear();
    lineGiven_ = false;
    changed_.notify_all();
    return connection;
}

// Sends the game's requests in order; false when the connection was lost.
bool SpeechdVoice::Link::sendAll(SPDConnection* connection) {
    for (Request request; nextRequest(request);) {
        const bool delivered = send(connection, request);
        std::lock_guard lock(mutex_);
        sendingSince_.reset();
        if (!delivered) {
            // the words that did not reach the server are said once it is back
            if (request && state_ == State::Open) requests_.emplace_front(std::move(*request));
            lost_ = true;
            goAway(connectionLost);
            lastAttempt_ = {};
            return false;
        }
    }
    return true;
}

// Waits for the next request; false once the voice is closing and all is
// sent, or is no longer open.
bool SpeechdVoice::Link::nextRequest(Request& request) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !requests_.empty() || closing_ || state_ != State::Open; });
    if (state_ != State::Open || requests_.empty()) return false;
    request = std::move(requests_.front());
    requests_.pop_front();
    sendingSince_ = Clock::now();
    return true;
}

// Waits until words wait and the next try is due; false once the voice is
// closing or has been given up.
// Forgotten before it is closed, so that a hang-up never reaches a socket
// number the system has given to something else.
void SpeechdVoice::Link::close(SPDConnection* connection) {
    {
        std::lock_guard lock(mutex_);
        connection_ = nullptr;
    }
    spd_close(connection);
}

bool SpeechdVoice::Link::awaitRetry() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (closing_ || state_ != State::Away) return false;
        if (requests_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto due = lastAttempt_ + retryInterval_;
        if (Clock::now() >= due) return true;
        changed_.wait_until(lock, due);
    }
}

bool SpeechdVoice::Link::stalled() const {
    return sendingSince_ && Clock::now() - *sendingSince_ > answerTimeout_;
}

void SpeechdVoice::Link::goAway(std::string why) {
    if (state_ == State::Silent) return;
    state_ = State::Away;
    why_ = std::move(why);
    changed_.notify_all();
}

void SpeechdVoice::Link::fallSilent(std::string why, std::string line) {
    if (state_ == State::Silent) return;
    state_ = State::Silent;
    requests_.clear();
    why_ = std::move(why);
    line_ = std::move(line);
    lineGiven_ = false;
    changed_.notify_all();
}

// A server that has sat on one request for too long is taken for gone, so
// that the words of a whole voyage do not pile up behind it.
void SpeechdVoice::Link::seeToStall() {
    if (state_ == State::Open && stalled()) {
        fallSilent(stoppedAnswering, "The voice is lost: speech-dispatcher stopped answering");
    }
}

bool SpeechdVoice::Link::acceptsRequests() {
    seeToStall();
    return state_ == State::Open || state_ == State::Away;
}

SpeechdVoice::SpeechdVoice(const Settings& settings)
    : link_(std::make_shared<Link>(settings.answerTimeout, settings.retryInterval)), settings_(settings) {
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

std::string SpeechdVoice::takeNotice() { return link_->takeNotice(); }

}  // namespace quarnvol::platform

#else  // built without libspeechd

#include <utility>

namespace quarnvol::platform {

class SpeechdVoice::Link {
public:
    bool told = false;
};

SpeechdVoice::SpeechdVoice(const Settings& settings) : link_(std::make_shared<Link>()), settings_(settings) {}
SpeechdVoice::~SpeechdVoice() = default;
void SpeechdVoice::speak(std::string_view) {}
void SpeechdVoice::keyPressed() {}

std::string SpeechdVoice::notice() const {
    return "this Quarnvol was built without speech-dispatcher (libspeechd-dev), so it cannot speak for itself";
}

std::string SpeechdVoice::takeNotice() {
    if (std::exchange(link_->told, true)) return {};
    return "No voice: this Quarnvol was built without speech-dispatcher";
}

}  // namespace quarnvol::platform

#endif
