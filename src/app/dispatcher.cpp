#include "app/dispatcher.h"

#include "app/docked_loop.h"
#include "app/quitting.h"

namespace quarnvol {

Screen enterScreen(Console& con, Screen screen) {
    switch (screen) {
        case Screen::DockedLoop: return dockedLoop(con);
        case Screen::ConfirmGoStraight: return confirmGoStraight(con);
        case Screen::EndProgram: return endProgram(con);
        case Screen::End: return Screen::End;
        default: return Screen::DockedLoop;
    }
}

}  // namespace quarnvol
