/*
 * Turns the words of the environment variable and of the command line into one set of options.
 * Both sources go through the same routine, which stores an option it knows, throws on a bad or
 * unknown one, and reports a word without leading dashes as no option. The environment is read
 * first, so a later setting from the command line overwrites it; speech modes form a list and need
 * a step of their own. The usage and help texts stand at the end and must be kept in step with the
 * options accepted here.
 */
#include "app/options.h"

#include <charconv>
#include <sstream>

namespace quarnvol {

namespace {

// The caller must have matched the name already, with its equals sign: the cut is by length alone,
// so "--seed=42" without "--seed=" leaves "42".
std::string_view valueOf(std::string_view argument, std::string_view name) {
    return argument.substr(name.size());
}

std::uint64_t parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must use up the whole text: "12x" stops at the x and is refused, as are an empty
    // text, a minus sign and a number too large for 64 bits.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw OptionsError("--seed wants a whole number, not \"" + std::string(text) + "\"");
    }
    return seed;
}

void checkSpeech(std::string_view mode) {
    if (mode == "none" || mode == "speechd") return;
    // "log:" is 4 characters long, so a longer text is one that names a file.
    if (mode.starts_with("log:") && mode.size() > 4) return;
    throw OptionsError("--speech wants none, speechd or log:FILE, not \"" + std::string(mode) + "\"");
}

void checkAudio(std::string_view mode) {
    if (mode == "auto" || mode == "none" || mode == "sdl") return;
    if (mode.starts_with("wav:") && mode.size() > 4) return;
    throw OptionsError("--audio wants auto, none, sdl or wav:FILE, not \"" + std::string(mode) + "\"");
}

// Returns false for a word that is not an option.
bool applyOption(Options& options, std::string_view arg) {
    // Such words are left to the caller, which treats them differently for the environment and the
    // command line.
    if (!arg.starts_with("--")) return false;
    if (arg == "--help") {
        options.help = true;
    } else if (arg == "--version") {
        options.version = true;
    } else if (arg.starts_with("--seed=")) {
        options.seed = parseSeed(valueOf(arg, "--seed="));
    } else if (arg.starts_with("--speech=")) {
        checkSpeech(valueOf(arg, "--speech="));
        // Added to the list rather than replacing it, so that speech can go to two places at once.
        // The value is checked first, so a bad mode never enters the list.
        options.speech.emplace_back(valueOf(arg, "--speech="));
    } else if (arg == "--speech-interrupt=on" || arg == "--speech-interrupt=off") {
        options.speechInterrupt = arg.ends_with("on");
    } else if (arg.starts_with("--audio=")) {
        checkAudio(valueOf(arg, "--audio="));
        // Sound has a single mode, so the last one given wins.
        options.audio = valueOf(arg, "--audio=");
    } else if (arg == "--screen=full" || arg == "--screen=stream") {
        options.screen = arg.ends_with("stream") ? ScreenChoice::Stream : ScreenChoice::Full;
    } else if (arg == "--colours=game" || arg == "--colours=high") {
        options.colours = arg.ends_with("high") ? platform::ColourScheme::High : platform::ColourScheme::Game;
    } else if (arg.starts_with("--dir=") && arg.size() > 6) {
        options.directory = valueOf(arg, "--dir=");
    } else {
        // Also reached by a known name with a value not listed above, such as "--screen=wide", and
        // by "--dir=" with no path after it.
        throw OptionsError("unknown option " + std::string(arg));
    }
    return true;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments, const char* environment) {
    Options options;
    if (environment != nullptr) {
        std::istringstream words(environment);
        std::string word;
        // Words are split at blanks and quotes mean nothing here, so a path with a blank in it
        // cannot be given: "--dir=my games" leaves "games" as a word of its own, which is refused.
        while (words >> word) {
            if (!applyOption(options, word)) {
                throw OptionsError("QUARNVOL_OPTIONS holds \"" + word + "\", which is not an option");
            }
        }
    }
    // The command line wins: a mode it names replaces the environment's.
    bool speechFromCommandLine = false;
    for (std::string_view arg : arguments) {
        if (arg.starts_with("--speech=") && !speechFromCommandLine) {
            // Done at the first speech option of the command line and not again, so that further
            // ones add up. With speechd in the environment and none and log:talk.txt on the
            // command line, the list ends as none, log:talk.txt.
            options.speech.clear();
            speechFromCommandLine = true;
        }
        if (applyOption(options, arg)) continue;
        // A blank goes between words but not before the first, so the text stays empty when there
        // are no such words, which leaves the sound on.
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += arg;
    }
    return options;
}

std::string_view usageLine() {
    return "usage: quarnvol [--seed=N] [--speech=none|speechd|log:FILE] [--audio=auto|none|sdl|wav:FILE]\n"
           "                [--screen=full|stream] [--colours=game|high] [--dir=PATH]\n"
           "                [--speech-interrupt=on|off] [/M]\n";
}

std::string_view helpText() {
    return R"(Quarnvol - a space trading game for blind and sighted captains.

usage: quarnvol [options] [/M]

Any text on the command line that is not an option (such as /M) starts the
game with the sound off.

Options (also read from the environment variable QUARNVOL_OPTIONS; the
command line wins):
  --screen=full         the whole 80 x 25 screen (default where the terminal
                        can place the cursor)
  --screen=stream       only what the game speaks, as plain lines, for a
                        terminal screen reader or a braille display (default
                        where the terminal cannot place the cursor)
  --colours=high        every colour clear on black, the highlighted item in
                        reverse video
  --colours=game        the game's own colours (default)
  --speech=speechd      the game speaks for itself through speech-dispatcher
  --speech=log:FILE     write everything spoken into FILE, one line each
  --speech=none         no speech of its own (default); may be given twice,
                        e.g. --speech=speechd --speech=log:talk.txt
  --speech-interrupt=off  a key press does not cut the voice short
  --audio=auto          sound through the audio device when there is one
  --audio=none | sdl | wav:FILE   silence, the device, or a WAV recording
  --dir=PATH            where saved games (*.zpk) and the record (tril.zq) live
  --seed=N              the same seed and the same keys replay the same voyage
  --help, --version

Keys:
  Tab, Right, Down      next item        Enter  choose the highlighted item
  `, Left, Up           previous item    a first letter chooses at once
  F1 (or ;)  say the message again       F2 (or <)  show the screen again
  F3 (or =)  say the cargo and cash      F4 (or >)  show the information again
  F5 (or ?)  the profit hint             F6 (or [)  the utterance before
  F7 (or ])  the utterance after         F8 (or \)  the ship's status
  F9 (or /)  say what the keys do here, also while a name is typed
  M  sound off/on   T  speak status      P  music on/off
  Ctrl-C  leave at once
)";
}

}  // namespace quarnvol
