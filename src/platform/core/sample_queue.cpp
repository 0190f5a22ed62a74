#include "platform/core/sample_queue.h"

#include <algorithm>
#include <cmath>

namespace quarnvol::platform {

namespace {
// Played samples are let go of in large steps, not one by one.
constexpr std::size_t compactAfter = 1 << 16;
}  // namespace

void SampleQueue::tone(double hertz, double seconds) {
    if (seconds <= 0) return;
    if (!SquareWave::audible(hertz)) {
        rest(seconds);
        return;
    }
    const bool joins = joinable_;
    if (joins) dropTail();
    wave_.tone(hertz, seconds, !joins, samples_);
    wave_.fadeOut(samples_);
    tail_ = SquareWave::rampSamples;
    overhang_ = SquareWave::rampSamples;
    joinable_ = true;
}

// The fade of the tone before sounds in the first samples of the rest.
void SampleQueue::rest(double seconds) {
    std::size_t count = wave_.samplesFor(seconds);
    const std::size_t overlap = std::min(count, overhang_);
    count -= overlap;
    overhang_ -= overlap;
    samples_.insert(samples_.end(), count, 0);
    tail_ = 0;
    joinable_ = false;
}

std::size_t SampleQueue::take(std::int16_t* out, std::size_t count) {
    const std::size_t given = std::min(count, pending());
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(read_), given, out);
    std::fill(out + given, out + count, std::int16_t{0});
    read_ += given;
    if (given < count) {
        // the queue ran dry: what comes next starts from silence
        overhang_ = 0;
        tail_ = 0;
        joinable_ = false;
    }
    if (pending() < tail_) {
        // the fade has begun to sound: too late for a tone to join on
        tail_ = pending();
        joinable_ = false;
    }
    if (read_ == samples_.size()) {
        samples_.clear();
        read_ = 0;
    } else if (read_ >= compactAfter && 2 * read_ > samples_.size()) {
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(read_));
        read_ = 0;
    }
    return given;
}

std::size_t SampleQueue::queued() const { return pending() - std::min(pending(), tail_); }

void SampleQueue::hush() {
    const std::size_t keep = std::min<std::size_t>(SquareWave::rampSamples, pending());
    for (std::size_t i = 0; i < keep; ++i) {
        const double gain = static_cast<double>(keep - i) / (keep + 1.0);
        auto& sample = samples_[read_ + i];
        sample = static_cast<std::int16_t>(std::lround(sample * gain));
    }
    samples_.resize(read_ + keep);
    tail_ = keep;
    joinable_ = false;
    overhang_ = 0;
}

void SampleQueue::dropTail() {
    samples_.resize(samples_.size() - tail_);
    tail_ = 0;
    overhang_ = 0;
}

}  // namespace quarnvol::platform
