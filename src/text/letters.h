#pragma once

#include <string>

namespace quarnvol {

// The game changes the case of the letters A to Z only; every other code
// page 437 character stays as it is.
constexpr char lowerAtoZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char upperAtoZ(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string lowerAtoZ(std::string text) {
    for (char& c : text) c = lowerAtoZ(c);
    return text;
}

inline std::string upperAtoZ(std::string text) {
    for (char& c : text) c = upperAtoZ(c);
    return text;
}

// The text without the blanks it begins and ends with.
inline std::string withoutOuterBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quarnvol
