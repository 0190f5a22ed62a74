#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game_review.h"
#include "console/console.h"
#include "support/fake_clock.h"
#include "support/keyboard_scripted.h"
#include "support/memory_directory.h"
#include "support/speaker_recorder.h"
#include "support/speech_recorder.h"

namespace quarnvol::testing {

// Keys as the PC delivers them.
namespace key {
using platform::KeyChar;
using platform::ScanCode;
inline const platform::KeyPress enter = platform::KeyPress::character(KeyChar::Enter);
inline const platform::KeyPress tab = platform::KeyPress::character(KeyChar::Tab);
inline const platform::KeyPress escape = platform::KeyPress::character(KeyChar::Escape);
inline const platform::KeyPress up = platform::KeyPress::extended(ScanCode::Up);
inline const platform::KeyPress down = platform::KeyPress::extended(ScanCode::Down);
inline const platform::KeyPress left = platform::KeyPress::extended(ScanCode::Left);
inline const platform::KeyPress right = platform::KeyPress::extended(ScanCode::Right);
// F1 to F10
inline platform::KeyPress f(int n) {
    return platform::KeyPress::extended(static_cast<ScanCode>(platform::keyCode(ScanCode::F1) + n - 1));
}
inline platform::KeyPress ch(char c) { return platform::KeyPress::character(c); }
}  // namespace key

// The game without a terminal: a screen model, scripted keys handed over
// only when the game waits, the speech transcript, the recorded tones and a
// fake clock. The tables are loaded as at start-up.
// How often `part` stands in `text`, the finds not overlapping.
long occurrences(std::string_view text, std::string_view part);

class Headless {
public:
    explicit Headless(std::uint64_t seed = 1);

    platform::FakeClock clock;
    platform::Screen screen;
    platform::NoDisplay display;
    platform::ScriptedKeyboard keys{clock};
    platform::SpeechRecorder speech;
    platform::SpeakerRecorder speaker{clock};
    platform::Random random;
    MemoryDirectory files;
    GameState g;
    Dice dice{random, clock};
    Console con;
    GameReview review{con, g};

    // Text on the screen.
    [[nodiscard]] std::string row(int r) const { return screen.text(r); }
    [[nodiscard]] std::string text(int r, int c, int length) const { return screen.text(r, c, length); }
    // The row with trailing blanks removed.
    [[nodiscard]] std::string trimmedRow(int r) const;
    // Whether (row, column) for `length` cells was written through the
    // console channel (any console colour) rather than straight to the screen.
    [[nodiscard]] bool consoleCells(int r, int c, int length) const;
    [[nodiscard]] bool directCells(int r, int c, int length) const;

    // What was spoken, as utterances.
    [[nodiscard]] bool spoke(std::string_view utterance) const;
    [[nodiscard]] bool spokeSomethingContaining(std::string_view part) const;
    // How many utterances are `utterance`, and how many contain `part`.
    [[nodiscard]] long utterancesEqualTo(std::string_view utterance) const;
    [[nodiscard]] long spokenCount(std::string_view part) const;
    // Everything said so far, as one text, an utterance a line.
    [[nodiscard]] std::string transcript() const;
    // Forgets what was spoken so far; what follows is the new transcript.
    std::vector<std::string> takeSpeech();
    // Number of tones (not rests) sounded so far.
    [[nodiscard]] std::size_t toneCount() const;
    // What function key `n` says at a key wait (answered then with x): what
    // the screen on show lets F2 or F4 show again, nothing where it has none.
    std::vector<std::string> functionKeySays(int n);
};

}  // namespace quarnvol::testing
