#include "platform/terminal/speaker_wav.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/clocked_queue.h"
#include "platform/terminal/output_file.h"
#include "platform/core/sample_queue.h"

namespace quarnvol::platform {

namespace {

constexpr std::uint32_t headerBytes = 44;
constexpr std::uint16_t bytesPerSample = 2;
// A silence longer than this (a wait for a key, say) is written this long.
constexpr std::size_t silenceCap = static_cast<std::size_t>(wavSilenceCapSeconds * sampleRate);
// The RIFF size field must still fit in 32 bits.
constexpr std::uint32_t maxDataBytes = std::numeric_limits<std::uint32_t>::max() - (headerBytes - 8);

void putLittleEndian(char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::array<char, headerBytes> waveHeader(std::uint32_t dataBytes) {
    std::array<char, headerBytes> h{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                    'f', 'm', 't', ' ', 0, 0, 0, 0, 0, 0, 0, 0,
                                    0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,
                                    'd', 'a', 't', 'a', 0, 0, 0, 0};
    putLittleEndian(&h[4], headerBytes - 8 + dataBytes, 4);
    putLittleEndian(&h[16], 16, 4);                              // fmt chunk size
    putLittleEndian(&h[20], 1, 2);                               // PCM
    putLittleEndian(&h[22], 1, 2);                               // mono
    putLittleEndian(&h[24], sampleRate, 4);
    putLittleEndian(&h[28], sampleRate * bytesPerSample, 4);     // bytes per second
    putLittleEndian(&h[32], bytesPerSample, 2);                  // block align
    putLittleEndian(&h[34], 8 * bytesPerSample, 2);              // bits per sample
    putLittleEndian(&h[40], dataBytes, 4);
    return h;
}

// Writes the sound as the clock passes it: what was queued, and the
// silence between sounds as long as it really lasted, up to a cap, so that
// a long wait for a key does not fill the file with silence.
class WavSpeaker final : public Speaker {
public:
    WavSpeaker(const std::string& path, Clock& clock)
        : file_(path, "the sound file"), time_(clock), heardUntil_(time_.now()) {
        const auto header = waveHeader(0);
        if (file_.append({header.data(), header.size()}) < header.size()) file_.cut(0);
    }

    // The sound still queued is written in full: it is what the game played last.
    ~WavSpeaker() override {
        catchUp();
        std::vector<std::int16_t> rest(queue_.pending());
        queue_.take(rest.data(), rest.size());
        append(rest.data(), rest.size());
    }

    WavSpeaker(const WavSpeaker&) = delete;
    WavSpeaker& operator=(const WavSpeaker&) = delete;

    void tone(double hertz, double seconds) override {
        catchUp();
        queue_.tone(hertz, seconds);
    }

    void rest(double seconds) override {
        catchUp();
        queue_.rest(seconds);
    }

    double secondsQueued() override {
        catchUp();
        return static_cast<double>(queue_.queued()) / sampleRate;
    }

    void hush() override {
        catchUp();
        queue_.hush();
    }

    std::string notice() const override {
        return file_.failed() ? "The sound recording stopped: " + file_.failure() : std::string();
    }

    std::string takeNotice() override {
        if (told_ || !file_.failed()) return {};
        told_ = true;
        return notice();
    }

private:
    // Writes the samples heard since the last call.
    void catchUp() {
        const double now = time_.now();
        owed_ += (now - heardUntil_) * sampleRate;
        heardUntil_ = now;
        auto due = static_cast<std::size_t>(owed_);
        owed_ -= static_cast<double>(due);
        while (due > 0) {
            const std::size_t count = std::min(due, chunk_.size());
            const std::size_t sound = queue_.take(chunk_.data(), count);
            if (sound > 0) silence_ = 0;
            const std::size_t quiet = count - sound;
            const std::size_t kept = std::min(quiet, silenceCap - std::min(silence_, silenceCap));
            silence_ += quiet;
            append(chunk_.data(), sound + kept);
            due -= count;
            if (queue_.pending() == 0 && silence_ >= silenceCap) break;  // only silence to come
        }
    }

    // Adds the samples and brings the header's sizes up to date, so the file
    // is a valid WAV after every write, however the session ends. A write
    // that fails ends the recording with the whole samples it wrote.
    void append(const std::int16_t* samples, std::size_t count) {
        const auto bytes = static_cast<std::uint32_t>(count * bytesPerSample);
        if (file_.failed() || bytes == 0 || bytes > maxDataBytes - dataBytes_) return;
        bytes_.resize(bytes);
        for (std::size_t i = 0; i < count; ++i) {
            putLittleEndian(&bytes_[i * bytesPerSample], static_cast<std::uint16_t>(samples[i]), bytesPerSample);
        }
        const std::size_t written = file_.append({bytes_.data(), bytes_.size()});
        dataBytes_ += static_cast<std::uint32_t>(written - written % bytesPerSample);
        if (file_.failed()) file_.cut(headerBytes + dataBytes_);
        writeHeader();
    }

    void writeHeader() {
        const auto header = waveHeader(dataBytes_);
        file_.overwrite(0, {header.data(), header.size()});
    }

    OutputFile file_;
    bool told_ = false;
    RunningTime time_;
    double heardUntil_;       // the time up to which the file holds what was heard
    double owed_ = 0;         // the fraction of a sample not yet written
    std::size_t silence_ = 0; // samples of silence since the last sound
    SampleQueue queue_;
    std::array<std::int16_t, 4096> chunk_{};
    std::vector<char> bytes_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> openWavSpeaker(const std::string& path, Clock& clock) {
    return std::make_unique<WavSpeaker>(path, clock);
}

}  // namespace quarnvol::platform
