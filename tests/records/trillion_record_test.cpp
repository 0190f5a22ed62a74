// The trillion-dollar ending: the stored record, the name of a new holder
// and the record file.
#include <gtest/gtest.h>

#include <utility>

#include "records/trillion_record.h"
#include "records/trillion_record_file.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// Drives the trillion-dollar ending through a headless game, then checks the rows shown, the words
// spoken and the text left in the record file. A test first stores a record if it needs one and
// queues the keys for a name and the closing pause, because the screen runs through to its result
// in one call. The screen reads the record, compares days, asks for a name if the captain is at
// least as fast, and reads again before it writes. Tests with a table of cases build a new game
// per case, so that no file or key carries over.
const std::string recordFile = "tril.zq";

class TrillionRecordScreen : public ::testing::Test {
protected:
    // Cash counts in thousands of dollars, so 1e9 is one trillion. Day 400 is the time that the
    // stored records below are measured against.
    TrillionRecordScreen() {
        h.g.voyage.currentPlanet = 1;
        h.g.voyage.day = 400;
        h.g.voyage.cash = 1e9f;
    }
    // Types each line and ends the closing pause with a key.
    ScreenId enterWith(const std::vector<std::string>& lines) {
        // With no lines, only the key for the pause is queued. A test that expects no name prompt
        // passes an empty list, and a prompt would then swallow that key.
        for (const std::string& line : lines) h.keys.type(line).press(key::enter);
        h.keys.type("x");
        return enterTrillionRecord(h.con, h.g.voyage, h.g.tables);
    }
    Headless h;
};

TEST_F(TrillionRecordScreen, TheFirstCaptainEntersTheRecordFile) {
    EXPECT_EQ(enterWith({"Zed"}), ScreenId::ClosingSale);
    // Only the first 46 characters are compared, up to the A that follows the planet's name; the
    // row goes on after them.
    EXPECT_EQ(h.trimmedRow(1).substr(0, 46), " Captain We Be Docked orbetting planet Marf  A");
    EXPECT_TRUE(h.directCells(1, 1, 46));
    EXPECT_EQ(h.trimmedRow(3), " So Captain you made Over A Trillion Dollars");
    EXPECT_EQ(h.trimmedRow(5), " You Are A Greedy Mother Fucker");
    EXPECT_EQ(h.trimmedRow(7), " Why dont You Go Pay Off The National Debt Or Some thing");
    EXPECT_EQ(h.trimmedRow(9), " It Took You  400.0 days");
    // These rows belong to the holder of a stored record: name, days and date. With no file yet
    // they stay blank.
    for (int row : {11, 13, 15}) EXPECT_EQ(h.trimmedRow(row), "") << row;
    EXPECT_EQ(h.trimmedRow(17), " You Are The First To Make A Trillion Dollars");
    EXPECT_TRUE(h.spoke(" Enter Your Name "));
    // the 18 blanks from column 3 leave the E of the prompt and most of the name
    EXPECT_EQ(h.trimmedRow(20), " E" + std::string(18, ' ') + "ed");
    // The file is three lines ended by CR LF: the days with a blank on both sides, the name, then
    // the date as month, day and year.
    EXPECT_EQ(h.files.files.at(recordFile), " 400 \r\nZed\r\n06-15-1991\r\n");
    EXPECT_EQ(h.trimmedRow(25), " press any key to continue");
    // No key is left over, so the screen asked for exactly the name and the one closing key.
    EXPECT_EQ(h.keys.pending(), 0u);
}

