#pragma once

namespace quarnvol {

class Console;

// One program run on a console: start-up, then the voyage's screens one
// after another until the end of the program.
void runProgram(Console& con);

}  // namespace quarnvol
