// The records on a real disk: written, read back, and a game directory that
// refuses writes.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/terminal/disk_directory.h"
#include "records/records_fixture.h"
#include "records/saved_game_file.h"
#include "records/saved_games.h"
#include "records/trillion_record.h"
#include "support/game_marks.h"
#include "support/headless.h"
#include "support/file_contents.h"

namespace quarnvol::testing {
namespace {

namespace fs = std::filesystem;

// A game on the headless machine whose game directory is a folder on disk.
class OnDisk : public ::testing::Test {
protected:
    OnDisk()
        : folder(fs::temp_directory_path() / ("quarnvol-records-" + std::to_string(::getpid()))),
          disk(folder),
          con(h.g.voyage, h.g.tables, Devices{h.screen, h.display, h.keys, h.speech, h.speaker, h.clock, disk}, h.dice) {
        fs::create_directories(folder);
        setVoyageUnderWay(h.g);
    }
    ~OnDisk() override { fs::remove_all(folder); }

    Headless h;
    fs::path folder;
    platform::DiskDirectory disk;
    Console con;
};

TEST_F(OnDisk, ASavedGameIsWrittenAndResumed) {
    h.keys.type("Voyage").press(key::enter).type("y");
    ASSERT_EQ(saveGame(con, h.g), ScreenId::EndProgram);
    const std::string written = contentsOf(folder / "voyage.zpk");
    EXPECT_EQ(written, formatSavedGame(savedGameOf(h.g)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    const GameState saved = h.g;
    setNewVoyage(h.g, con.settings);
    h.keys.type("y");
    const bool loaded = resumeGame(con, h.g);
    EXPECT_EQ(savedGameOf(h.g), savedGameOf(saved));
    EXPECT_TRUE(loaded);
}

TEST_F(OnDisk, TheRecordIsWrittenAndReadBack) {
    h.g.voyage.day = 321;
    h.keys.type("Ann").press(key::enter).type("x");
    enterTrillionRecord(con, h.g.voyage, h.g.tables);
    EXPECT_EQ(contentsOf(folder / "tril.zq"), " 321 \r\nAnn\r\n06-15-1991\r\n");

    h.g.voyage.day = 400;
    h.keys.type("x");
    enterTrillionRecord(con, h.g.voyage, h.g.tables);
    EXPECT_EQ(h.trimmedRow(11), " Ann Made A Trillion Dollars");
    EXPECT_EQ(h.trimmedRow(15), " Date 06-15-1991");
}

// A folder that refuses writes: for root only a read-only file system does,
// so root mounts a small one (where mounting is allowed at all).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {}
    ~ReadOnlyFolder() {
        if (mounted_) ::umount(folder_.c_str());
        fs::permissions(folder_, fs::perms::owner_all);
    }
    // Puts `name` with `contents` in the folder, then makes it read-only;
    // false when that is not possible here.
    bool holdOnly(const std::string& name, const std::string& contents) {
        if (::geteuid() == 0) {
            if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
            mounted_ = true;
        }
        std::ofstream(folder_ / name, std::ios::binary) << contents;
        if (mounted_) return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

TEST_F(OnDisk, AFolderThatRefusesWritesKeepsTheOldGameAndSaysWhy) {
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.holdOnly("voyage.zpk", "old")) GTEST_SKIP() << "cannot make a read-only folder here";
    h.keys.type("voyage").press(key::enter).type("yy");
    EXPECT_THROW(saveGame(con, h.g), platform::InputClosed);
    EXPECT_EQ(contentsOf(folder / "voyage.zpk"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(h.spokeSomethingContaining("Captain the game was not saved cannot create a file in "));
    EXPECT_TRUE(h.spokeSomethingContaining(::geteuid() == 0 ? "Read-only file system" : "Permission denied"));
    EXPECT_EQ(h.trimmedRow(12), " Enter Game File Name");
}

}  // namespace
}  // namespace quarnvol::testing
