#pragma once

#include <string>

#include "platform/terminal/output_file.h"
#include "platform/core/speech.h"

namespace quarnvol::platform {

// The transcript: one utterance a line, written as it is spoken, so that a
// braille user can follow it and a bug report can carry it. A write that
// fails ends it, and is told once.
class SpeechLog final : public SpeechSink {
public:
    // Throws OutputRefused when the file cannot be opened.
    explicit SpeechLog(const std::string& path);

    void speak(std::string_view utterance) override;
    std::string takeNotice() override;
    // Why the transcript stopped, or empty while it is whole.
    [[nodiscard]] std::string notice() const;

private:
    OutputFile file_;
    bool told_ = false;
};

}  // namespace quarnvol::platform
