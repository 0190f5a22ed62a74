// The background sound of the key wait: the engine hum around each read of
// the keyboard and the next phrase of the tune, one poll ahead of what is
// heard.
#include "console/background_sound.h"

#include <algorithm>
#include <optional>

#include "console/sound_timing.h"

namespace quarnvol {

// Keys typed while a sound or pause played, before the question that
// follows it, were not meant for that question. Keys typed since the last
// wait without a sound between are the next answers (a burst of keys, or
// keys bunched by a slow link), and stay.
void BackgroundSound::discardKeysTypedDuringSound() {
    if (!flushDue_) return;
    keyboard_.discardTypeAhead();
    flushDue_ = false;
}

// One poll after another, each reading the keyboard without waiting. The
// background sound of the wait, the engine hum around each read and the
// next phrase of the tune, is queued by the polls that find room for it:
// room is there once the sound of the poll before has begun to play. So the
// music runs on without a break, one poll ahead of what is heard, in the
// order and at the pace of one phrase a poll, while a key is answered the
// moment it comes. A key that comes while the jingle after a deal still
// plays cuts it short. With nothing to play the wait blocks on the keyboard.
platform::KeyPress BackgroundSound::pollForKey() {
    for (;;) {
        const bool room = pollHasRoom();
        if (room) keyCutsJingle_ = false;  // the jingle is over
        double queued = 0;
        if (room && settings_.soundMode == SoundMode::EngineHum) queued += queueTone(speaker_, 38, 0.1);
        std::optional<platform::KeyPress> key = keyboard_.poll();
        if (key && keyCutsJingle_) {
            speaker_.hush();
            keyCutsJingle_ = false;
        }
        if (room && settings_.musicOn) queued += tune_.queueNextPhrase();
        if (room && settings_.soundMode == SoundMode::EngineHum) queued += queueTone(speaker_, 58, 1);
        if (room) pollSeconds_ = queued;
        if (key) return *key;
        waitForKeyOrRoom();
    }
}

// Room for the next poll's sound: no more is queued than the last poll's.
bool BackgroundSound::pollHasRoom() { return secondsUntilRoom() <= 0; }

double BackgroundSound::secondsUntilRoom() {
    return speaker_.secondsQueued() - std::max(pollSeconds_, platform::soundLeadSeconds);
}

void BackgroundSound::waitForKeyOrRoom() {
    if (settings_.soundMode != SoundMode::EngineHum && !settings_.musicOn) {
        keyboard_.waitForKey();
        return;
    }
    keyboard_.waitForKey(std::max(secondsUntilRoom(), shortestWait));
}

// The background sound starts again after what was heard.
void BackgroundSound::foregroundPlayed() {
    flushDue_ = true;
    keyCutsJingle_ = false;
    pollSeconds_ = 0;
}

void BackgroundSound::jingleStarted() {
    keyCutsJingle_ = true;
    pollSeconds_ = 0;
}

}  // namespace quarnvol
