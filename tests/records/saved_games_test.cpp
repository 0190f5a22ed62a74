// Saving at the end of a voyage and resuming at start-up: the names, the
// file, the questions, the refusals and failures, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>

#include "records/saved_game_file.h"
#include "records/saved_games.h"
#include "records/records_fixture.h"
#include "support/headless.h"

namespace quarnvol::testing {
namespace {

constexpr double beepHertz = 800;

class SavedGames : public ::testing::Test {
protected:
    SavedGames() { setNewVoyage(h.g); }

    // Types a name and answers Yes to "O K".
    Screen saveAs(std::string_view typed) {
        h.keys.type(typed).press(key::enter).type("y");
        return saveGame(h.con);
    }
    [[nodiscard]] long beeps() const {
        const auto& s = h.speaker.sounds;
        return std::count_if(s.begin(), s.end(), [](const auto& sound) { return sound.hertz == beepHertz; });
    }
    [[nodiscard]] std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& [name, contents] : h.files.files) names.push_back(name);
        return names;
    }

    Headless h;
};

TEST_F(SavedGames, TheTypedNameIsCutLowerCasedAndGivenTheExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"Game.ZPK", "game.zpk"},       {"verylongname", "verylong.zpk"}, {"old.run.x", "old.run.zpk"},
        {".old", ".old.zpk"},           {"Voyage1.old", "voyage1.zpk"},   {"abcdefghij", "abcdefgh.zpk"},
        {"x.y.z", "x.y.zpk"},           {".abc", ".abc.zpk"},             {"   ", "   .zpk"},
        {"MTP", "mtp.zpk"},
    };
    for (const auto& [typed, file] : cases) {
        Headless fresh;
        setNewVoyage(fresh.g);
        fresh.keys.type(typed).press(key::enter).type("y");
        EXPECT_EQ(saveGame(fresh.con), Screen::EndProgram) << typed;
        ASSERT_EQ(fresh.files.files.size(), 1u) << typed;
        EXPECT_EQ(fresh.files.files.begin()->first, file) << typed;
        EXPECT_TRUE(fresh.spokeSomethingContaining(" Captain is " + file + " O K for the file name")) << typed;
        EXPECT_EQ(fresh.trimmedRow(16), " Saving file " + file + " done") << typed;
    }
}

TEST_F(SavedGames, AnEmptyNameBeepsAndIsAskedForAgain) {
    h.keys.press(key::enter);
    EXPECT_EQ(saveAs("a"), Screen::EndProgram);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(h.spokenCount(" Enter Game File Name "), 2);
    EXPECT_EQ(fileNames(), std::vector<std::string>{"a.zpk"});
}

TEST_F(SavedGames, AnEmptyHoldIsSavedAs58NumbersOnOneLine) {
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    EXPECT_TRUE(text.starts_with(" 50  0  0  0  0  20  1  0  365  12  1  7  1  21  110  2  22  109 ")) << text;
    EXPECT_TRUE(text.ends_with(" 15  35  96  0 ")) << text;
    EXPECT_EQ(numbersIn(text).size(), 58u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST_F(SavedGames, ThreeLotsAreSavedAs65Numbers) {
    setVoyageUnderWay(h.g);
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    EXPECT_TRUE(text.starts_with(" 1234.567  310.5  42  77.25  9  4.999996  800.5  2  1095  50  20  12 ")) << text;
    EXPECT_TRUE(text.ends_with(" 3  9  1  5  23  18  38  29 ")) << text;
    EXPECT_EQ(numbersIn(text).size(), 65u);
}

TEST_F(SavedGames, NumbersKeepSevenSignificantDigits) {
    h.g.cash = 12345.678f;
    saveAs("game");
    const std::string& text = h.files.files.at("game.zpk");
    EXPECT_TRUE(text.starts_with(" 12345.68 ")) << text;
    const std::optional<SavedGame> saved = parseSavedGame(text, h.g.goods);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cash, 12345.68f);
}

TEST_F(SavedGames, ANameListedInCapitalsIsTheSameNameAndIsReplacedAfterAYes) {
    h.files.files["GAME.ZPK"] = "old";
    h.keys.type("game").press(key::enter).type("yy");
    EXPECT_EQ(saveGame(h.con), Screen::EndProgram);
    EXPECT_TRUE(h.spokeSomethingContaining(" Captain a file named game.zpk already exists over write"));
    EXPECT_EQ(fileNames(), std::vector<std::string>{"GAME.ZPK"});
    EXPECT_EQ(numbersIn(h.files.files.at("GAME.ZPK")).size(), 58u);
}

TEST_F(SavedGames, NoAsksForTheNameAgainAndExitGoesBackToTheReport) {
    struct Case {
        std::string keys;  // after the first name and its Enter
        Screen result;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"e", Screen::VoyageReport, {"game.zpk"}},                   // Exit at O K
        {"nnew\ry", Screen::EndProgram, {"game.zpk", "new.zpk"}},     // No at O K
        {"ye", Screen::VoyageReport, {"game.zpk"}},                  // Exit at over write
        {"ynnew\ry", Screen::EndProgram, {"game.zpk", "new.zpk"}},    // No at over write
    };
    for (const Case& c : cases) {
        Headless fresh;
        setNewVoyage(fresh.g);
        fresh.files.files["game.zpk"] = "old";
        fresh.keys.type("game").press(key::enter).type(c.keys);
        EXPECT_EQ(saveGame(fresh.con), c.result) << c.keys;
        std::vector<std::string> names;
        for (const auto& [name, contents] : fresh.files.files) names.push_back(name);
        EXPECT_EQ(names, c.files) << c.keys;
        EXPECT_EQ(fresh.files.files.at("game.zpk"), "old") << c.keys;
    }
}

