#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnvol {

// Exact conversions between binary floating point and decimal digits, done
// with whole-number arithmetic of their own: the same digits with every
// standard library and in every locale.

// A magnitude as 0.d1 d2 d3 ... x 10^pointPlace: its significant digits,
// without leading or trailing zeros. Zero has no digits.
struct DecimalDigits {
    std::string digits;
    int pointPlace = 0;
};

// Every digit of a finite magnitude (not below zero), written out in full.
DecimalDigits exactDecimal(double magnitude);

// The float nearest to a number in the shapes the plain form writes: a "-"
// or nothing, digits with at most one point (and at least one digit behind
// it), and an optional exponent of "E", a sign and digits. A tie goes to the
// even float. Nothing for any other text, for a value beyond the float
// range, and for a value other than zero too small to be told from it.
std::optional<float> nearestFloat(std::string_view text);

}  // namespace quarnvol
