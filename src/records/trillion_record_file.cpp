/*
 * Turns the trillion record into three lines of text and back. Reading takes the fields in the
 * order writing puts them, so the two must change together; the name goes out without quotation
 * marks, which is why some names are refused beforehand.
 */
#include "records/trillion_record_file.h"

#include "text/number_text.h"

namespace quarnvol {

namespace {
constexpr std::string_view lineEnd = "\r\n";
}  // namespace

std::string formatTrillionRecord(const TrillionRecord& record) {
    std::string text = formatNumber(record.days);
    text += lineEnd;
    text += record.name;
    text += lineEnd;
    text += record.date;
    text += lineEnd;
    return text;
}

std::optional<TrillionRecord> parseTrillionRecord(std::string_view text) {
    NumberReader fields(text);
    const std::optional<float> days = fields.readNumber();
    // A count under 1, such as 0.5, is refused like a missing number.
    if (!days || *days < 1) return std::nullopt;
    std::optional<std::string> name = fields.readTextField();
    if (!name) return std::nullopt;
    std::optional<std::string> date = fields.readTextField();
    if (!date) return std::nullopt;
    return TrillionRecord{*days, std::move(*name), std::move(*date)};
}

std::optional<std::string_view> recordNameFault(std::string_view name) {
    if (name.find(',') != std::string_view::npos) return "it holds a comma";
    if (name.starts_with('"')) return "it begins with a quotation mark";
    return std::nullopt;
}

}  // namespace quarnvol
