#include "console/line_input.h"

#include "console/console.h"
#include "console/letters.h"

namespace quarnvol {

namespace {

constexpr char keyBackspace = static_cast<char>(platform::KeyChar::Backspace);
constexpr char keyEnter = static_cast<char>(platform::KeyChar::Enter);
constexpr char keyEscape = static_cast<char>(platform::KeyChar::Escape);
// The last column a typed character may take; the cursor then stands in
// column 80 and the row never wraps.
constexpr int lastTypedColumn = platform::Screen::columnCount - 1;

bool isPrintable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code != 127;
}

// The line as typed so far, echoed from its first column on.
class TypedLine {
public:
    explicit TypedLine(Console& con)
        : con_(con), row_(con.screen().cursorRow()), firstColumn_(con.screen().cursorColumn()) {}

    void add(char c) {
        if (firstColumn_ + static_cast<int>(text_.size()) > lastTypedColumn) return;
        text_ += c;
        con_.writeDirect(std::string(1, c));
    }
    void takeBack() {
        if (text_.empty()) return;
        text_.pop_back();
        const int column = firstColumn_ + static_cast<int>(text_.size());
        con_.moveCursor(row_, column);
        con_.writeDirect(" ");
        con_.moveCursor(row_, column);
    }
    void clear() {
        while (!text_.empty()) takeBack();
    }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    Console& con_;
    int row_;
    int firstColumn_;
    std::string text_;
};

}  // namespace

std::string readTypedLine(Console& con) {
    TypedLine line(con);
    for (;;) {
        const platform::KeyPress key = con.readTypedKey();
        if (key.text.size() != 1) continue;  // an extended key
        const char c = key.text.front();
        if (c == keyEnter) return line.text();
        if (c == keyBackspace) {
            line.takeBack();
        } else if (c == keyEscape) {
            line.clear();
        } else if (isPrintable(c)) {
            line.add(c);
        }
    }
}

std::string readInputField(Console& con) {
    con.writeDirect("? ");
    return withoutOuterBlanks(readTypedLine(con));
}

}  // namespace quarnvol
