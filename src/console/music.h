#pragma once

#include <array>
#include <string_view>

#include "platform/core/speaker.h"

namespace quarnvol {

// The 67 phrases of the tune, numbered 1..67 (entry 0 unused).
extern const std::array<std::string_view, 68> musicPhrases;

// Plays texts of the music-macro language (MF MB MN ML MS, T n, O n, < >,
// L n, N n, P n, notes A..G with # + -, lengths 1..64 and dots). Its tempo,
// octave, default length and articulation carry over from phrase to phrase.
class MusicPlayer {
public:
    enum class Articulation { Normal, Staccato, Legato };

    // Queues one phrase on the speaker; returns its length in seconds. A
    // malformed command is skipped; the rest of the phrase still plays.
    double play(std::string_view phrase, platform::Speaker& speaker);

    [[nodiscard]] int tempo() const { return tempo_; }
    [[nodiscard]] int octave() const { return octave_; }
    [[nodiscard]] int length() const { return length_; }
    [[nodiscard]] Articulation articulation() const { return articulation_; }

private:
    int tempo_ = 120;
    int octave_ = 4;
    int length_ = 4;
    Articulation articulation_ = Articulation::Normal;
};

// Frequency of a note in an octave by the octave-6 rule, rounded half up.
// `semitone` counts from C (0) to B (11).
int noteFrequency(int octave, int semitone);

}  // namespace quarnvol
