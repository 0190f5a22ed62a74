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
void tellOfFault(Console& con, const TableFault& fault) {
    GameState& g = con.g;
    con.keys.showNothingForReview();
    con.out.clearScreen();
    con.out.speakMessage("Captain the ship's log is garbled " + std::string(fault.what()) + " so the voyage ends here");
    con.out.speakMessage(std::string(g.tables.pressKeyText), MessageRow::Bottom);
    con.keys.readKey();
    endProgram(con);
}

template <typename FirstScreen>
int runGuarded(Console& con, FirstScreen first) {
    GameReview review(con);
    con.keys.setReview(review);
    try {
        for (ScreenId next = first(); next != ScreenId::End;) next = enterScreen(con, next);
    } catch (const TableFault& fault) {
        tellOfFault(con, fault);
        return faultStatus;
    }
    return 0;
}

}  // namespace

int runProgram(Console& con) {
    return runGuarded(con, [&con] { return startProgram(con); });
}

int runScreens(Console& con, ScreenId first) {
    return runGuarded(con, [first] { return first; });
}

}  // namespace quarnvol
