#include "app/quitting.h"

#include "console/console.h"
#include "console/status_lines.h"

namespace quarnvol {

namespace {

// "Captain are you sure that you want to go straight", on a cleared screen
// that is cleared again once answered.
Answer askGoStraight(Console& con) {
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
    return answer;
}

}  // namespace

ScreenId confirmGoStraight(Console& con, const Voyage& voyage, const FixedTables& tables) {
    if (askGoStraight(con) == Answer::Yes) return ScreenId::VoyageReport;
    writeDockedHeader(con, voyage, tables, Channel::Direct);
    return ScreenId::DockedLoop;
}

ScreenId refuseLicence(Console& con, Voyage& voyage, const FixedTables& tables) {
    if (askGoStraight(con) != Answer::Yes) {
        writeDockedHeader(con, voyage, tables, Channel::Spoken);
        return ScreenId::PayLicence;
    }
    // the voyage ends with the fee unpaid: a game saved now still owes it
    voyage.licenceOwed = true;
    return ScreenId::VoyageReport;
}

ScreenId endProgram(Console& con) {
    con.out.clearScreen();
    con.out.present();
    return ScreenId::End;
}

}  // namespace quarnvol
