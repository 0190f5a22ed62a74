#include "text/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnvol {
namespace {

// Only A to Z change case: the characters beside them in ASCII, digits and
// the code page's own letters (here Ä, ä, é and ß) stay as they are.
TEST(Letters, ChangeTheCaseOfAToZOnly) {
    const std::string mixed = "@AZ[`az{09 \x8E\x84\x82\xE1";
    EXPECT_EQ(lowerAtoZ(mixed), "@az[`az{09 \x8E\x84\x82\xE1");
    EXPECT_EQ(upperAtoZ(mixed), "@AZ[`AZ{09 \x8E\x84\x82\xE1");
    EXPECT_EQ(upperAtoZ('q'), 'Q');
    EXPECT_EQ(lowerAtoZ('\x8E'), '\x8E');
}

TEST(Letters, OuterBlanksGoAndInnerOnesStay) {
    EXPECT_EQ(withoutOuterBlanks("  New  Hope "), "New  Hope");
    EXPECT_EQ(withoutOuterBlanks("   "), "");
    EXPECT_EQ(withoutOuterBlanks(""), "");
    EXPECT_EQ(withoutOuterBlanks("\tx "), "\tx");
}

}  // namespace
}  // namespace quarnvol
