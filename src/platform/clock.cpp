/*
 * Reads the local time and date from the system and sleeps in real time; each call asks the system
 * afresh and keeps no state.
 */
#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace quarnvol::platform {

double SystemClock::secondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

std::string SystemClock::dateText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

void SystemClock::sleep(double seconds) {
    if (seconds <= 0) return;
    // Splits whole seconds from nanoseconds: 1.25 becomes 1 and 250000000.
    timespec wait{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    // A signal cuts the sleep short and leaves the remainder in `wait`, so the loop sleeps only
    // what is left.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace quarnvol::platform
