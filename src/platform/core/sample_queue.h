#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/square_wave.h"

namespace quarnvol::platform {

// The sound waiting to be played, as samples, for the backends that write
// samples (the audio device, the WAV file). A tone that is added while the
// one before it is still queued joins it: the wave runs straight on. Every
// tone is queued with a fade to silence after it; the fade is dropped when
// a tone joins on, and it is the start of the silence when a rest follows
// or nothing comes in time.
class SampleQueue {
public:
    void tone(double hertz, double seconds);
    void rest(double seconds);
    // Fills `out` with the next `count` samples, silence where nothing is
    // queued; returns how many came from the queue (they come first).
    std::size_t take(std::int16_t* out, std::size_t count);
    // Samples still to play, not counting the fade after the last tone.
    [[nodiscard]] std::size_t queued() const;
    // Samples still to play, the fade included.
    [[nodiscard]] std::size_t pending() const { return samples_.size() - read_; }
    // Drops what is queued; what sounds now fades out at once.
    void hush();

private:
    void dropTail();

    SquareWave wave_;
    std::vector<std::int16_t> samples_;
    std::size_t read_ = 0;      // the next sample to play
    std::size_t tail_ = 0;      // samples at the end that fade to silence
    bool joinable_ = false;     // the tail is the untouched fade of a tone
    std::size_t overhang_ = 0;  // fade samples beyond the tone's time, taken out of a rest that follows
};

}  // namespace quarnvol::platform
