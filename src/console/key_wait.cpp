// The key routine with the keys that work everywhere.
#include "console/key_wait.h"

#include <string>

#include "console/key_help.h"

namespace quarnvol {

namespace {
using platform::ScanCode;
using platform::keyCode;
}  // namespace

KeyWait::KeyWait(const Voyage& voyage, const FixedTables& tables, ConsoleSettings& settings, Channels& out,
                 BackgroundSound& background, platform::Keyboard& keyboard, platform::SpeechSink& speech,
                 platform::Speaker& speaker)
    : settings_(settings),
      out_(out),
      background_(background),
      keyboard_(keyboard),
      speech_(speech),
      speaker_(speaker),
      listening_(voyage, tables, settings, out) {}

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

Key KeyWait::readKey() { return readKey(pauseKeys); }

Key KeyWait::readKey(const KeyGuide& keys) {
    for (;;) {
        // thrown away before the screen shows, so that a key answering what
        // the captain sees is never lost
        background_.discardKeysTypedDuringSound();
        showDeviceNotice();
        out_.present();
        const Key key = Key::of(background_.pollForKey());
        speech_.keyPressed();
        if (!handleGlobalKey(key, keys)) return key;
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
bool KeyWait::handleGlobalKey(const Key& key, const KeyGuide& keys) {
    const std::optional<ScanCode> functionKey = key.functionKey();
    if (functionKey == ScanCode::F1) {
        out_.repeatMessage();
    } else if (showAgain(functionKey)) {
        // a review key redrew what the screen on show registered
    } else if (listening_.answer(functionKey, keys, review_, shown_)) {
        // the history, the ship's status and the keys, heard without a change on the screen
    } else if (key.extended() && key.keyCode >= keyCode(ScanCode::F1) && key.keyCode < keyCode(ScanCode::Home)) {
        // F10, F8 before the voyage has its planet, and F2 to F5 where they
        // have nothing to show; their stand-ins go on to the caller
    } else if (key.keyText == "m") {
        toggleSound();
    } else if (key.keyText == "t") {
        toggleSpeech();
    } else if (key.keyText == "p") {
        toggleMusic();
    } else {
        return false;
    }
    return true;
}

// F2 to F5 show again what the screens on show registered; false where
// they registered nothing.
bool KeyWait::showAgain(std::optional<ScanCode> functionKey) {
    if (functionKey == ScanCode::F2 && shown_.instructionsPage) {
        review().redrawInstructions();
        return true;
    }
    if (functionKey == ScanCode::F2) return reviewScreenAgain();
    if (functionKey == ScanCode::F3 && shown_.screen == ReviewScreen::Docked) {
        review().repeatStatusLines();
        return true;
    }
    if (functionKey == ScanCode::F4) return reviewInfoAgain();
    if (functionKey == ScanCode::F5 && hintsProfit(shown_.info)) {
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
    if (settings_.soundMode == SoundMode::On || settings_.soundMode == SoundMode::EngineHum) {
        settings_.soundMode = SoundMode::Off;
        settings_.musicOn = false;
        out_.writeMessageLine("No Sound", Channel::Spoken);
    } else if (settings_.soundMode == SoundMode::Off) {
        settings_.soundMode = SoundMode::On;
        out_.writeMessageLine("Sound On", Channel::Spoken);
    }
    out_.writeMessageLine(settings_.message, Channel::Status);
}

void KeyWait::toggleSpeech() {
    settings_.quietStatus = !settings_.quietStatus;
    out_.writeMessageLine("speech toggled", Channel::Spoken);
    out_.writeMessageLine(settings_.message, Channel::Status);
}

void KeyWait::toggleMusic() {
    settings_.musicIndex = 0;
    settings_.musicOn = !settings_.musicOn;
}

}  // namespace quarnvol
