#include "text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/exact_decimal.h"

namespace quarnvol {

namespace {

// The exact decimal expansion of a finite magnitude, its digits continued
// by zeros to the right.
class ExactDigits {
public:
    explicit ExactDigits(double magnitude) : expansion_(exactDecimal(magnitude)) {}
    ExactDigits(const ExactDigits&) = delete;
    ExactDigits& operator=(const ExactDigits&) = delete;

    [[nodiscard]] int pointPlace() const { return expansion_.pointPlace; }
    // The i-th significant digit; zeros continue the expansion to the right.
    [[nodiscard]] char operator[](int i) const {
        return i < static_cast<int>(expansion_.digits.size()) ? expansion_.digits[i] : '0';
    }

private:
    DecimalDigits expansion_;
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

bool endsField(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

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
    const std::optional<float> value = nearestFloat(text_.substr(start, pos_ - start));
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
