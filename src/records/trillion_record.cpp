#include "records/trillion_record.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/line_input.h"
#include "console/status_lines.h"
#include "platform/core/code_page.h"
#include "records/game_files.h"
#include "records/trillion_record_file.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

void writeLine(Console& con, int row, const std::string& text) {
    con.out.moveCursor(row, 1);
    con.out.writeConsole(text, true);
}

std::string dayCount(float days) { return formatWithTemplate(days, "#,###.#"); }

void showCongratulations(Console& con, float days) {
    writeLine(con, 3, " So Captain you made Over A Trillion Dollars");
    writeLine(con, 5, " You Are A Greedy Mother Fucker");
    writeLine(con, 7, " Why dont You Go Pay Off The National Debt Or Some thing");
    writeLine(con, 9, " It Took You" + dayCount(days) + " days");
}

// A text from the record file, as plain characters (never a sequence) and
// as far as it fits its row after `before` and before `after`; a longer one
// is cut, and the row below says so.
void writeFitted(Console& con, int row, const std::string& before, std::string_view text, std::string_view after) {
    const std::string shown = platform::withoutControlCharacters(text);
    const std::size_t room = platform::Screen::columnCount - 1 - before.size() - after.size();
    if (shown.size() <= room) {
        writeLine(con, row, before + shown + std::string(after));
        return;
    }
    writeLine(con, row, before + shown.substr(0, room) + std::string(after));
    writeLine(con, row + 1, " That is cut short it runs to" + formatNumber(static_cast<float>(shown.size())) +
                                "characters");
}

// The stored record, shown; true when the captain, in `days`, has beaten or
// matched it.
bool showStoredRecord(Console& con, const TrillionRecord& stored, float days) {
    writeFitted(con, 11, " ", stored.name, " Made A Trillion Dollars");
    writeLine(con, 13, " In " + dayCount(stored.days) + " Days");
    writeFitted(con, 15, " Date ", stored.date, "");
    if (days > stored.days) return false;
    writeLine(con, 17, " Your Greed Is A New Record");
    return true;
}

// The name as the record file can keep it; a name it could not read back
// the same is asked for again.
std::string askForName(Console& con) {
    for (;;) {
        con.out.moveCursor(20, 1);
        con.out.writeConsole(" Enter Your Name ");
        con.out.moveCursor(20, 18);
        std::string name = readInputField(con);
        const std::optional<std::string_view> fault = recordNameFault(name);
        if (!fault) return name;
        con.out.moveCursor(20, 18);
        con.out.writeDirect(std::string(platform::Screen::columnCount - 18, ' '));
        con.sound.beep();
        con.out.speakMessage("Captain that name will not do " + std::string(*fault));
    }
}

// Another game may have set a faster record since this one was read: it is
// read again at the write, and a faster one stands.
void writeNewRecord(Console& con, const std::string& name, float days) {
    con.out.moveCursor(20, 3);
    con.out.writeDirect(std::string(18, ' '));
    const TrillionRecord record{days, name, con.clock().dateText()};
    std::optional<TrillionRecord> faster;
    try {
        con.files().revise(trillionRecordName, [&](const std::optional<std::string>& text) -> std::optional<std::string> {
            faster = text ? parseTrillionRecord(*text) : std::nullopt;
            if (faster && faster->days < record.days) return std::nullopt;
            faster.reset();
            return formatTrillionRecord(record);
        });
    } catch (const platform::FileError& failure) {
        con.sound.beep();
        con.out.speakMessage("Captain the record was not written " + platform::cp437FromUtf8(failure.what()));
        return;
    }
    if (faster) {
        con.sound.beep();
        writeLine(con, 22, " Captain meanwhile a faster record was set");
        writeFitted(con, 23, " ", faster->name, " In " + dayCount(faster->days) + " Days");
    }
}

// What the record file holds: a record, or none (no file, one too short to
// be a record, or one that cannot be a record at all, which the new record
// replaces). A file that is there but cannot be read is said and kept.
struct StoredRecord {
    bool readable = true;
    std::optional<TrillionRecord> record;
};

StoredRecord readStoredRecord(Console& con) {
    try {
        const std::optional<std::string> text = con.files().read(trillionRecordName);
        return {true, text ? parseTrillionRecord(*text) : std::nullopt};
    } catch (const platform::NotAGameFile&) {
        return {true, std::nullopt};
    } catch (const platform::Unreadable& failure) {
        con.sound.beep();
        writeLine(con, 11, " Captain the record cannot be read " + platform::cp437FromUtf8(failure.what()));
        return {false, std::nullopt};
    }
}

}  // namespace

ScreenId enterTrillionRecord(Console& con, const Voyage& voyage, const FixedTables& tables) {
    con.out.clearScreen();
    writeDockedHeader(con, voyage, tables, Channel::Direct);
    showCongratulations(con, voyage.day);
    const StoredRecord stored = readStoredRecord(con);
    bool newRecord = stored.readable;
    if (stored.record) {
        newRecord = showStoredRecord(con, *stored.record, voyage.day);
    } else if (stored.readable) {
        writeLine(con, 17, " You Are The First To Make A Trillion Dollars");
    }
    if (newRecord) {
        writeNewRecord(con, askForName(con), voyage.day);
    }
    con.out.speakMessage(std::string(tables.pressKeyText), MessageRow::Bottom);
    con.keys.readKey();
    return ScreenId::ClosingSale;
}

}  // namespace quarnvol
