// The saved-game reader on any text: it never fails in the sanitizers' eyes,
// and a game it accepts is written out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "market/tables.h"
#include "records/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarnvol;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SavedGame> saved = parseSavedGame(text, goodsTable);
    if (!saved) return 0;
    const std::string written = formatSavedGame(*saved);
    const std::optional<SavedGame> again = parseSavedGame(written, goodsTable);
    if (!again || formatSavedGame(*again) != written) std::abort();
    return 0;
}
