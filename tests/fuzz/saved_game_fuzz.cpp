// The saved-game reader on any text: it never fails in the sanitizers' eyes,
// and a game it accepts, written out, is accepted again with every number the
// same to its seven significant digits. (Seven digits do not bring back every
// single-precision value exactly: 1E+28 reads back as 9.999999E+27.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "market/tables.h"
#include "records/saved_game_file.h"

namespace {

bool sameToSevenDigits(const std::string& first, const std::string& second) {
    std::istringstream a(first), b(second);
    double x = 0, y = 0;
    while (a >> x) {
        if (!(b >> y)) return false;
        if (std::fabs(x - y) > 1e-6 * std::fmax(std::fabs(x), std::fabs(y))) return false;
    }
    return !(b >> y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quarnvol;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SavedGame> saved = parseSavedGame(text, goodsTable);
    if (!saved) return 0;
    const std::string written = formatSavedGame(*saved);
    const std::optional<SavedGame> again = parseSavedGame(written, goodsTable);
    if (!again || !sameToSevenDigits(written, formatSavedGame(*again))) std::abort();
    return 0;
}
