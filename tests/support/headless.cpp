/*
 * Joins a game to in-memory devices and reports what it showed, said and sounded. The constructor
 * fills the tables and seeds the dice; a test then drives the console and asks about screen cells
 * or recorded lists. Speech queries share one list, which takeSpeech() empties.
 */
#include "support/headless.h"

#include <algorithm>

#include "market/tables.h"

namespace quarnvol::testing {

Headless::Headless(std::uint64_t seed)
    : random(seed),
      con(g.voyage, g.tables, Devices{screen, display, keys, speech, speaker, clock, files}, dice) {
    loadTables(g.tables);
    dice.fixSeed(seed);
    // Set here because review is declared after con and is itself built from it.
    con.keys.setReview(review);
}

std::string Headless::trimmedRow(int r) const {
    std::string text = row(r);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool Headless::consoleCells(int r, int c, int length) const {
    for (int i = c; i < c + length; ++i) {
        if (screen.at(r, i).rendition == platform::Rendition::Direct) return false;
    }
    return true;
}

// A mixed run fails both this test and consoleCells(); a length of 0 passes both.
bool Headless::directCells(int r, int c, int length) const {
    for (int i = c; i < c + length; ++i) {
        if (screen.at(r, i).rendition != platform::Rendition::Direct) return false;
    }
    return true;
}

bool Headless::spoke(std::string_view utterance) const {
    return std::find(speech.utterances.begin(), speech.utterances.end(), utterance) !=
           speech.utterances.end();
}

bool Headless::spokeSomethingContaining(std::string_view part) const {
    return std::any_of(speech.utterances.begin(), speech.utterances.end(),
                       [&](const std::string& u) { return u.find(part) != std::string::npos; });
}

long Headless::utterancesEqualTo(std::string_view utterance) const {
    return std::count(speech.utterances.begin(), speech.utterances.end(), utterance);
}

long Headless::spokenCount(std::string_view part) const {
    return std::count_if(speech.utterances.begin(), speech.utterances.end(),
                         [&](const std::string& u) { return u.find(part) != std::string::npos; });
}

std::string Headless::transcript() const {
    std::string all;
    for (const auto& u : speech.utterances) all += u + "\n";
    return all;
}

long occurrences(std::string_view text, std::string_view part) {
    long count = 0;
    // Resumes past the whole find: "aa" stands twice in "aaaa", not three times.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::vector<std::string> Headless::takeSpeech() {
    std::vector<std::string> taken;
    taken.swap(speech.utterances);
    return taken;
}

std::vector<std::string> Headless::functionKeySays(int n) {
    con.out.present();
    // Drops what was said earlier, so that the result holds only what the key brings; the x then
    // ends the wait.
    takeSpeech();
    keys.press(key::f(n)).type("x");
    con.keys.readKey();
    return takeSpeech();
}

std::size_t Headless::toneCount() const {
    return static_cast<std::size_t>(std::count_if(speaker.sounds.begin(), speaker.sounds.end(),
                                                  [](const auto& s) { return s.hertz > 0; }));
}

}  // namespace quarnvol::testing
