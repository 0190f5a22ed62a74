// The message line, the Yes/No/Exit prompt and the key routine with the keys
// that work everywhere.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/key_help.h"
#include "console/letters.h"
#include "console/menu.h"

namespace quarnvol {

namespace {
using platform::ScanCode;
using platform::keyCode;

int messageRow(const GameState& g) { return g.messageAtBottom == 1 ? 25 : 16; }
}  // namespace

void Console::speakMessage(std::string message) {
    g.message = std::move(message);
    writeMessageLine(g.message, Channel::Spoken);
}

void Console::showMessage(std::string message) {
    g.message = std::move(message);
    writeMessageLine(g.message, Channel::Status);
}

void Console::repeatMessage() { writeMessageLine(g.message, Channel::Spoken); }

// Each message the crew says is an utterance of its own.
void Console::writeMessageLine(std::string_view message, Channel channel) {
    endUtterance();
    clearMessageLine();
    writeAtWords(" " + std::string(message), channel);
}

// The message row blanked, the cursor at its start.
void Console::clearMessageLine() {
    const int row = messageRow(g);
    moveCursor(row, 1);
    writeDirect(std::string(78, ' '));
    moveCursor(row, 1);
}

// Trouble with a device of the captain's (a voice gone silent, a recording
// that stopped) is told once, on the message line and wherever else the
// captain reads, before the wait. The cursor goes back where the screen had
// it.
void Console::showDeviceNotice() {
    std::string notice = dev_.speech.takeNotice();
    if (const std::string sound = dev_.speaker.takeNotice(); !sound.empty()) {
        notice += (notice.empty() ? "" : "; ") + sound;
    }
    if (notice.empty()) return;
    endUtterance();
    const Place cursor{dev_.screen.cursorRow(), dev_.screen.cursorColumn()};
    clearMessageLine();
    writeDirect((" " + notice).substr(0, 78));
    dev_.speech.showNotice(" " + notice);
    moveCursor(cursor.row, cursor.column);
}

Answer Console::askYesNoExit() {
    static constexpr std::string_view items[] = {" Yes", " No", " Exit"};
    static constexpr std::string_view letters = "yne";
    static constexpr KeyGuide keys{true, items, letters, "Any other key says the question again"};
    int choice = 1;
    for (;;) {
        drawMenu(*this, items, choice);
        readKey(keys);
        switch (menuAction(g, MenuKeys{3, letters}, choice)) {
            case MenuAction::Chosen: return static_cast<Answer>(choice - 1);
            case MenuAction::Moved: break;
            case MenuAction::Other:
                repeatMessage();
                choice = 1;
                break;
        }
    }
}

void Console::readKey() { readKey(pauseKeys); }

void Console::readKey(const KeyGuide& keys) {
    for (;;) {
        // thrown away before the screen shows, so that a key answering what
        // the captain sees is never lost
        discardKeysTypedDuringSound();
        showDeviceNotice();
        present();
        const platform::KeyPress key = pollForKey();
        dev_.speech.keyPressed();
        g.keyCode = static_cast<unsigned char>(key.text.back());
        g.firstKeyCode = static_cast<unsigned char>(key.text.front());
        g.keyText = lowerAtoZ(key.text);
        if (!handleGlobalKey(keys)) return;
    }
}

// Keys typed while a sound or pause played, before the question that
// follows it, were not meant for that question. Keys typed since the last
// wait without a sound between are the next answers (a burst of keys, or
// keys bunched by a slow link), and stay.
void Console::discardKeysTypedDuringSound() {
    if (!flushDue_) return;
    dev_.keyboard.discardTypeAhead();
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
platform::KeyPress Console::pollForKey() {
    for (;;) {
        const bool room = pollHasRoom();
        if (room) keyCutsJingle_ = false;  // the jingle is over
        double queued = 0;
        if (room && g.soundMode == SoundMode::EngineHum) queued += queueTone(38, 0.1);
        std::optional<platform::KeyPress> key = dev_.keyboard.poll();
        if (key && keyCutsJingle_) {
            dev_.speaker.hush();
            keyCutsJingle_ = false;
        }
        if (room && g.musicOn == 1) queued += queueNextPhrase();
        if (room && g.soundMode == SoundMode::EngineHum) queued += queueTone(58, 1);
        if (room) pollSeconds_ = queued;
        if (key) return *key;
        waitForKeyOrRoom();
    }
}

// Room for the next poll's sound: no more is queued than the last poll's.
bool Console::pollHasRoom() { return secondsUntilRoom() <= 0; }

double Console::secondsUntilRoom() {
    return dev_.speaker.secondsQueued() - std::max(pollSeconds_, platform::soundLeadSeconds);
}

void Console::waitForKeyOrRoom() {
    if (g.soundMode != SoundMode::EngineHum && g.musicOn != 1) {
        dev_.keyboard.waitForKey();
        return;
    }
    dev_.keyboard.waitForKey(std::max(secondsUntilRoom(), shortestWait));
}

platform::KeyPress Console::readTypedKey() {
    discardKeysTypedDuringSound();
    for (;;) {
        present();
        dev_.keyboard.waitForKey();
        if (std::optional<platform::KeyPress> key = dev_.keyboard.poll()) {
            dev_.speech.keyPressed();
            return *key;
        }
    }
}

// The tests of the key routine, in their order; true when the key was used
// here and the wait goes on.
bool Console::handleGlobalKey(const KeyGuide& keys) {
    const int code = g.keyCode;
    if (code == keyCode(ScanCode::F1)) {
        repeatMessage();
    } else if (showAgain(code)) {
        // a review key redrew what its mark names
    } else if (handleListeningKey(keys)) {
        // the history, the ship's status and the keys, heard without a change on the screen
    } else if (g.firstKeyCode == 0 && code >= keyCode(ScanCode::F1) && code < keyCode(ScanCode::Home)) {
        // F10, F8 before the voyage has its planet, and F2 to F5 where they
        // have nothing to show
    } else if (g.keyText == "m") {
        toggleSound();
    } else if (g.keyText == "t") {
        toggleSpeech();
    } else if (g.keyText == "p") {
        toggleMusic();
    } else {
        return false;
    }
    return true;
}

// F2 to F5 show again what the review marks name; false where they name
// nothing.
bool Console::showAgain(int code) {
    if (code == keyCode(ScanCode::F2) && g.instructionsWaiting == 1) {
        g.instructionsWaiting = 2;
        review().redrawInstructions();
        return true;
    }
    if (code == keyCode(ScanCode::F2)) return reviewScreenAgain();
    if (code == keyCode(ScanCode::F3) && g.reviewScreen == ReviewScreen::Docked) {
        review().repeatStatusLines();
        return true;
    }
    if (code == keyCode(ScanCode::F4)) return reviewInfoAgain();
    if (code == keyCode(ScanCode::F5) && hintsProfit(g.reviewInfo)) {
        review().speakProfitHint();
        return true;
    }
    return false;
}

// F2: the screen of the review mark again; false when there is none.
bool Console::reviewScreenAgain() {
    switch (g.reviewScreen) {
        case ReviewScreen::Docked: review().repeatDockedHeader(); return true;
        case ReviewScreen::Mutiny: review().repeatMutiny(); return true;
        case ReviewScreen::DestinationList: review().repeatDestinationList(); return true;
        case ReviewScreen::VoyageReport: review().redrawVoyageReport(); return true;
        case ReviewScreen::Bust: review().repeatBust(); return true;
        case ReviewScreen::None: break;
    }
    return false;
}

// F4: the information of the review mark again; false when there is none.
bool Console::reviewInfoAgain() {
    switch (g.reviewInfo) {
        case ReviewInfo::TripCosts: review().showTripCosts(); return true;
        case ReviewInfo::LicenceNotice: review().showLicenceNotice(); return true;
        case ReviewInfo::Offer: review().repeatOffer(); return true;
        case ReviewInfo::ManifestEntry: review().repeatManifestEntry(); return true;
        case ReviewInfo::Retirement: review().repeatRetirement(); return true;
        case ReviewInfo::None: break;
    }
    return false;
}

ReviewScreens& Console::review() {
    if (review_ == nullptr) throw std::logic_error("a review key came before the review screens were set");
    return *review_;
}

// The toggles say what they did and put the crew's message back.
void Console::toggleSound() {
    if (g.soundMode == SoundMode::On || g.soundMode == SoundMode::EngineHum) {
        g.soundMode = SoundMode::Off;
        g.musicOn = 0;
        writeMessageLine("No Sound", Channel::Spoken);
    } else if (g.soundMode == SoundMode::Off) {
        g.soundMode = SoundMode::On;
        writeMessageLine("Sound On", Channel::Spoken);
    }
    writeMessageLine(g.message, Channel::Status);
}

void Console::toggleSpeech() {
    g.quietStatus = g.quietStatus == 1 ? 0 : 1;
    writeMessageLine("speech toggled", Channel::Spoken);
    writeMessageLine(g.message, Channel::Status);
}

void Console::toggleMusic() {
    g.musicIndex = 0;
    g.musicOn = g.musicOn == 1 ? 0 : 1;
}

}  // namespace quarnvol
