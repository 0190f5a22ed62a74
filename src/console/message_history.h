#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace quarnvol {

// The last utterances the captain heard, to step back and forth through by
// ear. Stepping hears them again without adding them once more, so that a
// step always lands on the next one; whatever the game says anew puts the
// step back after the newest.
class MessageHistory {
public:
    static constexpr std::size_t capacity = 50;

    // Something said anew. Said twice running, it is kept once.
    void record(std::string_view utterance);
    // The utterance before the one stepped to last (the newest one at
    // first); nothing once the oldest has been reached.
    std::optional<std::string> stepBack();
    // The utterance after the one stepped to last; nothing at the newest.
    std::optional<std::string> stepForward();

private:
    std::deque<std::string> said_;
    // The entry stepped to last; said_.size() while no step has been made.
    std::size_t step_ = 0;
};

}  // namespace quarnvol
