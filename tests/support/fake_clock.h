/*
 * Keeps a start time that sleep() alone moves on, so waits cost no real time.
 */
#pragma once

#include <string>

#include "platform/core/clock.h"

namespace quarnvol::platform {

// Virtual time for tests: sleeping only moves the hands.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double startSeconds = 36000.0, std::string date = "06-15-1991")
        : now_(startSeconds), date_(std::move(date)) {}
    double secondsSinceMidnight() override { return now_; }
    std::string dateText() override { return date_; }
    void sleep(double seconds) override {
        // A negative wait is ignored, so time never runs back; from 36000, sleep(0.5) gives
        // 36000.5.
        if (seconds > 0) now_ += seconds;
    }
    [[nodiscard]] double now() const { return now_; }

private:
    double now_;
    std::string date_;
};

}  // namespace quarnvol::platform
