#include "platform/terminal/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/terminal/speech_log.h"
#include "support/file_contents.h"

namespace quarnvol::platform {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
protected:
    OutputFileTest() { fs::create_directories(folder); }
    ~OutputFileTest() override { fs::remove_all(folder); }
    fs::path folder = fs::path(::testing::TempDir()) / ("quarnvol_output_" + std::to_string(::getpid()));
};

// Nothing that is not a plain file is written to, and the refusal comes at
// once: a named pipe with no reader would otherwise hold the game before it
// starts.
TEST_F(OutputFileTest, OnlyAPlainFileIsTakenAndTheRefusalNeverWaits) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    fs::create_directory(folder / "folder");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {(folder / "pipe").string(), "it is a named pipe"},
        {"/dev/null", "it is a device"},
        {(folder / "folder").string(), "it is a folder"},
        {(folder / "missing" / "talk.txt").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        try {
            SpeechLog log(c.path);
            ADD_FAILURE() << c.path << " was taken";
        } catch (const OutputRefused& refused) {
            EXPECT_EQ(refused.what(), "cannot write the transcript " + c.path + ": " + c.reason);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.path;
    }
}

TEST_F(OutputFileTest, AFileThereIsEmptiedFirst) {
    const fs::path path = folder / "talk.txt";
    std::ofstream(path) << "the last game's words\n";
    {
        SpeechLog log(path.string());
        log.speak("Captain");
    }
    EXPECT_EQ(testing::contentsOf(path), "Captain\n");
}

// The transcript is UTF-8 and shows the game's control characters as the
// characters of code page 437, so nothing in it acts on a terminal.
TEST_F(OutputFileTest, TheTranscriptIsUtf8AndHoldsNoControlCharacter) {
    const fs::path path = folder / "said.txt";
    {
        SpeechLog log(path.string());
        log.speak(" Captain is caf\x82.zpk O K");
        log.speak("\x1b]2;x\x07");
    }
    EXPECT_EQ(testing::contentsOf(path), " Captain is caf\xc3\xa9.zpk O K\n\xe2\x86\x90]2;x\xe2\x80\xa2\n");
}

// The transcript meets the end of the room: what fits is kept, and the
// trouble is handed out once and stays for the end of the game.
TEST_F(OutputFileTest, ATranscriptThatCannotGrowSaysSoOnce) {
    const fs::path path = folder / "talk.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{20, 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SpeechLog log(path.string());
        const bool quietBefore = log.takeNotice().empty();
        log.speak("Captain the first words");
        log.speak("and the next");
        const std::string told = log.takeNotice();
        const bool once = log.takeNotice().empty();
        std::_Exit(quietBefore && told == "The transcript stopped: File too large" && once &&
                           log.notice() == told
                       ? 0
                       : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(testing::contentsOf(path), "Captain the first wo");
}

}  // namespace
}  // namespace quarnvol::platform
