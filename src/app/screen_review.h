#pragma once

#include "console/review.h"
#include "state/screen_flow.h"

namespace quarnvol {

// What F2 and F4 show again once `screen` is entered: the screen's own
// content, or what it keeps from the screens before it.
ReviewOnEntry reviewOnEntry(ScreenId screen);

}  // namespace quarnvol
