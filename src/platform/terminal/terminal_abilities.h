#pragma once

namespace quarnvol::platform {

// What the terminal's terminfo entry ($TERM) says it can do. Of a terminal
// without one (TERM unset or unknown) nothing is known, so nothing is taken
// to be there.
struct TerminalAbilities {
    bool known = false;
    bool placesCursor = false;
    bool showsColours = false;
};

// Of the terminal the game writes to. Loading the entry does not touch the
// screen.
TerminalAbilities terminalAbilities();

}  // namespace quarnvol::platform
