// What a saved game's file name is, for every caller: the resume and save
// dialogues and the browser edition's Load button.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/saved_game_name.h"
#include "support/memory_directory.h"

namespace quarnvol::testing {
namespace {

struct NameCase {
    std::string_view name;
    bool savedGame;
};

// What the folder holds may be any name; whether the game could make it is
// the business of the plain-file-name rule.
TEST(SavedGameName, IsANameBeforeTheEndingInAnyLetterCase) {
    const std::vector<NameCase> cases{
        {"game.zpk", true},      {"GAME.ZPK", true},        {"Game.zPk", true},       {"   .zpk", true},
        {"..zpk", true},         {"caf\xc3\xa9.zpk", true}, {"a\nb.zpk", true},        {".zpk", false},
        {"zpk", false},          {"x", false},              {"", false},              {"game.zpk.tmp", false},
        {"game.zp", false},      {"gamezpk", false},        {"tril.zq", false},       {"game.ZPK ", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(isSavedGameName(c.name), c.savedGame) << '"' << c.name << '"';
    }
}

TEST(SavedGameName, TheFolderListsOnlyTheSavedGames) {
    MemoryDirectory files;
    for (const char* name : {"b.zpk", "A.ZPK", ".zpk", "tril.zq", "notes.txt", "c.zpk.bak"}) files.files[name] = "";
    EXPECT_EQ(savedGamesIn(files), (std::vector<std::string>{"A.ZPK", "b.zpk"}));
}

}  // namespace
}  // namespace quarnvol::testing
