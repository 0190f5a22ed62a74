#include "platform/page/page_speaker.h"

#include <emscripten.h>

namespace quarnvol::platform {

namespace {

// clang-format off
EM_JS(int, pageHasAudio, (), {
    return (window.AudioContext || window.webkitAudioContext) ? 1 : 0;
});

EM_JS(int, pagePlays, (), {
    return Module.page.audio.plays() ? 1 : 0;
});

// 1 while the fade after the last tone can still be taken back.
EM_JS(int, pageCanJoin, (), {
    return Module.page.audio.canJoin() ? 1 : 0;
});

// The samples are the game's, 48 kHz, as the page plays them.
// The tone's `count` samples, then the `fade` samples after them that end
// it in silence unless a tone joins on.
EM_JS(void, queueToneInPage, (const std::int16_t* samples, int count, int fade, int joins), {
    const first = samples >> 1;
    Module.page.audio.tone(HEAP16.subarray(first, first + count), HEAP16.subarray(first + count, first + count + fade),
        joins !== 0);
});

EM_JS(void, queueRestInPage, (int count), {
    Module.page.audio.rest(count);
});

EM_JS(double, secondsQueuedInPage, (), {
    return Module.page.audio.secondsQueued();
});

EM_JS(void, hushPage, (), {
    Module.page.audio.hush();
});
// clang-format on

}  // namespace

WebAudioSpeaker::WebAudioSpeaker(Clock& clock) : silence_(clock) {
    if (pageHasAudio() == 0) notice_ = "This browser has no Web Audio: the game plays without sound.";
}

void WebAudioSpeaker::tone(double hertz, double seconds) {
    if (seconds <= 0) return;
    if (!SquareWave::audible(hertz)) {
        rest(seconds);
        return;
    }
    if (!playing()) {
        silence_.add(seconds);
        return;
    }
    const bool joins = pageCanJoin() != 0;
    samples_.clear();
    wave_.tone(hertz, seconds, !joins, samples_);
    const auto count = static_cast<int>(samples_.size());
    wave_.fadeOut(samples_);
    queueToneInPage(samples_.data(), count, static_cast<int>(samples_.size()) - count, joins ? 1 : 0);
}

void WebAudioSpeaker::rest(double seconds) {
    if (seconds <= 0) return;
    if (!playing()) {
        silence_.add(seconds);
        return;
    }
    queueRestInPage(static_cast<int>(wave_.samplesFor(seconds)));
}

double WebAudioSpeaker::secondsQueued() { return playing() ? secondsQueuedInPage() : silence_.secondsQueued(); }

void WebAudioSpeaker::hush() {
    silence_.clear();
    hushPage();
}

// Silence still owed on the clock when the page begins to play is queued
// first, so that what follows keeps its time.
bool WebAudioSpeaker::playing() {
    if (pagePlays() == 0) return false;
    const double owed = silence_.secondsQueued();
    if (owed > 0) {
        silence_.clear();
        queueRestInPage(static_cast<int>(wave_.samplesFor(owed)));
    }
    return true;
}

}  // namespace quarnvol::platform
