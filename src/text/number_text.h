#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnvol {

// The plain form of a number, as it stands in sentences and files: a blank
// or "-", at most seven significant digits (exponent form when needed), and
// one blank behind. 50 -> " 50 ", 0.5 -> " .5 ", 12345678 -> " 1.234568E+07 ".
std::string formatNumber(float value);

// A number laid into a display template of "#", "," and at most one ".",
// exactly the template's width, or "%" and a wider text when it overflows.
// Takes double so that amounts scaled in double precision keep their digits;
// a float converts exactly.
std::string formatWithTemplate(double value, std::string_view numberTemplate);

// A file's text without the UTF-8 byte-order mark that some editors put in
// front of it.
inline std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

// Reads numbers and text fields back from a file's text, field by field.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(withoutByteOrderMark(text)) {}
    // The next number; nothing when the text is used up or the field is not
    // a number in a shape the plain form writes.
    std::optional<float> readNumber();
    // The next text field: leading blanks skipped, up to a comma or the line
    // end; a field that begins with a double quotation mark runs to the next one.
    std::optional<std::string> readTextField();
    [[nodiscard]] bool atEnd() const;

private:
    void endField();
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace quarnvol
