#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/core/clocked_queue.h"

namespace quarnvol::platform {

// The PC speaker, as a queue: each tone or rest is added after what is
// already queued and the call returns at once; the caller waits, on the
// clock or on the keyboard, for as long as it wants the sound to be heard.
// A tone added while the sound before it still plays follows it without a
// break. The game keeps no more than soundLeadSeconds of sound queued ahead
// of what is heard when a sound follows at once, and a backend must keep
// such sounds joined.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void tone(double hertz, double seconds) = 0;
    virtual void rest(double seconds) = 0;
    // Seconds of queued sound not yet heard; 0 when all is quiet.
    [[nodiscard]] virtual double secondsQueued() = 0;
    // Drops what is queued: the sound stops at once, without a click.
    virtual void hush() = 0;
    // Trouble with the output (a recording that stopped) that the captain
    // must be told: handed out once by takeNotice, and standing in notice.
    virtual std::string takeNotice() { return {}; }
    [[nodiscard]] virtual std::string notice() const { return {}; }
};

inline constexpr double soundLeadSeconds = 0.04;

// No audio: the sound takes its time in silence.
class SilentSpeaker final : public Speaker {
public:
    explicit SilentSpeaker(Clock& clock) : queue_(clock) {}
    void tone(double, double seconds) override { queue_.add(seconds); }
    void rest(double seconds) override { queue_.add(seconds); }
    double secondsQueued() override { return queue_.secondsQueued(); }
    void hush() override { queue_.clear(); }

private:
    ClockedQueue queue_;
};

}  // namespace quarnvol::platform
