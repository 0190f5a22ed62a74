#pragma once

#include <string_view>

#include "console/music.h"
#include "platform/core/speaker.h"
#include "console/console_settings.h"

namespace quarnvol {

// The game's tune on the speaker: phrases queued through the one music
// player, whose tempo, octave and articulation carry over from phrase to
// phrase whoever plays them, and the phrase played last (`musicIndex`).
class Tune {
public:
    Tune(ConsoleSettings& settings, platform::Speaker& speaker) : settings_(settings), speaker_(speaker) {}

    // Queues a text of the music notation; returns its length in seconds.
    double queue(std::string_view phrase) { return player_.play(phrase, speaker_); }
    // The phrase after the one played last, phrase 1 after the last.
    double queueNextPhrase();

private:
    ConsoleSettings& settings_;
    platform::Speaker& speaker_;
    MusicPlayer player_;
};

}  // namespace quarnvol
