#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace quarnvol::platform {

// Remembers every tone and rest in order, for tests; a rest has hertz 0.
class SpeakerRecorder final : public Speaker {
public:
    struct Sound {
        double hertz;
        double seconds;
    };
    explicit SpeakerRecorder(Clock& clock) : clock_(clock) {}
    void tone(double hertz, double seconds) override {
        sounds.push_back({hertz, seconds});
        clock_.sleep(seconds);
    }
    void rest(double seconds) override {
        sounds.push_back({0, seconds});
        clock_.sleep(seconds);
    }
    std::vector<Sound> sounds;

private:
    Clock& clock_;
};

}  // namespace quarnvol::platform
