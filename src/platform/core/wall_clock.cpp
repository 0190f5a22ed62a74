/*
 * Breaks the system clock's time into local fields with localtime_r, which fills the caller's own
 * struct instead of a shared one.
 */
#include "platform/core/wall_clock.h"

#include <cstdio>
#include <ctime>

namespace quarnvol::platform {

double localSecondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Built from the clock's fields, so 01:30:00 gives 5400 even on a day when the clocks changed.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

std::string localDateText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

}  // namespace quarnvol::platform
