#include "console/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quarnvol {

namespace {

// The exact decimal expansion of a finite magnitude: its significant digits,
// without leading or trailing zeros, and the place of the point, so that the
// magnitude is 0.d1 d2 d3 ... x 10^pointPlace. Zero has no digits.
class ExactDigits {
public:
    explicit ExactDigits(double magnitude) {
        const int fraction = fractionDigits(magnitude);
        const char* const written =
            std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), magnitude, std::chars_format::fixed,
                          fraction)
                .ptr;
        const int length = static_cast<int>(written - buffer_.data());
        const int whole = fraction > 0 ? length - fraction - 1 : length;
        // Close the gap of the point so that the digits run on.
        std::memmove(buffer_.data() + whole, buffer_.data() + whole + 1, static_cast<std::size_t>(fraction));
        int end = whole + fraction;
        while (first_ < end && buffer_[first_] == '0') {
            ++first_;
        }
        while (end > first_ && buffer_[end - 1] == '0') {
            --end;
        }
        count_ = end - first_;
        pointPlace_ = whole - first_;
    }
    ExactDigits(const ExactDigits&) = delete;
    ExactDigits& operator=(const ExactDigits&) = delete;

    [[nodiscard]] int pointPlace() const { return pointPlace_; }
    // The i-th significant digit; zeros continue the expansion to the right.
    [[nodiscard]] char operator[](int i) const { return i < count_ ? buffer_[first_ + i] : '0'; }

private:
    // The number of decimals that a binary fraction needs to be written out
    // in full: one per binary place behind the point.
    static int fractionDigits(double magnitude) {
        if (magnitude == 0.0) {
            return 0;
        }
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent);
        const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        return std::max(0, 53 - exponent - std::countr_zero(mantissa));
    }

    // Long enough for the smallest double written out in full (1074 decimals)
    // and for the largest one (309 digits).
    std::array<char, 1100> buffer_;
    int first_ = 0;
    int count_ = 0;
    int pointPlace_ = 0;
};

// The first `count` significant digits of an exact expansion, the last one
// raised by one when the next digit is 5 or more. A carry out of the first
// digit gives a leading 1 and moves the point one place to the right.
class RoundedDigits {
public:
    RoundedDigits(const ExactDigits& exact, int count)
        : exact_(exact), count_(std::max(count, 0)), pointPlace_(exact.pointPlace()) {
        if (count < 0 || exact[count_] < '5') {
            return;
        }
        raised_ = count_ - 1;
        while (raised_ >= 0 && exact[raised_] == '9') {
            --raised_;
        }
        roundedUp_ = true;
        if (raised_ < 0) {
            ++count_;
            ++pointPlace_;
        }
    }

    [[nodiscard]] int size() const { return count_; }
    [[nodiscard]] int pointPlace() const { return pointPlace_; }
    [[nodiscard]] char operator[](int i) const {
        if (!roundedUp_ || i < raised_) {
            return exact_[i];
        }
        if (raised_ < 0) {
            return i == 0 ? '1' : '0';
        }
        return i == raised_ ? static_cast<char>(exact_[i] + 1) : '0';
    }

private:
    const ExactDigits& exact_;
    int count_;
    int pointPlace_;
    int raised_ = 0;
    bool roundedUp_ = false;
};

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

// "E", the exponent's sign and two digits, three for 100 or more (only
// doubles reach that far).
void appendExponent(std::string& text, int exponent) {
    const int magnitude = std::abs(exponent);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    if (magnitude >= 100) {
        text += static_cast<char>('0' + magnitude / 100);
    }
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
}

// ---- Plain form ----------------------------------------------------------

constexpr int plainDigits = 7;
constexpr int plainExponentLimit = 7;

std::string plainText(float value) {
    const ExactDigits exact(std::fabs(static_cast<double>(value)));
    const RoundedDigits rounded(exact, plainDigits);
    int n = rounded.size();
    while (n > 0 && rounded[n - 1] == '0') {
        --n;
    }
    std::string text(1, value < 0 ? '-' : ' ');
    if (n == 0) {
        return text + "0 ";
    }
    // The value is D x 10^e, D being the n digits.
    const int e = rounded.pointPlace() - n;
    const auto appendDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            text += rounded[i];
        }
    };
    if (e >= -plainExponentLimit && e <= plainExponentLimit && e + n <= plainDigits) {
        if (e >= 0) {
            appendDigits(0, n);
            text.append(static_cast<std::size_t>(e), '0');
        } else if (e + n > 0) {
            appendDigits(0, e + n);
            text += '.';
            appendDigits(e + n, n);
        } else {
            text += '.';
            text.append(static_cast<std::size_t>(-(e + n)), '0');
            appendDigits(0, n);
        }
    } else {
        appendDigits(0, 1);
        if (n > 1) {
            text += '.';
            appendDigits(1, n);
        }
        appendExponent(text, e + n - 1);
    }
    text += ' ';
    return text;
}

// ---- Template form -------------------------------------------------------

struct TemplateShape {
    int integerPlaces = 0;  // the places and commas in front of the point
    int decimals = 0;       // the places behind the point
    bool hasPoint = false;
    bool grouped = false;
};

TemplateShape shapeOf(std::string_view numberTemplate) {
    TemplateShape shape;
    for (const char c : numberTemplate) {
        if (shape.hasPoint) {
            ++shape.decimals;
        } else if (c == '.') {
            shape.hasPoint = true;
        } else {
            ++shape.integerPlaces;
            shape.grouped = shape.grouped || c == ',';
        }
    }
    return shape;
}

