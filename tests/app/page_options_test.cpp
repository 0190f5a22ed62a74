// The browser edition's options, from the pairs of the page's address.
#include <gtest/gtest.h>

#include "app/page_options.h"

namespace quarnvol {
namespace {

// Hands the pairs over as they would stand in the address, name=value. Nothing here expects a
// throw: a value that cannot be used falls back to a default and leaves a line in notices.
PageOptions parse(std::vector<std::string_view> pairs) { return parsePageOptions(pairs); }

TEST(PageOptions, NothingGivenIsANewVoyageWithSoundFromTheClock) {
    const PageOptions o = parse({});
    EXPECT_EQ(o.seed, std::nullopt);
    EXPECT_EQ(o.commandLine, "");
    EXPECT_FALSE(o.selfVoicing);
    EXPECT_TRUE(o.notices.empty());
}

TEST(PageOptions, TakeTheSeedTheSoundAndTheVoice) {
    // A pair with a name the game does not know, like the last one, is passed over without a
    // notice.
    const PageOptions o = parse({"seed=42", "sound=off", "speech=voice", "utm_source=mail"});
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.commandLine, "off");
    EXPECT_TRUE(o.selfVoicing);
    EXPECT_TRUE(o.notices.empty());
}

// As on the command line, any text starts the game with the sound off; "on"
// and nothing (or blanks, which the game itself takes as nothing) leave it on.
TEST(PageOptions, AnyTextButOnIsTheCommandLine) {
    EXPECT_EQ(parse({"sound=quiet"}).commandLine, "quiet");
    EXPECT_EQ(parse({"sound=/M"}).commandLine, "/M");
    EXPECT_EQ(parse({"sound=on"}).commandLine, "");
    EXPECT_EQ(parse({"sound="}).commandLine, "");
    EXPECT_EQ(parse({"sound"}).commandLine, "");
    // The later of two pairs with the same name wins, so "on" takes back the "off".
    EXPECT_EQ(parse({"sound=off", "sound=on"}).commandLine, "");
}

TEST(PageOptions, TheHighColoursAreAskedForByName) {
    EXPECT_FALSE(parse({}).highColours);
    EXPECT_TRUE(parse({"colours=high"}).highColours);
    EXPECT_FALSE(parse({"colours=high", "colours=game"}).highColours);
    const PageOptions o = parse({"colours=bright"});
    EXPECT_FALSE(o.highColours);
    ASSERT_EQ(o.notices.size(), 1u);
    EXPECT_NE(o.notices[0].find("\"bright\""), std::string::npos) << o.notices[0];
}

TEST(PageOptions, ABadSeedIsSaidOnceAndTheClockSeedsTheVoyage) {
    for (const char* pair : {"seed=", "seed=12abc", "seed=-3", "seed=99999999999999999999999"}) {
        // The good seed comes first to show that a bad one after it clears it: the result is no
        // seed at all, not 5. The bad ones are empty, followed by letters, signed, and too large
        // for 64 bits.
        const PageOptions o = parse({"seed=5", pair});
        EXPECT_EQ(o.seed, std::nullopt) << pair;
        ASSERT_EQ(o.notices.size(), 1u) << pair;
        EXPECT_NE(o.notices[0].find("is not a whole number"), std::string::npos) << o.notices[0];
    }
}

TEST(PageOptions, WhatIsShownBackIsPrintableAndShort) {
    // The value is 58 characters long: eight with an escape, a bell and a tag, then 50 letters.
    // The "<" also ends the \x07 escape; a hexadecimal digit there would become part of it.
    const PageOptions o = parse({"seed=\x1b[2J\x07<b>" + std::string(50, 'x')});
    ASSERT_EQ(o.notices.size(), 1u);
    EXPECT_EQ(o.notices[0].find('\x1b'), std::string::npos);
    EXPECT_EQ(o.notices[0].find('\x07'), std::string::npos);
    // The dots before the closing quote show that the value was cut, which keeps the whole notice
    // under 120 characters.
    EXPECT_NE(o.notices[0].find("...\""), std::string::npos) << o.notices[0];
    EXPECT_LT(o.notices[0].size(), 120u);
}

TEST(PageOptions, AnUnknownSpeechIsSaidAndTheScreenReaderSpeaksAlone) {
    // The unknown value does not leave the earlier "voice" standing: self-voicing goes off and a
    // notice quotes the value.
    const PageOptions o = parse({"speech=voice", "speech=loud"});
    EXPECT_FALSE(o.selfVoicing);
    ASSERT_EQ(o.notices.size(), 1u);
    EXPECT_NE(o.notices[0].find("\"loud\""), std::string::npos);
    EXPECT_FALSE(parse({"speech=voice", "speech=none"}).selfVoicing);
}

}  // namespace
}  // namespace quarnvol
