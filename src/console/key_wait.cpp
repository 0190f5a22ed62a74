// The key routine with the keys that work everywhere.
#include "console/key_wait.h"

#include <string>

#include "console/key_help.h"
#include "text/letters.h"

namespace quarnvol {

namespace {
using platform::ScanCode;
using platform::keyCode;
}  // namespace

KeyWait::KeyWait(GameState& state, Channels& out, BackgroundSound& background, platform::Keyboard& keyboard,
                 platform::SpeechSink& speech, platform::Speaker& speaker)
    : g_(state),
      out_(out),
      background_(background),
      keyboard_(keyboard),
      speech_(speech),
      speaker_(speaker),
      listening_(state, out) {}

// Trouble with a device of the captain's (a voice gone silent, a recording
// that stopped) is told once, on the message line and wherever else the
// captain reads, before the wait.
void KeyWait::showDeviceNotice() {
    std::string notice = speech_.takeNotice();
    if (const std::string sound = speaker_.takeNotice(); !sound.empty()) {
        notice += (notice.empty() ? "" : "; ") + sound;
    }
    if (!notice.empty()) out_.showNotice(notice);
}

void KeyWait::readKey() { readKey(pauseKeys); }

void KeyWait::readKey(const KeyGuide& keys) {
    for (;;) {
        // thrown away before the screen shows, so that a key answering what
        // the captain sees is never lost
        background_.discardKeysTypedDuringSound();
        showDeviceNotice();
        out_.present();
        const platform::KeyPress key = background_.pollForKey();
        speech_.keyPressed();
        g_.keyCode = static_cast<unsigned char>(key.text.back());
        g_.firstKeyCode = static_cast<unsigned char>(key.text.front());
        g_.keyText = lowerAtoZ(key.text);
        if (!handleGlobalKey(keys)) return;
    }
}

platform::KeyPress KeyWait::readTypedKey() {
    background_.discardKeysTypedDuringSound();
    for (;;) {
        out_.present();
        keyboard_.waitForKey();
        if (std::optional<platform::KeyPress> key = keyboard_.poll()) {
            speech_.keyPressed();
            return *key;
        }
    }
}

// The tests of the key routine, in their order; true when the key was used
// here and the wait goes on.
bool KeyWait::handleGlobalKey(const KeyGuide& keys) {
    const int code = g_.keyCode;
    if (code == keyCode(ScanCode::F1)) {
        out_.repeatMessage();
    } else if (showAgain(code)) {
        // a review key redrew what the screen on show registered
    } else if (listening_.answer(keys, review_, shown_)) {
        // the history, the ship's status and the keys, heard without a change on the screen
    } else if (g_.firstKeyCode == 0 && code >= keyCode(ScanCode::F1) && code < keyCode(ScanCode::Home)) {
        // F10, F8 before the voyage has its planet, and F2 to F5 where they
        // have nothing to show
    } else if (g_.keyText == "m") {
        toggleSound();
    } else if (g_.keyText == "t") {
        toggleSpeech();
    } else if (g_.keyText == "p") {
        toggleMusic();
    } else {
        return false;
    }
    return true;
}

// F2 to F5 show again what the screens on show registered; false where
// they registered nothing.
bool KeyWait::showAgain(int code) {
    if (code == keyCode(ScanCode::F2) && shown_.instructionsPage) {
        review().redrawInstructions();
        return true;
    }
    if (code == keyCode(ScanCode::F2)) return reviewScreenAgain();
    if (code == keyCode(ScanCode::F3) && shown_.screen == ReviewScreen::Docked) {
        review().repeatStatusLines();
        return true;
    }
    if (code == keyCode(ScanCode::F4)) return reviewInfoAgain();
    if (code == keyCode(ScanCode::F5) && hintsProfit(shown_.info)) {
        review().speakProfitHint();
        return true;
    }
    return false;
}

// F2: the registered screen again; false when there is none.
bool KeyWait::reviewScreenAgain() {
    switch (shown_.screen) {
        case ReviewScreen::Docked: review().repeatDockedHeader(); return true;
        case ReviewScreen::Mutiny: review().repeatMutiny(); return true;
        case ReviewScreen::DestinationList: review().repeatDestinationList(); return true;
        case ReviewScreen::VoyageReport: review().redrawVoyageReport(); return true;
        case ReviewScreen::Bust: review().repeatBust(); return true;
        case ReviewScreen::None: break;
    }
    return false;
}

// F4: the registered information again; false when there is none.
bool KeyWait::reviewInfoAgain() {
    switch (shown_.info) {
        case ReviewInfo::TripCosts: review().showTripCosts(); return true;
        case ReviewInfo::LicenceNotice: review().showLicenceNotice(); return true;
        case ReviewInfo::Offer: review().repeatOffer(); return true;
        case ReviewInfo::ManifestEntry: review().repeatManifestEntry(); return true;
        case ReviewInfo::Retirement: review().repeatRetirement(); return true;
        case ReviewInfo::None: break;
    }
    return false;
}

// The toggles say what they did and put the crew's message back.
void KeyWait::toggleSound() {
    if (g_.soundMode == SoundMode::On || g_.soundMode == SoundMode::EngineHum) {
        g_.soundMode = SoundMode::Off;
        g_.musicOn = 0;
        out_.writeMessageLine("No Sound", Channel::Spoken);
    } else if (g_.soundMode == SoundMode::Off) {
        g_.soundMode = SoundMode::On;
        out_.writeMessageLine("Sound On", Channel::Spoken);
    }
    out_.writeMessageLine(g_.message, Channel::Status);
}

void KeyWait::toggleSpeech() {
    g_.quietStatus = g_.quietStatus == 1 ? 0 : 1;
    out_.writeMessageLine("speech toggled", Channel::Spoken);
    out_.writeMessageLine(g_.message, Channel::Status);
}

void KeyWait::toggleMusic() {
    g_.musicIndex = 0;
    g_.musicOn = g_.musicOn == 1 ? 0 : 1;
}

}  // namespace quarnvol
