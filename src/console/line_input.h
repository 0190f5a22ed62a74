#pragma once

#include <string>

namespace quarnvol {

class Console;

// Reads one line typed at the cursor, up to Enter, for the answers that are
// words rather than keys (a file name, the record holder's name). Printable
// characters are echoed straight to the screen, silently: the dialogue that
// asked says what it made of the line. A voice of the game's own says each
// character as it is typed, and the one Backspace takes back. Escape clears
// the line (the voice says "line cleared"), F9 says these keys; every other key is refused with a beep, and
// the voice says why the first time. The line stops growing at column 79,
// so it never runs off its row. The key routine's other global keys do not
// work here: M, T and P are letters of a name. Each key cuts short what the
// voice is still saying, as in the key routine.
std::string readTypedLine(Console& con);

// The console's input field: "? " at the cursor, then a typed line with its
// leading and trailing blanks dropped.
std::string readInputField(Console& con);

}  // namespace quarnvol
