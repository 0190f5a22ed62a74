#pragma once

#include "platform/clock.h"

namespace quarnvol::platform {

// The PC speaker: one tone at a time. Each call returns when the tone (or
// the silence) has sounded, having taken its length on the game's clock.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void tone(double hertz, double seconds) = 0;
    virtual void rest(double seconds) = 0;
};

// No audio: the tones take their time in silence.
class SilentSpeaker final : public Speaker {
public:
    explicit SilentSpeaker(Clock& clock) : clock_(clock) {}
    void tone(double, double seconds) override { clock_.sleep(seconds); }
    void rest(double seconds) override { clock_.sleep(seconds); }

private:
    Clock& clock_;
};

}  // namespace quarnvol::platform
