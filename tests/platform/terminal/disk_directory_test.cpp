// The game directory on a real disk, as a hostile or unlucky folder has it:
// files that are not plain files or are far too big, two games making the
// same file at once, and what a killed save leaves behind.
#include "platform/terminal/disk_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <utility>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_contents.h"

namespace quarnvol::platform {
namespace {

namespace fs = std::filesystem;

using quarnvol::testing::contentsOf;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that is not running: a child that has ended and been reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class DiskDirectoryTest : public ::testing::Test {
protected:
    DiskDirectoryTest() { fs::create_directories(folder); }
    ~DiskDirectoryTest() override { fs::remove_all(folder); }

    void put(const std::string& name, const std::string& contents) {
        std::ofstream(folder / name, std::ios::binary) << contents;
    }

    fs::path folder = fs::path(::testing::TempDir()) / ("quarnvol_disk_" + std::to_string(::getpid()));
    DiskDirectory disk{folder};
};

TEST_F(DiskDirectoryTest, OnlyPlainFilesOfASaneSizeAreRead) {
    const std::string largest(GameDirectory::largestFile, '7');
    put("plain.zpk", " 50 ");
    put("largest.zpk", largest);
    put("larger.zpk", largest + "7");
    ASSERT_EQ(::mkfifo((folder / "tril.zq").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "zero.zpk");
    fs::create_symlink("plain.zpk", folder / "link.zpk");
    // a gigabyte that takes no room on the disk
    put("huge.zpk", "");
    fs::resize_file(folder / "huge.zpk", 1u << 30);
    fs::create_directory(folder / "folder.zpk");

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(disk.read("plain.zpk"), " 50 ");
    EXPECT_EQ(disk.read("largest.zpk"), largest);
    EXPECT_EQ(disk.read("link.zpk"), " 50 ");
    EXPECT_EQ(disk.read("missing.zpk"), std::nullopt);
    const std::pair<const char*, std::string_view> refused[] = {
        {"larger.zpk", "it is larger than 16 KiB"}, {"huge.zpk", "it is larger than 16 KiB"},
        {"tril.zq", "it is not a plain file"},      {"zero.zpk", "it is not a plain file"},
        {"folder.zpk", "it is not a plain file"},
    };
    for (const auto& [name, reason] : refused) {
        try {
            disk.read(name);
            ADD_FAILURE() << name << " was read";
        } catch (const NotAGameFile& failure) {
            EXPECT_EQ(failure.what(), reason) << name;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // only plain files are offered at all (a big one, if chosen, is refused)
    EXPECT_EQ(disk.list([](std::string_view name) { return name.ends_with(".zpk"); }),
              (std::vector<std::string>{"huge.zpk", "larger.zpk", "largest.zpk", "link.zpk", "plain.zpk"}));
}

TEST_F(DiskDirectoryTest, AListedNameIsReadWhateverItsCharacters) {
    for (const std::string name : {"a\nb.zpk", "caf\xc3\xa9.zpk", "caf\x82.zpk"}) {
        put(name, name);
        EXPECT_EQ(disk.read(name), name);
    }
    EXPECT_EQ(disk.read("../x.zpk"), std::nullopt);
    EXPECT_THROW(disk.write("a\nb.zpk", "x"), FileError);
}

TEST_F(DiskDirectoryTest, CreatingNeverReplacesAFileThatIsThere) {
    put("race.zpk", "the other game's");
    EXPECT_THROW(disk.create("race.zpk", "ours"), NameTaken);
    EXPECT_EQ(contentsOf(folder / "race.zpk"), "the other game's");
    disk.create("new.zpk", "ours");
    EXPECT_EQ(contentsOf(folder / "new.zpk"), "ours");
    disk.write("race.zpk", "ours after a Yes");
    EXPECT_EQ(contentsOf(folder / "race.zpk"), "ours after a Yes");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"new.zpk", "race.zpk"}));
}

// Two games make the same new file at the same moment, again and again:
// each time exactly one of them makes it, whole, and the other is told.
TEST_F(DiskDirectoryTest, OfTwoGamesMakingOneNameExactlyOneSucceeds) {
    constexpr int rounds = 200;
    int childWins = 0;
    int parentWins = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string name = "race" + std::to_string(round) + ".zpk";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        const std::string mine = child == 0 ? std::string(500, 'c') : std::string(700, 'p');
        bool made = true;
        try {
            DiskDirectory(folder).create(name, mine);
        } catch (const NameTaken&) {
            made = false;
        }
        if (child == 0) ::_exit(made ? 1 : 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool childMade = WEXITSTATUS(status) == 1;
        ASSERT_NE(made, childMade) << name;
        const std::string contents = contentsOf(folder / name);
        EXPECT_EQ(contents, childMade ? std::string(500, 'c') : std::string(700, 'p')) << name;
        (childMade ? childWins : parentWins) += 1;
    }
    EXPECT_EQ(childWins + parentWins, rounds);
    EXPECT_EQ(namesIn(folder).size(), static_cast<std::size_t>(rounds)) << "a temporary was left";
}

TEST_F(DiskDirectoryTest, TemporariesOfSavesThatDiedAreRemovedAndNoOthers) {
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> stale = {
        ".voyage.zpk." + dead + "-3f2a9c.tmp",
        ".GAME.ZPK." + dead + "-0.tmp",
        ".tril.zq." + dead + "-abcdef0123456789.tmp",
        ".voyage.zpk.9c0ffee.tmp",  // written before temporaries named their game
    };
    const std::vector<std::string> kept = {
        ".voyage.zpk." + alive + "-3f2a9c.tmp",  // a save going on right now
        ".notes.txt." + dead + "-3f2a9c.tmp",    // not a file of the game's
        ".voyage.zpk.draft.tmp",
        "voyage.zpk." + dead + "-3f2a9c.tmp",
        ".voyage.zpk." + dead + "-xyz.tmp",
        "voyage.zpk",
    };
    for (const auto& name : stale) put(name, "half");
    for (const auto& name : kept) put(name, "keep");
    disk.removeStaleTemporaries(
        [](std::string_view name) { return name.ends_with(".zpk") || name.ends_with(".ZPK") || name == "tril.zq"; });
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder), expected);
}

// Which files are the game's is the game's to say: the folder knows no names.
TEST_F(DiskDirectoryTest, TheGameNamesTheFilesWhoseTemporariesAreSwept) {
    const std::string dead = std::to_string(endedProcess());
    for (const std::string name : {"voyage.sav", "best.rec", "voyage.zpk", "tril.zq"}) {
        put("." + name + "." + dead + "-3f2a9c.tmp", "half");
    }
    disk.removeStaleTemporaries([](std::string_view name) { return name.ends_with(".sav") || name == "best.rec"; });
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".tril.zq." + dead + "-3f2a9c.tmp",
                                                         ".voyage.zpk." + dead + "-3f2a9c.tmp"}));
}

}  // namespace
}  // namespace quarnvol::platform
