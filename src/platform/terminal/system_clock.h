/*
 * Gives code written against Clock the computer's local time and date, and waits that really pass.
 */
#pragma once

#include <string>

#include "platform/core/clock.h"

namespace quarnvol::platform {

// Real time.
class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
    std::string dateText() override;
    void sleep(double seconds) override;
};

}  // namespace quarnvol::platform
