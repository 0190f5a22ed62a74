/*
 * Checks two conversions between binary floating point and decimal text: exactDecimal, which gives
 * a number's digits and the place of its point, and nearestFloat, which reads a text into a float
 * or refuses it. Helpers bring the results and those of std::to_chars and std::from_chars into one
 * form for comparison; literals serve where the reader is stricter than the library. The tie test
 * writes its texts with exactDecimal before nearestFloat reads them, so it leans on both.
 */
#include "text/exact_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace quarnvol {
namespace {

// The standard library of the native build writes and reads floating point
// exactly; the game's own conversions must agree with it digit for digit.
std::string libraryExpansion(double magnitude) {
    // The smallest double, 2^-1074, ends 1074 places after the point, so 1100 places are enough.
    // The largest has 309 digits before the point, which makes 1410 characters at most.
    static char buffer[1500];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1100).ptr;
    std::string text(buffer, end);
    // The text has a point here, so the cut stops there at the latest: 1000 keeps its zeros, and 0
    // becomes "0." and then "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The digits and point place written back as a fixed decimal, as the library
// writes it.
std::string asFixedText(const DecimalDigits& d) {
    // No digits means zero. pointPlace counts the digits before the point: "1" with 4 is 1000, "5"
    // with -1 is 0.05.
    if (d.digits.empty()) return "0";
    if (d.pointPlace <= 0) return "0." + std::string(-d.pointPlace, '0') + d.digits;
    if (d.pointPlace >= static_cast<int>(d.digits.size())) {
        return d.digits + std::string(d.pointPlace - d.digits.size(), '0');
    }
    return d.digits.substr(0, d.pointPlace) + "." + d.digits.substr(d.pointPlace);
}

std::optional<float> libraryNearest(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so the end must be
    // compared too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool sameFloat(std::optional<float> a, std::optional<float> b) {
    if (!a || !b) return a.has_value() == b.has_value();
    // The bits are compared because == would take 0 and -0 for the same.
    return std::memcmp(&*a, &*b, sizeof(float)) == 0;
}

TEST(ExactDecimalTest, WritesEveryDigitOfTheExtremes) {
    const double cases[] = {0.0,
                            0.1,
                            0.5,
                            1.0,
                            12345.678f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max()};
    for (const double magnitude : cases) {
        EXPECT_EQ(asFixedText(exactDecimal(magnitude)), libraryExpansion(magnitude)) << magnitude;
    }
    const DecimalDigits tenth = exactDecimal(0.1f);
    EXPECT_EQ(tenth.digits, "100000001490116119384765625");
    EXPECT_EQ(tenth.pointPlace, 0);
    EXPECT_EQ(exactDecimal(1000.0).digits, "1");
    EXPECT_EQ(exactDecimal(1000.0).pointPlace, 4);
}

TEST(ExactDecimalTest, AgreesWithTheLibraryOverTheWholeRange) {
    std::mt19937_64 random(20240917);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the cases over the whole range of exponents, where random values
        // would crowd near the top.
        std::uint64_t bits = random();
        double magnitude = 0;
        std::memcpy(&magnitude, &bits, sizeof magnitude);
        magnitude = std::fabs(magnitude);
        if (!std::isfinite(magnitude)) continue;
        ASSERT_EQ(asFixedText(exactDecimal(magnitude)), libraryExpansion(magnitude)) << std::hexfloat << magnitude;
    }
}

