/*
 * Asks isatty about standard input and output; one redirected is enough to throw, while stderr is
 * not asked about.
 */
#include <unistd.h>

#include "platform/terminal/terminal.h"

namespace quarnvol::platform {

void requireTerminal() {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        throw NotATerminal("the game needs a terminal; its input and output must not be redirected");
    }
}

}  // namespace quarnvol::platform
