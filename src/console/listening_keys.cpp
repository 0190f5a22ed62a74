// The keys for playing by ear, heard without a change on the screen.
#include "console/listening_keys.h"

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

// Heard again, not said anew: the history does not take it in, so that the
// next step goes on from here.
void hearAgain(Channels& out, const std::optional<std::string>& utterance, std::string_view atTheEnd) {
    out.sayAgain(utterance ? *utterance : atTheEnd);
}
}  // namespace

bool ListeningKeys::answer(const KeyGuide& keys, ReviewScreens* review, const ShownForReview& shown) {
    if (isKey(g_, ScanCode::F6)) {
        hearAgain(out_, out_.history().stepBack(), "first message");
    } else if (isKey(g_, ScanCode::F7)) {
        hearAgain(out_, out_.history().stepForward(), "last message");
    } else if (isKey(g_, ScanCode::F8) && hasShipStatus(g_)) {
        out_.sayLines(reviewScreensSet(review).shipStatusLines());
    } else if (isKey(g_, ScanCode::F9)) {
        out_.sayLines(keyHelpLines(g_, shown, keys));
    } else {
        return false;
    }
    return true;
}

}  // namespace quarnvol
