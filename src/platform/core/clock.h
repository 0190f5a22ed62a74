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

}  // namespace quarnvol::platform
