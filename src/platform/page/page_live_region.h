#pragma once

#include "platform/core/speech.h"

namespace quarnvol::platform {

// The console channel in the page: each utterance appended to the page's
// live region, in order, which the player's own screen reader speaks in the
// player's own voice and rate. Utterances of blanks only say nothing and
// are left out.
class LiveRegionSpeech final : public SpeechSink {
public:
    void speak(std::string_view utterance) override;
};

}  // namespace quarnvol::platform
