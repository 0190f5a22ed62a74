#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarnvol::platform {

// How a cell is drawn: text written straight to the screen is dark blue on
// black; text through the console channel takes the console's last colour.
enum class Rendition : std::uint8_t { Direct, BrightGreen, White, BrightBlue, BlinkWhite };

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    Rendition rendition = Rendition::Direct;
    // The highlighted item of a menu, which a colour scheme may set apart
    // by more than its colour.
    bool highlighted = false;
    bool operator==(const Cell&) const = default;
};

// The 80 x 25 PC text screen: cells and one cursor, rows and columns from 1.
// Text that reaches column 80 wraps; a line end (or a wrap) on row 25 scrolls.
class Screen {
public:
    static constexpr int rowCount = 25;
    static constexpr int columnCount = 80;

    void clear();
    void moveCursor(int row, int column);
    void showCursor(bool visible);
    void write(std::string_view text, Rendition rendition, bool highlighted = false);
    void lineEnd();

    [[nodiscard]] const Cell& at(int row, int column) const { return cells_[row - 1][column - 1]; }
    [[nodiscard]] int cursorRow() const { return row_; }
    [[nodiscard]] int cursorColumn() const { return column_; }
    [[nodiscard]] bool cursorVisible() const { return cursorVisible_; }
    // Bytes of `length` cells from (row, column); the whole row by default.
    [[nodiscard]] std::string text(int row, int column = 1, int length = columnCount) const;
    // Grows whenever a cell or the cursor changes, so a painter can skip
    // a screen that has not changed since it was last shown.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }

private:
    void scrollUp();

    std::array<std::array<Cell, columnCount>, rowCount> cells_{};
    int row_ = 1;
    int column_ = 1;
    bool cursorVisible_ = true;
    std::uint64_t generation_ = 0;
};

// Code page 437 byte as the Unicode character it shows.
char32_t cp437ToUnicode(std::uint8_t byte);

}  // namespace quarnvol::platform
