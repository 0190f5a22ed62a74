#pragma once

#include "platform/core/clock.h"
#include "platform/core/wall_clock.h"

namespace quarnvol::platform {

// Real time in the page. A sleep suspends the game and hands the page back
// to the browser until a timer wakes it. The browser's timers cannot wake it
// for a few milliseconds at a time, so sleeps shorter than that add up and
// are slept together: a run of short sleeps keeps its whole length.
class PageClock final : public Clock {
public:
    double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }
    std::string dateText() override { return localDateText(); }
    void sleep(double seconds) override;

private:
    double dueMilliseconds_ = 0;  // when the sleeps so far are over, on the page's clock
};

}  // namespace quarnvol::platform
