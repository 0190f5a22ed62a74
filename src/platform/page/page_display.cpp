#include "platform/page/page_display.h"

#include <emscripten.h>

#include "platform/core/spoken_text.h"

namespace quarnvol::platform {

namespace {

// clang-format off
EM_JS(void, drawPageRow, (int row, const char* glyphs, const char* looks), {
    Module.page.drawRow(row, UTF8ToString(glyphs), UTF8ToString(looks));
});

EM_JS(void, makePageScreen, (int rows), {
    Module.page.makeScreen(rows);
});

EM_JS(void, useHighColoursInPage, (), {
    Module.page.useHighColours();
});

EM_JS(void, placePageCursor, (int row, int column, int visible), {
    Module.page.placeCursor(row, column, visible !== 0);
});
// clang-format on

}  // namespace

PageDisplay::PageDisplay() { makePageScreen(Screen::rowCount); }

void PageDisplay::useHighColours() { useHighColoursInPage(); }

void PageDisplay::present(const Screen& screen) {
    if (paintedGeneration_ == screen.generation()) return;
    const bool firstPaint = !paintedGeneration_;
    for (int row = 1; row <= Screen::rowCount; ++row) {
        bool changed = firstPaint;
        for (int column = 1; column <= Screen::columnCount && !changed; ++column) {
            changed = painted_[row - 1][column - 1] != screen.at(row, column);
        }
        if (changed) paintRow(row, screen);
    }
    const Cursor cursor{screen.cursorRow(), screen.cursorColumn(), screen.cursorVisible()};
    if (cursor_ != cursor) placePageCursor(cursor.row, cursor.column, cursor.visible ? 1 : 0);
    cursor_ = cursor;
    paintedGeneration_ = screen.generation();
}

// A row goes to the page as its glyphs (UTF-8) and one character a cell for
// the cell's rendition: a digit, or a letter from "a" on for a cell of the
// highlighted item.
void PageDisplay::paintRow(int row, const Screen& screen) {
    std::string looks(Screen::columnCount, '0');
    for (int column = 1; column <= Screen::columnCount; ++column) {
        const Cell& cell = screen.at(row, column);
        painted_[row - 1][column - 1] = cell;
        looks[column - 1] = static_cast<char>((cell.highlighted ? 'a' : '0') + static_cast<int>(cell.rendition));
    }
    drawPageRow(row, utf8FromCp437(screen.text(row)).c_str(), looks.c_str());
}

}  // namespace quarnvol::platform
