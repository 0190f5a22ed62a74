#pragma once

#include <string>
#include <string_view>

namespace quarnvol {

// A place on the screen, rows and columns from 1.
struct Place {
    int row = 0;
    int column = 0;
};

// What the console channel has written on one row since the last wait,
// gathered into the one utterance a listener hears: the pieces in the order
// they were written, a run of blanks between two pieces (padding, a jump of
// the cursor along the row) said as one space.
class Utterance {
public:
    // Whether a piece written from `start` carries on this utterance: on the
    // same row, and not back over what was said before.
    [[nodiscard]] bool goesOnAt(Place start) const;
    // `piece` was written from `start`; the cursor then stood at `end`.
    void add(std::string_view piece, Place start, Place end);
    // The utterance as it is to be heard; good until the next add.
    [[nodiscard]] std::string_view text() const { return started_ ? std::string_view(text_) : std::string_view(); }
    // A fresh start, keeping the room of the one before.
    void restart() { started_ = false; }

private:
    bool started_ = false;
    std::string text_;
    Place end_;
};

}  // namespace quarnvol
