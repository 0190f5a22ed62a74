/*
 * Turns key presses into moves and choices on a vertical menu and draws it. The caller owns the
 * highlight, counted from 1; menuAction changes it by reference and drawMenu shows the result.
 * askYesNoExit repeats the two until an item is chosen.
 */
#include "console/menu.h"

#include "console/console.h"
#include "console/key.h"

namespace quarnvol {

namespace {
using platform::KeyChar;
using platform::ScanCode;
using platform::keyCode;

constexpr int firstMenuRow = 18;

// By the key's code, so that upper-case H and K act as the up and left
// arrows, as they always have.
int stepOfKey(int code) {
    if (code == keyCode(KeyChar::Tab) || code == keyCode(ScanCode::Right) || code == keyCode(ScanCode::Down)) {
        return +1;
    }
    if (code == keyCode(ScanCode::Up) || code == keyCode(ScanCode::Left) || code == keyCode(KeyChar::Backquote)) {
        return -1;
    }
    return 0;
}

// The item a first letter chooses, or 0.
int itemOfLetter(std::string_view letters, std::string_view keyText) {
    // The search is case-sensitive; 0 for no match lets menuAction test the result as a condition.
    const std::size_t found = keyText.size() == 1 ? letters.find(keyText[0]) : std::string_view::npos;
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}
}  // namespace

MenuAction menuAction(const Key& key, const MenuKeys& menu, int& highlight) {
    // Letters are tried first, so a menu's own letter wins over a key code that would move the
    // highlight.
    if (const int item = itemOfLetter(menu.letters, key.keyText)) {
        highlight = item;
        return MenuAction::Chosen;
    }
    if (key.keyCode == keyCode(KeyChar::Enter)) return MenuAction::Chosen;
    const int step = stepOfKey(key.keyCode);
    if (step == 0) return MenuAction::Other;
    highlight += step;
    // With 3 items, a step on from 3 gives 4 and wraps to 1; a step back from 1 gives 0 and wraps
    // to 3.
    if (highlight > menu.count) highlight = 1;
    if (highlight < 1) highlight = menu.count;
    return MenuAction::Moved;
}

void drawMenu(Console& con, std::span<const std::string_view> items, int highlight) {
    con.out.moveCursor(firstMenuRow, 1);
    for (auto item : items) con.out.writeDirect(item, true);
    con.out.moveCursor(firstMenuRow - 1 + highlight, 1);
    con.out.writeHighlight(items[static_cast<std::size_t>(highlight - 1)]);
}

Answer askYesNoExit(Console& con) {
    static constexpr std::string_view items[] = {" Yes", " No", " Exit"};
    static constexpr std::string_view letters = "yne";
    static constexpr KeyGuide keys{true, items, letters, "Any other key says the question again"};
    int choice = 1;
    for (;;) {
        drawMenu(con, items, choice);
        switch (menuAction(con.keys.readKey(keys), MenuKeys{3, letters}, choice)) {
            // Items, letters and Answer must keep one order: choice 2 becomes value 1, which is
            // No.
            case MenuAction::Chosen: return static_cast<Answer>(choice - 1);
            case MenuAction::Moved: break;
            case MenuAction::Other:
                con.out.repeatMessage();
                choice = 1;
                break;
        }
    }
}

}  // namespace quarnvol
