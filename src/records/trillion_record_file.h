#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnvol {

// The fastest trillion: the days it took, the holder's name and the date.
struct TrillionRecord {
    float days = 0;
    std::string name;
    std::string date;  // MM-DD-YYYY
    bool operator==(const TrillionRecord&) const = default;
};

// Three lines, each ended by carriage return and line feed: the days in the
// plain number form, the name, the date.
std::string formatTrillionRecord(const TrillionRecord& record);

// The record in a file's text, or nothing when the text ends before the
// third field or its days are not a day count.
std::optional<TrillionRecord> parseTrillionRecord(std::string_view text);

// Why a name would not read back from the record file as it was typed, or
// nothing when it would: a comma ends the field early, and a field that
// begins with a quotation mark runs on to the next one.
std::optional<std::string_view> recordNameFault(std::string_view name);

}  // namespace quarnvol
