#include "text/exact_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quarnvol {

namespace {

// A whole number of fixed capacity, enough for every value the conversions
// meet: 5^1074 times a 53-bit mantissa (the smallest double written out) has
// 2,547 bits.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value) {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    [[nodiscard]] bool isZero() const { return size_ == 0; }

    [[nodiscard]] int bitLength() const {
        return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
    }

    // this = this x factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) grow(static_cast<std::uint32_t>(carry));
    }

    void shiftLeft(int bits) {
        if (size_ == 0 || bits <= 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        const std::uint32_t spill = part == 0 ? 0 : limbs_[size_ - 1] >> (32 - part);
        if (size_ + whole + (spill != 0 ? 1 : 0) > capacity) throw std::overflow_error("whole number too long");
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint32_t low = part == 0 || i == 0 ? 0 : limbs_[i - 1] >> (32 - part);
            limbs_[i] = (limbs_[i] << part) | low;
        }
        std::copy_backward(limbs_.begin(), limbs_.begin() + size_, limbs_.begin() + size_ + whole);
        std::fill(limbs_.begin(), limbs_.begin() + whole, 0u);
        size_ += whole;
        if (spill != 0) limbs_[size_++] = spill;
    }

    // this = this / divisor; returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    // this = this - smaller, which is not larger than this.
    void subtract(const WholeNumber& smaller) {
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < smaller.size_ ? smaller.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0) difference += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

    friend int compare(const WholeNumber& a, const WholeNumber& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // The decimal digits, most significant first; "" for zero.
    [[nodiscard]] std::string decimalDigits() const {
        constexpr std::uint32_t chunk = 1'000'000'000;
        WholeNumber rest = *this;
        std::string reversed;
        while (!rest.isZero()) {
            std::uint32_t part = rest.divide(chunk);
            for (int i = 0; i < 9 && (part != 0 || !rest.isZero()); ++i) {
                reversed += static_cast<char>('0' + part % 10);
                part /= 10;
            }
        }
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    static constexpr int capacity = 96;

    void grow(std::uint32_t limb) {
        if (size_ == capacity) throw std::overflow_error("whole number too long");
        limbs_[size_++] = limb;
    }
    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    std::array<std::uint32_t, capacity> limbs_{};
    int size_ = 0;
};

constexpr std::uint32_t powerOf(std::uint32_t base, int exponent) {
    std::uint32_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= base;
    return power;
}

// number x base^exponent, in steps that fit 32 bits.
void multiplyByPower(WholeNumber& number, std::uint32_t base, int step, int exponent) {
    for (; exponent > 0; exponent -= step) number.multiplyAdd(powerOf(base, std::min(exponent, step)));
}

void multiplyByPowerOfFive(WholeNumber& number, int exponent) { multiplyByPower(number, 5, 13, exponent); }
void multiplyByPowerOfTen(WholeNumber& number, int exponent) { multiplyByPower(number, 10, 9, exponent); }

// ---- Reading -------------------------------------------------------------

// Digits beyond these cannot change which float is nearest (a float's halfway
// points have at most 113 significant digits), as long as a dropped digit
// other than zero leaves a trace behind the kept ones.
constexpr std::size_t keptDigits = 200;
// Exponents are read up to this size; anything larger is far beyond the range.
constexpr long long exponentLimit = 1'000'000'000'000'000;

// A decimal number as read: 0.d1 d2 d3 ... x 10^pointPlace.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long pointPlace = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class DecimalParser {
public:
    explicit DecimalParser(std::string_view text) : text_(text) {}

    std::optional<DecimalNumber> parse() {
        number_.negative = take('-');
        const std::size_t whole = digitsBefore(true);
        if (take('.')) {
            if (digitsBefore(false) == 0) return std::nullopt;
        } else if (whole == 0) {
            return std::nullopt;
        }
        if (take('E')) {
            const bool negativeExponent = take('-');
            if (!negativeExponent && !take('+')) return std::nullopt;
            long long exponent = 0;
            if (!readExponent(exponent)) return std::nullopt;
            number_.pointPlace += negativeExponent ? -exponent : exponent;
        }
        if (pos_ != text_.size()) return std::nullopt;
        if (dropped_) number_.digits += '1';
        return number_;
    }

private:
    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Takes the digits at the cursor; returns how many there were.
    std::size_t digitsBefore(bool beforePoint) {
        const std::size_t start = pos_;
        for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
            const char c = text_[pos_];
            if (number_.digits.empty() && c == '0') {
                if (!beforePoint) --number_.pointPlace;
                continue;
            }
            if (beforePoint) ++number_.pointPlace;
            if (number_.digits.size() < keptDigits) {
                number_.digits += c;
            } else if (c != '0') {
                dropped_ = true;
            }
        }
        return pos_ - start;
    }

    bool readExponent(long long& exponent) {
        const std::size_t start = pos_;
        for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
            exponent = std::min(exponentLimit, exponent * 10 + (text_[pos_] - '0'));
        }
        return pos_ > start;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    DecimalNumber number_;
    bool dropped_ = false;
};

