#pragma once

#include <array>
#include <cstddef>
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
    // The i-th kept utterance, the oldest first.
    [[nodiscard]] const std::string& entry(std::size_t i) const { return said_[(oldest_ + i) % capacity]; }

    // A ring: the newest utterance takes the place (and the room) of the
    // oldest, so that hearing something costs no allocation once the ring
    // has filled.
    std::array<std::string, capacity> said_;
    std::size_t oldest_ = 0;
    std::size_t count_ = 0;
    // The entry stepped to last; count_ while no step has been made.
    std::size_t step_ = 0;
};

}  // namespace quarnvol