TEST_F(SavedGames, ANameThatWouldLeaveTheGameDirectoryIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"/etc/x", "it holds a slash"},      {"a/b", "it holds a slash"}, {"abcdefgh/", "it holds a slash"},
        {"a\\b", "it holds a backslash"},   {"..", "it is only dots"},   {".", "it is only dots"},
        {"...", "it is only dots"},
    };
    for (const auto& [typed, reason] : cases) {
        Headless fresh;
        fresh.keys.type(typed).press(key::enter);
        EXPECT_THROW(saveGame(fresh.con), platform::InputClosed) << typed;
        EXPECT_TRUE(fresh.files.files.empty()) << typed;
        const std::string notice = " Captain that name will not do " + reason;
        EXPECT_EQ(fresh.trimmedRow(16), notice) << typed;
        EXPECT_TRUE(fresh.spokeSomethingContaining(notice)) << typed;
        EXPECT_EQ(fresh.trimmedRow(12), " Enter Game File Name") << typed;
        EXPECT_FALSE(fresh.spokeSomethingContaining("O K for the file name")) << typed;
    }
}

TEST_F(SavedGames, AFailedWriteKeepsTheOldFileSaysWhyAndAsksForTheNameAgain) {
    h.files.files["game.zpk"] = "old";
    h.files.failWrites = true;
    h.keys.type("game").press(key::enter).type("yy");
    EXPECT_THROW(saveGame(h.con), platform::InputClosed);
    EXPECT_EQ(h.files.files.at("game.zpk"), "old");
    EXPECT_EQ(h.trimmedRow(16), " Captain the game was not saved No space left on device");
    EXPECT_TRUE(h.spokeSomethingContaining("Captain the game was not saved No space left on device"));
    EXPECT_EQ(h.trimmedRow(12), " Enter Game File Name");
    EXPECT_FALSE(h.spokeSomethingContaining(" done"));
    EXPECT_EQ(beeps(), 1);
}

// --- resuming ---

class Resuming : public SavedGames {
protected:
    // A game saved from a voyage under way, under `name`.
    void saveVoyageUnderWay(const std::string& name) {
        GameState under;
        setVoyageUnderWay(under);
        h.files.files[name] = formatSavedGame(savedGameOf(under));
    }
};

TEST_F(Resuming, EverySavedFieldComesBackAndNoOther) {
    saveVoyageUnderWay("voyage.zpk");
    h.g.quietStatus = 1;
    h.g.soundMode = SoundMode::Off;
    h.g.destination = 4;
    h.g.travelDays[3] = 9;
    h.g.cargo[2].offeredIndex = 7;
    h.g.offers[1] = {14, 25, true};
    h.g.crewCost = 3;
    h.keys.type("y");
    resumeGame(h.con);

    GameState expected;
    setVoyageUnderWay(expected);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(expected));
    EXPECT_EQ(h.g.emptyHolds, 9);
    EXPECT_EQ(h.g.resumedGame, 1);
    EXPECT_EQ(h.g.quietStatus, 1);
    EXPECT_EQ(h.g.soundMode, SoundMode::Off);
    EXPECT_EQ(h.g.destination, 4);
    EXPECT_EQ(h.g.travelDays[3], 9);
    EXPECT_EQ(h.g.cargo[2].offeredIndex, 7);
    EXPECT_EQ(h.g.cargo[1].offeredIndex, 0);
    EXPECT_EQ(h.g.offers[1].goodsNumber, 14);
    EXPECT_EQ(h.g.crewCost, 3);
}

TEST_F(Resuming, AnEmptyHoldLeavesTheEmptyHoldsOfTheNewVoyage) {
    h.g.cash = 321;
    h.files.files["empty.zpk"] = formatSavedGame(savedGameOf(h.g));
    setNewVoyage(h.g);
    h.g.cargo[1] = {5, 5, 5};  // not part of the manifest: never saved, never touched
    h.keys.type("y");
    resumeGame(h.con);
    EXPECT_EQ(h.g.cash, 321);
    EXPECT_EQ(h.g.cargoCount, 0);
    EXPECT_EQ(h.g.emptyHolds, 22);
    EXPECT_EQ(h.g.cargo[1].goodsNumber, 5);
}

