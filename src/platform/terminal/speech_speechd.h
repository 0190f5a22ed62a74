#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/speech.h"

namespace quarnvol::platform {

// Self-voicing: the console channel spoken through speech-dispatcher, with
// the captain's own voice, rate and language. Utterances queue in order; a
// key press cuts short what is still being said, unless interrupting is off.
//
// The server is talked to from a thread of its own, so that a slow, hung or
// lost server never holds up the game. A lost server, or one that cannot be
// reached, is tried again every few seconds while words wait, and the voice
// says first that speech is back; meanwhile the game goes on silent, says so
// once in takeNotice(), and why in notice(). A server that hangs is given up.
class SpeechdVoice final : public SpeechSink {
public:
    struct Settings {
        bool interruptOnKey = true;
        // How long the server may take to answer: to the connection (it may
        // first have to be started) and to each request.
        std::chrono::milliseconds answerTimeout{5000};
        // How long closing waits for the last words to reach the server.
        std::chrono::milliseconds closeTimeout{2000};
        // How often a server that cannot be reached is tried again.
        std::chrono::milliseconds retryInterval{3000};
    };

    // Connects before it returns (or gives up); never throws for a missing
    // or silent server.
    explicit SpeechdVoice(const Settings& settings);
    ~SpeechdVoice() override;
    SpeechdVoice(const SpeechdVoice&) = delete;
    SpeechdVoice& operator=(const SpeechdVoice&) = delete;

    void speak(std::string_view utterance) override;
    void echo(std::string_view spoken) override { speak(spoken); }
    void keyPressed() override;
    // One short line when the voice has fallen silent and did not come back
    // at once, given once each time.
    std::string takeNotice() override;
    // A line about the devices is for the captain's other channels: the
    // voice is what it is about.
    void showNotice(std::string_view) override {}

    // One line for the captain when the voice fell silent (no server, no
    // speech-dispatcher in this build, the connection lost, a server that
    // stopped answering); empty while it works.
    [[nodiscard]] std::string notice() const;

private:
    class Link;
    std::shared_ptr<Link> link_;
    Settings settings_;
    std::thread thread_;
};

}  // namespace quarnvol::platform
