// The message line, the Yes/No/Exit prompt and the key routine with the keys
// that work everywhere.
#include <string>

#include "console/console.h"
#include "console/letters.h"
#include "console/status_lines.h"

namespace quarnvol {

namespace {
constexpr int keyEnter = 13;
constexpr int keyF1 = 59, keyF2 = 60, keyF3 = 61, keyF4 = 62, keyF5 = 63;

bool movesDown(int code) { return code == 9 || code == 77 || code == 80; }
bool movesUp(int code) { return code == 72 || code == 75 || code == 96; }

int messageRow(const GameState& g) { return g.messageAtBottom == 1 ? 25 : 16; }
}  // namespace

// Each message the crew says is an utterance of its own.
void Console::speakMessage() {
    endUtterance();
    const int row = messageRow(g);
    moveCursor(row, 1);
    writeDirect(std::string(78, ' '));
    moveCursor(row, 1);
    writeConsole(" " + g.message);
}

void Console::showMessage() {
    endUtterance();
    const int row = messageRow(g);
    moveCursor(row, 1);
    writeDirect(std::string(78, ' '));
    moveCursor(row, 1);
    writeStatus(" " + g.message);
}

// Trouble with a device of the captain's (a voice gone silent) is told once,
// on the message line and wherever else the captain reads, before the wait.
// The cursor goes back where the screen had it.
void Console::showSpeechNotice() {
    const std::string notice = dev_.speech.takeNotice();
    if (notice.empty()) return;
    endUtterance();
    const Place cursor{dev_.screen.cursorRow(), dev_.screen.cursorColumn()};
    const int row = messageRow(g);
    moveCursor(row, 1);
    writeDirect(std::string(78, ' '));
    moveCursor(row, 1);
    writeDirect((" " + notice).substr(0, 78));
    dev_.speech.showNotice(" " + notice);
    moveCursor(cursor.row, cursor.column);
}

void Console::askYesNoExit() {
    static constexpr std::string_view items[] = {" Yes", " No", " Exit"};
    g.answer = 1;
    for (;;) {
        moveCursor(18, 1);
        for (auto item : items) writeDirect(item, true);
        moveCursor(17 + g.answer, 1);
        writeHighlight(items[g.answer - 1]);
        readKey();
        if (g.keyText == "y") { g.answer = 1; return; }
        if (g.keyText == "n") { g.answer = 2; return; }
        if (g.keyText == "e") { g.answer = 3; return; }
        if (g.keyCode == keyEnter) return;
        if (movesDown(g.keyCode)) {
            g.answer = g.answer == 3 ? 1 : g.answer + 1;
        } else if (movesUp(g.keyCode)) {
            g.answer = g.answer == 1 ? 3 : g.answer - 1;
        } else {
            speakMessage();
            g.answer = 1;
        }
    }
}

void Console::readKey() {
    for (;;) {
        // keys typed before the wait are thrown away before the screen shows,
        // so that a key answering what the captain sees is never lost
        dev_.keyboard.discardTypeAhead();
        showSpeechNotice();
        present();
        const platform::KeyPress key = pollForKey();
        dev_.speech.keyPressed();
        g.keyCode = static_cast<unsigned char>(key.text.back());
        g.firstKeyCode = static_cast<unsigned char>(key.text.front());
        g.keyText = lowerAtoZ(key.text);
        if (!handleGlobalKey()) return;
    }
}

// One poll after another; each may sound the engine hum and a phrase of the
// tune. With nothing to play the wait blocks on the keyboard.
platform::KeyPress Console::pollForKey() {
    for (;;) {
        if (g.soundMode != 1 && g.musicOn != 1) dev_.keyboard.waitForKey();
        if (g.soundMode == 1) playTone(38, 0.1);
        std::optional<platform::KeyPress> key = dev_.keyboard.poll();
        if (g.musicOn == 1) playNextPhrase();
        if (g.soundMode == 1) playTone(58, 1);
        if (key) return *key;
    }
}

// The tests of the key routine, in their order; true when the key was used
// here and the wait goes on.
bool Console::handleGlobalKey() {
    const int code = g.keyCode;
    if (code == keyF1) {
        speakMessage();
    } else if (code == keyF2 && g.instructionsWaiting == 1) {
        g.instructionsWaiting = 2;
        review_->redrawInstructions();
    } else if (code == keyF2 && g.reviewScreen == 1) {
        showDockedHeader(*this);
    } else if (code == keyF2 && g.reviewScreen == 2) {
        g.mutinyRepeatPending = 1;
        review_->repeatMutiny();
    } else if (code == keyF2 && g.reviewScreen == 3) {
        g.lineIndex = 13;
        g.listRepeatRequested = 1;
        review_->repeatDestinationList();
    } else if (code == keyF2 && g.reviewScreen == 5) {
        g.reportRedisplay = 1;
        review_->redrawVoyageReport();
    } else if (code == keyF2 && g.reviewScreen == 6) {
        g.bustRepeatPending = 1;
        review_->repeatBust();
    } else if (code == keyF3 && g.reviewScreen == 1) {
        g.forceSpeak = 1;
        printStatusLines(*this);
        g.forceSpeak = 0;
    } else if (code == keyF4 && g.reviewInfo == 1) {
        review_->showTripCosts();
    } else if (code == keyF4 && g.reviewInfo == 2) {
        review_->showLicenceNotice();
    } else if (code == keyF4 && g.reviewInfo == 3) {
        g.offerRedisplay = 1;
        review_->repeatOffer();
        g.offerRedisplay = 0;
    } else if (code == keyF4 && g.reviewInfo == 4) {
        g.manifestRedisplay = 1;
        review_->repeatManifestEntry();
        g.manifestRedisplay = 0;
    } else if (code == keyF4 && g.reviewInfo == 5) {
        g.retireRepeatPending = 1;
        review_->repeatRetirement();
    } else if (code == keyF5 && g.reviewInfo > 2) {
        review_->speakProfitHint();
    } else if (handleListeningKey()) {
        // the history and the ship's status, heard without a change on the screen
    } else if (g.firstKeyCode == 0 && code > 58 && code < 71) {
        // F9 and F10, F8 before the voyage has its planet, and F2 to F5 where
        // they have nothing to show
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

void Console::toggleSound() {
    g.savedMessage = g.message;
    if (g.soundMode == 0 || g.soundMode == 1) {
        g.soundMode = 2;
        g.musicOn = 0;
        g.message = "No Sound";
    } else if (g.soundMode == 2) {
        g.soundMode = 0;
        g.message = "Sound On";
    }
    speakMessage();
    g.message = g.savedMessage;
    showMessage();
}

void Console::toggleSpeech() {
    g.savedMessage = g.message;
    g.quietStatus = g.quietStatus == 1 ? 0 : 1;
    g.message = "speech toggled";
    speakMessage();
    g.message = g.savedMessage;
    showMessage();
}

void Console::toggleMusic() {
    g.musicIndex = 0;
    g.musicOn = g.musicOn == 1 ? 0 : 1;
}

}  // namespace quarnvol
