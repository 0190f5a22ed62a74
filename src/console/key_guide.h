#pragma once

#include <span>
#include <string_view>

namespace quarnvol {

// The keys of the question a key wait answers, as the help key tells them:
// whether a highlight is walked (a menu or a list), the items as shown and
// the first letters that choose them at once (one an item, in their order),
// and what any other key does. The screen that asks gives its own words.
struct KeyGuide {
    bool walked = false;
    std::span<const std::string_view> items;
    std::string_view letters;
    std::string_view otherKeys;
};

// A pause: any key the key routine does not keep goes on.
inline constexpr KeyGuide pauseKeys{false, {}, "", "Any other key goes on"};

}  // namespace quarnvol
