// The record-file reader on any text, and the writer with any name the name
// entry lets through: the record reads back as it was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "records/trillion_record_file.h"
#include "text/number_text.h"

namespace {

// The name as the input field would give it from these bytes: printable
// characters only, outer blanks dropped.
std::string typedName(std::string_view bytes) {
    std::string name;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 32 && c != 127) name += c;
    }
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarnvol;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parseTrillionRecord(text);

    const TrillionRecord record{static_cast<float>(size) + 1, typedName(text), "06-15-1991"};
    if (recordNameFault(record.name)) return 0;
    const std::optional<TrillionRecord> read = parseTrillionRecord(formatTrillionRecord(record));
    if (!read || *read != record) std::abort();
    return 0;
}
