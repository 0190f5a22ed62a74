#pragma once

#include "console/background_sound.h"
#include "console/channels.h"
#include "console/key.h"
#include "console/key_guide.h"
#include "console/listening_keys.h"
#include "console/review.h"
#include "platform/core/keyboard.h"
#include "platform/core/speaker.h"
#include "platform/core/speech.h"
#include "state/game_state.h"

namespace quarnvol {

// The key routine: waits for a key that is not one of the keys that work
// everywhere (the review keys, the listening keys, the M, T and P toggles),
// while the background sound plays on.
class KeyWait {
public:
    // F8 and F9 read from the voyage and the tables whether the voyage has its
    // planet yet.
    KeyWait(const Voyage& voyage, const FixedTables& tables, ConsoleSettings& settings, Channels& out,
            BackgroundSound& background, platform::Keyboard& keyboard, platform::SpeechSink& speech,
            platform::Speaker& speaker);

    // F9 tells the keys as the guide of the question at hand has them (a
    // pause without one).
    Key readKey();
    Key readKey(const KeyGuide& keys);
    // One key for a typed line: no global keys, no background sound.
    platform::KeyPress readTypedKey();
    void setReview(ReviewScreens& review) { review_ = &review; }
    // What F2 (and F3) or F4 (and F5) show again: registered as a screen of
    // the flow is entered (`ReviewOnEntry`, which keeps what it leaves
    // empty) and where a screen draws what changes while it is on show;
    // `showNothingForReview` leaves the review keys nothing.
    void show(ReviewScreen screen) { shown_.screen = screen; }
    void show(ReviewInfo info) { shown_.info = info; }
    void show(ReviewScreen screen, ReviewInfo info) { shown_.screen = screen; shown_.info = info; }
    void show(const ReviewOnEntry& entered) {
        shown_.screen = entered.screen.value_or(shown_.screen);
        shown_.info = entered.info.value_or(shown_.info);
    }
    void showInstructionsPage(bool onShow) { shown_.instructionsPage = onShow; }
    void showNothingForReview() { shown_ = {}; }
    [[nodiscard]] const ShownForReview& shown() const { return shown_; }

private:
    void showDeviceNotice();
    bool handleGlobalKey(const Key& key, const KeyGuide& keys);
    bool showAgain(std::optional<platform::ScanCode> functionKey);
    bool reviewScreenAgain();
    bool reviewInfoAgain();
    ReviewScreens& review() { return reviewScreensSet(review_); }
    void toggleSound();
    void toggleSpeech();
    void toggleMusic();

    ConsoleSettings& settings_;
    Channels& out_;
    BackgroundSound& background_;
    platform::Keyboard& keyboard_;
    platform::SpeechSink& speech_;
    platform::Speaker& speaker_;
    ListeningKeys listening_;
    ReviewScreens* review_ = nullptr;
    ShownForReview shown_;
};

}  // namespace quarnvol
