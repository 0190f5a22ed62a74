#include "app/quitting.h"

#include "console/console.h"
#include "console/status_lines.h"

namespace quarnvol {

ScreenId confirmGoStraight(Console& con) {
    GameState& g = con.g;
    con.out.clearScreen();
    for (int i = 0; i < 3; ++i) {
        con.sound.beep();
        con.sound.pause(0.2);
    }
    con.out.setConsoleColour(colour::blinkingWhite);
    con.out.speakMessage("Captain are you sure that you want to go straight");
    // normal white from here to the end of the run, whatever the answer
    con.out.setConsoleColour(colour::normalWhite);
    const Answer answer = askYesNoExit(con);
    con.out.clearScreen();
    if (answer != Answer::Yes && g.reviewInfo == ReviewInfo::LicenceNotice) {
        writeDockedHeader(con, Channel::Spoken);
        return ScreenId::PayLicence;
    }
    if (answer != Answer::Yes) {
        writeDockedHeader(con, Channel::Direct);
        return ScreenId::DockedLoop;
    }
    // the voyage ends with the fee unpaid: a game saved now still owes it
    if (g.reviewInfo == ReviewInfo::LicenceNotice) g.voyage.licenceOwed = true;
    return ScreenId::VoyageReport;
}

ScreenId endProgram(Console& con) {
    con.out.clearScreen();
    con.out.present();
    return ScreenId::End;
}

}  // namespace quarnvol
