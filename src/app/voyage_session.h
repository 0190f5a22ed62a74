#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "platform/core/random.h"
#include "state/game_state.h"

namespace quarnvol {

// How the captain started the program: what the game takes from its command
// line, and the seed that replays a voyage.
struct VoyageStart {
    std::string commandLine;
    std::optional<std::uint64_t> seed;
};

// One voyage on an edition's devices: a fresh game state, its dice and the
// console over them. Every edition's main() makes its voyages here.
class VoyageSession {
public:
    VoyageSession(const Devices& devices, platform::Random& random, const VoyageStart& start);
    VoyageSession(const VoyageSession&) = delete;
    VoyageSession& operator=(const VoyageSession&) = delete;

    // The program from the title to its end; the tune that plays on from the
    // queue ends with it. The exit status, as runProgram gives it.
    int play();

    [[nodiscard]] Console& console() { return con_; }

private:
    GameState g_;
    Dice dice_;
    Console con_;
    platform::Speaker& speaker_;
};

}  // namespace quarnvol