int commaCount(const TemplateShape& shape, int integerDigits) {
    return shape.grouped && integerDigits > 0 ? (integerDigits - 1) / 3 : 0;
}

// The value rounded to the template's decimals, without any blanks: the sign,
// a 0 when there is no integer digit and `roomForZero`, the grouped integer
// digits, the point and the decimals.
void appendFixed(std::string& text, const RoundedDigits& rounded, const TemplateShape& shape, bool negative,
                 bool roomForZero) {
    const int integerDigits = std::max(0, rounded.size() - shape.decimals);
    if (negative) {
        text += '-';
    }
    if (integerDigits == 0 && roomForZero) {
        text += '0';
    }
    for (int i = 0; i < integerDigits; ++i) {
        if (i > 0 && shape.grouped && (integerDigits - i) % 3 == 0) {
            text += ',';
        }
        text += rounded[i];
    }
    if (shape.hasPoint) {
        text += '.';
        const int firstDecimal = rounded.size() - shape.decimals;
        for (int i = firstDecimal; i < rounded.size(); ++i) {
            text += i < 0 ? '0' : rounded[i];
        }
    }
}

// "%", the sign place and the value in exponent notation, its leading digits
// filling the integer field less the sign place.
std::string overflowExponentText(const ExactDigits& exact, const TemplateShape& shape, bool negative) {
    const int leading = std::max(shape.integerPlaces - 1, shape.decimals == 0 ? 1 : 0);
    const RoundedDigits rounded(exact, leading + shape.decimals);
    std::string text = negative ? "%-" : "% ";
    for (int i = 0; i < leading; ++i) {
        text += rounded[i];
    }
    if (shape.hasPoint) {
        text += '.';
        for (int i = leading; i < leading + shape.decimals; ++i) {
            text += rounded[i];
        }
    }
    appendExponent(text, rounded.pointPlace() - leading);
    return text;
}

// How many places the value needs beyond the template's integer field before
// the text switches to exponent notation.
constexpr int overflowPlacesLimit = 4;

std::string templateText(double value, std::string_view numberTemplate) {
    const TemplateShape shape = shapeOf(numberTemplate);
    const bool negative = value < 0;
    const ExactDigits exact(std::fabs(value));
    const RoundedDigits rounded(exact, exact.pointPlace() + shape.decimals);
    const int integerDigits = std::max(0, rounded.size() - shape.decimals);
    const int needed = integerDigits + commaCount(shape, integerDigits) + (negative ? 1 : 0);
    const int spare = shape.integerPlaces - needed;
    std::string text;
    if (spare >= 0) {
        const bool zeroInFront = integerDigits == 0 && spare > 0;
        text.reserve(numberTemplate.size());
        text.append(static_cast<std::size_t>(zeroInFront ? spare - 1 : spare), ' ');
        appendFixed(text, rounded, shape, negative, zeroInFront);
        return text;
    }
    if (-spare <= overflowPlacesLimit) {
        text += '%';
        appendFixed(text, rounded, shape, negative, false);
        return text;
    }
    return overflowExponentText(exact, shape, negative);
}

// ---- Reading back --------------------------------------------------------

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool endsField(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

// Counts the digits at `pos` and moves past them.
int skipDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return static_cast<int>(pos - start);
}

// A sign, digits with at most one point (at least one digit behind a point),
// and an optional exponent "E", its sign and digits: the shapes that the
// plain form writes.
bool hasPlainShape(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        ++pos;
    }
    const int whole = skipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (skipDigits(text, pos) == 0) {
            return false;
        }
    } else if (whole == 0) {
        return false;
    }
    if (pos < text.size() && text[pos] == 'E') {
        ++pos;
        if (pos == text.size() || (text[pos] != '+' && text[pos] != '-')) {
            return false;
        }
        ++pos;
        if (skipDigits(text, pos) == 0) {
            return false;
        }
    }
    return pos == text.size();
}

// The nearest float; nothing beyond the float range, in either direction
// (the plain form never writes such a number).
std::optional<float> parsePlain(std::string_view text) {
    if (!hasPlainShape(text)) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string formatNumber(float value) {
    if (!std::isfinite(value)) {
        return (value < 0 ? "" : " ") + nonFiniteText(value) + " ";
    }
    return plainText(value);
}

std::string formatWithTemplate(double value, std::string_view numberTemplate) {
    if (!std::isfinite(value)) {
        return "%" + nonFiniteText(value);
    }
    return templateText(value, numberTemplate);
}

std::optional<float> NumberReader::readNumber() {
    while (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
    }
    if (atEnd()) {
        return std::nullopt;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !endsField(text_[pos_])) {
        ++pos_;
    }
    const std::optional<float> value = parsePlain(text_.substr(start, pos_ - start));
    endField();
    return value;
}

std::optional<std::string> NumberReader::readTextField() {
    while (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
    }
    if (atEnd()) {
        return std::nullopt;
    }
    std::size_t start = pos_;
    std::size_t end = 0;
    if (text_[pos_] == '"') {
        start = pos_ + 1;
        end = text_.find('"', start);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return std::nullopt;
        }
        pos_ = end + 1;
    } else {
        end = std::min(text_.find_first_of(",\r\n", start), text_.size());
        pos_ = end;
    }
    std::string field(text_.substr(start, end - start));
    endField();
    return field;
}

bool NumberReader::atEnd() const { return pos_ >= text_.size(); }

// Blanks after a field, then the comma or the line end that closes it.
void NumberReader::endField() {
    while (pos_ < text_.size() && text_[pos_] == ' ') {
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (pos_ < text_.size() && text_[pos_] == '\r') {
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
    }
}

}  // namespace quarnvol
