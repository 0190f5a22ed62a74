#include "console/message_history.h"

namespace quarnvol {

void MessageHistory::record(std::string_view utterance) {
    if (said_.empty() || said_.back() != utterance) said_.emplace_back(utterance);
    if (said_.size() > capacity) said_.pop_front();
    step_ = said_.size();
}

std::optional<std::string> MessageHistory::stepBack() {
    if (step_ == 0) return std::nullopt;
    return said_[--step_];
}

std::optional<std::string> MessageHistory::stepForward() {
    if (step_ + 1 >= said_.size()) return std::nullopt;
    return said_[++step_];
}

}  // namespace quarnvol
