// Bytes from a terminal into the keys a PC delivers.
#include "platform/core/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnvol::platform {
namespace {

const std::optional<KeyPress> none;
std::optional<KeyPress> ch(int c) { return KeyPress::character(static_cast<char>(c)); }
std::optional<KeyPress> ext(ScanCode scanCode) { return KeyPress::extended(scanCode); }

// The keys a terminfo entry gives (here an F1 of its own), then the common ones.
std::vector<KeySequence> table() {
    std::vector<KeySequence> sequences = {{"\x1b[192~", KeyPress::extended(ScanCode::F1)}};
    const auto& common = commonKeySequences();
    sequences.insert(sequences.end(), common.begin(), common.end());
    return sequences;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool moreMayCome;
    std::size_t used;
    std::optional<KeyPress> key;
};

class DecodeKey : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeKey, TakesTheKeyAtTheFront) {
    const DecodeCase& c = GetParam();
    const DecodedKey decoded = decodeKey(c.bytes, table(), c.moreMayCome);
    EXPECT_EQ(decoded.used, c.used);
    EXPECT_EQ(decoded.key, c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DecodeKey,
    ::testing::Values(
        // Function keys: xterm, VT220, the Linux console, a terminfo entry.
        DecodeCase{"F1Xterm", "\x1bOP", true, 3, ext(ScanCode::F1)}, DecodeCase{"F4Xterm", "\x1bOS", true, 3, ext(ScanCode::F4)},
        DecodeCase{"F5Xterm", "\x1b[15~", true, 5, ext(ScanCode::F5)}, DecodeCase{"F10Xterm", "\x1b[21~", true, 5, ext(ScanCode::F10)},
        DecodeCase{"F2Vt220", "\x1b[12~", true, 5, ext(ScanCode::F2)}, DecodeCase{"F5LinuxConsole", "\x1b[[E", true, 4, ext(ScanCode::F5)},
        DecodeCase{"F1FromTerminfo", "\x1b[192~", true, 6, ext(ScanCode::F1)},
        // Cursor and editing keys, normal and application mode.
        DecodeCase{"UpNormal", "\x1b[A", true, 3, ext(ScanCode::Up)}, DecodeCase{"DownNormal", "\x1b[B", true, 3, ext(ScanCode::Down)},
        DecodeCase{"RightApplication", "\x1bOC", true, 3, ext(ScanCode::Right)},
        DecodeCase{"LeftApplication", "\x1bOD", true, 3, ext(ScanCode::Left)}, DecodeCase{"HomeXterm", "\x1b[H", true, 3, ext(ScanCode::Home)},
        DecodeCase{"EndVt220", "\x1b[4~", true, 4, ext(ScanCode::End)}, DecodeCase{"PgUp", "\x1b[5~", true, 4, ext(ScanCode::PageUp)},
        DecodeCase{"PgDn", "\x1b[6~", true, 4, ext(ScanCode::PageDown)}, DecodeCase{"Insert", "\x1b[2~", true, 4, ext(ScanCode::Insert)},
        DecodeCase{"Delete", "\x1b[3~", true, 4, ext(ScanCode::Delete)}, DecodeCase{"ShiftTab", "\x1b[Z", true, 3, ext(ScanCode::ShiftTab)},
        DecodeCase{"KeypadEnter", "\x1bOM", true, 3, ch(13)},
        DecodeCase{"F1Vt220", "\x1b[11~", true, 5, ext(ScanCode::F1)}, DecodeCase{"HomeVt220", "\x1b[1~", true, 4, ext(ScanCode::Home)},
        // A sequence begun waits for the rest, while more may come.
        DecodeCase{"BegunWaits", "\x1b[1", true, 0, none},
        DecodeCase{"OnlyTheFirstKey", "\x1b[A\x1b[B", true, 3, ext(ScanCode::Up)},
        // Esc on its own, and escape sequences the game does not know.
        DecodeCase{"EscWaits", "\x1b", true, 0, none}, DecodeCase{"EscAlone", "\x1b", false, 1, ch(27)},
        DecodeCase{"EscBeforeALetter", "\x1bx", true, 1, ch(27)},
        DecodeCase{"EscEsc", "\x1b\x1b", true, 1, ch(27)},
        DecodeCase{"CtrlUpDropped", "\x1b[1;5A", true, 6, none},
        DecodeCase{"F12Dropped", "\x1b[24~", true, 5, none}, DecodeCase{"UnknownSs3Dropped", "\x1bOx", true, 3, none},
        DecodeCase{"UnfinishedWaits", "\x1b[24", true, 0, none},
        DecodeCase{"UnfinishedDroppedWhenNothingCame", "\x1b[24", false, 4, none},
        DecodeCase{"BrokenOffAtAControl", "\x1b[2\r", true, 3, none},
        // Characters, as on the full screen.
        DecodeCase{"Letter", "y", true, 1, ch('y')}, DecodeCase{"UpperH", "H", true, 1, ch('H')},
        DecodeCase{"Semicolon", ";", true, 1, ch(';')}, DecodeCase{"CarriageReturn", "\r", true, 1, ch(13)},
        DecodeCase{"LineFeed", "\n", true, 1, ch(13)}, DecodeCase{"Tab", "\t", true, 1, ch(9)},
        DecodeCase{"Backspace127", "\x7f", true, 1, ch(8)}, DecodeCase{"BackspaceCtrlH", "\b", true, 1, ch(8)},
        DecodeCase{"OneAtATime", "ab", true, 1, ch('a')}, DecodeCase{"CtrlZIsNoKey", "\x1a", true, 1, none},
        // UTF-8 into code page 437.
        DecodeCase{"EAcute", "\xc3\xa9", true, 2, ch(130)}, DecodeCase{"LightShade", "\xe2\x96\x91", true, 3, ch(176)},
        DecodeCase{"HalfACharacterWaits", "\xc3", true, 0, none},
        DecodeCase{"HalfACharacterDropped", "\xc3", false, 1, none},
        DecodeCase{"NotInCodePage", "\xe2\x82\xac", true, 3, none},
        DecodeCase{"StrayContinuationByte", "\xa9y", true, 1, none},
        DecodeCase{"LeadWithoutContinuation", "\xc3y", true, 1, none},
        // Only the shortest form of a character is one: an overlong form (of
        // DEL, which would be Backspace, or of "/"), a surrogate or a code
        // beyond Unicode is no key, byte by byte.
        DecodeCase{"OverlongDel", "\xc1\xbf", true, 1, none}, DecodeCase{"OverlongSlash", "\xe0\x80\xaf", true, 1, none},
        DecodeCase{"OverlongThreeBytes", "\xe0\x9f\xbf", true, 1, none},
        DecodeCase{"Surrogate", "\xed\xa0\x80", true, 1, none}, DecodeCase{"BeyondUnicode", "\xf4\x90\x80\x80", true, 1, none},
        DecodeCase{"BadSecondByteDoesNotWait", "\xe0\x80", true, 1, none}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DecodeKey, NothingToDecode) {
    EXPECT_EQ(decodeKey("", table(), false).used, 0U);
}

TEST(DecodeKey, CtrlCEndsTheGameCleanly) {
    try {
        (void)decodeKey("\x03", table(), true);
        FAIL() << "Ctrl-C was taken as a key";
    } catch (const InputClosed& closed) {
        EXPECT_EQ(closed.exitStatus(), 0);
    }
}

// Bytes as they arrive in one read: every key in turn, nothing left over.
TEST(DecodeKey, AStreamOfKeys) {
    const std::string bytes = "\x1b[B\x1b[A\x1bOPn\x1b[1;2B\r\x1b";
    const std::vector<std::optional<KeyPress>> expected = {
        ext(ScanCode::Down), ext(ScanCode::Up), ext(ScanCode::F1), ch('n'), none, ch(13), ch(27)};
    std::vector<std::optional<KeyPress>> keys;
    for (std::string_view rest = bytes; !rest.empty();) {
        const DecodedKey decoded = decodeKey(rest, table(), false);
        ASSERT_GT(decoded.used, 0U);
        keys.push_back(decoded.key);
        rest.remove_prefix(decoded.used);
    }
    EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace quarnvol::platform
