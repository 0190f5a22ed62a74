#pragma once

#include <string>

#include "platform/core/speech.h"

namespace quarnvol::platform {

// Self-voicing for a player without a screen reader: the console channel
// spoken by the browser's own voice (the Web Speech API), utterance after
// utterance; a key press cuts short what is still being said.
class WebSpeechVoice final : public SpeechSink {
public:
    WebSpeechVoice();
    void speak(std::string_view utterance) override;
    void echo(std::string_view spoken) override { speak(spoken); }
    void keyPressed() override;
    // One line for the player when this browser has no voice; empty while
    // it speaks.
    [[nodiscard]] const std::string& notice() const { return notice_; }

private:
    std::string notice_;
};

}  // namespace quarnvol::platform