TEST_F(TrillionRecordScreen, TheFasterOrEquallyFastCaptainTakesTheRecord) {
    struct Case {
        float day;
        bool newRecord;
    };
    // A tie goes to the newcomer: 400 against the stored 400 is a new record, and so is 12.5, but
    // 401 is not.
    for (const Case c : {Case{400, true}, Case{12.5f, true}, Case{401, false}}) {
        Headless game;
        game.g.voyage.currentPlanet = 1;
        game.g.voyage.day = c.day;
        const std::string stored = formatTrillionRecord({400, "Bob", "01-02-1990"});
        game.files.files[recordFile] = stored;
        // A slower captain is never asked for a name, so a name queued here would be left pending
        // and its first letter would end the pause.
        if (c.newRecord) game.keys.type("Ann").press(key::enter);
        game.keys.type("x");
        EXPECT_EQ(enterTrillionRecord(game.con, game.g.voyage, game.g.tables), ScreenId::ClosingSale) << c.day;
        EXPECT_EQ(game.trimmedRow(11), " Bob Made A Trillion Dollars") << c.day;
        EXPECT_EQ(game.trimmedRow(13), " In   400.0 Days") << c.day;
        EXPECT_EQ(game.trimmedRow(15), " Date 01-02-1990") << c.day;
        EXPECT_EQ(game.trimmedRow(17), c.newRecord ? " Your Greed Is A New Record" : "") << c.day;
        EXPECT_EQ(game.spokeSomethingContaining("Enter Your Name"), c.newRecord) << c.day;
        // A slower captain must leave the stored text exactly as it was, date included.
        const std::string expected =
            c.newRecord ? formatTrillionRecord({c.day, "Ann", "06-15-1991"}) : stored;
        EXPECT_EQ(game.files.files.at(recordFile), expected) << c.day;
        EXPECT_EQ(game.keys.pending(), 0u) << c.day;
    }
}

TEST_F(TrillionRecordScreen, TheNameIsTrimmedAndANameTheFileCannotKeepIsAskedForAgain) {
    struct Case {
        std::vector<std::string> lines;
        std::string name;
        std::string refusal;
    };
    // Blanks at both ends go but the one inside stays, and an empty name is accepted. A comma
    // anywhere or a quotation mark at the start is refused, and the second line typed is then the
    // answer to the repeated prompt.
    const Case cases[] = {
        {{"  Jo Ann  "}, "Jo Ann", ""},
        {{""}, "", ""},
        {{"a,b", "Bob"}, "Bob", " Captain that name will not do it holds a comma"},
        {{"\"Bob\" x", "Bob"}, "Bob", " Captain that name will not do it begins with a quotation mark"},
    };
    for (const Case& c : cases) {
        Headless game;
        game.g.voyage.currentPlanet = 1;
        game.g.voyage.day = 99;
        for (const std::string& line : c.lines) game.keys.type(line).press(key::enter);
        game.keys.type("x");
        enterTrillionRecord(game.con, game.g.voyage, game.g.tables);
        // Reading the file back with the parser shows that the name survives storage, not just
        // that it was shown.
        const std::optional<TrillionRecord> stored = parseTrillionRecord(game.files.files.at(recordFile));
        // The checks below dereference the record, so the test has to stop here if nothing was
        // parsed.
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(stored->name, c.name);
        EXPECT_EQ(stored->days, 99);
        const bool refused = !c.refusal.empty();
        EXPECT_EQ(game.trimmedRow(16), c.refusal);
        EXPECT_EQ(game.spokeSomethingContaining("name will not do"), refused) << c.name;
        // A refusal makes one sound along with its words; an accepted name makes none.
        EXPECT_EQ(game.speaker.sounds.size(), refused ? 1u : 0u) << c.name;
    }
}

TEST_F(TrillionRecordScreen, AStoredRecordWithAnEmptyNameStillReads) {
    h.files.files[recordFile] = " 300 \r\n\r\n01-02-1990\r\n";
    enterWith({});
    // The two leading blanks are the row's margin and the blank before Made, with the empty name
    // between them.
    EXPECT_EQ(h.trimmedRow(11), "  Made A Trillion Dollars");
    EXPECT_EQ(h.trimmedRow(13), " In   300.0 Days");
}

// A record file made elsewhere: the terminal's own sequences in the name and
// the date are shown and said as plain characters, never sent as they are.
TEST_F(TrillionRecordScreen, ControlCharactersOfTheStoredRecordAreShownAsASubstitute) {
    // The name holds an escape and a bell and the date another escape. The last byte, 0x82, lies
    // above the control range and has to come through unchanged.
    h.files.files[recordFile] = " 300 \r\nBob\x1b]2;PWNED\x07m\r\n01-02\x1b[2J\x82\r\n";
    enterWith({});
    EXPECT_EQ(h.trimmedRow(11), " Bob?]2;PWNED?m Made A Trillion Dollars");
    EXPECT_EQ(h.trimmedRow(15), " Date 01-02?[2J\x82");
    EXPECT_TRUE(h.spoke(" Bob?]2;PWNED?m Made A Trillion Dollars"));
    // Speech is searched as a whole, since a control character could also slip out in an utterance
    // other than the holder's row.
    for (const std::string& said : h.speech.utterances) {
        EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
    }
}

