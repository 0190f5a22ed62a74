// Saving at the end of a voyage and resuming at start-up: the names, the
// file, the questions, the refusals and failures, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "market/tables.h"
#include "records/saved_game_file.h"
#include "records/saved_games.h"
#include "records/records_fixture.h"
#include "support/game_marks.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

// Tells the beep from other sounds in the speaker's log. The match is exact, which works because a
// double holds 800 without rounding.
constexpr double beepHertz = 800;

// Each test gets its own headless machine, whose files are a map in memory and whose keys are
// queued before the call under test. When the queue runs dry, the next read throws
// platform::InputClosed; tests of refusals and failures rely on this to leave a dialogue that
// would otherwise go on asking.
class SavedGames : public ::testing::Test {
protected:
    SavedGames() { setNewVoyage(h); }

    // Types a name and answers Yes to "O K".
    ScreenId saveAs(std::string_view typed) {
        // Appends to the queue, so keys a test has queued earlier are read first. The one "y" is
        // enough for a new name only; a name already taken needs a second one for the over write
        // question.
        h.keys.type(typed).press(key::enter).type("y");
        return saveGame(h.con, h.g);
    }
    // Counts from the start of the test, not since the last call.
    [[nodiscard]] long beeps() const {
        const auto& s = h.speaker.sounds;
        return std::count_if(s.begin(), s.end(), [](const auto& sound) { return sound.hertz == beepHertz; });
    }
    // Tests compare the whole list, so a stray extra file fails them as well as a missing one.
    [[nodiscard]] std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& [name, contents] : h.files.files) names.push_back(name);
        return names;
    }

    Headless h;
};

TEST_F(SavedGames, TheTypedNameIsCutLowerCasedAndGivenTheExtension) {
    // What follows the last dot is dropped, unless that dot comes first, and the rest is cut to
    // eight characters. So "old.run.x" loses only ".x", ".old" keeps its text and gains the
    // extension, and "verylongname" becomes "verylong". Three blanks count as a name.
    const std::pair<std::string, std::string> cases[] = {
        {"Game.ZPK", "game.zpk"},       {"verylongname", "verylong.zpk"}, {"old.run.x", "old.run.zpk"},
        {".old", ".old.zpk"},           {"Voyage1.old", "voyage1.zpk"},   {"abcdefghij", "abcdefgh.zpk"},
        {"x.y.z", "x.y.zpk"},           {".abc", ".abc.zpk"},             {"   ", "   .zpk"},
        {"MTP", "mtp.zpk"},
    };
    for (const auto& [typed, file] : cases) {
        // A machine for each case, so that no file from an earlier case can bring up the over
        // write question, for which no key is queued.
        Headless fresh;
        setNewVoyage(fresh);
        fresh.keys.type(typed).press(key::enter).type("y");
        EXPECT_EQ(saveGame(fresh.con, fresh.g), ScreenId::EndProgram) << typed;
        // Must stop the test here on failure, because the next line reads the first entry of the
        // map.
        ASSERT_EQ(fresh.files.files.size(), 1u) << typed;
        EXPECT_EQ(fresh.files.files.begin()->first, file) << typed;
        EXPECT_TRUE(fresh.spokeSomethingContaining(" Captain is " + file + " O K for the file name")) << typed;
        EXPECT_EQ(fresh.trimmedRow(16), " Saving file " + file + " done") << typed;
    }
}

TEST_F(SavedGames, AnEmptyNameBeepsAndIsAskedForAgain) {
    // This Enter answers the first prompt with nothing. The name queued by saveAs then answers the
    // second, which gives one beep and two spoken prompts.
    h.keys.press(key::enter);
    EXPECT_EQ(saveAs("a"), ScreenId::EndProgram);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(h.spokenCount(" Enter Game File Name "), 2);
    EXPECT_EQ(fileNames(), std::vector<std::string>{"a.zpk"});
}

