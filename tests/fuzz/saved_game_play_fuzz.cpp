// The whole game on every saved game the reader accepts: resumed at start-up
// and played headless for a few hundred random keys, with the rules that must
// hold at every key. A game saved on the way must load again, and no number
// may leave its table. Inputs are mostly made by changing one number of a
// saved game, so that most of them are games to play.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "market/tables.h"
#include "records/saved_game_file.h"
#include "support/headless.h"
#include "support/invariants.h"
#include "support/random_keys.h"

namespace {

using namespace quarnvol;
using namespace quarnvol::testing;

constexpr long keysPerGame = 300;
const std::string resumed = "fuzz.zpk";

[[noreturn]] void found(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Every game the voyage saved along the way reads back.
void checkSavedGames(const Headless& h, std::string_view input) {
    for (const auto& [name, contents] : h.files.files) {
        if (name.ends_with(".zpk") && contents != input && !parseSavedGame(contents, goodsTable)) {
            found("the game wrote " + name + ", which it cannot load: " + contents);
        }
    }
}

// Most inputs are no saved game at all; how many were played is said at the
// end, beside libFuzzer's own figures.
long gamesPlayed = 0;

void sayGamesPlayed() { std::fprintf(stderr, "saved games played: %ld\n", gamesPlayed); }

// Byte changes mostly break a saved game; changing one of its numbers mostly
// keeps it a game to play, in a state that no voyage of the seeds came to.
std::string withOneNumberChanged(std::string_view text, std::mt19937& random) {
    std::vector<std::string> numbers;
    for (std::size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        numbers.emplace_back(text.substr(at, end - at));
        at = end;
    }
    if (numbers.empty()) return std::string(text);
    static constexpr double landmarks[] = {0, 1, 2, 4.8, 5, 9, 10, 11, 12, 14, 16, 20, 22, 29, 48, 50, 52, 53,
                                           101, 102, 111, 365, 3650, 1e9, -1e6, 1e7, 1e30};
    std::string& number = numbers[random() % numbers.size()];
    const double value = std::strtod(number.c_str(), nullptr);
    double changed = value;
    switch (random() % 5) {
        case 0: changed = value + static_cast<double>(random() % 5) - 2; break;
        case 1: changed = value * 10; break;
        case 2: changed = value / 10; break;
        case 3: changed = value + 0.5; break;
        default: changed = landmarks[random() % std::size(landmarks)]; break;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", changed);
    number = digits;
    std::string mutated;
    for (const std::string& n : numbers) mutated += " " + n + " ";
    return mutated;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random(seed);
    if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string mutated = withOneNumberChanged({reinterpret_cast<const char*>(data), size}, random);
    if (mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(mutated.begin(), mutated.end(), data);
    return mutated.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(sayGamesPlayed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!parseSavedGame(text, goodsTable)) return 0;
    ++gamesPlayed;

    const std::uint64_t seed = std::hash<std::string_view>{}(text);
    Headless h(seed);
    if (seed % 2 == 0) h.g.commandLine = "/M";  // the sound off, or on
    h.files.files[resumed] = std::string(text);
    std::mt19937_64 random(seed);
    long keysLeft = keysPerGame;
    Invariants invariants(h.g);
    h.keys.type("nny");  // no instructions, not a new voyage, this saved game
    h.keys.nextKey = [&]() -> std::optional<platform::KeyPress> {
        if (keysLeft-- <= 0) return std::nullopt;
        return randomKey(random);
    };
    h.keys.beforeKey = [&](const platform::KeyPress&) {
        if (const std::optional<std::string> broken = invariants.broken()) found(*broken);
        // keep the recordings small
        if (h.speaker.sounds.size() > 10000) h.speaker.sounds.clear();
        if (h.speech.utterances.size() > 10000) h.speech.utterances.clear();
    };
    int status = 0;
    try {
        status = runProgram(h.con, h.g);
    } catch (const platform::InputClosed&) {
        // the keys ran out
    }
    if (status != 0) found("the voyage ended on a fault: " + std::string(text));
    if (h.spokeSomethingContaining("saved game is damaged")) found("an accepted game was called damaged");
    checkSavedGames(h, text);
    return 0;
}