TEST_F(TrillionRecordScreen, ADamagedRecordFileCountsAsNoRecord) {
    // In order: an empty file, a lone line with no number, a missing date, zero days, and a name
    // whose opening quotation mark is not closed.
    const std::string damaged[] = {"", "Bob\r\n", " 300 \r\nBob\r\n", " 0 \r\nBob\r\n01-02-1990\r\n",
                                   " 300 \r\n\"Bob\r\n01-02-1990\r\n"};
    for (const std::string& text : damaged) {
        Headless game;
        game.g.voyage.currentPlanet = 1;
        game.g.voyage.day = 400;
        game.files.files[recordFile] = text;
        game.keys.type("Ann").press(key::enter).type("x");
        enterTrillionRecord(game.con, game.g.voyage, game.g.tables);
        EXPECT_EQ(game.trimmedRow(11), "") << text;
        EXPECT_EQ(game.trimmedRow(17), " You Are The First To Make A Trillion Dollars") << text;
        // The damaged text is replaced as a whole by the new record, with nothing of it kept.
        EXPECT_EQ(game.files.files.at(recordFile), " 400 \r\nAnn\r\n06-15-1991\r\n") << text;
    }
}

TEST_F(TrillionRecordScreen, AFailedWriteIsReportedAndTheEndingGoesOn) {
    // The stored 500 days are slower than 400, so the captain earns the record and a write is
    // really tried.
    const std::string before = formatTrillionRecord({500, "Bob", "01-02-1990"});
    h.files.files[recordFile] = before;
    h.files.failWrites = true;
    EXPECT_EQ(enterWith({"Ann"}), ScreenId::ClosingSale);
    // A failed write must not cost the old record: the file still holds Bob's text.
    EXPECT_EQ(h.files.files.at(recordFile), before);
    EXPECT_EQ(h.trimmedRow(16), " Captain the record was not written No space left on device");
    EXPECT_TRUE(h.spokeSomethingContaining("Captain the record was not written No space left on device"));
    EXPECT_EQ(h.trimmedRow(25), " press any key to continue");
    EXPECT_EQ(h.keys.pending(), 0u);
}

// Another game in the same folder set a faster record while this captain
// typed a name: the faster record stands and the captain is told whose.
TEST_F(TrillionRecordScreen, ARecordSetMeanwhileIsReadAgainAndAFasterOneStands) {
    struct Case {
        float theirs;
        bool ours;
    };
    // At 399.5 days the rival is faster than 400 and stays. At 400 the tie goes to the captain at
    // the keys, and 450 is simply beaten.
    for (const Case c : {Case{399.5f, false}, Case{400, true}, Case{450, true}}) {
        Headless game;
        game.g.voyage.currentPlanet = 1;
        game.g.voyage.day = 400;
        const std::string faster = formatTrillionRecord({c.theirs, "Alice", "01-02-1990"});
        bool setMeanwhile = false;
        // The hook slips the rival's record in right after the first read, which found no file.
        // The exchange returns the old flag, so this happens once and later reads leave the file
        // alone.
        game.files.afterRead = [&] {
            if (!std::exchange(setMeanwhile, true)) game.files.files[recordFile] = faster;
        };
        game.keys.type("Bob").press(key::enter).type("x");
        EXPECT_EQ(enterTrillionRecord(game.con, game.g.voyage, game.g.tables), ScreenId::ClosingSale);
        // This row follows from the first read, so it stands even when the second read finds a
        // faster record.
        EXPECT_EQ(game.trimmedRow(17), " You Are The First To Make A Trillion Dollars");
        const std::string ours = formatTrillionRecord({400, "Bob", "06-15-1991"});
        EXPECT_EQ(game.files.files.at(recordFile), c.ours ? ours : faster) << c.theirs;
        EXPECT_EQ(game.trimmedRow(22), c.ours ? "" : " Captain meanwhile a faster record was set") << c.theirs;
        EXPECT_EQ(game.trimmedRow(23), c.ours ? "" : " Alice In   399.5 Days") << c.theirs;
        EXPECT_EQ(game.spoke(" Alice In   399.5 Days"), !c.ours) << c.theirs;
        EXPECT_EQ(game.trimmedRow(25), " press any key to continue");
    }
}

