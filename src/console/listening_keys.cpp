// The keys for playing by ear: F6 and F7 step back and forth through what
// was said, F8 says the ship's status, F9 what the keys do here. Each is
// only heard; the screen stays as it is and the key wait goes on.
#include "console/console.h"
#include "console/key_help.h"

namespace quarnvol {

namespace {
using platform::ScanCode;

// The function key, or the character that stands in for it where the
// terminal or the screen reader keeps the function keys for itself.
bool isKey(const GameState& g, ScanCode scanCode) {
    if (g.firstKeyCode == 0) return g.keyCode == platform::keyCode(scanCode);
    return g.keyText.size() == 1 && g.keyText.front() == standInOf(scanCode);
}
}  // namespace

bool Console::handleListeningKey(const KeyGuide& keys) {
    if (isKey(g, ScanCode::F6)) {
        hearAgain(history_.stepBack(), "first message");
    } else if (isKey(g, ScanCode::F7)) {
        hearAgain(history_.stepForward(), "last message");
    } else if (isKey(g, ScanCode::F8) && hasShipStatus(g)) {
        sayLines(review().shipStatusLines());
    } else if (isKey(g, ScanCode::F9)) {
        sayLines(keyHelpLines(g, keys));
    } else {
        return false;
    }
    return true;
}

void Console::sayLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) say(line);
}

// Heard again, not said anew: the history does not take it in, so that the
// next step goes on from here.
void Console::hearAgain(const std::optional<std::string>& utterance, std::string_view atTheEnd) {
    dev_.speech.speak(utterance ? *utterance : atTheEnd);
}

}  // namespace quarnvol
