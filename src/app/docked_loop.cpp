#include "app/docked_loop.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/menu.h"
#include "console/status_lines.h"

namespace quarnvol {

namespace {

constexpr std::array<std::string_view, 4> menuItems = {" Buy", " Sell", " Cruise", " Quit"};
constexpr std::array<Screen, 4> commands = {Screen::Buying, Screen::Selling, Screen::ChooseDestination,
                                            Screen::ConfirmGoStraight};

}  // namespace

Screen dockedLoop(Console& con) {
    GameState& g = con.g;
    printStatusLines(con);
    g.menuChoice = 1;
    g.reviewScreen = ReviewScreen::Docked;
    g.dockedPromptPick = con.randomWhole(1, 7);
    con.showMessage(std::string(g.dockedPrompts[g.dockedPromptPick]));
    for (;;) {
        drawMenu(con, menuItems, g.menuChoice);
        con.readKey();
        switch (menuAction(g, MenuKeys{4, "bscq"}, g.menuChoice)) {
            case MenuAction::Chosen: return commands[g.menuChoice - 1];
            case MenuAction::Moved: break;
            case MenuAction::Other: con.repeatMessage(); break;
        }
    }
}

}  // namespace quarnvol
