// Kept apart: <term.h> defines a macro for every terminfo capability name.
#include "platform/terminal/terminfo_keys.h"

#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include <string>

namespace quarnvol::platform {

namespace {

struct Capability {
    const char* name;
    KeyPress key;
};

// The keypad's corner keys and the Find and Select keys count as Home,
// PgUp, End and PgDn, as on the full screen.
const Capability capabilities[] = {
    {"kf1", KeyPress::extended(ScanCode::F1)},   {"kf2", KeyPress::extended(ScanCode::F2)},  {"kf3", KeyPress::extended(ScanCode::F3)},
    {"kf4", KeyPress::extended(ScanCode::F4)},   {"kf5", KeyPress::extended(ScanCode::F5)},  {"kf6", KeyPress::extended(ScanCode::F6)},
    {"kf7", KeyPress::extended(ScanCode::F7)},   {"kf8", KeyPress::extended(ScanCode::F8)},  {"kf9", KeyPress::extended(ScanCode::F9)},
    {"kf10", KeyPress::extended(ScanCode::F10)},  {"khome", KeyPress::extended(ScanCode::Home)}, {"ka1", KeyPress::extended(ScanCode::Home)},
    {"kfnd", KeyPress::extended(ScanCode::Home)},  {"kcuu1", KeyPress::extended(ScanCode::Up)}, {"kpp", KeyPress::extended(ScanCode::PageUp)},
    {"ka3", KeyPress::extended(ScanCode::PageUp)},   {"kcub1", KeyPress::extended(ScanCode::Left)}, {"kcuf1", KeyPress::extended(ScanCode::Right)},
    {"kend", KeyPress::extended(ScanCode::End)},  {"kc1", KeyPress::extended(ScanCode::End)},  {"kslt", KeyPress::extended(ScanCode::End)},
    {"kcud1", KeyPress::extended(ScanCode::Down)}, {"knp", KeyPress::extended(ScanCode::PageDown)},  {"kc3", KeyPress::extended(ScanCode::PageDown)},
    {"kich1", KeyPress::extended(ScanCode::Insert)}, {"kdch1", KeyPress::extended(ScanCode::Delete)}, {"kcbt", KeyPress::extended(ScanCode::ShiftTab)},
    {"kent", KeyPress::character(KeyChar::Enter)},
};

// Only escape sequences: a single character (Backspace as 127, say) is
// decoded as that character anyway.
bool isEscapeSequence(const char* value) {
    return value != nullptr && value != reinterpret_cast<const char*>(-1) && value[0] == '\x1b' && value[1] != '\0';
}

}  // namespace

std::vector<KeySequence> terminfoKeySequences(int terminalFd) {
    int status = 0;
    if (setupterm(nullptr, terminalFd, &status) != OK) return {};
    std::vector<KeySequence> sequences;
    for (const Capability& capability : capabilities) {
        const char* value = tigetstr(capability.name);
        if (isEscapeSequence(value)) sequences.push_back({value, capability.key});
    }
    del_curterm(cur_term);
    return sequences;
}

}  // namespace quarnvol::platform
