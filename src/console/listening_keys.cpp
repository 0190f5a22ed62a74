// The keys for playing by ear, heard without a change on the screen.
#include "console/listening_keys.h"

#include "console/key_help.h"

namespace quarnvol {

namespace {
using platform::ScanCode;

// Heard again, not said anew: the history does not take it in, so that the
// next step goes on from here.
void hearAgain(Channels& out, const std::optional<std::string>& utterance, std::string_view atTheEnd) {
    out.sayAgain(utterance ? *utterance : atTheEnd);
}
}  // namespace

bool ListeningKeys::shipStatusKnown() const { return hasShipStatus(voyage_, tables_); }

bool ListeningKeys::answer(std::optional<ScanCode> functionKey, const KeyGuide& keys, ReviewScreens* review,
                           const ShownForReview& shown) {
    if (functionKey == ScanCode::F6) {
        hearAgain(out_, out_.history().stepBack(), "first message");
    } else if (functionKey == ScanCode::F7) {
        hearAgain(out_, out_.history().stepForward(), "last message");
    } else if (functionKey == ScanCode::F8 && shipStatusKnown()) {
        out_.sayLines(reviewScreensSet(review).shipStatusLines());
    } else if (functionKey == ScanCode::F9) {
        out_.sayLines(keyHelpLines(shipStatusKnown(), settings_, shown, keys));
    } else {
        return false;
    }
    return true;
}

}  // namespace quarnvol
