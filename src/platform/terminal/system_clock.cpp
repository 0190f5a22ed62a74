/*
 * Takes the local time and date from the wall clock helpers and waits with nanosleep.
 */
#include "platform/terminal/system_clock.h"

#include <cerrno>
#include <ctime>

#include "platform/core/wall_clock.h"

namespace quarnvol::platform {

double SystemClock::secondsSinceMidnight() { return localSecondsSinceMidnight(); }

std::string SystemClock::dateText() { return localDateText(); }

void SystemClock::sleep(double seconds) {
    if (seconds <= 0) return;
    timespec wait{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    // A signal ends nanosleep early with the time left written back into wait, so a 2.5 second
    // sleep still lasts its full length.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace quarnvol::platform
