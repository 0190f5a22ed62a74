/*
 * Copies each utterance into a public list, in spoken order, which a test may read or empty
 * between steps.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/speech.h"

namespace quarnvol::platform {

// Keeps every utterance, for tests.
class SpeechRecorder final : public SpeechSink {
public:
    void speak(std::string_view utterance) override { utterances.emplace_back(utterance); }
    std::vector<std::string> utterances;
};

}  // namespace quarnvol::platform
