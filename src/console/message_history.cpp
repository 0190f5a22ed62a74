/*
 * Keeps recent utterances in a ring with a step position that record puts just past the newest.
 */
#include "console/message_history.h"

namespace quarnvol {

void MessageHistory::record(std::string_view utterance) {
    if (count_ == 0 || entry(count_ - 1) != utterance) {
        if (count_ == capacity) {
            oldest_ = (oldest_ + 1) % capacity;
        } else {
            ++count_;
        }
        said_[(oldest_ + count_ - 1) % capacity] = utterance;
    }
    step_ = count_;
}

std::optional<std::string> MessageHistory::stepBack() {
    if (step_ == 0) return std::nullopt;
    return entry(--step_);
}

std::optional<std::string> MessageHistory::stepForward() {
    // Adding to step_ keeps this right when empty, where an unsigned count_ - 1 would wrap round.
    if (step_ + 1 >= count_) return std::nullopt;
    return entry(++step_);
}

}  // namespace quarnvol
