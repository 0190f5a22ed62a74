/*
 * Checks, case by case, which PC key a browser key event turns into, or that it gives no key.
 * Small helpers build an event from a key name plus modifier flags, and others build the expected
 * result: a character, an extended scan code or nothing. A table pairs the two, and one
 * parameterized test passes the event to pcKeyFor and compares the answers. The cases share no
 * state, so their order does not matter.
 */
#include "platform/page/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarnvol::platform {
namespace {

const std::optional<KeyPress> none;
// Takes an int so that codes above 127 can be written as plain numbers: 130 becomes the byte 0x82,
// é in code page 437, even where char is signed.
std::optional<KeyPress> ch(int c) { return KeyPress::character(static_cast<char>(c)); }
// Takes the bare number, not a ScanCode name, so the table pins the numeric codes themselves: F1
// is 59 and F10 is 68, that is 58 plus the key's number.
std::optional<KeyPress> ext(int scanCode) { return KeyPress::extended(static_cast<ScanCode>(scanCode)); }

DomKey plain(std::string_view key) { return DomKey{.key = key}; }
// The key text is already the shifted one, so "H" with shift still expects 'H', while a named key
// such as F3 expects nothing.
DomKey shifted(std::string_view key) { return DomKey{.key = key, .shift = true}; }
DomKey withCtrl(std::string_view key) { return DomKey{.key = key, .ctrl = true}; }
DomKey withAlt(std::string_view key) { return DomKey{.key = key, .alt = true}; }
DomKey withMeta(std::string_view key) { return DomKey{.key = key, .meta = true}; }
// Sets ctrl and alt too, as Windows browsers report AltGr. The altGraph flag has to outweigh both,
// or a backslash typed with AltGr would be refused like Ctrl-C.
DomKey withAltGr(std::string_view key) { return DomKey{.key = key, .ctrl = true, .alt = true, .altGraph = true}; }

struct DomKeyCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    DomKey event;
    std::optional<KeyPress> expected;
};

class DomKeys : public ::testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeys, GiveThePcKeyOfTheTerminal) { EXPECT_EQ(pcKeyFor(GetParam().event), GetParam().expected); }

// Several cases look valid to a careless reader. Alt with å expects nothing although code page 437
// has that letter, so the modifier alone decides. The bytes e0 83 a9 would add up to 0xe9, which
// is é, if overlong forms were accepted.
INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeys,
    ::testing::Values(
        // the review keys and the rest of F1..F10 have the scan codes 59..68
        DomKeyCase{"F1", plain("F1"), ext(59)}, DomKeyCase{"F5", plain("F5"), ext(63)},
        DomKeyCase{"F6", plain("F6"), ext(64)}, DomKeyCase{"F7", plain("F7"), ext(65)},
        DomKeyCase{"F8", plain("F8"), ext(66)}, DomKeyCase{"F10", plain("F10"), ext(68)},
        DomKeyCase{"F11IsTheBrowsers", plain("F11"), none}, DomKeyCase{"F12IsTheBrowsers", plain("F12"), none},
        DomKeyCase{"ShiftF3", shifted("F3"), none}, DomKeyCase{"NotAFunctionKey", plain("F0"), none},
        DomKeyCase{"LeadingZero", plain("F01"), none},
        // the cursor and editing keys
        DomKeyCase{"Up", plain("ArrowUp"), ext(72)}, DomKeyCase{"Down", plain("ArrowDown"), ext(80)},
        DomKeyCase{"Left", plain("ArrowLeft"), ext(75)}, DomKeyCase{"Right", plain("ArrowRight"), ext(77)},
        DomKeyCase{"Home", plain("Home"), ext(71)}, DomKeyCase{"End", plain("End"), ext(79)},
        DomKeyCase{"PageUp", plain("PageUp"), ext(73)}, DomKeyCase{"PageDown", plain("PageDown"), ext(81)},
        DomKeyCase{"Insert", plain("Insert"), ext(82)}, DomKeyCase{"Delete", plain("Delete"), ext(83)},
        DomKeyCase{"ShiftUp", shifted("ArrowUp"), none},
        // the keys that type a control character
        DomKeyCase{"Enter", plain("Enter"), ch(13)}, DomKeyCase{"ShiftEnter", shifted("Enter"), ch(13)},
        DomKeyCase{"Tab", plain("Tab"), ch(9)}, DomKeyCase{"ShiftTab", shifted("Tab"), ext(15)},
        DomKeyCase{"Backspace", plain("Backspace"), ch(8)}, DomKeyCase{"Escape", plain("Escape"), ch(27)},
        // typed characters, as typed (Shift is in the character)
        DomKeyCase{"Letter", plain("y"), ch('y')}, DomKeyCase{"UpperLetter", shifted("H"), ch('H')},
        DomKeyCase{"Grave", plain("`"), ch('`')}, DomKeyCase{"Semicolon", plain(";"), ch(';')},
        DomKeyCase{"Question", shifted("?"), ch('?')}, DomKeyCase{"Space", plain(" "), ch(' ')},
        DomKeyCase{"Backslash", plain("\\"), ch('\\')}, DomKeyCase{"EAcute", plain("\u00e9"), ch(130)},
        DomKeyCase{"NotInCodePage", plain("\u20ac"), none}, DomKeyCase{"Emoji", plain("\U0001F600"), none},
        DomKeyCase{"AltGrBackslash", withAltGr("\\"), ch('\\')}, DomKeyCase{"AltGrBracket", withAltGr("["), ch('[')},
        // what belongs to the browser and the system
        DomKeyCase{"CtrlC", withCtrl("c"), none}, DomKeyCase{"CtrlR", withCtrl("r"), none},
        DomKeyCase{"CtrlF5", withCtrl("F5"), none}, DomKeyCase{"AltLeft", withAlt("ArrowLeft"), none},
        DomKeyCase{"AltF4", withAlt("F4"), none}, DomKeyCase{"CtrlTab", withCtrl("Tab"), none},
        DomKeyCase{"MetaQ", withMeta("q"), none}, DomKeyCase{"OptionLetter", withAlt("\u00e5"), none},
        // names that are no key of the game
        DomKeyCase{"Shift", plain("Shift"), none}, DomKeyCase{"Dead", plain("Dead"), none},
        DomKeyCase{"Unidentified", plain("Unidentified"), none}, DomKeyCase{"Empty", plain(""), none},
        DomKeyCase{"ControlCharacter", plain("\x03"), none}, DomKeyCase{"BrokenUtf8", plain("\xc3"), none},
        // only the shortest form of a character is one
        DomKeyCase{"OverlongDel", plain("\xc1\xbf"), none}, DomKeyCase{"OverlongEAcute", plain("\xe0\x83\xa9"), none},
        DomKeyCase{"Surrogate", plain("\xed\xa0\x80"), none}, DomKeyCase{"FiveByteLead", plain("\xf8\x88\x80\x80\x80"), none}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quarnvol::platform
