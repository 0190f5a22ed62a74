#pragma once

namespace quarnvol::platform {

// What the terminal's terminfo entry ($TERM) says it can do. An entry that
// cannot be found says nothing: `known` is false and the rest is taken to
// be there, so that opening the terminal gives the reason.
struct TerminalAbilities {
    bool known = false;
    bool placesCursor = true;
    bool showsColours = true;
};

// Of the terminal the game writes to. Loading the entry does not touch the
// screen.
TerminalAbilities terminalAbilities();

}  // namespace quarnvol::platform