// The 58 are 12 numbers for the voyage, 45 for the coordinates of 15 planets, and the cargo count.
// With a count of 0 nothing follows it, not even the empty holds.
TEST_F(SavedGames, AnEmptyHoldIsSavedAs58NumbersOnOneLine) {
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    // Every number has a blank on each side, hence two between neighbours. After the twelfth, the
    // 7 for the current planet, come planet 1 at 1 1 1 and planet 2 at 56 1 1.
    EXPECT_TRUE(text.starts_with(" 50  0  0  0  0  20  1  0  365  14  1  7  1  1  1  56  1  1 ")) << text;
    // Planet 15 ends the grid: its index less one is 14, which gives 1 + 55 * 2 = 111, 1 + 55 * 1
    // = 56 and 1 + 110 * 1 = 111. The 0 is the cargo count.
    EXPECT_TRUE(text.ends_with(" 111  56  111  0 ")) << text;
    EXPECT_EQ(numbersIn(text).size(), 58u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

// The count is no longer the last number: the empty holds follow it, then two numbers for each
// lot, so 58 + 1 + 3 * 2 = 65.
TEST_F(SavedGames, ThreeLotsAreSavedAs65Numbers) {
    setVoyageUnderWay(h.g);
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    EXPECT_TRUE(text.starts_with(" 1234.567  310.5  42  77.25  9  4.999996  800.5  2  1095  50  20  12 ")) << text;
    // Three lots, 22 - 1 - 5 - 7 = 9 empty holds, then the pairs 1 5, 23 18 and 38 29. The third
    // value that setVoyageUnderWay gives each lot, 12, is not written.
    EXPECT_TRUE(text.ends_with(" 3  9  1  5  23  18  38  29 ")) << text;
    EXPECT_EQ(numbersIn(text).size(), 65u);
}

TEST_F(SavedGames, NumbersKeepSevenSignificantDigits) {
    // Eight digits, one more than the file keeps. The values in setVoyageUnderWay have at most
    // seven, which is why other tests can expect them back unchanged.
    h.g.voyage.cash = 12345.678f;
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    EXPECT_TRUE(text.starts_with(" 12345.68 ")) << text;
    const std::optional<SavedGame> saved = parseSavedGame(text, h.g.tables.goods);
    ASSERT_TRUE(saved);
    // The rounded number comes back, a different float from the one saved.
    EXPECT_EQ(saved->cash, 12345.68f);
}

// The typed name becomes game.zpk and is matched without regard to letter case. The file found
// keeps its own spelling, both in the question and on disk, so no second file appears.
TEST_F(SavedGames, ANameListedInCapitalsIsTheSameNameAndIsReplacedAfterAYes) {
    h.files.files["GAME.ZPK"] = "old";
    // The first "y" accepts the name and the second allows the over write.
    h.keys.type("game").press(key::enter).type("yy");
    EXPECT_EQ(saveGame(h.con, h.g), ScreenId::EndProgram);
    EXPECT_TRUE(h.spokeSomethingContaining(" Captain a file named GAME.ZPK already exists over write"));
    EXPECT_EQ(fileNames(), std::vector<std::string>{"GAME.ZPK"});
    EXPECT_EQ(numbersIn(h.files.files.at("GAME.ZPK")).size(), 58u);
}

// Two saved games whose names differ only in letter case: the one of the
// very name typed is the one asked about and replaced; the other stays.
TEST_F(SavedGames, TheFileOfTheVeryNameWinsOverOneInAnotherLetterCase) {
    // A capital sorts before a small letter, so a search that stopped at the first name equal but
    // for case would settle on this file and destroy the other voyage.
    h.files.files["Game.zpk"] = "the other voyage";
    h.files.files["game.zpk"] = "old";
    h.keys.type("game").press(key::enter).type("yy");
    EXPECT_EQ(saveGame(h.con, h.g), ScreenId::EndProgram);
    EXPECT_TRUE(h.spokeSomethingContaining(" Captain a file named game.zpk already exists over write"));
    EXPECT_EQ(h.files.files.at("Game.zpk"), "the other voyage");
    EXPECT_EQ(numbersIn(h.files.files.at("game.zpk")).size(), 58u);
    EXPECT_EQ(h.trimmedRow(16), " Saving file game.zpk done");
}

// Another copy of the game saves under the same new name between the check
// and the writing: the file it made is never replaced unasked.
TEST_F(SavedGames, ANameTakenMeanwhileIsAskedAboutBeforeItIsReplaced) {
    // Known contents, so that the test can tell whether the file was replaced or left alone.
    const std::string theirs = "the other game's";
    struct Case {
        std::string answer;  // to the over write question, and what follows
        ScreenId result;
        std::vector<std::string> files;
        bool replaced;
    };
    // In the second case "n" refuses the over write, "other" and Enter give a new name, and "y"
    // accepts it. The last one leaves by Exit and saves nothing.
    const Case cases[] = {
        {"y", ScreenId::EndProgram, {"race.zpk"}, true},
        {"nother\ry", ScreenId::EndProgram, {"other.zpk", "race.zpk"}, false},
        {"e", ScreenId::VoyageReport, {"race.zpk"}, false},
    };
    for (const Case& c : cases) {
        Headless game;
        setNewVoyage(game);
        bool otherGameSaved = false;
        // Runs between the name check, which found race.zpk free, and the write. The write itself
        // must therefore notice the file and lead back to the question.
        game.files.beforeWrite = [&] {
            // Lets the hook act once. exchange returns false on the first call and true
            // afterwards, so the attempt that follows the answer meets the directory as the first
            // one left it.
            if (std::exchange(otherGameSaved, true)) return;
            game.files.files["race.zpk"] = theirs;
        };
        // A carriage return inside the typed text stands for Enter.
        game.keys.type("race\ry" + c.answer);
        EXPECT_EQ(saveGame(game.con, game.g), c.result) << c.answer;
        game.con.out.present();
        EXPECT_TRUE(game.spokeSomethingContaining(" Captain a file named race.zpk already exists over write"))
            << c.answer;
        std::vector<std::string> names;
        for (const auto& [name, contents] : game.files.files) names.push_back(name);
        EXPECT_EQ(names, c.files) << c.answer;
        // The contents must be theirs exactly when no replacement was allowed, hence the
        // comparison with the negated flag.
        EXPECT_EQ(game.files.files.at("race.zpk") == theirs, !c.replaced) << c.answer;
        EXPECT_EQ(game.spokeSomethingContaining("Saving file race.zpk done"), c.replaced) << c.answer;
    }
}

// The game's text is code page 437; on disk the name is UTF-8.
TEST_F(SavedGames, ANameIsWrittenToDiskInUtf8) {
    h.keys.type("Caf\x82").press(key::enter).type("y");  // é, as the keyboard gives it
    EXPECT_EQ(saveGame(h.con, h.g), ScreenId::EndProgram);
    // The one byte 0x82 becomes two on disk, while speech and screen keep the code page byte.
    EXPECT_EQ(fileNames(), std::vector<std::string>{"caf\xc3\xa9.zpk"});
    EXPECT_TRUE(h.spokeSomethingContaining(" Captain is caf\x82.zpk O K for the file name"));
    EXPECT_EQ(h.trimmedRow(16), " Saving file caf\x82.zpk done");

    // A second machine with the same files types the same name. The stored UTF-8 name has to be
    // matched with the typed code page name; otherwise no question would come and a second file
    // would be made.
    Headless again;
    setNewVoyage(again);
    again.files.files = h.files.files;
    again.keys.type("caf\x82").press(key::enter).type("yy");
    EXPECT_EQ(saveGame(again.con, again.g), ScreenId::EndProgram);
    EXPECT_TRUE(again.spokeSomethingContaining(" Captain a file named caf\x82.zpk already exists over write"));
    EXPECT_EQ(again.files.files.size(), 1u);
}

TEST_F(SavedGames, NoAsksForTheNameAgainAndExitGoesBackToTheReport) {
    struct Case {
        std::string keys;  // after the first name and its Enter
        ScreenId result;
        std::vector<std::string> files;
    };
    // In the last case "y" accepts game.zpk, "n" refuses to replace it, "new" and Enter name
    // another file, and the final "y" accepts that. new.zpk does not exist yet, so no further
    // question follows.
    const Case cases[] = {
        {"e", ScreenId::VoyageReport, {"game.zpk"}},                   // Exit at O K
        {"nnew\ry", ScreenId::EndProgram, {"game.zpk", "new.zpk"}},     // No at O K
        {"ye", ScreenId::VoyageReport, {"game.zpk"}},                  // Exit at over write
        {"ynnew\ry", ScreenId::EndProgram, {"game.zpk", "new.zpk"}},    // No at over write
    };
    for (const Case& c : cases) {
        Headless fresh;
        setNewVoyage(fresh);
        fresh.files.files["game.zpk"] = "old";
        fresh.keys.type("game").press(key::enter).type(c.keys);
        EXPECT_EQ(saveGame(fresh.con, fresh.g), c.result) << c.keys;
        std::vector<std::string> names;
        for (const auto& [name, contents] : fresh.files.files) names.push_back(name);
        EXPECT_EQ(names, c.files) << c.keys;
        // Whichever way the dialogue is left, a file whose replacement was not agreed to keeps its
        // contents.
        EXPECT_EQ(fresh.files.files.at("game.zpk"), "old") << c.keys;
    }
}

// The name is judged as typed, before it is cut: "abcdefgh/" would lose its slash at eight
// characters, yet it is refused.
TEST_F(SavedGames, ANameThatWouldLeaveTheGameDirectoryIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"/etc/x", "it holds a slash"},      {"a/b", "it holds a slash"}, {"abcdefgh/", "it holds a slash"},
        {"a\\b", "it holds a backslash"},   {"..", "it is only dots"},   {".", "it is only dots"},
        {"...", "it is only dots"},
    };
    for (const auto& [typed, reason] : cases) {
        Headless fresh;
        fresh.keys.type(typed).press(key::enter);
        // No key is left after the refusal, so this exception shows that the dialogue went back to
        // reading a name instead of returning.
        EXPECT_THROW(saveGame(fresh.con, fresh.g), platform::InputClosed) << typed;
        EXPECT_TRUE(fresh.files.files.empty()) << typed;
        const std::string notice = " Captain that name will not do " + reason;
        EXPECT_EQ(fresh.trimmedRow(16), notice) << typed;
        EXPECT_TRUE(fresh.spokeSomethingContaining(notice)) << typed;
        EXPECT_EQ(fresh.trimmedRow(12), " Enter Game File Name") << typed;
        // The refusal comes before the name is offered for approval.
        EXPECT_FALSE(fresh.spokeSomethingContaining("O K for the file name")) << typed;
    }
}

