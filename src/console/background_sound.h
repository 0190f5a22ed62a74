#pragma once

#include "console/tune.h"
#include "platform/core/keyboard.h"
#include "platform/core/speaker.h"
#include "console/console_settings.h"

namespace quarnvol {

// The sound under a key wait, the engine hum around each read of the
// keyboard and the next phrase of the tune, and what the wait must know of
// the sounds played in the foreground before it.
class BackgroundSound {
public:
    BackgroundSound(const ConsoleSettings& settings, platform::Keyboard& keyboard, platform::Speaker& speaker, Tune& tune)
        : settings_(settings), keyboard_(keyboard), speaker_(speaker), tune_(tune) {}

    // The next key, polled for with the background sound playing on.
    platform::KeyPress pollForKey();
    // Keys typed while a sound or pause played are thrown away before the
    // next wait.
    void discardKeysTypedDuringSound();
    // A sound or pause of the foreground has been heard: keys typed
    // meanwhile were not meant for what follows, and the background sound
    // starts again after it.
    void foregroundPlayed();
    // The jingle after a deal plays on under the wait that follows; a key
    // cuts it short.
    void jingleStarted();

private:
    bool pollHasRoom();
    double secondsUntilRoom();
    void waitForKeyOrRoom();

    const ConsoleSettings& settings_;
    platform::Keyboard& keyboard_;
    platform::Speaker& speaker_;
    Tune& tune_;
    bool flushDue_ = false;       // a sound or pause played since the last key wait began
    bool keyCutsJingle_ = false;  // the jingle after a deal still plays
    double pollSeconds_ = 0;      // the sound the last poll of a key wait queued
};

}  // namespace quarnvol