// Beyond these places of the point, a number is out of the float range:
// 10^39 is above the largest float, 10^-45 below half the smallest.
constexpr long long highestPointPlace = 39;
constexpr long long lowestPointPlace = -45;

constexpr int mantissaBits = 24;
constexpr int lowestNormalExponent = -126;

// The nearest float to numerator / denominator (not zero), rounding ties to
// even; infinity beyond the range.
float nearestQuotient(WholeNumber numerator, WholeNumber denominator) {
    // The binary exponent E of the value: 2^E <= value < 2^(E+1).
    int exponent = numerator.bitLength() - denominator.bitLength();
    {
        WholeNumber a = numerator;
        WholeNumber b = denominator;
        if (exponent >= 0) {
            b.shiftLeft(exponent);
        } else {
            a.shiftLeft(-exponent);
        }
        if (compare(a, b) < 0) --exponent;
    }
    if (exponent > 127) return INFINITY;
    // Scaled so that the whole part is the mantissa (fewer bits below the
    // normal range).
    const int shift = mantissaBits - 1 - std::max(exponent, lowestNormalExponent);
    if (shift >= 0) {
        numerator.shiftLeft(shift);
    } else {
        denominator.shiftLeft(-shift);
    }
    std::uint32_t mantissa = 0;
    for (int bit = mantissaBits - 1; bit >= 0; --bit) {
        WholeNumber part = denominator;
        part.shiftLeft(bit);
        if (compare(numerator, part) >= 0) {
            numerator.subtract(part);
            mantissa |= 1u << bit;
        }
    }
    numerator.shiftLeft(1);
    const int half = compare(numerator, denominator);
    if (half > 0 || (half == 0 && (mantissa & 1u) != 0)) ++mantissa;
    return std::ldexp(static_cast<float>(mantissa), -shift);
}

// ---- Writing -------------------------------------------------------------

// A finite magnitude other than zero as mantissa x 2^binaryExponent, the
// mantissa odd.
struct BinaryValue {
    std::uint64_t mantissa = 0;
    int binaryExponent = 0;
};

BinaryValue binaryValueOf(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeroBits = std::countr_zero(mantissa);
    return {mantissa >> zeroBits, exponent - 53 + zeroBits};
}

// Most numbers the game writes (money, prices, quantities) are whole numbers
// or have few binary places: their value times a power of ten fits in 128
// bits, and their digits come 19 at a time from 64-bit parts. The rest take
// the long way through WholeNumber.
__extension__ typedef unsigned __int128 Wide;

constexpr int widePowersOfFive = 55;  // 5^55 < 2^128

constexpr std::array<Wide, widePowersOfFive + 1> powersOfFive() {
    std::array<Wide, widePowersOfFive + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= widePowersOfFive; ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}

