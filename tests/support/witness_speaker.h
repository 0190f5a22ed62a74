#pragma once

#include <vector>

#include "platform/core/speaker.h"
#include "support/speech_recorder.h"

namespace quarnvol::testing {

// Passes every sound on and records, for each tone, how many utterances had
// been spoken before it sounded: where in a sound the words fall.
class WitnessSpeaker final : public platform::Speaker {
public:
    WitnessSpeaker(platform::Speaker& inner, const platform::SpeechRecorder& speech)
        : inner_(inner), speech_(speech) {}
    void tone(double hertz, double seconds) override {
        spokenBefore.push_back(speech_.utterances.size());
        inner_.tone(hertz, seconds);
    }
    void rest(double seconds) override { inner_.rest(seconds); }
    double secondsQueued() override { return inner_.secondsQueued(); }
    void hush() override { inner_.hush(); }
    std::vector<std::size_t> spokenBefore;

private:
    platform::Speaker& inner_;
    const platform::SpeechRecorder& speech_;
};

}  // namespace quarnvol::testing
