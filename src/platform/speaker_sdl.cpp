#include "platform/speaker_sdl.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/square_wave.h"

namespace quarnvol::platform {

namespace {

constexpr Uint16 bufferSamples = 512;
constexpr Uint32 pollMilliseconds = 2;
// How long past its due time a queue may take to drain before the device
// counts as stuck.
constexpr Uint64 stuckMilliseconds = 1000;

// Each sound is queued on the device, and the call returns once the device
// has taken all of it but a short lead of two device buffers. The lead keeps
// consecutive tones joined without a gap (a device that finds its queue
// short plays silence for the rest of its buffer, which would stretch a
// sweep of 3 ms tones to several times its length), and it keeps the game
// no more than a few hundredths of a second ahead of what is heard.
class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker(SDL_AudioDeviceID device, const SDL_AudioSpec& spec)
        : device_(device),
          leadBytes_(2 * spec.samples * sizeof(std::int16_t)),
          bufferMilliseconds_(1000 * spec.samples / spec.freq + 1) {
        SDL_PauseAudioDevice(device_, 0);  // a new device starts paused
    }

    // The last sound is heard before the device closes: the queue drains,
    // then the device's own buffers play out.
    ~SdlSpeaker() override {
        waitUntilQueuedAtMost(0);
        SDL_Delay(2 * bufferMilliseconds_);
        SDL_CloseAudioDevice(device_);
        SDL_Quit();
    }

    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void tone(double hertz, double seconds) override {
        wave_.tone(hertz, seconds, samples_);
        play();
    }

    void rest(double seconds) override {
        wave_.silence(seconds, samples_);
        play();
    }

private:
    void play() {
        const auto bytes = static_cast<Uint32>(samples_.size() * sizeof(std::int16_t));
        if (bytes > 0) SDL_QueueAudio(device_, samples_.data(), bytes);
        samples_.clear();
        waitUntilQueuedAtMost(leadBytes_);
    }

    // Sleeps in small steps, never spinning; gives up if the device stops
    // taking sound (unplugged, say) so the game cannot hang on it.
    void waitUntilQueuedAtMost(Uint32 bytes) const {
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        const Uint64 deadline = SDL_GetTicks64() + stuckMilliseconds +
                                1000ull * queued / (sampleRate * sizeof(std::int16_t));
        while (SDL_GetQueuedAudioSize(device_) > bytes && SDL_GetTicks64() < deadline &&
               SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) {
            SDL_Delay(pollMilliseconds);
        }
    }

    SDL_AudioDeviceID device_;
    Uint32 leadBytes_;
    Uint32 bufferMilliseconds_;
    SquareWave wave_;
    std::vector<std::int16_t> samples_;
};

}  // namespace

std::unique_ptr<Speaker> openSdlSpeaker() {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device needs.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlSpeaker>(device, obtained);
}

}  // namespace quarnvol::platform
