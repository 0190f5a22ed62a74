/*
 * Ties one game state, its dice and the console together and runs the program on them; con_ is
 * built from g_ and dice_, so both must stay declared before it.
 */
#include "app/voyage_session.h"

#include "app/program.h"

namespace quarnvol {

VoyageSession::VoyageSession(const Devices& devices, platform::Random& random, const VoyageStart& start)
    : dice_(random, devices.clock), con_(g_.voyage, g_.tables, devices, dice_), speaker_(devices.speaker) {
    g_.commandLine = start.commandLine;
    if (start.seed) dice_.fixSeed(*start.seed);
}

int VoyageSession::play() {
    // A destructor does this so that the sound also stops when runProgram throws.
    struct HushAtTheEnd {
        platform::Speaker& speaker;
        ~HushAtTheEnd() { speaker.hush(); }
    } hush{speaker_};
    return runProgram(con_, g_);
}

}  // namespace quarnvol
