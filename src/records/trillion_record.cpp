#include "records/trillion_record.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/line_input.h"
#include "console/number_text.h"
#include "console/status_lines.h"
#include "platform/code_page.h"
#include "records/trillion_record_file.h"

namespace quarnvol {

namespace {

constexpr std::string_view recordFileName = "tril.zq";

void writeLine(Console& con, int row, const std::string& text) {
    con.moveCursor(row, 1);
    con.writeConsole(text, true);
}

std::string dayCount(float days) { return formatWithTemplate(days, "#,###.#"); }

void showCongratulations(Console& con) {
    writeLine(con, 3, " So Captain you made Over A Trillion Dollars");
    writeLine(con, 5, " You Are A Greedy Mother Fucker");
    writeLine(con, 7, " Why dont You Go Pay Off The National Debt Or Some thing");
    writeLine(con, 9, " It Took You" + dayCount(con.g.day) + " days");
}

// The stored record, shown; true when the captain has beaten or matched it.
bool showStoredRecord(Console& con, const TrillionRecord& stored) {
    // the name and the date come from a file: text, never a sequence
    const std::string name = platform::withoutControlCharacters(stored.name);
    const std::string date = platform::withoutControlCharacters(stored.date);
    writeLine(con, 11, " " + name + " Made A Trillion Dollars");
    writeLine(con, 13, " In " + dayCount(stored.days) + " Days");
    writeLine(con, 15, " Date " + date);
    if (con.g.day > stored.days) return false;
    writeLine(con, 17, " Your Greed Is A New Record");
    return true;
}

// The name as the record file can keep it; a name it could not read back
// the same is asked for again.
std::string askForName(Console& con) {
    for (;;) {
        con.moveCursor(20, 1);
        con.writeConsole(" Enter Your Name ");
        con.moveCursor(20, 18);
        std::string name = readInputField(con);
        const std::optional<std::string_view> fault = recordNameFault(name);
        if (!fault) return name;
        con.moveCursor(20, 18);
        con.writeDirect(std::string(platform::Screen::columnCount - 18, ' '));
        con.beep();
        con.speakMessage("Captain that name will not do " + std::string(*fault));
    }
}

void writeNewRecord(Console& con, const std::string& name) {
    con.moveCursor(20, 3);
    con.writeDirect(std::string(18, ' '));
    const TrillionRecord record{con.g.day, name, con.clock().dateText()};
    try {
        con.files().write(recordFileName, formatTrillionRecord(record));
    } catch (const platform::FileError& failure) {
        con.beep();
        con.speakMessage("Captain the record was not written " + platform::cp437FromUtf8(failure.what()));
    }
}

}  // namespace

Screen enterTrillionRecord(Console& con) {
    GameState& g = con.g;
    con.clearScreen();
    writeDockedHeader(con, Channel::Direct);
    showCongratulations(con);
    const std::optional<std::string> text = con.files().read(recordFileName);
    const std::optional<TrillionRecord> stored = text ? parseTrillionRecord(*text) : std::nullopt;
    bool newRecord = true;
    if (stored) {
        newRecord = showStoredRecord(con, *stored);
    } else {
        writeLine(con, 17, " You Are The First To Make A Trillion Dollars");
    }
    if (newRecord) {
        writeNewRecord(con, askForName(con));
    }
    g.messageAtBottom = 1;
    con.speakMessage(std::string(g.pressKeyText));
    con.readKey();
    return Screen::ClosingSale;
}

}  // namespace quarnvol