TEST_F(Resuming, EachGameIsOfferedInTurnAndExitActsAsNo) {
    saveVoyageUnderWay("voyage.zpk");
    h.files.files["BIGGAME1.ZPK"] = "never read";
    h.files.files["ab.zpk"] = "never read either";
    std::vector<std::string> offered;
    h.keys.beforeKey = [&](const platform::KeyPress&) { offered.push_back(h.text(14, 1, 14)); };
    h.keys.type("ney");
    resumeGame(h.con);
    EXPECT_EQ(offered, (std::vector<std::string>{" BIGGAME1     ", " ab           ", " voyage       "}));
    EXPECT_EQ(h.g.resumedGame, 1);
    EXPECT_EQ(h.g.cargoCount, 3);
    EXPECT_EQ(h.spokenCount(" Captain is this the game that you wish to resume"), 3);
    EXPECT_TRUE(h.spoke(" ab        "));
}

TEST_F(Resuming, DecliningEveryGameOrHavingNoneKeepsTheNewVoyage) {
    GameState start = h.g;
    resumeGame(h.con);  // no saved game: nothing is asked
    saveVoyageUnderWay("voyage.zpk");
    h.keys.type("n");
    resumeGame(h.con);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(start));
    EXPECT_EQ(h.g.resumedGame, 0);
    EXPECT_EQ(h.spokenCount("wish to resume"), 1);
}

TEST_F(Resuming, ExtraNumbersAndNumbersOnLinesOfTheirOwnStillRead) {
    GameState under;
    setVoyageUnderWay(under);
    std::string text = formatSavedGame(savedGameOf(under));
    std::string perLine;
    for (const std::string& number : numbersIn(text)) perLine += " " + number + " \r\n";
    const std::string variants[] = {text + " 7  8  9 ", perLine};
    for (const std::string& variant : variants) {
        Headless fresh;
        setNewVoyage(fresh.g);
        fresh.files.files["v.zpk"] = variant;
        fresh.keys.type("y");
        resumeGame(fresh.con);
        EXPECT_EQ(fresh.g.resumedGame, 1);
        EXPECT_EQ(savedGameOf(fresh.g), savedGameOf(under));
    }
}

// The numbers of a good file with number `index` (from 1) replaced, or the
// file cut short when `replacement` is empty.
std::string damaged(const std::vector<std::string>& numbers, std::size_t index, const std::string& replacement) {
    std::string text;
    for (std::size_t i = 1; i <= numbers.size(); ++i) {
        if (i == index && replacement.empty()) break;
        text += " " + (i == index ? replacement : numbers[i - 1]) + " ";
    }
    return text;
}

TEST_F(Resuming, ADamagedFileIsSaidSoAndANewVoyageBeginsUntouched) {
    GameState under;
    setVoyageUnderWay(under);
    const std::vector<std::string> good = numbersIn(formatSavedGame(savedGameOf(under)));
    GameState fresh;
    setNewVoyage(fresh);
    const std::string emptyHold = formatSavedGame(savedGameOf(fresh));
    const std::pair<std::string, std::string> cases[] = {
        {"57 numbers", damaged(numbersIn(emptyHold), 58, "")},
        {"a lot missing", damaged(good, 64, "")},
        {"a word", damaged(good, 7, "seven")},
        {"inf", damaged(good, 1, "inf")},
        {"nan", damaged(good, 2, "nan")},
        {"beyond a float", damaged(good, 1, "1E+39")},
        {"planet 16", damaged(good, 12, "16")},
        {"planet 1.5", damaged(good, 12, "1.5")},
        {"coordinate 0", damaged(good, 13, "0")},
        {"cargoCount 23", damaged(good, 58, "23")},
        {"cargoCount -1", damaged(good, 58, "-1")},
        {"emptyHolds inconsistent", damaged(good, 59, "10")},
        {"goods 0", damaged(good, 60, "0")},
        {"goods 103", damaged(good, 60, "103")},
        {"price index 30", damaged(good, 61, "30")},
        {"day 0", damaged(good, 7, "0")},
        {"offerSpan 52", damaged(good, 10, "52")},
        {"pigOdds 0", damaged(good, 6, "0")},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        Headless game;
        setNewVoyage(game.g);
        game.files.files["bad.zpk"] = text;
        game.keys.type("yx");
        resumeGame(game.con);
        EXPECT_EQ(savedGameOf(game.g), savedGameOf(fresh)) << what;
        EXPECT_EQ(game.g.emptyHolds, 22) << what;
        EXPECT_EQ(game.g.resumedGame, 0) << what;
        EXPECT_EQ(game.trimmedRow(16), " Captain that saved game is damaged a new voyage begins") << what;
        EXPECT_TRUE(game.spokeSomethingContaining("saved game is damaged")) << what;
        EXPECT_EQ(game.trimmedRow(25), " press any key to continue") << what;
        EXPECT_EQ(game.keys.pending(), 0u) << what;
    }
}

}  // namespace
}  // namespace quarnvol::testing