TEST_F(SavedGames, AFailedWriteKeepsTheOldFileSaysWhyAndAsksForTheNameAgain) {
    h.files.files["game.zpk"] = "old";
    h.files.failWrites = true;
    // Both questions are answered yes, so the only thing left to stop the save is the write.
    h.keys.type("game").press(key::enter).type("yy");
    EXPECT_THROW(saveGame(h.con, h.g), platform::InputClosed);
    // The old voyage must outlive a failed replacement, so its file may not be emptied or removed
    // before the new contents are there.
    EXPECT_EQ(h.files.files.at("game.zpk"), "old");
    EXPECT_EQ(h.trimmedRow(16), " Captain the game was not saved No space left on device");
    EXPECT_TRUE(h.spokeSomethingContaining("Captain the game was not saved No space left on device"));
    EXPECT_EQ(h.trimmedRow(12), " Enter Game File Name");
    EXPECT_FALSE(h.spokeSomethingContaining(" done"));
    EXPECT_EQ(beeps(), 1);
}

// The system's words are UTF-8 and name what it was given: they are shown in
// code page 437, their control characters as "?".
TEST_F(SavedGames, TheSystemsWordsAboutAFailureAreShownAsText) {
    h.files.failWrites = true;
    // Holds a two-byte UTF-8 letter and an escape sequence that clears a terminal's screen. Once
    // the escape character is a question mark, the rest of the sequence is ordinary text.
    h.files.failure = "cannot create a file in /home/jos\xc3\xa9/\x1b[2J: Permission denied";
    h.keys.type("game").press(key::enter).type("y");
    EXPECT_THROW(saveGame(h.con, h.g), platform::InputClosed);
    const std::string said = " Captain the game was not saved cannot create a file in /home/jos\x82/?[2J: Permission denied";
    // The notice is wider than one row. The blank put between the rows stands for the one at which
    // the line was broken.
    EXPECT_EQ(h.trimmedRow(16) + " " + h.trimmedRow(17), said);  // broken at a word
    // The break belongs to the screen only; the speech gets the whole sentence in one piece.
    EXPECT_TRUE(h.spoke(said));
}

