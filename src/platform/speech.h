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
    // A colour sequence written through the console channel (the text after
    // the escape character, such as "[1;34;40m").
    virtual void colour(std::string_view /*sequence*/) {}
    // The captain pressed a key: a voice may stop what it is still saying.
    virtual void keyPressed() {}
};

// Keeps every utterance, for tests.
class SpeechRecorder final : public SpeechSink {
public:
    void speak(std::string_view utterance) override { utterances.emplace_back(utterance); }
    std::vector<std::string> utterances;
};

// Hands every utterance to several sinks (a voice and a transcript, say).
class SpeechFanOut final : public SpeechSink {
public:
    void add(SpeechSink& sink) { sinks_.push_back(&sink); }
    void speak(std::string_view utterance) override {
        for (auto* sink : sinks_) sink->speak(utterance);
    }
    void colour(std::string_view sequence) override {
        for (auto* sink : sinks_) sink->colour(sequence);
    }
    void keyPressed() override {
        for (auto* sink : sinks_) sink->keyPressed();
    }

private:
    std::vector<SpeechSink*> sinks_;
};

}  // namespace quarnvol::platform
