/*
 * Reads the page's name=value pairs into options without refusing to start: a value that cannot be
 * used falls back to a default and leaves a notice for the player. Pairs are taken in order, so
 * for a repeated name the last one decides. Unknown names leave no notice.
 */
#include "app/page_options.h"

#include <charconv>

namespace quarnvol {

namespace {

constexpr std::size_t quotedLimit = 24;

// A value from the address as it may be shown back to the player: printable
// ASCII only, and not too long.
std::string quoted(std::string_view value) {
    std::string shown;
    for (const char c : value.substr(0, quotedLimit)) {
        // Bytes of 128 and above fail this test whether char is signed or not, so an accented
        // letter of two UTF-8 bytes shows as two question marks.
        shown += c >= ' ' && c < 127 ? c : '?';
    }
    // A value of 30 characters shows its first 24 and then the dots.
    if (value.size() > quotedLimit) shown += "...";
    return "\"" + shown + "\"";
}

void applySeed(PageOptions& options, std::string_view value) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        // Drops a seed from an earlier pair too: "seed=5" followed by "seed=x" leaves none.
        options.seed.reset();
        options.notices.push_back("The seed " + quoted(value) +
                                  " is not a whole number: the voyage takes its seed from the clock.");
        return;
    }
    options.seed = seed;
}

void applySpeech(PageOptions& options, std::string_view value) {
    options.selfVoicing = value == "voice";
    if (value == "voice" || value == "none") return;
    options.notices.push_back("The speech option wants voice or none, not " + quoted(value) +
                              ": the game speaks through the screen reader only.");
}

void applyColours(PageOptions& options, std::string_view value) {
    options.highColours = value == "high";
    if (value == "high" || value == "game") return;
    options.notices.push_back("The colours option wants high or game, not " + quoted(value) +
                              ": the game shows its own colours.");
}

}  // namespace

PageOptions parsePageOptions(std::span<const std::string_view> pairs) {
    PageOptions options;
    for (const std::string_view pair : pairs) {
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // Cut at the first equals sign, so "seed=1=2" has the value "1=2". A pair without one is
        // all name, with an empty value.
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        if (name == "seed") {
            applySeed(options, value);
        } else if (name == "sound") {
            options.commandLine = value == "on" ? "" : std::string(value);
        } else if (name == "speech") {
            applySpeech(options, value);
        } else if (name == "colours") {
            applyColours(options, value);
        }
    }
    return options;
}

}  // namespace quarnvol