// --- resuming ---

class Resuming : public SavedGames {
protected:
    // A game saved from a voyage under way, under `name`.
    void saveVoyageUnderWay(const std::string& name) {
        // Built in a state of its own, so that h.g stays the new voyage which resuming has to
        // overwrite.
        GameState under;
        setVoyageUnderWay(under);
        h.files.files[name] = formatSavedGame(savedGameOf(under));
    }
};

TEST_F(Resuming, EverySavedFieldComesBackAndNoOther) {
    saveVoyageUnderWay("voyage.zpk");
    keepRepeatInformationQuiet(h.con.settings);
    h.con.settings.soundMode = SoundMode::Off;
    // This value and the next four are not in the file. They are set away from their start values
    // so that a resume which reset or overwrote them would show.
    h.g.voyage.destination = 4;
    h.g.galaxy.travelDays[3] = 9;
    h.g.hold.cargo[2].offeredIndex = 7;
    h.g.hold.offers[1] = {14, 25, true};
    h.g.voyage.crewCost = 3;
    h.keys.type("y");
    const bool loaded = resumeGame(h.con, h.g);

    // Built by the same function as the saved voyage, so equality means that each field of the
    // file has arrived.
    GameState expected;
    setVoyageUnderWay(expected);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(expected));
    EXPECT_EQ(h.g.hold.emptyHolds, 9);
    EXPECT_EQ(h.con.settings.soundMode, SoundMode::Off);
    EXPECT_EQ(h.g.voyage.destination, 4);
    EXPECT_EQ(h.g.galaxy.travelDays[3], 9);
    // Lot 2 is filled from the file, yet this member of it keeps the value given above: a lot is
    // updated in part, not replaced.
    EXPECT_EQ(h.g.hold.cargo[2].offeredIndex, 7);
    EXPECT_EQ(h.g.hold.cargo[1].offeredIndex, 0);
    EXPECT_EQ(h.g.hold.offers[1].goodsNumber, 14);
    EXPECT_EQ(h.g.voyage.crewCost, 3);
    EXPECT_FALSE(repeatInformationSpoken(h)) << "the captain's T setting stays";
    EXPECT_TRUE(loaded);
}

