// The command line and QUARNVOL_OPTIONS.
#include <gtest/gtest.h>

#include "app/options.h"

namespace quarnvol {
namespace {

Options parse(std::vector<std::string_view> arguments, const char* environment = nullptr) {
    return parseOptions(arguments, environment);
}

TEST(Options, WordsThatAreNotOptionsFormTheGamesCommandLine) {
    EXPECT_EQ(parse({}).commandLine, "");
    EXPECT_EQ(parse({"/M"}).commandLine, "/M");
    EXPECT_EQ(parse({"--seed=3", "hello", "--audio=none", "there"}).commandLine, "hello there");
    // options from the environment never switch the sound off
    EXPECT_EQ(parse({}, "--audio=none --seed=4").commandLine, "");
}

TEST(Options, ValuesAreTaken) {
    const Options o = parse({"--seed=42", "--audio=wav:out.wav", "--screen=stream", "--dir=/tmp",
                             "--speech=speechd", "--speech=log:talk.txt", "--speech-interrupt=off"});
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.audio, "wav:out.wav");
    EXPECT_TRUE(o.streamScreen);
    EXPECT_EQ(o.directory, "/tmp");
    EXPECT_EQ(o.speech, (std::vector<std::string>{"speechd", "log:talk.txt"}));
    EXPECT_FALSE(o.speechInterrupt);
}

TEST(Options, TheCommandLineWinsOverTheEnvironment) {
    const Options o = parse({"--speech=none", "--screen=full"}, "--speech=speechd --screen=stream --seed=9");
    EXPECT_EQ(o.speech, std::vector<std::string>{"none"});
    EXPECT_FALSE(o.streamScreen);
    EXPECT_EQ(o.seed, 9u);
}

TEST(Options, BadOptionsAreRefused) {
    const std::vector<std::vector<std::string_view>> bad = {
        {"--sound"}, {"--seed=x"}, {"--seed="}, {"--seed=-1"}, {"--audio=loud"}, {"--speech=shout"},
        {"--speech=log:"}, {"--screen=big"}, {"--dir="}, {"--speech-interrupt=maybe"}};
    for (const auto& arguments : bad) EXPECT_THROW(parse(arguments), OptionsError) << arguments[0];
    EXPECT_THROW(parse({}, "--audio=none /M"), OptionsError);
}

}  // namespace
}  // namespace quarnvol
