#include "console/utterance.h"

#include <algorithm>

namespace quarnvol {

bool Utterance::goesOnAt(Place start) const {
    return started_ && start.row == end_.row && start.column >= end_.column;
}

void Utterance::add(std::string_view piece, Place start, Place end) {
    if (piece.empty()) return;
    if (!started_) {
        started_ = true;
        text_ = piece;
    } else {
        // the blanks on both sides of the seam, and the cells the cursor
        // jumped over, become one space
        bool blanks = start.column > end_.column;
        const std::size_t lastWord = text_.find_last_not_of(' ');
        const std::size_t kept = lastWord == std::string::npos ? 0 : lastWord + 1;
        if (kept < text_.size()) {
            blanks = true;
            text_.erase(kept);
        }
        const std::size_t firstWord = std::min(piece.find_first_not_of(' '), piece.size());
        if (firstWord > 0) blanks = true;
        if (blanks) text_ += ' ';
        text_ += piece.substr(firstWord);
    }
    end_ = end;
}

}  // namespace quarnvol
