/*
 * Works out how much queued time is still to run, using only a clock that restarts at midnight.
 * RunningTime turns its readings into a count that never goes back, and ClockedQueue keeps the
 * moment on that count when the queue ends.
 */
#include "platform/core/clocked_queue.h"

#include <algorithm>

namespace quarnvol::platform {

namespace {
constexpr double secondsPerDay = 24 * 3600;
// A reading this much below the one before is the next day.
constexpr double nextDayDrop = secondsPerDay / 2;
}  // namespace

double RunningTime::now() {
    const double reading = clock_.secondsSinceMidnight();
    if (last_ >= 0) {
        double step = reading - last_;
        // From 86390 to 5 the step is -86385, plus 86400 makes 15 seconds. A small step back, such
        // as -2, is not a new day and counts as 0.
        if (step < -nextDayDrop) step += secondsPerDay;
        running_ += std::max(step, 0.0);
    }
    last_ = reading;
    return running_;
}

// An ended queue starts again from now: with the end at 10 and now at 12, adding 3 gives 15; with
// now at 8 it gives 13.
void ClockedQueue::add(double seconds) { end_ = std::max(end_, time_.now()) + std::max(seconds, 0.0); }

double ClockedQueue::secondsQueued() { return std::max(0.0, end_ - time_.now()); }

void ClockedQueue::clear() { end_ = std::min(end_, time_.now()); }

}  // namespace quarnvol::platform
