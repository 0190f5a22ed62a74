#pragma once

#include <cstdio>
#include <string>

#include "platform/speech.h"

namespace quarnvol::platform {

// The transcript: one utterance a line, written as it is spoken, so that a
// braille user can follow it and a bug report can carry it.
class SpeechLog final : public SpeechSink {
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit SpeechLog(const std::string& path);
    ~SpeechLog() override;
    SpeechLog(const SpeechLog&) = delete;
    SpeechLog& operator=(const SpeechLog&) = delete;

    void speak(std::string_view utterance) override;

private:
    std::FILE* file_;
};

}  // namespace quarnvol::platform
