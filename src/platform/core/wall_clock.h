#pragma once

#include <string>

namespace quarnvol::platform {

// The local time of day, in seconds since midnight (with the fraction).
[[nodiscard]] double localSecondsSinceMidnight();

// Today's local date as ten characters: MM-DD-YYYY.
[[nodiscard]] std::string localDateText();

}  // namespace quarnvol::platform
