// Kept apart: <term.h> defines a macro for every terminfo capability name.
#include "platform/terminfo_keys.h"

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
    {"kf1", KeyPress::extended(59)},   {"kf2", KeyPress::extended(60)},  {"kf3", KeyPress::extended(61)},
    {"kf4", KeyPress::extended(62)},   {"kf5", KeyPress::extended(63)},  {"kf6", KeyPress::extended(64)},
    {"kf7", KeyPress::extended(65)},   {"kf8", KeyPress::extended(66)},  {"kf9", KeyPress::extended(67)},
    {"kf10", KeyPress::extended(68)},  {"khome", KeyPress::extended(71)}, {"ka1", KeyPress::extended(71)},
    {"kfnd", KeyPress::extended(71)},  {"kcuu1", KeyPress::extended(72)}, {"kpp", KeyPress::extended(73)},
    {"ka3", KeyPress::extended(73)},   {"kcub1", KeyPress::extended(75)}, {"kcuf1", KeyPress::extended(77)},
    {"kend", KeyPress::extended(79)},  {"kc1", KeyPress::extended(79)},  {"kslt", KeyPress::extended(79)},
    {"kcud1", KeyPress::extended(80)}, {"knp", KeyPress::extended(81)},  {"kc3", KeyPress::extended(81)},
    {"kich1", KeyPress::extended(82)}, {"kdch1", KeyPress::extended(83)}, {"kcbt", KeyPress::extended(15)},
    {"kent", KeyPress::character(13)},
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
