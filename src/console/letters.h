#pragma once

#include <string>

namespace quarnvol {

// The game changes the case of the letters A to Z only; every other code
// page 437 character stays as it is.
inline std::string lowerAtoZ(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

inline std::string upperAtoZ(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace quarnvol
