/*
 * Keeps a grid of character cells and one cursor, and changes them as text is written, lines end
 * and the screen is cleared. Writing fills cells from the cursor on and passes through the line
 * end at the right edge, which scrolls at the bottom row. Each public change also raises the
 * generation count, so that count shows only that something may have changed. The last function
 * stands apart from the grid and turns a stored byte into a Unicode character.
 */
#include "platform/core/screen.h"

#include <algorithm>

namespace quarnvol::platform {

void Screen::clear() {
    for (auto& line : cells_) line.fill(Cell{});
    row_ = 1;
    column_ = 1;
    ++generation_;
}

void Screen::moveCursor(int row, int column) {
    row_ = std::clamp(row, 1, rowCount);
    column_ = std::clamp(column, 1, columnCount);
    ++generation_;
}

void Screen::showCursor(bool visible) {
    cursorVisible_ = visible;
    ++generation_;
}

// A row's worth at a time: the cells up to the right edge, then the wrap.
void Screen::write(std::string_view text, Rendition rendition, bool highlighted) {
    // From column 71, 15 characters fill the 10 cells left, wrap, and put 5 on the next row,
    // leaving the cursor at column 6.
    while (!text.empty()) {
        const auto room = static_cast<std::size_t>(columnCount - column_ + 1);
        const std::size_t count = std::min(room, text.size());
        Cell* cell = &cells_[row_ - 1][column_ - 1];
        for (std::size_t i = 0; i < count; ++i) {
            cell[i] = Cell{static_cast<std::uint8_t>(text[i]), rendition, highlighted};
        }
        text.remove_prefix(count);
        column_ += static_cast<int>(count);
        // Wrapping as soon as column 80 is filled keeps the column within 1 to 80, so the next
        // pass has room for at least one cell.
        if (column_ > columnCount) lineEnd();
    }
    ++generation_;
}

void Screen::lineEnd() {
    column_ = 1;
    if (row_ == rowCount) {
        scrollUp();
    } else {
        ++row_;
    }
    ++generation_;
}

// Leaves the generation to its caller, lineEnd, which raises it.
void Screen::scrollUp() {
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_.back().fill(Cell{});
}

std::string Screen::text(int row, int column, int length) const {
    // Clipped at the right edge: 10 cells asked for from column 78 give 3. The row is not clamped,
    // so it must be 1 to 25.
    const int count = std::min(length, columnCount - column + 1);
    if (count <= 0) return {};
    std::string out(static_cast<std::size_t>(count), ' ');
    const Cell* cell = &at(row, column);
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(cell[i].ch);
    return out;
}

char32_t cp437ToUnicode(std::uint8_t byte) {
    static constexpr char32_t low[32] = {
        0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
        0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
        0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
    static constexpr char32_t high[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
        0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
        0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
        0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
        0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
        0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
        0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
        0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
        0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
        0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
        0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
    if (byte < 32) return low[byte];
    if (byte == 127) return 0x2302;
    if (byte >= 128) return high[byte - 128];
    return byte;
}

}  // namespace quarnvol::platform
