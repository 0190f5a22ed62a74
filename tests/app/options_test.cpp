// The command line and QUARNVOL_OPTIONS.
#include <gtest/gtest.h>

#include "app/options.h"

namespace quarnvol {
namespace {

// A null environment stands for QUARNVOL_OPTIONS not being set. The tests give both sources here
// and look at the Options that come back, or expect OptionsError.
Options parse(std::vector<std::string_view> arguments, const char* environment = nullptr) {
    return parseOptions(arguments, environment);
}

TEST(Options, WordsThatAreNotOptionsFormTheGamesCommandLine) {
    EXPECT_EQ(parse({}).commandLine, "");
    EXPECT_EQ(parse({"/M"}).commandLine, "/M");
    // The options are taken out wherever they stand and the words left are joined by one blank.
    EXPECT_EQ(parse({"--seed=3", "hello", "--audio=none", "there"}).commandLine, "hello there");
    // options from the environment never switch the sound off
    EXPECT_EQ(parse({}, "--audio=none --seed=4").commandLine, "");
}

TEST(Options, ValuesAreTaken) {
    const Options o = parse({"--seed=42", "--audio=wav:out.wav", "--screen=stream", "--dir=/tmp",
                             "--speech=speechd", "--speech=log:talk.txt", "--speech-interrupt=off",
                             "--colours=high"});
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.audio, "wav:out.wav");
    EXPECT_EQ(o.screen, ScreenChoice::Stream);
    EXPECT_EQ(o.colours, platform::ColourScheme::High);
    EXPECT_EQ(o.directory, "/tmp");
    // --speech may be given more than once and its values are collected in order, the log entry
    // with its prefix.
    EXPECT_EQ(o.speech, (std::vector<std::string>{"speechd", "log:talk.txt"}));
    EXPECT_FALSE(o.speechInterrupt);
}

TEST(Options, TheCommandLineWinsOverTheEnvironment) {
    const Options o = parse({"--speech=none", "--screen=full", "--colours=game"},
                            "--speech=speechd --screen=stream --seed=9 --colours=high");
    // Speech given on the command line replaces the environment's list instead of adding to it.
    // The seed, given only in the environment, still comes through as 9.
    EXPECT_EQ(o.speech, std::vector<std::string>{"none"});
    EXPECT_EQ(o.screen, ScreenChoice::Full);
    EXPECT_EQ(o.colours, platform::ColourScheme::Game);
    EXPECT_EQ(o.seed, 9u);
    // left to the game, the screen follows the terminal; the colours are the game's
    EXPECT_EQ(parse({}).screen, ScreenChoice::Automatic);
    EXPECT_EQ(parse({}).colours, platform::ColourScheme::Game);
    EXPECT_EQ(parse({}, "--colours=high").colours, platform::ColourScheme::High);
}

TEST(Options, BadOptionsAreRefused) {
    // One bad option a row: an unknown name, a seed that is no number, empty or signed, a value
    // outside the known choices, or a missing path or file name.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--sound"}, {"--seed=x"}, {"--seed="}, {"--seed=-1"}, {"--audio=loud"}, {"--speech=shout"},
        {"--speech=log:"}, {"--screen=big"}, {"--dir="}, {"--speech-interrupt=maybe"}, {"--colours=loud"},
        {"--colours="}};
    // The failure message reads arguments[0], so no row may be empty.
    for (const auto& arguments : bad) EXPECT_THROW(parse(arguments), OptionsError) << arguments[0];
    // A bare word such as /M is the game's command line among the arguments, but in the
    // environment it is refused, even after a good option.
    EXPECT_THROW(parse({}, "--audio=none /M"), OptionsError);
}

}  // namespace
}  // namespace quarnvol