// A record that is there but cannot be read is no record to beat: it is
// kept, the captain hears why, and the ending goes on.
TEST_F(TrillionRecordScreen, ARecordThatCannotBeReadIsSaidAndKept) {
    h.files.files[recordFile] = formatTrillionRecord({300, "Bob", "01-02-1990"});
    // Unlike damaged text, which counts as no record and is overwritten, a file that fails to open
    // for reading may hold a good record, so nothing is written over it.
    h.files.unreadable[recordFile] = "Permission denied";
    EXPECT_EQ(enterWith({}), ScreenId::ClosingSale);
    EXPECT_EQ(h.trimmedRow(11), " Captain the record cannot be read Permission denied");
    EXPECT_TRUE(h.spoke(" Captain the record cannot be read Permission denied"));
    // Neither the first-captain line nor the new-record line may appear, as there is nothing to
    // compare with.
    EXPECT_EQ(h.trimmedRow(17), "");
    EXPECT_FALSE(h.spokeSomethingContaining("Enter Your Name"));
    EXPECT_EQ(h.files.files.at(recordFile), formatTrillionRecord({300, "Bob", "01-02-1990"}));
    EXPECT_EQ(h.trimmedRow(25), " press any key to continue");
    EXPECT_EQ(h.keys.pending(), 0u);
}

TEST_F(TrillionRecordScreen, ARecordAfterAByteOrderMarkReads) {
    // The three bytes of the UTF-8 mark stand before the number. If they were not skipped, the
    // days would not parse and row 17 would greet a first captain.
    h.files.files[recordFile] = "\xEF\xBB\xBF 300 \r\nBob\r\n01-02-1990\r\n";
    enterWith({});
    EXPECT_EQ(h.trimmedRow(11), " Bob Made A Trillion Dollars");
    EXPECT_EQ(h.trimmedRow(13), " In   300.0 Days");
    EXPECT_EQ(h.trimmedRow(17), "");
}

// A name or a date far longer than a row is shown as far as its row holds,
// and the row below says that it is cut; the rows of the screen stay.
TEST_F(TrillionRecordScreen, AnOverLongNameOrDateIsCutToItsRowAndTheCutSaid) {
    const std::string name(10000, 'N');
    const std::string date = "01-02-1990" + std::string(5000, '9');
    h.files.files[recordFile] = " 300 \r\n" + name + "\r\n" + date + "\r\n";
    enterWith({});
    // One blank, 54 letters and the 24 characters of the ending make 79. The date row comes to 79
    // as well: 6 for its label and 73 of the date.
    EXPECT_EQ(h.trimmedRow(11), " " + name.substr(0, 54) + " Made A Trillion Dollars");
    // The notice gives the full length, not the part lost, and uses the row left blank between two
    // record rows.
    EXPECT_EQ(h.trimmedRow(12), " That is cut short it runs to 10000 characters");
    EXPECT_EQ(h.trimmedRow(13), " In   300.0 Days");
    // The date is 10 characters plus 5000 nines, hence 5010.
    EXPECT_EQ(h.trimmedRow(14), "");
    EXPECT_EQ(h.trimmedRow(15), " Date " + date.substr(0, 73));
    EXPECT_EQ(h.trimmedRow(16), " That is cut short it runs to 5010 characters");
    EXPECT_EQ(h.trimmedRow(17), "");
    EXPECT_TRUE(h.spoke(" That is cut short it runs to 10000 characters"));
    EXPECT_EQ(h.trimmedRow(25), " press any key to continue");
}

}  // namespace
}  // namespace quarnvol::testing
