// The game's code page 437 text and the UTF-8 of the machine around it: file
// names coming in, text going out, and nothing from outside that could act as
// a control character.
#include "platform/core/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quarnvol::platform {
namespace {

TEST(CodePage, ANameOnDiskComesInAsTheCharactersItShows) {
    const std::pair<std::string, std::string> cases[] = {
        {"voyage", "voyage"},
        {"caf\xc3\xa9", "caf\x82"},                   // é
        {"\xc3\x87\xc3\xbc\xe2\x96\x91", "\x80\x81\xb0"},  // Ç ü ░
        {"\xc2\xa0", "\xff"},                           // no-break space, the last byte
        {"\xe6\x97\xa5\xe6\x9c\xac", "??"},             // 日本: no code page 437 form
        {"\xf0\x9f\x9a\x80!", "?!"},                    // beyond the plane code page 437 shows
        {"a\nb\tc\x1b[2J\x7f", "a?b?c?[2J?"},           // control characters
        {"\xc2\x9b" "31m", "?31m"},                     // a C1 control: the 8-bit escape
        {"\xe2\x98\xba\xe2\x8c\x82", "??"},             // ☺ and ⌂ are bytes 1 and 127
        {"caf\x82", "caf?"},                            // a code page 437 byte is not UTF-8
        {"\xc0\xaf\xe0\x80\xaf", "?????"},              // overlong forms of "/"
        {"\xed\xa0\x80", "???"},                        // a surrogate
        {"\xf4\x90\x80\x80", "????"},                   // beyond U+10FFFF
        {"\xe2\x82", "??"},                             // cut short
    };
    for (const auto& [utf8, shown] : cases) EXPECT_EQ(cp437FromUtf8(utf8), shown) << utf8;
}

TEST(CodePage, EveryPrintableByteGoesOutAndComesBackTheSame) {
    std::string printable;
    for (int code = 32; code < 256; ++code) {
        if (code != 127) printable += static_cast<char>(code);
    }
    EXPECT_EQ(cp437FromUtf8(utf8FromCp437(printable)), printable);
}

TEST(CodePage, ControlCharactersOfTextFromAFileAreShownAsASubstitute) {
    EXPECT_EQ(withoutControlCharacters("Ann\x1b]2;PWNED\x07 \x82\xff\r\n\x7f"), "Ann?]2;PWNED? \x82\xff???");
}

}  // namespace
}  // namespace quarnvol::platform
