#include "console/line_input.h"

#include "console/console.h"
#include "console/key_help.h"
#include "text/letters.h"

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

bool isHelpKey(const platform::KeyPress& key) { return key == platform::KeyPress::extended(platform::ScanCode::F9); }

// Why a key is refused, said once a line.
enum class Refusal { LineFull, TypesNothing };

// The line as typed so far, echoed from its first column on: on the screen,
// silently, and to a voice of the game's own.
class TypedLine {
public:
    explicit TypedLine(Console& con)
        : con_(con), row_(con.out.screen().cursorRow()), firstColumn_(con.out.screen().cursorColumn()) {}

    void add(char c) {
        if (firstColumn_ + static_cast<int>(text_.size()) > lastTypedColumn) {
            refuse(Refusal::LineFull);
            return;
        }
        text_ += c;
        con_.out.writeDirect(std::string(1, c));
        con_.out.echo(spokenCharacter(c));
    }
    // Backspace: the voice says the character taken back.
    void takeBack() {
        if (text_.empty()) return;
        con_.out.echo(spokenCharacter(text_.back()));
        eraseLast();
    }
    // Escape: the voice says so once, not each character.
    void clear() {
        if (text_.empty()) return;
        while (!text_.empty()) eraseLast();
        con_.out.echo("line cleared");
    }
    // A beep each time; the voice says why the first time.
    void refuse(Refusal why) {
        con_.sound.beepAndGoOn();
        bool& told = why == Refusal::LineFull ? toldFull_ : toldNothing_;
        if (told) return;
        told = true;
        con_.out.echo(why == Refusal::LineFull ? "the line is full" : "that key types nothing here");
    }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void eraseLast() {
        text_.pop_back();
        const int column = firstColumn_ + static_cast<int>(text_.size());
        con_.out.moveCursor(row_, column);
        con_.out.writeDirect(" ");
        con_.out.moveCursor(row_, column);
    }

    Console& con_;
    int row_;
    int firstColumn_;
    std::string text_;
    bool toldFull_ = false;
    bool toldNothing_ = false;
};

}  // namespace

std::string readTypedLine(Console& con) {
    TypedLine line(con);
    for (;;) {
        const platform::KeyPress key = con.keys.readTypedKey();
        if (isHelpKey(key)) {
            con.out.sayLines(typedLineHelpLines());
            continue;
        }
        // an extended key is refused with the control characters
        const char c = key.text.size() == 1 ? key.text.front() : '\0';
        if (c == keyEnter) return line.text();
        if (c == keyBackspace) {
            line.takeBack();
        } else if (c == keyEscape) {
            line.clear();
        } else if (isPrintable(c)) {
            line.add(c);
        } else {
            line.refuse(Refusal::TypesNothing);
        }
    }
}

std::string readInputField(Console& con) {
    con.out.writeDirect("? ");
    return withoutOuterBlanks(readTypedLine(con));
}

}  // namespace quarnvol