constexpr auto widePowerOfFive = powersOfFive();

int bitWidth(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// value x 10^decimalExponent as digits without trailing zeros.
DecimalDigits digitsOf(Wide value, int decimalExponent) {
    constexpr std::uint64_t nineteenDigits = 10'000'000'000'000'000'000u;
    std::array<char, 40> buffer{};
    std::size_t first = buffer.size();
    // 19 digits at a time from the right, leading zeros and all while more
    // digits follow on the left
    while (value != 0) {
        auto part = static_cast<std::uint64_t>(value % nineteenDigits);
        value /= nineteenDigits;
        for (int i = 0; part != 0 || (value != 0 && i < 19); ++i) {
            buffer[--first] = static_cast<char>('0' + part % 10);
            part /= 10;
        }
    }
    std::size_t end = buffer.size();
    while (buffer[end - 1] == '0') --end;
    decimalExponent += static_cast<int>(buffer.size() - end);
    const auto count = static_cast<int>(end - first);
    return {std::string(buffer.data() + first, end - first), count + decimalExponent};
}

// The digits when the value fits the wide form; nothing otherwise.
std::optional<DecimalDigits> wideDecimal(const BinaryValue& value) {
    const int mantissaWidth = std::bit_width(value.mantissa);
    if (value.binaryExponent >= 0) {
        if (mantissaWidth + value.binaryExponent > 128) return std::nullopt;
        return digitsOf(Wide{value.mantissa} << value.binaryExponent, 0);
    }
    const int fives = -value.binaryExponent;
    if (fives > widePowersOfFive || mantissaWidth + bitWidth(widePowerOfFive[fives]) > 128) return std::nullopt;
    return digitsOf(Wide{value.mantissa} * widePowerOfFive[fives], value.binaryExponent);
}

DecimalDigits longDecimal(const BinaryValue& value) {
    // magnitude = number x 10^decimalExponent
    WholeNumber number(value.mantissa);
    int decimalExponent = 0;
    if (value.binaryExponent >= 0) {
        number.shiftLeft(value.binaryExponent);
    } else {
        multiplyByPowerOfFive(number, -value.binaryExponent);
        decimalExponent = value.binaryExponent;
    }
    DecimalDigits result{number.decimalDigits(), 0};
    const std::size_t last = result.digits.find_last_not_of('0');
    decimalExponent += static_cast<int>(result.digits.size() - last - 1);
    result.digits.erase(last + 1);
    result.pointPlace = static_cast<int>(result.digits.size()) + decimalExponent;
    return result;
}

}  // namespace

DecimalDigits exactDecimal(double magnitude) {
    if (magnitude == 0) return {};
    const BinaryValue value = binaryValueOf(magnitude);
    if (std::optional<DecimalDigits> wide = wideDecimal(value)) return std::move(*wide);
    return longDecimal(value);
}

std::optional<float> nearestFloat(std::string_view text) {
    const std::optional<DecimalNumber> decimal = DecimalParser(text).parse();
    if (!decimal) return std::nullopt;
    const float sign = decimal->negative ? -1.0f : 1.0f;
    if (decimal->digits.empty()) return sign * 0.0f;
    if (decimal->pointPlace > highestPointPlace || decimal->pointPlace < lowestPointPlace) return std::nullopt;
    // value = digits x 10^(pointPlace - digit count)
    WholeNumber numerator(0);
    for (const char digit : decimal->digits) numerator.multiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    WholeNumber denominator(1);
    const int tenPower = static_cast<int>(decimal->pointPlace) - static_cast<int>(decimal->digits.size());
    if (tenPower >= 0) {
        multiplyByPowerOfTen(numerator, tenPower);
    } else {
        multiplyByPowerOfTen(denominator, -tenPower);
    }
    const float magnitude = nearestQuotient(numerator, denominator);
    if (magnitude == 0 || std::isinf(magnitude)) return std::nullopt;
    return sign * magnitude;
}

}  // namespace quarnvol