TEST(NearestFloatTest, ReadsThePlainShapes) {
    EXPECT_EQ(nearestFloat("50"), 50.0f);
    EXPECT_EQ(nearestFloat(".5"), 0.5f);
    EXPECT_EQ(nearestFloat("-3"), -3.0f);
    EXPECT_EQ(nearestFloat("1.234568E+07"), 12345680.0f);
    EXPECT_EQ(nearestFloat("1E-08"), 1e-08f);
    EXPECT_EQ(nearestFloat("000012.50"), 12.5f);
    const std::optional<float> negativeZero = nearestFloat("-0");
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(NearestFloatTest, RefusesOtherShapes) {
    // from_chars would accept some of these, such as "5.", "1E5" and "inf", so the library cannot
    // be the measure here.
    for (const char* text : {"", "-", ".", "5.", "+5", "1e+5", "1E5", "1E+", "E+5", "1.2.3", "1,5", " 5", "5 ", "0x10",
                             "inf", "nan", "--1", "1E+-5"}) {
        EXPECT_EQ(nearestFloat(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(NearestFloatTest, RefusesWhatLiesBeyondTheFloatRange) {
    // 3.4028236E+38 lies past the halfway point above the largest float, and 7E-46 just under half
    // the smallest one. The reader gives nothing for them, neither infinity nor zero.
    for (const char* text : {"1E+39", "-1E+39", "3.4028236E+38", "1E+999999999999999999999", "7E-46", "1E-60",
                             "1E-99999999999999"}) {
        EXPECT_EQ(nearestFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(nearestFloat("3.4028235E+38"), std::numeric_limits<float>::max());
    EXPECT_EQ(nearestFloat("1.4E-45"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(nearestFloat("0E+999"), 0.0f);
}

// Halfway between two neighbouring floats (exact in a double) goes to the
// even one; the least bit more or less decides the other way.
TEST(NearestFloatTest, RoundsTiesToEvenAndNearTiesToTheNearer) {
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        // The mask clears the sign and the lowest bit, so low is the even neighbour. Exponent
        // fields from 0xFE up are passed over to keep high finite.
        std::uint32_t bits = random() & 0x7FFFFFFEu;
        if ((bits >> 23) >= 0xFE) continue;
        float low = 0;
        std::memcpy(&low, &bits, sizeof low);
        const float high = std::nextafter(low, INFINITY);
        const double halfway = (static_cast<double>(low) + static_cast<double>(high)) / 2;
        const std::string tie = asFixedText(exactDecimal(halfway));
        ASSERT_TRUE(sameFloat(nearestFloat(tie), libraryNearest(tie))) << tie;
        const bool lowIsEven = (bits & 1u) == 0;
        ASSERT_EQ(*nearestFloat(tie), lowIsEven ? low : high) << tie;
        // A whole number needs a point first, or the added digits would make it ten thousand times
        // larger.
        const std::string above = tie + (tie.find('.') == std::string::npos ? ".0001" : "0001");
        ASSERT_EQ(*nearestFloat(above), high) << above;
        const double below = std::nextafter(halfway, 0.0);
        ASSERT_EQ(*nearestFloat(asFixedText(exactDecimal(below))), low) << below;
    }
}

TEST(NearestFloatTest, AgreesWithTheLibraryOnRandomNumbers) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> digitCount(1, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-70, 45);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int count = digitCount(random);
        const int point = std::uniform_int_distribution<int>(0, count)(random);
        for (int k = 0; k < count; ++k) {
            // A point place of 0 writes no point, so a point has digits on both sides, as the
            // reader demands.
            if (k == point && point > 0) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        const int e = exponent(random);
        text += e < 0 ? "E-" : "E+";
        text += std::to_string(std::abs(e));
        ASSERT_TRUE(sameFloat(nearestFloat(text), libraryNearest(text))) << text;
    }
}

TEST(NearestFloatTest, KeepsItsWayThroughVeryLongNumbers) {
    const std::string zeros(100000, '0');
    EXPECT_EQ(nearestFloat(zeros + "12.5"), 12.5f);
    // The 1 stands 100001 places after the point, so the exponent brings it to 10^4. Neither the
    // zeros nor the exponent may be judged alone.
    EXPECT_EQ(nearestFloat("." + zeros + "1E+100005"), 1e4f);
    // 1 + 2^-24 is the tie between 1 and the float after it; a far digit tips it.
    const std::string tie = "1.000000059604644775390625";
    EXPECT_EQ(nearestFloat(tie), 1.0f);
    EXPECT_EQ(nearestFloat(tie + zeros + "1"), std::nextafter(1.0f, 2.0f));
}

}  // namespace
}  // namespace quarnvol
