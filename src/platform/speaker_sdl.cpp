#include "platform/speaker_sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/clocked_queue.h"
#include "platform/sample_queue.h"

namespace quarnvol::platform {

namespace {

constexpr Uint16 bufferSamples = 512;
// How long the device may go without taking sound before it counts as
// stuck (unplugged, say), so that the game cannot hang on it.
constexpr Uint64 stuckMilliseconds = 1000;
constexpr Uint32 drainPollMilliseconds = 2;

// The device takes its samples from the speaker's own queue, on SDL's audio
// thread, a buffer at a time; the game adds to the queue with the device
// locked. Because the queue is the speaker's, a tone added before the device
// has reached the end of the one before joins it, and a hush can fade out
// exactly where the device has got to.
class SdlSpeaker final : public Speaker {
public:
    explicit SdlSpeaker(Clock& clock) : silence_(clock) {}
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    bool open() {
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
        lastTaken_ = SDL_GetTicks64();
        SDL_PauseAudioDevice(device_, 0);  // a new device starts paused
        return true;
    }

    // The last sound is heard before the device closes: the queue drains,
    // then the device's own buffers play out.
    ~SdlSpeaker() override {
        if (device_ == 0) return;
        while (pendingSamples() > 0 && playing()) SDL_Delay(drainPollMilliseconds);
        SDL_Delay(2 * bufferMilliseconds_);
        SDL_CloseAudioDevice(device_);
        SDL_Quit();
    }

    void tone(double hertz, double seconds) override {
        if (!playing()) {
            silence_.add(seconds);
            return;
        }
        Locked locked(device_);
        queue_.tone(hertz, seconds);
    }

    void rest(double seconds) override {
        if (!playing()) {
            silence_.add(seconds);
            return;
        }
        Locked locked(device_);
        queue_.rest(seconds);
    }

    double secondsQueued() override {
        if (!playing()) return silence_.secondsQueued();
        Locked locked(device_);
        return static_cast<double>(queue_.queued()) / sampleRate;
    }

    void hush() override {
        silence_.clear();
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

    static void SDLCALL fill(void* self, Uint8* stream, int bytes) {
        auto* speaker = static_cast<SdlSpeaker*>(self);
        speaker->queue_.take(reinterpret_cast<std::int16_t*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
        speaker->lastTaken_ = SDL_GetTicks64();
    }

    // A device that stopped, or that has taken nothing for a second, plays
    // nothing more: what it holds counts as heard, and what comes after
    // takes its time in silence, so the game neither hangs nor hurries.
    bool playing() const {
        return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING &&
               SDL_GetTicks64() - lastTaken_.load() < stuckMilliseconds;
    }

    std::size_t pendingSamples() {
        Locked locked(device_);
        return queue_.pending();
    }

    SDL_AudioDeviceID device_ = 0;
    Uint32 bufferMilliseconds_ = 0;
    std::atomic<Uint64> lastTaken_{0};
    SampleQueue queue_;
    ClockedQueue silence_;
};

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

}  // namespace

std::unique_ptr<Speaker> openSdlSpeaker(Clock& clock) {
    const QuietStderr quiet;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return nullptr;
    auto speaker = std::make_unique<SdlSpeaker>(clock);
    if (speaker->open()) return speaker;
    speaker.reset();
    SDL_Quit();
    return nullptr;
}

}  // namespace quarnvol::platform
