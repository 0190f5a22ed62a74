#pragma once

#include <vector>

#include "platform/core/clock.h"
#include "platform/core/clocked_queue.h"
#include "platform/core/speaker.h"

namespace quarnvol::platform {

// Remembers every tone and rest in order, for tests; a rest has hertz 0.
// The sound plays out on the clock as on a silent speaker.
class SpeakerRecorder final : public Speaker {
public:
    struct Sound {
        double hertz;
        double seconds;
    };
    explicit SpeakerRecorder(Clock& clock) : queue_(clock) {}
    void tone(double hertz, double seconds) override {
        sounds.push_back({hertz, seconds});
        queue_.add(seconds);
    }
    void rest(double seconds) override {
        sounds.push_back({0, seconds});
        queue_.add(seconds);
    }
    double secondsQueued() override { return queue_.secondsQueued(); }
    void hush() override { queue_.clear(); }
    std::vector<Sound> sounds;

private:
    ClockedQueue queue_;
};

}  // namespace quarnvol::platform