// A file with a cargo count of 0 carries no number for the empty holds, so the 22 of the new
// voyage must stand.
TEST_F(Resuming, AnEmptyHoldLeavesTheEmptyHoldsOfTheNewVoyage) {
    h.g.voyage.cash = 321;
    h.files.files["empty.zpk"] = formatSavedGame(savedGameOf(h.g));
    // Puts the cash back to 50, so that 321 can only come from the file.
    setNewVoyage(h);
    h.g.hold.cargo[1] = {5, 5, 5};  // not part of the manifest: never saved, never touched
    h.keys.type("y");
    resumeGame(h.con, h.g);
    EXPECT_EQ(h.g.voyage.cash, 321);
    EXPECT_EQ(h.g.hold.cargoCount, 0);
    EXPECT_EQ(h.g.hold.emptyHolds, 22);
    EXPECT_EQ(h.g.hold.cargo[1].goodsNumber, 5);
}

// The two declined files hold no numbers at all. Opening either before the captain's answer would
// end in the damaged-file notice instead of the next offer.
TEST_F(Resuming, EachGameIsOfferedInTurnAndExitActsAsNo) {
    saveVoyageUnderWay("voyage.zpk");
    h.files.files["BIGGAME1.ZPK"] = "never read";
    h.files.files["ab.zpk"] = "never read either";
    std::vector<std::string> offered;
    // Reads the screen at the moment a key is asked for, which is when the question stands there.
    // The last offer alone could be seen after the call.
    h.keys.beforeKey = [&](const platform::KeyPress&) { offered.push_back(h.text(14, 1, 14)); };
    h.keys.type("ney");
    const bool loaded = resumeGame(h.con, h.g);
    // Capitals sort first. The blanks matter: " ab" must wipe out the longer " BIGGAME1" shown
    // before it.
    EXPECT_EQ(offered, (std::vector<std::string>{" BIGGAME1     ", " ab           ", " voyage       "}));
    EXPECT_EQ(h.g.hold.cargoCount, 3);
    EXPECT_EQ(h.spokenCount(" Captain is this the game that you wish to resume"), 3);
    // Eight blanks follow the name, so " ab" covers 11 columns and the 9 of " BIGGAME1" are gone.
    EXPECT_TRUE(h.spoke(" ab        "));
    EXPECT_TRUE(loaded);
}

// A saved game the game cannot read, or one gone since it was listed, is
// not called damaged: the captain hears what happened.
TEST_F(Resuming, ASavedGameThatCannotBeReadOrIsGoneSaysSo) {
    const struct {
        std::string unreadable;  // why, or "" for a file gone since the listing
        std::string said;
    } cases[] = {
        {"Permission denied", " Captain that saved game cannot be read Permission denied a new voyage begins"},
        {"", " Captain that saved game is gone from the folder a new voyage begins"},
    };
    for (const auto& c : cases) {
        Headless game;
        setNewVoyage(game);
        GameState under;
        setVoyageUnderWay(under);
        game.files.files["voyage.zpk"] = formatSavedGame(savedGameOf(under));
        if (c.unreadable.empty()) {
            // Removes the file while the question waits for its answer, after the listing and
            // before the reading. Erasing it again at the next key does nothing.
            game.keys.beforeKey = [&](const platform::KeyPress&) { game.files.files.erase("voyage.zpk"); };
        } else {
            game.files.unreadable["voyage.zpk"] = c.unreadable;
        }
        // The "y" picks the game and the "x" answers the wait for any key after the notice.
        game.keys.type("yx");
        const bool loaded = resumeGame(game.con, game.g);
        EXPECT_EQ(game.trimmedRow(16), c.said);
        EXPECT_TRUE(game.spoke(c.said)) << c.said;
        EXPECT_FALSE(game.spokeSomethingContaining("damaged")) << c.said;
        EXPECT_EQ(game.trimmedRow(25), " press any key to continue");
        // Shows that the "x" was taken by that wait and not left for the next screen.
        EXPECT_EQ(game.keys.pending(), 0u);
        EXPECT_FALSE(loaded) << c.said;
    }
}

TEST_F(Resuming, ASavedGameAfterAByteOrderMarkReads) {
    GameState under;
    setVoyageUnderWay(under);
    // The mark stands directly before the blank that starts the first number, the cash, and must
    // not be read as part of it.
    h.files.files["voyage.zpk"] = "\xEF\xBB\xBF" + formatSavedGame(savedGameOf(under));
    h.keys.type("y");
    const bool loaded = resumeGame(h.con, h.g);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(under));
    EXPECT_TRUE(loaded);
}

