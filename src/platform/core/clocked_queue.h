#pragma once

#include "platform/core/clock.h"

namespace quarnvol::platform {

// The game's clock as a time that only runs forward: the seconds since
// midnight, carried on past midnight; a clock set back counts as no time.
class RunningTime {
public:
    explicit RunningTime(Clock& clock) : clock_(clock) {}
    [[nodiscard]] double now();

private:
    Clock& clock_;
    double last_ = -1;
    double running_ = 0;
};

// Sound queued on a speaker that has no device to ask where it stands: it
// plays at the pace of the game's clock, one sound after another.
class ClockedQueue {
public:
    explicit ClockedQueue(Clock& clock) : time_(clock) {}
    void add(double seconds);
    [[nodiscard]] double secondsQueued();
    void clear();

private:
    RunningTime time_;
    double end_ = 0;  // when the last sound queued has sounded
};

}  // namespace quarnvol::platform
