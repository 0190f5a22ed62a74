#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnvol {

// The options of the browser edition, from the page's address:
//   ?seed=N        the same seed and the same keys replay the same voyage
//   ?sound=TEXT    the game's command line: any text but "on" starts the
//                  game with the sound off, as any text on the terminal's
//                  command line does (so ?sound=off)
//   ?speech=voice  the browser's own voice speaks the game
//   ?colours=high  every colour clear on black, the highlight in reverse
//                  video (?colours=game, the default, the game's own)
struct PageOptions {
    std::optional<std::uint64_t> seed;
    std::string commandLine;
    bool selfVoicing = false;
    bool highColours = false;
    // What could not be used, one line each for the player.
    std::vector<std::string> notices;
};

// From the address's name=value pairs, already decoded; names the game does
// not know are passed over, as a page's address often carries others.
PageOptions parsePageOptions(std::span<const std::string_view> pairs);

}  // namespace quarnvol