// Two saved games whose names differ only in letter case are two games:
// each is offered, and each resumes its own voyage.
TEST_F(Resuming, NamesInAnotherLetterCaseAreOtherGames) {
    GameState under;
    setVoyageUnderWay(under);
    GameState other = under;
    other.voyage.cash = 777;
    h.files.files["Game.zpk"] = formatSavedGame(savedGameOf(other));
    h.files.files["game.zpk"] = formatSavedGame(savedGameOf(under));
    // Game.zpk is offered first and declined. If the answer led to the wrong file, the cash would
    // be 777.
    h.keys.type("ny");
    resumeGame(h.con, h.g);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(under));
}

TEST_F(Resuming, DecliningEveryGameOrHavingNoneKeepsTheNewVoyage) {
    GameState start = h.g;
    // No key is queued at this point, so any question would throw InputClosed.
    resumeGame(h.con, h.g);  // no saved game: nothing is asked
    saveVoyageUnderWay("voyage.zpk");
    h.keys.type("n");
    const bool loaded = resumeGame(h.con, h.g);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(start));
    // Only the second call had a game to offer.
    EXPECT_EQ(h.spokenCount("wish to resume"), 1);
    EXPECT_FALSE(loaded);
}

TEST_F(Resuming, ExtraNumbersAndNumbersOnLinesOfTheirOwnStillRead) {
    GameState under;
    setVoyageUnderWay(under);
    std::string text = formatSavedGame(savedGameOf(under));
    std::string perLine;
    for (const std::string& number : numbersIn(text)) perLine += " " + number + " \r\n";
    // Line ends separate numbers as blanks do. In the first variant the 66th number is 7, not the
    // voyage's year 2, so it is passed over and owes no licence fee.
    const std::string variants[] = {text + " 7  8  9 ", perLine};
    for (const std::string& variant : variants) {
        Headless fresh;
        setNewVoyage(fresh);
        fresh.files.files["v.zpk"] = variant;
        fresh.keys.type("y");
        const bool loaded = resumeGame(fresh.con, fresh.g);
        EXPECT_EQ(savedGameOf(fresh.g), savedGameOf(under));
        EXPECT_TRUE(loaded);
    }
}

// The numbers of a good file with some of them (numbered from 1) replaced.
std::string withNumbers(std::vector<std::string> numbers, const std::vector<std::pair<std::size_t, std::string>>& changes) {
    // Positions count from 1, as in the list of numbers further down, and must lie within the
    // file; nothing here checks them. The vector is a copy, so the caller's good numbers stay as
    // they are.
    for (const auto& [index, replacement] : changes) numbers[index - 1] = replacement;
    std::string text;
    for (const std::string& number : numbers) text += " " + number + " ";
    return text;
}

// The numbers of a good file cut short before number `index`.
std::string cutBefore(std::vector<std::string> numbers, std::size_t index) {
    // Keeps index - 1 numbers: cutBefore(good, 64) leaves 63, which is two whole lots where the
    // count promises three. An index of 0 would wrap around to a huge size.
    numbers.resize(index - 1);
    return withNumbers(numbers, {});
}

