/*
 * Turns each tone or rest into 16-bit samples, appends them to the file, then sleeps their length
 * on the clock. The 44-byte header at the start is rewritten after each append from dataBytes_,
 * which counts the sample bytes written so far. The buffers samples_ and bytes_ hold one sound at
 * a time and are kept as members for reuse.
 */
#include "platform/speaker_wav.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/square_wave.h"

namespace quarnvol::platform {

namespace {

constexpr std::uint32_t headerBytes = 44;
constexpr std::uint16_t bytesPerSample = 2;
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
    // The RIFF size leaves out the first 8 bytes of the file: one second at 48 kHz is 96000 data
    // bytes, which gives 36 + 96000 = 96036.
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

class WavSpeaker final : public Speaker {
public:
    WavSpeaker(std::ofstream file, Clock& clock) : file_(std::move(file)), clock_(clock) {
        // dataBytes_ is still 0 here, so the file is a valid, empty WAV before the first sound.
        writeHeader();
    }

    void tone(double hertz, double seconds) override {
        wave_.tone(hertz, seconds, samples_);
        append();
        clock_.sleep(seconds);
    }

    void rest(double seconds) override {
        wave_.silence(seconds, samples_);
        append();
        clock_.sleep(seconds);
    }

private:
    // Adds the samples and brings the header's sizes up to date, so the file
    // is a valid WAV after every sound, however the session ends.
    void append() {
        const auto bytes = static_cast<std::uint32_t>(samples_.size() * bytesPerSample);
        // Subtracting keeps the check from wrapping in 32 bits, as dataBytes_ never exceeds
        // maxDataBytes. A sound that does not fit is left out whole, though the caller still
        // sleeps its length.
        if (bytes == 0 || bytes > maxDataBytes - dataBytes_) {
            samples_.clear();
            return;
        }
        bytes_.resize(bytes);
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, stored as FE
            // FF.
            putLittleEndian(&bytes_[i * bytesPerSample], static_cast<std::uint16_t>(samples_[i]), bytesPerSample);
        }
        samples_.clear();
        file_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        dataBytes_ += bytes;
        writeHeader();
    }

    void writeHeader() {
        const auto header = waveHeader(dataBytes_);
        file_.seekp(0);
        file_.write(header.data(), header.size());
        // Back to the end, or the next samples would overwrite those just after the header.
        file_.seekp(0, std::ios::end);
        file_.flush();
    }

    std::ofstream file_;
    Clock& clock_;
    SquareWave wave_;
    std::vector<std::int16_t> samples_;
    std::vector<char> bytes_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> openWavSpeaker(const std::string& path, Clock& clock) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return nullptr;
    return std::make_unique<WavSpeaker>(std::move(file), clock);
}

}  // namespace quarnvol::platform
