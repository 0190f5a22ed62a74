/*
 * Checks how terminal input becomes PC key presses, along two paths: characters through
 * translateCharacter and ncurses key codes through translateFunctionKey. Each path has its own
 * table of cases, run by one parameterized test that compares the returned optional with the
 * expected one; an empty optional means that the input is no key. Ctrl-C stands outside both
 * tables because it is answered with an exception, not with a value.
 */
#include "platform/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarnvol::platform {
namespace {

const std::optional<KeyPress> none;
// Takes an int so that the tables can give code page bytes above 127 as plain numbers: 130 becomes
// the byte 0x82 even where char is signed.
std::optional<KeyPress> ch(int c) { return KeyPress::character(static_cast<char>(c)); }
std::optional<KeyPress> ext(ScanCode scanCode) { return KeyPress::extended(scanCode); }

struct CharacterCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters and digits.
    const char* name;
    // A Unicode code point, not a code page byte: U+00E9 goes in and the single byte 130 is
    // expected back.
    char32_t input;
    std::optional<KeyPress> expected;
};

class TranslateCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(TranslateCharacter, GivesThePcKey) {
    EXPECT_EQ(translateCharacter(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateCharacter,
    ::testing::Values(CharacterCase{"CarriageReturn", U'\r', ch(13)}, CharacterCase{"LineFeed", U'\n', ch(13)},
                      CharacterCase{"Tab", U'\t', ch(9)}, CharacterCase{"CtrlH", 8, ch(8)},
                      CharacterCase{"Delete", 127, ch(8)}, CharacterCase{"Escape", 27, ch(27)},
                      CharacterCase{"Space", U' ', ch(' ')}, CharacterCase{"LowerY", U'y', ch('y')},
                      CharacterCase{"UpperH", U'H', ch('H')}, CharacterCase{"Grave", U'`', ch('`')},
                      CharacterCase{"Tilde", U'~', ch('~')}, CharacterCase{"Digit", U'7', ch('7')},
                      CharacterCase{"CedillaIsFirstHighByte", U'\u00C7', ch(128)},
                      CharacterCase{"EAcute", U'\u00E9', ch(130)}, CharacterCase{"Pound", U'\u00A3', ch(156)},
                      CharacterCase{"LightShade", U'\u2591', ch(176)},
                      CharacterCase{"NoBreakSpaceIsLastByte", U'\u00A0', ch(255)},
                      CharacterCase{"Nul", 0, none}, CharacterCase{"CtrlA", 1, none},
                      CharacterCase{"CtrlZ", 26, none}, CharacterCase{"C1Control", 0x85, none},
                      CharacterCase{"NotInCodePage", U'\u20AC', none},
                      CharacterCase{"LowGlyphIsNoKey", U'\u263A', none}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain TEST may share the suite's name because the instantiated one is called
// Keys/TranslateCharacter.
TEST(TranslateCharacter, CtrlCEndsTheGameCleanly) {
    try {
        (void)translateCharacter(3);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "Ctrl-C was taken as a key";
    } catch (const InputClosed& closed) {
        EXPECT_EQ(closed.exitStatus(), 0);
    }
}

// The numbers are ncurses's key codes (KEY_...), fixed in its interface.
struct FunctionKeyCase {
    const char* name;
    // Written in octal, as the leading zero tells the compiler. F0 is 0410 and Fn is 0410 plus n,
    // so F10 is 0422 and 0423 is F11, the first one past the PC keys expected here.
    int input;
    std::optional<KeyPress> expected;
};

class TranslateFunctionKey : public ::testing::TestWithParam<FunctionKeyCase> {};

TEST_P(TranslateFunctionKey, GivesThePcKey) {
    EXPECT_EQ(translateFunctionKey(GetParam().input), GetParam().expected);
}

// Several codes may fold into one key: Home, Find and the keypad's upper left all give
// ScanCode::Home. Keypad Enter and Backspace are expected as the characters 13 and 8, so they
// equal what the character path gives.
INSTANTIATE_TEST_SUITE_P(
    Keys, TranslateFunctionKey,
    ::testing::Values(
        FunctionKeyCase{"F1", 0411, ext(ScanCode::F1)}, FunctionKeyCase{"F2", 0412, ext(ScanCode::F2)},
        FunctionKeyCase{"F5", 0415, ext(ScanCode::F5)}, FunctionKeyCase{"F10", 0422, ext(ScanCode::F10)},
        FunctionKeyCase{"F0IsNoKey", 0410, none}, FunctionKeyCase{"F11IsNoKey", 0423, none},
        FunctionKeyCase{"Home", 0406, ext(ScanCode::Home)}, FunctionKeyCase{"Up", 0403, ext(ScanCode::Up)},
        FunctionKeyCase{"PageUp", 0523, ext(ScanCode::PageUp)}, FunctionKeyCase{"Left", 0404, ext(ScanCode::Left)},
        FunctionKeyCase{"Right", 0405, ext(ScanCode::Right)}, FunctionKeyCase{"End", 0550, ext(ScanCode::End)},
        FunctionKeyCase{"Down", 0402, ext(ScanCode::Down)}, FunctionKeyCase{"PageDown", 0522, ext(ScanCode::PageDown)},
        FunctionKeyCase{"Insert", 0513, ext(ScanCode::Insert)}, FunctionKeyCase{"Delete", 0512, ext(ScanCode::Delete)},
        FunctionKeyCase{"ShiftTab", 0541, ext(ScanCode::ShiftTab)}, FunctionKeyCase{"KeypadUpperLeft", 0534, ext(ScanCode::Home)},
        FunctionKeyCase{"KeypadUpperRight", 0535, ext(ScanCode::PageUp)}, FunctionKeyCase{"KeypadLowerLeft", 0537, ext(ScanCode::End)},
        FunctionKeyCase{"KeypadLowerRight", 0540, ext(ScanCode::PageDown)}, FunctionKeyCase{"Find", 0552, ext(ScanCode::Home)},
        FunctionKeyCase{"Select", 0601, ext(ScanCode::End)}, FunctionKeyCase{"KeypadEnter", 0527, ch(13)},
        FunctionKeyCase{"Backspace", 0407, ch(8)}, FunctionKeyCase{"KeypadCentreIsNoKey", 0536, none},
        FunctionKeyCase{"ResizeIsNoKey", 0632, none}, FunctionKeyCase{"MouseIsNoKey", 0631, none}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnvol::platform