// A case changes more than one number where a single change would break a second rule too. Years
// 9.5 comes with due day 3832.5, which is 365 * 10.5, so only the fraction is wrong; years 9 comes
// with 3650, so only the 800.5 days contradict it.
TEST_F(Resuming, ADamagedFileIsSaidSoAndANewVoyageBeginsUntouched) {
    GameState under;
    setVoyageUnderWay(under);
    // The positions used below follow from the layout: number 16 is the x of planet 2, since 12 +
    // 3 + 1 = 16, and number 59 is the empty holds. Changing 16 to 111 puts planet 2 on planet 1.
    const std::vector<std::string> good = numbersIn(formatSavedGame(savedGameOf(under)));
    GameState fresh;
    setNewVoyage(fresh);
    // The shortest complete file, 58 numbers, so dropping its last one leaves out the cargo count
    // itself.
    const std::string emptyHold = formatSavedGame(savedGameOf(fresh));
    // numbers 1 to 12 are cash, crew, docking, fuel, licences, police die,
    // day, years, due day, span, start, planet; then x, y, z of each planet
    // (planet 1 at 111 1 1, planet 2 at 56 1 1); then the cargo
    const std::pair<std::string, std::string> cases[] = {
        {"57 numbers", cutBefore(numbersIn(emptyHold), 58)},
        {"a lot missing", cutBefore(good, 64)},
        {"a word", withNumbers(good, {{7, "seven"}})},
        {"inf", withNumbers(good, {{1, "inf"}})},
        {"nan", withNumbers(good, {{2, "nan"}})},
        {"beyond a float", withNumbers(good, {{1, "1E+39"}})},
        {"cash beyond any voyage", withNumbers(good, {{1, "-1E+31"}})},
        {"a negative cost", withNumbers(good, {{2, "-1"}})},
        {"licence fees not whole millions", withNumbers(good, {{5, "1.5"}})},
        {"pigOdds 0", withNumbers(good, {{6, "0"}})},
        {"pigOdds 3E+38", withNumbers(good, {{6, "3E+38"}})},
        {"pigOdds above its start", withNumbers(good, {{6, "21"}})},
        {"pigOdds below what the trips leave", withNumbers(good, {{6, "4.7"}})},
        {"day 0", withNumbers(good, {{7, "0"}})},
        {"day beyond any voyage", withNumbers(good, {{7, "1E+08"}})},
        {"years 1E+30", withNumbers(good, {{8, "1E+30"}})},
        {"years 9.5", withNumbers(good, {{7, "3700"}, {8, "9.5"}, {9, "3832.5"}})},
        {"years ahead of the days", withNumbers(good, {{8, "9"}, {9, "3650"}})},
        {"due day not a year after the renewal", withNumbers(good, {{9, "1460"}})},
        {"offerSpan 52", withNumbers(good, {{10, "52"}})},
        {"offerSpan odd", withNumbers(good, {{10, "49"}, {11, "53"}})},
        {"offerSpan before any arrival", withNumbers(good, {{10, "12"}, {11, "1"}})},
        {"window sliding before it is widest", withNumbers(good, {{10, "48"}, {11, "2"}})},
        {"offerStart 1.5", withNumbers(good, {{11, "1.5"}})},
        {"offerStart 54", withNumbers(good, {{11, "54"}})},
        {"planet 16", withNumbers(good, {{12, "16"}})},
        {"planet 1.5", withNumbers(good, {{12, "1.5"}})},
        {"coordinate 0", withNumbers(good, {{13, "0"}})},
        {"two planets at one place", withNumbers(good, {{16, "111"}})},
        {"two planets 19 apart", withNumbers(good, {{16, "92"}})},
        {"cargoCount 23", withNumbers(good, {{58, "23"}})},
        {"cargoCount -1", withNumbers(good, {{58, "-1"}})},
        {"emptyHolds inconsistent", withNumbers(good, {{59, "10"}})},
        {"goods 0", withNumbers(good, {{60, "0"}})},
        {"goods 103", withNumbers(good, {{60, "103"}})},
        {"price index 30", withNumbers(good, {{61, "30"}})},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        Headless game;
        setNewVoyage(game);
        game.files.files["bad.zpk"] = text;
        game.keys.type("yx");
        const bool loaded = resumeGame(game.con, game.g);
        // The file has to be judged as a whole before any of it is applied. Where a lot is
        // missing, 63 good numbers come first and none of them may reach the game.
        EXPECT_EQ(savedGameOf(game.g), savedGameOf(fresh)) << what;
        // Looked at separately, because the file of an empty hold does not record this number.
        EXPECT_EQ(game.g.hold.emptyHolds, 22) << what;
        EXPECT_EQ(game.trimmedRow(16), " Captain that saved game is damaged a new voyage begins") << what;
        EXPECT_TRUE(game.spokeSomethingContaining("saved game is damaged")) << what;
        EXPECT_EQ(game.trimmedRow(25), " press any key to continue") << what;
        // the question, its menu and the name offered are gone
        for (int row : {14, 18, 19, 20}) EXPECT_EQ(game.trimmedRow(row), "") << what << ", row " << row;
        EXPECT_EQ(game.keys.pending(), 0u) << what;
        EXPECT_FALSE(loaded) << what;
    }
}

