// Saved games brought into the game folder through the browser edition's
// Load button.
#include <gtest/gtest.h>

#include "app/saved_game_import.h"
#include "records/records_fixture.h"
#include "records/saved_game_file.h"
#include "support/memory_directory.h"

namespace quarnvol::testing {
namespace {

// The text of a save that the import accepts. It is built anew at each call and the tests compare
// the results of separate calls, so the same state must always be written as the same text.
std::string savedVoyage() {
    GameState g;
    setVoyageUnderWay(g);
    return formatSavedGame(savedGameOf(g));
}

// importSavedGame gives its outcome, good or bad, as a sentence for the player; the tests look for
// the telling part of it.
bool says(const std::string& answer, std::string_view part) { return answer.find(part) != std::string::npos; }

TEST(SavedGameImport, AGoodSaveIsPutInTheFolderUnderItsName) {
    MemoryDirectory files;
    // The ending is accepted in capitals and the file keeps the letter case it came with.
    const std::string answer = importSavedGame(files, "Voyage.ZPK", savedVoyage());
    EXPECT_EQ(files.files.at("Voyage.ZPK"), savedVoyage());
    EXPECT_TRUE(says(answer, "Voyage.ZPK is in the game folder: to resume it")) << answer;
}

// The name is only a pointer, so a name built at run time, like tooLong, must outlive the table
// that refers to it.
struct Refusal {
    const char* name;
    std::string contents;
    const char* answerPart;
};

TEST(SavedGameImport, WhatIsNoSavedGameIsRefusedWithTheReason) {
    // 256 bytes, of 255 characters: one byte more than a folder on disk holds
    const std::string tooLong = "\xc3\xa4" + std::string(250, 'a') + ".zpk";
    // The rows down to tooLong have good contents and a bad name, the rows after it a good name
    // and bad contents, so each refusal can have only one cause.
    const Refusal refusals[] = {
        {"notes.txt", savedVoyage(), "notes.txt is no saved game: the name of one ends in .zpk"},
        {".zpk", savedVoyage(), ".zpk is no saved game"},
        {"../up.zpk", savedVoyage(), "That file name cannot be used"},
        {"a\\b.zpk", savedVoyage(), "That file name cannot be used"},
        {"bell\a.zpk", savedVoyage(), "That file name cannot be used"},
        {"", savedVoyage(), "That file name cannot be used"},
        {tooLong.c_str(), savedVoyage(),
         "That file name is too long for the game folder: a name there has at most 255 bytes."},
        {"damaged.zpk", savedVoyage().substr(0, 40), "damaged.zpk is no saved game the game can resume"},
        {"picture.zpk", "\x89PNG\r\n\x1a\n", "picture.zpk is no saved game the game can resume"},
        {"huge.zpk", savedVoyage() + std::string(70000, ' '), "huge.zpk is no saved game the game can resume"},
        // larger than the game folder would ever read back
        {"large.zpk", savedVoyage() + std::string(20000, ' '), "large.zpk is no saved game the game can resume"},
    };
    for (const Refusal& refusal : refusals) {
        // A new folder for each row, so that finding it empty afterwards shows this very refusal
        // wrote nothing.
        MemoryDirectory files;
        const std::string answer = importSavedGame(files, refusal.name, refusal.contents);
        EXPECT_TRUE(says(answer, refusal.answerPart)) << refusal.name << ": " << answer;
        EXPECT_TRUE(files.files.empty()) << refusal.name;
    }
}

TEST(SavedGameImport, TheLongestNameAFolderOnDiskHoldsIsTaken) {
    MemoryDirectory files;
    // 251 letters and the four of the ending make 255 bytes, exactly the limit.
    const std::string name = std::string(251, 'a') + ".zpk";
    EXPECT_TRUE(says(importSavedGame(files, name, savedVoyage()), name + " is in the game folder"));
    EXPECT_EQ(files.files.count(name), 1u);
}

TEST(SavedGameImport, ADifferentSaveOfTheSameNameIsNeverReplaced) {
    MemoryDirectory files;
    GameState other;
    setNewVoyage(other);
    files.files["trip.zpk"] = formatSavedGame(savedGameOf(other));
    // The names differ only in letter case and count as the same file. The answer gives the name
    // as it stands in the folder, which is the one the player has to look for.
    const std::string answer = importSavedGame(files, "TRIP.zpk", savedVoyage());
    EXPECT_TRUE(says(answer, "A different saved game named trip.zpk is in the game folder already")) << answer;
    // One file, still with its old text: the new save was neither written over it nor put beside
    // it.
    EXPECT_EQ(files.files.size(), 1u);
    EXPECT_EQ(files.files.at("trip.zpk"), formatSavedGame(savedGameOf(other)));
}

TEST(SavedGameImport, TheSameSaveAgainIsAlreadyThere) {
    MemoryDirectory files;
    files.files["trip.zpk"] = savedVoyage();
    // The same name with the same contents is no conflict, so the answer says the game is there
    // already and no second copy is made.
    EXPECT_TRUE(says(importSavedGame(files, "trip.zpk", savedVoyage()), "trip.zpk is in the game folder already"));
    EXPECT_EQ(files.files.size(), 1u);
}

// Beside a game of the name in another letter case, the one of the very name
// is the one the load is held against.
TEST(SavedGameImport, TheFileOfTheVeryNameWinsOverOneInAnotherLetterCase) {
    // Both files match the name when letter case is ignored. Held against Trip.zpk, whose text
    // differs, the load would be answered as a different saved game.
    MemoryDirectory files;
    files.files["Trip.zpk"] = "another voyage";
    files.files["trip.zpk"] = savedVoyage();
    const std::string answer = importSavedGame(files, "trip.zpk", savedVoyage());
    EXPECT_TRUE(says(answer, "trip.zpk is in the game folder already")) << answer;
    EXPECT_EQ(files.files.at("Trip.zpk"), "another voyage");
}

TEST(SavedGameImport, AFailedWriteSaysWhy) {
    MemoryDirectory files;
    // Name and contents are both good, so the import gets as far as the write, and the folder's
    // own reason ends up in the answer.
    files.failWrites = true;
    const std::string answer = importSavedGame(files, "trip.zpk", savedVoyage());
    EXPECT_TRUE(says(answer, "trip.zpk could not be put in the game folder: No space left on device")) << answer;
}

}  // namespace
}  // namespace quarnvol::testing
