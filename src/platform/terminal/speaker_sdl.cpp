#include "platform/terminal/speaker_sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/clocked_queue.h"
#include "platform/terminal/quiet_thread.h"
#include "platform/core/sample_queue.h"

namespace quarnvol::platform {

namespace {

constexpr Uint16 bufferSamples = 512;
// How long the device may go without taking sound before it counts as
// stuck (unplugged, say), so that the game cannot hang on it.
constexpr Uint64 stuckMilliseconds = 1000;
constexpr Uint32 drainPollMilliseconds = 2;
// A device that has had nothing to play for this long is closed: an open
// device wakes the process for every buffer, silence or not (a paused SDL
// device still plays silence). The next sound opens it again.
constexpr Uint64 sleepAfterMilliseconds = 1000;
constexpr std::chrono::milliseconds quietCheck{250};

// The sound libraries below SDL complain on stderr when they find no device
// (before the game's screen is up, on the captain's terminal); the game
// says what came of it in one line of its own.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The device takes its samples from the speaker's own queue, on SDL's audio
// thread, a buffer at a time; the game adds to the queue with the device
// locked. Because the queue is the speaker's, a tone added before the device
// has reached the end of the one before joins it, and a hush can fade out
// exactly where the device has got to. A thread of the speaker's own closes
// the device once the queue has run dry; it sleeps itself while the device
// is closed.
class SdlSpeaker final : public Speaker {
public:
    explicit SdlSpeaker(Clock& clock) : silence_(clock) {}
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    bool open() {
        if (!openDevice()) return false;
        sleeper_ = startWithoutSignals([this] { closeWhenQuiet(); });
        return true;
    }

    // The last sound is heard before the device closes: the queue drains,
    // then the device's own buffers play out.
    ~SdlSpeaker() override {
        {
            const std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        if (sleeper_.joinable()) sleeper_.join();
        if (device_ != 0) {
            while (pendingSamples() > 0 && playing()) SDL_Delay(drainPollMilliseconds);
            SDL_Delay(2 * bufferMilliseconds_);
            SDL_CloseAudioDevice(device_);
        }
        SDL_Quit();
    }

    void tone(double hertz, double seconds) override {
        enqueue(seconds, [&] { queue_.tone(hertz, seconds); });
    }

    void rest(double seconds) override {
        enqueue(seconds, [&] { queue_.rest(seconds); });
    }

    double secondsQueued() override {
        const std::lock_guard guard(mutex_);
        if (!playing()) return silence_.secondsQueued();
        Locked locked(device_);
        return static_cast<double>(queue_.queued()) / sampleRate;
    }

    void hush() override {
        const std::lock_guard guard(mutex_);
        silence_.clear();
        if (device_ == 0) return;
        Locked locked(device_);
        queue_.hush();
    }

private:
    class Locked {
    public:
        explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Locked() { SDL_UnlockAudioDevice(device_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    // A sound of `seconds` goes to the device's queue, which `queue` adds to
    // with the device locked; without a device it takes its time in silence.
    template <typename AddToQueue>
    void enqueue(double seconds, AddToQueue queue) {
        const std::lock_guard guard(mutex_);
        wake();
        if (!playing()) {
            silence_.add(seconds);
            return;
        }
        Locked locked(device_);
        queue();
    }

    bool openDevice() {
        SDL_AudioSpec wanted{};
        wanted.freq = sampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = bufferSamples;
        wanted.callback = &SdlSpeaker::fill;
        wanted.userdata = this;
        // No changes allowed: SDL converts to whatever the device needs.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) return false;
        bufferMilliseconds_ = 1000u * bufferSamples / sampleRate + 1;
        lastTaken_ = lastSounded_ = SDL_GetTicks64();
        // A started device takes its first buffer at once. A buffer of
        // silence ahead of the game's first sound keeps that buffer from
        // taking a short first tone alone, before the game has queued the
        // tone that joins it.
        queue_.rest(static_cast<double>(bufferSamples) / sampleRate);
        SDL_PauseAudioDevice(device_, 0);  // a new device starts paused
        return true;
    }

    // A sound for a closed device opens it; the queue starts from silence,
    // so the first tone fades in as after any quiet. Should the device not
    // open again, the sound takes its time in silence.
    void wake() {
        if (device_ != 0 || stopping_) return;
        const QuietStderr quiet;
        if (openDevice()) changed_.notify_one();
    }

    void closeWhenQuiet() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (device_ == 0) {
                changed_.wait(lock);
                continue;
            }
            changed_.wait_for(lock, quietCheck);
            if (stopping_ || device_ == 0 || pendingSamples() > 0) continue;
            if (SDL_GetTicks64() - lastSounded_.load() < sleepAfterMilliseconds) continue;
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
    }

    static void SDLCALL fill(void* self, Uint8* stream, int bytes) {
        auto* speaker = static_cast<SdlSpeaker*>(self);
        const std::size_t given = speaker->queue_.take(reinterpret_cast<std::int16_t*>(stream),
                                                       static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
        const Uint64 now = SDL_GetTicks64();
        speaker->lastTaken_ = now;
        if (given > 0) speaker->lastSounded_ = now;
    }

    // A device that stopped, or that has taken nothing for a second, plays
    // nothing more: what it holds counts as heard, and what comes after
    // takes its time in silence, so the game neither hangs nor hurries.
    bool playing() const {
        return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING &&
               SDL_GetTicks64() - lastTaken_.load() < stuckMilliseconds;
    }

    std::size_t pendingSamples() {
        Locked locked(device_);
        return queue_.pending();
    }

    // Guards the device against being closed while the game uses it; taken
    // before the device's own lock, never inside SDL's audio thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::thread sleeper_;
    SDL_AudioDeviceID device_ = 0;
    Uint32 bufferMilliseconds_ = 0;
    std::atomic<Uint64> lastTaken_{0};
    // when the device last took samples from the queue
    std::atomic<Uint64> lastSounded_{0};
    SampleQueue queue_;
    ClockedQueue silence_;
};

}  // namespace

std::unique_ptr<Speaker> openSdlSpeaker(Clock& clock) {
    const QuietStderr quiet;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return nullptr;
    auto speaker = std::make_unique<SdlSpeaker>(clock);
    if (speaker->open()) return speaker;
    return nullptr;  // the speaker's end quits SDL
}

}  // namespace quarnvol::platform
