#include "platform/page/page_clock.h"

#include <emscripten.h>

#include <algorithm>

namespace quarnvol::platform {

namespace {
// Below this a browser timer fires late anyway.
constexpr double shortestTimerMilliseconds = 4;
}  // namespace

void PageClock::sleep(double seconds) {
    if (seconds <= 0) return;
    const double now = emscripten_get_now();
    dueMilliseconds_ = std::max(dueMilliseconds_, now) + seconds * 1000;
    const double remaining = dueMilliseconds_ - now;
    if (remaining >= shortestTimerMilliseconds) emscripten_sleep(static_cast<unsigned>(remaining));
}

}  // namespace quarnvol::platform
