#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/display.h"

namespace quarnvol {

// Which screen the captain asked for; left to the game, it is the full
// screen wherever the terminal can place the cursor.
enum class ScreenChoice { Automatic, Full, Stream };

struct Options {
    bool help = false;
    bool version = false;
    std::optional<std::uint64_t> seed;
    std::vector<std::string> speech;  // "none", "log:FILE", "speechd"
    bool speechInterrupt = true;
    std::string audio = "auto";  // "auto", "none", "sdl", "wav:FILE"
    ScreenChoice screen = ScreenChoice::Automatic;
    platform::ColourScheme colours = platform::ColourScheme::Game;
    std::string directory = ".";
    // Every word that is not an option, joined by blanks: the game's own
    // command line, where any text at all starts with the sound off.
    std::string commandLine;
};

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options from the environment's QUARNVOL_OPTIONS (may be null) first, then
// from the command line, which wins. Throws OptionsError on an unknown
// option or a bad value.
Options parseOptions(std::span<const std::string_view> arguments, const char* environment);

std::string_view usageLine();
std::string_view helpText();

}  // namespace quarnvol
