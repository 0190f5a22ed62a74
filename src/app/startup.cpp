/*
 * Runs the opening of the program, from the command line through the title and its two questions
 * to the first jump. A new voyage is set up before the first question is asked, so one is ready
 * however the second is answered. The tables have to be loaded before the title, because the
 * new-voyage values write into them and the instructions are read from them. The tune's switch in
 * the settings is shared by these steps: on for the questions when the sound mode is On, off while
 * the instructions are read and once the second question is answered.
 */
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

// Only leading spaces go: "  ab " keeps the one at its end. In a line of nothing but spaces the
// search finds no position and the erase takes everything, so it counts as empty.
std::string normalisedCommandLine(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return upperAtoZ(std::move(text));
}

}  // namespace

// Leaves the galaxy and the current planet alone; showTitle sets both straight after this call.
void setNewVoyageValues(GameState& g) {
    g.voyage.cash = startingCash;
    g.hold.emptyHolds = totalHolds;
    g.hold.cargoCount = 0;
    g.voyage.years = 0;
    g.voyage.day = 1;
    g.voyage.licenceDueDay = daysPerLicenceYear;
    g.voyage.licenceOwed = false;
    g.voyage.pigOdds = firstPigOdds;
    g.hold.offerSpan = firstOfferSpan;
    g.hold.offerStart = 1;
    g.tables.trillionMark = 1e9f;
}

namespace {

// The title, the new voyage and the instructions question. False when the
// captain chose Exit.
bool showTitle(Console& con, GameState& g) {
    con.out.setUpScreen();
    con.out.setConsoleColour(colour::brightGreen);
    con.out.moveCursor(1, 35, true);
    con.out.writeConsole(" Quarnvol", true);
    setNewVoyageValues(g);
    placePlanets(con, g.galaxy);
    // Planets are numbered from 1, as placePlanets fills them.
    g.voyage.currentPlanet = static_cast<float>(con.dice.randomWhole(1, planetCount));
    con.out.setConsoleColour(colour::normalWhite);
    con.out.moveCursor(22, 50);
    con.out.writeConsole(" By", true);
    con.out.setConsoleColour(colour::brightBlue);
    con.out.moveCursor(24, 50);
    con.out.writeConsole(" Brundelkay");
    con.out.moveCursor(16, 1, true);
    if (con.settings.soundMode == SoundMode::On) con.settings.musicOn = true;
    con.out.speakMessage(" Would you like to read the instructions");
    const Answer answer = askYesNoExit(con);
    if (answer == Answer::Exit) return false;
    if (answer == Answer::Yes) {
        con.out.clearScreen();
        // The page is read without the tune; showInstructions switches it on again after the key,
        // in time for the next question.
        con.settings.musicOn = false;
        showInstructions(con, g.tables);
    }
    return true;
}

}  // namespace

void drawInstructionsPage(Console& con, const FixedTables& tables) {
    // The colour sequence ends its own line: written where F2 finds the
    // cursor, after the message on row 25, it would scroll the page.
    con.out.moveCursor(1, 1);
    con.out.setConsoleColour(colour::brightGreen);
    con.out.moveCursor(1, 35);
    con.out.writeConsole("Quarnvol", true);
    con.out.setConsoleColour(colour::brightBlue);
    con.out.moveCursor(3, 1);
    // Entry 0 is never drawn; entry 1 falls on row 3.
    for (std::size_t line = 1; line < tables.instructionLines.size(); ++line) {
        con.out.writeConsole("         " + std::string(tables.instructionLines[line]), true);
    }
    con.out.speakMessage("          " + std::string(tables.pressKeyText), MessageRow::Bottom);
}

// Draws all three coordinates afresh until planet `i` is far enough from those placed before it,
// which stay where they are. The number of tries has no limit, so the coordinate range must leave
// room for planetCount planets.
void placePlanets(Console& con, Galaxy& galaxy) {
    const int nearest = static_cast<int>(nearestCoordinate);
    const int farthest = static_cast<int>(farthestCoordinate);
    for (int i = 1; i <= planetCount; ++i) {
        do {
            galaxy.planetX[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
            galaxy.planetY[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
            galaxy.planetZ[i] = static_cast<float>(con.dice.randomWhole(nearest, farthest));
        } while (tooCloseToEarlierPlanet(galaxy, i));
    }
}

void showInstructions(Console& con, const FixedTables& tables) {
    drawInstructionsPage(con, tables);
    // The mark is up only while the key is awaited, so that F2 draws this page again then and not
    // on later screens.
    con.keys.showInstructionsPage(true);
    con.keys.readKey();
    con.keys.showInstructionsPage(false);
    if (con.settings.soundMode == SoundMode::On) con.settings.musicOn = true;
}

ScreenId startProgram(Console& con, GameState& g) {
    g.commandLine = normalisedCommandLine(g.commandLine);
    // What the text says does not matter here, only whether some is left after normalising: "   "
    // gives On, "X" gives Off.
    con.settings.soundMode = g.commandLine.empty() ? SoundMode::On : SoundMode::Off;
    // Must come before showTitle, which throws the dice for the planets and the starting place.
    con.dice.reseedFromClock();
    loadTables(g.tables);
    if (!showTitle(con, g)) return ScreenId::EndProgram;
    con.out.clearScreen();
    con.out.speakMessage("Captain is this to be the start of a new voyage");
    const Answer answer = askYesNoExit(con);
    con.settings.musicOn = false;
    if (answer == Answer::Exit) return ScreenId::EndProgram;
    // resumeGame is called only after a No. When it returns false the departure is that of a new
    // voyage, just as after a Yes.
    const bool loaded = answer == Answer::No && resumeGame(con, g);
    return makeJump(con, g.voyage, g.hold, g.galaxy, g.tables, loaded ? Departure::LoadedGame : Departure::NewVoyage);
}

}  // namespace quarnvol