// The states a voyage comes to, at their edges: every one is accepted, and
// comes back as it was saved.
TEST_F(Resuming, EveryStatePlayReachesIsAccepted) {
    struct Case {
        std::string what;
        // A plain function pointer, so the lambdas in the table may not capture anything. Each one
        // alters a voyage already under way.
        void (*change)(GameState&);
    };
    // The due day follows the years: 2 years give 365 * 3 = 1095, but from 10 years on it is 365
    // times the years, so 10 gives 3650 and 11 gives 4015. The window starting at 53 with a span
    // of 50 ends at 102, the highest goods number. The added lot takes the 9 holds still empty.
    const Case cases[] = {
        {"just arrived", [](GameState& g) { setNewVoyage(g); }},
        {"under way", [](GameState&) {}},
        {"the window at the end of the table", [](GameState& g) { g.hold.offerStart = 53; }},
        {"retired", [](GameState& g) { g.voyage.years = 10, g.voyage.licenceDueDay = 3650, g.voyage.day = 3651.5f; }},
        {"resumed after retiring, a year on", [](GameState& g) { g.voyage.years = 11, g.voyage.licenceDueDay = 4015, g.voyage.day = 4020; }},
        {"the licence due and not yet renewed", [](GameState& g) { g.voyage.years = 2, g.voyage.day = 1100; }},
        {"the police die after a resume", [](GameState& g) { g.voyage.pigOdds = 4.800001f; }},
        {"a trillion and more", [](GameState& g) { g.voyage.cash = 1.5e9f; }},
        {"deep in debt", [](GameState& g) { g.voyage.cash = -7.3e5f; }},
        {"a full hold", [](GameState& g) { g.hold.emptyHolds = 0, g.hold.cargo[4] = {87, 16, 0}, g.hold.cargoCount = 4; }},
        {"the licence owed", [](GameState& g) { oweLicence(g); }},
    };
    for (const Case& c : cases) {
        GameState state;
        // The parser is handed this state's goods table, so the table must be filled before the
        // reading.
        loadTables(state.tables);
        setVoyageUnderWay(state);
        c.change(state);
        const std::optional<SavedGame> read = parseSavedGame(formatSavedGame(savedGameOf(state)), state.tables.goods);
        // Names the refused state and stops, since the next line looks inside the result.
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(*read, savedGameOf(state)) << c.what;
    }
}

TEST_F(Resuming, AnOwedLicenceIsOneNumberMoreThatNamesTheYear) {
    GameState owing;
    setVoyageUnderWay(owing);
    oweLicence(owing);
    const std::string text = formatSavedGame(savedGameOf(owing));
    // The lots end with 38 29 as before, and the 2 after them is the voyage's years.
    EXPECT_TRUE(text.ends_with(" 38  29  2 ")) << text;
    const std::vector<std::string> numbers = numbersIn(text);
    // The 65 numbers of three lots and the year owed.
    EXPECT_EQ(numbers.size(), 66u);
    GameState fresh;
    setNewVoyage(fresh);
    // a number after the last field owes the fee only when it is the year
    const std::pair<std::string, bool> cases[] = {
        {text, true},
        {cutBefore(numbers, 66), false},
        {withNumbers(numbers, {{66, "3"}}), false},
        {withNumbers(numbers, {{66, "2.5"}}), false},
        {formatSavedGame(savedGameOf(fresh)) + " 0 ", false},
    };
    for (const auto& [file, owed] : cases) {
        const std::optional<SavedGame> read = parseSavedGame(file, h.g.tables.goods);
        // A trailing number that is not the year owed does not make the file damaged; it is
        // ignored and the rest is still read.
        ASSERT_TRUE(read) << file;
        // saved again, it writes the year owed only when it owes the fee
        EXPECT_EQ(formatSavedGame(*read).ends_with(" 38  29  2 "), owed) << file;
    }
}

// Names on disk are UTF-8 and may hold anything: each is shown in code page
// 437, with a substitute for what it cannot or must not show, and loads.
TEST_F(Resuming, ANameFromDiskIsShownAsItsCharactersAndStillLoads) {
    // Substitution goes by character, not by byte: the six bytes of the second name give two
    // question marks. In the last name 0x82 is é in the code page but no valid UTF-8 by itself, so
    // it is replaced too.
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xc3\xa9.zpk", " caf\x82"},
        {"\xe6\x97\xa5\xe6\x9c\xac.zpk", " ??"},
        {"a\nb.zpk", " a?b"},
        {"a\x1b]2;PWNED\x07m.zpk", " a?]2;PWNED?m"},
        {"caf\x82.zpk", " caf?"},
    };
    for (const auto& [name, shown] : cases) {
        Headless game;
        setNewVoyage(game);
        GameState under;
        setVoyageUnderWay(under);
        game.files.files[name] = formatSavedGame(savedGameOf(under));
        game.keys.type("y");
        const bool loaded = resumeGame(game.con, game.g);
        // In code page 437 a byte fills one column, so the length of the shown text is also its
        // width; the 8 more are the blanks that follow a name.
        EXPECT_EQ(game.text(14, 1, static_cast<int>(shown.size()) + 8), shown + "        ") << shown;
        EXPECT_TRUE(game.spoke(shown + "        ")) << shown;
        EXPECT_EQ(savedGameOf(game.g), savedGameOf(under)) << shown;
        EXPECT_TRUE(loaded) << shown;
    }
}

}  // namespace
}  // namespace quarnvol::testing
