#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnvol::platform {

// Receives what goes through the console channel, and nothing written
// straight to the screen, gathered into utterances.
class SpeechSink {
public:
    virtual ~SpeechSink() = default;
    virtual void speak(std::string_view utterance) = 0;
    // A key the captain typed into a line, said back: for a voice of the
    // game's own only. A transcript, the stream and the page's log leave it
    // out, since there the captain's own screen reader echoes keys.
    virtual void echo(std::string_view /*spoken*/) {}
    // A colour sequence written through the console channel (the text after
    // the escape character, such as "[1;34;40m").
    virtual void colour(std::string_view /*sequence*/) {}
    // The captain pressed a key: a voice may stop what it is still saying.
    virtual void keyPressed() {}
    // One line about this sink that the captain must read some other way
    // (a voice that has fallen silent), handed out once; empty otherwise.
    virtual std::string takeNotice() { return {}; }
    // A line from the game about its own devices rather than the voyage:
    // written where the captain reads (a transcript, the stream); a voice
    // leaves it out, since it is the voice the line is about.
    virtual void showNotice(std::string_view line) { speak(line); }
};

// Hands every utterance to several sinks (a voice and a transcript, say).
class SpeechFanOut final : public SpeechSink {
public:
    void add(SpeechSink& sink) { sinks_.push_back(&sink); }
    void speak(std::string_view utterance) override {
        for (auto* sink : sinks_) sink->speak(utterance);
    }
    void echo(std::string_view spoken) override {
        for (auto* sink : sinks_) sink->echo(spoken);
    }
    void colour(std::string_view sequence) override {
        for (auto* sink : sinks_) sink->colour(sequence);
    }
    void keyPressed() override {
        for (auto* sink : sinks_) sink->keyPressed();
    }
    std::string takeNotice() override {
        std::string notices;
        for (auto* sink : sinks_) {
            const std::string notice = sink->takeNotice();
            if (notice.empty()) continue;
            if (!notices.empty()) notices += "; ";
            notices += notice;
        }
        return notices;
    }
    void showNotice(std::string_view line) override {
        for (auto* sink : sinks_) sink->showNotice(line);
    }

private:
    std::vector<SpeechSink*> sinks_;
};

}  // namespace quarnvol::platform
