#include "app/quitting.h"

#include "console/console.h"
#include "console/status_lines.h"

namespace quarnvol {

ScreenId confirmGoStraight(Console& con) {
    GameState& g = con.g;
    con.clearScreen();
    for (int i = 0; i < 3; ++i) {
        con.beep();
        con.pause(0.2);
    }
    con.setConsoleColour(colour::blinkingWhite);
    con.speakMessage("Captain are you sure that you want to go straight");
    // normal white from here to the end of the run, whatever the answer
    con.setConsoleColour(colour::normalWhite);
    const Answer answer = con.askYesNoExit();
    con.clearScreen();
    if (answer != Answer::Yes && g.reviewInfo == ReviewInfo::LicenceNotice) {
        writeDockedHeader(con, Channel::Spoken);
        return ScreenId::PayLicence;
    }
    if (answer != Answer::Yes) {
        writeDockedHeader(con, Channel::Direct);
        return ScreenId::DockedLoop;
    }
    // the voyage ends with the fee unpaid: a game saved now still owes it
    if (g.reviewInfo == ReviewInfo::LicenceNotice) g.licenceOwed = 1;
    return ScreenId::VoyageReport;
}

ScreenId endProgram(Console& con) {
    con.clearScreen();
    con.present();
    return ScreenId::End;
}

}  // namespace quarnvol
