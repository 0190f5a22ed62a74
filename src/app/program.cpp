#include "app/program.h"

#include <string>

#include "app/dispatcher.h"
#include "app/game_review.h"
#include "app/quitting.h"
#include "app/startup.h"
#include "console/console.h"
#include "state/table_reads.h"

namespace quarnvol {

namespace {

// Said and shown until the captain presses a key. The review keys have
// nothing left to show: what they would show may hold the same fault.
void tellOfFault(Console& con, const FixedTables& tables, const TableFault& fault) {
    con.keys.showNothingForReview();
    con.out.clearScreen();
    con.out.speakMessage("Captain the ship's log is garbled " + std::string(fault.what()) + " so the voyage ends here");
    con.out.speakMessage(std::string(tables.pressKeyText), MessageRow::Bottom);
    con.keys.readKey();
    endProgram(con);
}

template <typename FirstScreen>
int runGuarded(Console& con, GameState& g, FirstScreen first) {
    GameReview review(con, g);
    con.keys.setReview(review);
    try {
        for (ScreenId next = first(); next != ScreenId::End;) next = enterScreen(con, g, next);
    } catch (const TableFault& fault) {
        tellOfFault(con, g.tables, fault);
        return faultStatus;
    }
    return 0;
}

}  // namespace

int runProgram(Console& con, GameState& g) {
    return runGuarded(con, g, [&con, &g] { return startProgram(con, g); });
}

int runScreens(Console& con, GameState& g, ScreenId first) {
    return runGuarded(con, g, [first] { return first; });
}

}  // namespace quarnvol
