#pragma once

#include <string_view>

#include "console/music.h"
#include "platform/core/speaker.h"
#include "state/game_state.h"

namespace quarnvol {

// The game's tune on the speaker: phrases queued through the one music
// player, whose tempo, octave and articulation carry over from phrase to
// phrase whoever plays them, and the phrase played last (`musicIndex`).
class Tune {
public:
    Tune(GameState& state, platform::Speaker& speaker) : g_(state), speaker_(speaker) {}

    // Queues a text of the music notation; returns its length in seconds.
    double queue(std::string_view phrase) { return player_.play(phrase, speaker_); }
    // The phrase after the one played last, phrase 1 after the last.
    double queueNextPhrase();

private:
    GameState& g_;
    platform::Speaker& speaker_;
    MusicPlayer player_;
};

}  // namespace quarnvol
