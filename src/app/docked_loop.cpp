/*
 * Shows the docked status and a crew question picked by the dice, then draws the menu and reads
 * keys until an item is chosen. The choice becomes the id of the next screen.
 */
#include "app/docked_loop.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/menu.h"
#include "console/status_lines.h"

namespace quarnvol {

namespace {

constexpr std::array<std::string_view, 4> menuItems = {" Buy", " Sell", " Cruise", " Quit"};
constexpr std::string_view menuLetters = "bscq";
constexpr KeyGuide menuKeys{true, menuItems, menuLetters, "Any other key says the question again"};
// Same order as the items and letters above: a change to one needs the same change in the others.
constexpr std::array<ScreenId, 4> commands = {ScreenId::Buying, ScreenId::Selling, ScreenId::ChooseDestination,
                                            ScreenId::ConfirmGoStraight};

}  // namespace

ScreenId dockedLoop(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    printStatusLines(con, voyage, hold);
    con.out.showMessage(std::string(tables.dockedPrompts[static_cast<std::size_t>(con.dice.randomWhole(1, 7))]));
    // Counted from 1, so Buy is 1 and maps to commands[0], while Quit is 4 and maps to
    // commands[3].
    int choice = 1;
    for (;;) {
        drawMenu(con, menuItems, choice);
        switch (menuAction(con.keys.readKey(menuKeys), MenuKeys{4, menuLetters}, choice)) {
            case MenuAction::Chosen: return commands[static_cast<std::size_t>(choice - 1)];
            // Leaves the switch, not the loop, so the menu is drawn again.
            case MenuAction::Moved: break;
            case MenuAction::Other: con.out.repeatMessage(); break;
        }
    }
}

}  // namespace quarnvol
