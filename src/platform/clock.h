/*
 * Defines the time source the program waits and measures by, with one clock that follows the
 * system and one that moves only when told to sleep. Code written against Clock runs unchanged on
 * either.
 */
#pragma once

#include <string>

namespace quarnvol::platform {

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double secondsSinceMidnight() = 0;
    // Today as ten characters: MM-DD-YYYY.
    [[nodiscard]] virtual std::string dateText() = 0;
    virtual void sleep(double seconds) = 0;
};

// Real time.
class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
    std::string dateText() override;
    void sleep(double seconds) override;
};

// Virtual time for tests: sleeping only moves the hands.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double startSeconds = 36000.0, std::string date = "06-15-1991")
        : now_(startSeconds), date_(std::move(date)) {}
    double secondsSinceMidnight() override { return now_; }
    std::string dateText() override { return date_; }
    void sleep(double seconds) override {
        // Zero and negative waits leave the time alone, as in SystemClock. The sum is not wrapped
        // at midnight, so it can pass 86400.
        if (seconds > 0) now_ += seconds;
    }
    [[nodiscard]] double now() const { return now_; }

private:
    double now_;
    std::string date_;
};

}  // namespace quarnvol::platform
