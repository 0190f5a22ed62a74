#include "app/docked_loop.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/status_lines.h"

namespace quarnvol {

namespace {

constexpr std::array<std::string_view, 4> menuItems = {" Buy", " Sell", " Cruise", " Quit"};
constexpr std::array<Screen, 4> commands = {Screen::Buying, Screen::Selling, Screen::ChooseDestination,
                                            Screen::ConfirmGoStraight};

void drawMenu(Console& con) {
    con.moveCursor(18, 1);
    for (auto item : menuItems) con.writeDirect(item, true);
    con.moveCursor(17 + con.g.menuChoice, 1);
    con.writeHighlight(menuItems[con.g.menuChoice - 1]);
}

// The command a first letter chooses at once, or 0.
int commandOfLetter(std::string_view keyText) {
    static constexpr std::string_view letters = "bscq";
    const std::size_t found = keyText.size() == 1 ? letters.find(keyText[0]) : std::string_view::npos;
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace

Screen dockedLoop(Console& con) {
    GameState& g = con.g;
    printStatusLines(con);
    g.menuChoice = 1;
    g.menuStep = 0;
    g.reviewScreen = 1;
    g.dockedPromptPick = con.randomWhole(1, 7);
    g.message = std::string(g.dockedPrompts[g.dockedPromptPick]);
    con.showMessage();
    for (;;) {
        drawMenu(con);
        con.readKey();
        if (g.keyCode == 13) return commands[g.menuChoice - 1];
        if (const int letter = commandOfLetter(g.keyText)) {
            g.menuChoice = letter;
            return commands[letter - 1];
        }
        if (g.keyCode == 9 || g.keyCode == 77 || g.keyCode == 80) {
            g.menuStep = 1;
        } else if (g.keyCode == 72 || g.keyCode == 75 || g.keyCode == 96) {
            g.menuStep = -1;
        } else {
            con.speakMessage();
            continue;
        }
        g.menuChoice += g.menuStep;
        if (g.menuChoice == 0) g.menuChoice = 4;
        if (g.menuChoice == 5) g.menuChoice = 1;
    }
}

}  // namespace quarnvol
