// Kept apart: <term.h> defines a macro for every terminfo capability name.
#include "platform/terminal/terminal_abilities.h"

#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

namespace quarnvol::platform {

namespace {
bool hasString(const char* name) {
    const char* value = tigetstr(name);
    // Null means the entry lacks the capability, -1 that the name is no string capability.
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

constexpr int fewestColours = 8;
}  // namespace

TerminalAbilities terminalAbilities() {
    int status = 0;
    // With a status pointer setupterm returns its error; with null it would print a message and
    // exit the program.
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return {};
    const TerminalAbilities abilities{
        .known = true,
        .placesCursor = hasString("cup"),
        .showsColours = tigetnum("colors") >= fewestColours && hasString("setaf"),
    };
    // The answers are plain bools by now, so the loaded entry can be freed.
    del_curterm(cur_term);
    return abilities;
}

}  // namespace quarnvol::platform
