// The two endings that belong to the voyage: the mutiny of a crew that was
// taken off in debt, and the retirement after ten licence years with its
// closing sale of the cargo.
#include "voyage/endings.h"

#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "state/table_reads.h"

namespace quarnvol {

namespace {
void showMutinyTexts(Console& con, const FixedTables& tables) {
    static constexpr struct {
        int row;
        std::string_view text;
    } lines[] = {
        {6, " Well Captain you left the last planet without any cash."},
        {8, " You have no money to pay for docking fees, fuel costs or your crew."},
        {10, " Your crew has mutinied.  They blew the view port in your cabin."},
        {12, " It is said that it was an excellant display as you were sucked"},
        {14, " out of the view port and exploded in outer space."},
    };
    for (const auto& line : lines) {
        con.out.moveCursor(line.row, 5);
        con.out.writeConsole(line.text, true);
    }
    con.out.speakMessage("     " + std::string(tables.pressKeyText));
}

void showRetirementNotice(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    writeDockedHeader(con, voyage, tables, Channel::Direct);
    con.out.moveCursor(3, 1);
    con.out.writeConsole(" Well Captain you have Been Cruzin For " + std::to_string(static_cast<int>(retirementYear)) +
                         " Years",
                     true);
    con.out.moveCursor(5, 1);
    con.out.writeConsole(" It Is Time To Retire", true);
    printStatusLines(con, voyage, hold);
    con.out.speakMessage(std::string(tables.pressKeyText));
}
}  // namespace

// The tune plays through the last wait unless the game was started silent
// and the sound is still off.
ScreenId mutinyEnding(Console& con, const FixedTables& tables, const std::string& commandLine) {
    con.out.clearScreen();
    if (commandLine.empty() || con.settings.soundMode == SoundMode::On) con.settings.musicOn = true;
    showMutinyTexts(con, tables);
    con.keys.readKey();
    return ScreenId::EndProgram;
}

void repeatMutiny(Console& con, const FixedTables& tables) { showMutinyTexts(con, tables); }

ScreenId retirementEnding(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    con.out.clearScreen();
    showRetirementNotice(con, voyage, hold, tables);
    con.keys.readKey();
    return ScreenId::ClosingSale;
}

void repeatRetirement(Console& con, const Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    showRetirementNotice(con, voyage, hold, tables);
}

// Each lot is credited at its base price times the index it was bought at,
// taken as a plain factor. The manifest stays as it was, so a game saved
// from the report keeps its cargo.
ScreenId closingSale(Voyage& voyage, const Hold& hold, const FixedTables& tables) {
    for (int i = 1; i <= tableIndex(hold.cargoCount); ++i) {
        const CargoEntry& entry = hold.cargo[i];
        voyage.cash += goodsAt(tables, entry.goodsNumber).basePrice * entry.boughtIndex;
    }
    return ScreenId::VoyageReport;
}

}  // namespace quarnvol
