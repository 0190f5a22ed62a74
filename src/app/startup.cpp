#include "app/startup.h"

#include <string>

#include "console/console.h"
#include "market/tables.h"
#include "records/saved_games.h"
#include "state/planet_space.h"
#include "state/voyage_constants.h"
#include "text/letters.h"
#include "voyage/jump.h"

namespace quarnvol {

namespace {

std::string normalisedCommandLine(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return upperAtoZ(std::move(text));
}

}  // namespace

void setNewVoyageValues(GameState& g) {
    g.cash = startingCash;
    g.emptyHolds = totalHolds;
    g.cargoCount = 0;
    g.tripCancelled = 0;
    g.resumedGame = 0;
    g.years = 0;
    g.day = 1;
    g.licenceDueDay = daysPerLicenceYear;
    g.licenceOwed = 0;
    g.pigOdds = firstPigOdds;
    g.departedBroke = 0;
    g.inTransit = 0;
    g.offerSpan = firstOfferSpan;
    g.offerStart = 1;
    g.trillionMark = 1e9f;
}

namespace {

// The title, the new voyage and the instructions question. False when the
// captain chose Exit.
bool showTitle(Console& con) {
    GameState& g = con.g;
    con.out.setUpScreen();
    con.out.setConsoleColour(colour::brightGreen);
    con.out.moveCursor(1, 35, true);
    con.out.writeConsole(" Quarnvol", true);
    setNewVoyageValues(g);
    placePlanets(con);
    g.currentPlanet = static_cast<float>(con.dice.randomWhole(1, planetCount));
    con.out.setConsoleColour(colour::normalWhite);
    con.out.moveCursor(22, 50);
    con.out.writeConsole(" By", true);
    con.out.setConsoleColour(colour::brightBlue);
    con.out.moveCursor(24, 50);
    con.out.writeConsole(" Brundelkay");
    con.out.moveCursor(16, 1, true);
    if (g.soundMode == SoundMode::On) g.musicOn = 1;
    con.out.speakMessage(" Would you like to read the instructions");
    const Answer answer = askYesNoExit(con);
    if (answer == Answer::Exit) return false;
    if (answer == Answer::Yes) {
        con.out.clearScreen();
        g.musicOn = 0;
        showInstructions(con);
    }
    return true;
}

}  // namespace

void drawInstructionsPage(Console& con) {
    GameState& g = con.g;
    // The colour sequence ends its own line: written where F2 finds the
    // cursor, after the message on row 25, it would scroll the page.
    con.out.moveCursor(1, 1);
    con.out.setConsoleColour(colour::brightGreen);
    con.out.moveCursor(1, 35);
    con.out.writeConsole("Quarnvol", true);
    con.out.setConsoleColour(colour::brightBlue);
    con.out.moveCursor(3, 1);
    for (std::size_t line = 1; line < g.instructionLines.size(); ++line) {
        con.out.writeConsole("         " + std::string(g.instructionLines[line]), true);
    }
    g.messageAtBottom = 1;
    con.out.speakMessage("          " + std::string(g.pressKeyText));
}

void placePlanets(Console& con) {
    GameState& g = con.g;
    const int nearest = static_cast<int>(nearestCoordinate);
    const int farthest = static_cast<int>(farthestCoordinate);
    for (int i = 1; i <= planetCount; ++i) {
        do {
            g.planetX[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
            g.planetY[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
            g.planetZ[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
        } while (tooCloseToEarlierPlanet(g, i));
    }
}

void showInstructions(Console& con) {
    GameState& g = con.g;
    drawInstructionsPage(con);
    con.keys.showInstructionsPage(true);
    con.keys.readKey();
    g.messageAtBottom = 0;
    con.keys.showInstructionsPage(false);
    if (g.soundMode == SoundMode::On) g.musicOn = 1;
}

ScreenId startProgram(Console& con) {
    GameState& g = con.g;
    g.commandLine = normalisedCommandLine(g.commandLine);
    g.soundMode = g.commandLine.empty() ? SoundMode::On : SoundMode::Off;
    con.dice.reseedFromClock();
    loadTables(g);
    if (!showTitle(con)) return ScreenId::EndProgram;
    con.out.clearScreen();
    con.out.speakMessage("Captain is this to be the start of a new voyage");
    const Answer answer = askYesNoExit(con);
    g.musicOn = 0;
    if (answer == Answer::Exit) return ScreenId::EndProgram;
    if (answer == Answer::No) resumeGame(con);
    g.firstArrival = 1;
    return makeJump(con);
}

}  // namespace quarnvol
