#pragma once

#include <deque>
#include <functional>

#include "platform/page/dom_keys.h"
#include "platform/core/keyboard.h"

namespace quarnvol::platform {

// The keys the page hands over while the game has focus, as the PC keys they
// stand for. A wait suspends the game until the page's next key or timer, so
// waiting costs no processor time. One at a time: the page's keys go to the
// keyboard made last.
class PageKeyboard final : public Keyboard {
public:
    // `errands` does what the page asks of the game between keys (take in a
    // saved game loaded from the player's computer): called while the game
    // waits for a key, where it may wait for the browser's storage as well,
    // it answers everything the page holds.
    explicit PageKeyboard(std::function<void()> errands);
    ~PageKeyboard() override;
    PageKeyboard(const PageKeyboard&) = delete;
    PageKeyboard& operator=(const PageKeyboard&) = delete;

    std::optional<KeyPress> poll() override;
    void discardTypeAhead() override;
    void waitForKey() override;
    bool waitForKey(double seconds) override;

    // A keydown of the page; true when it is one of the game's keys (the
    // page then keeps it from the browser).
    bool receive(const DomKey& event);

private:

    // Keys typed while the game is busy wait here, as a PC's keyboard
    // buffer holds them, up to the buffer's size.
    static constexpr std::size_t bufferSize = 16;
    std::deque<KeyPress> waiting_;
    std::function<void()> errands_;
};

}  // namespace quarnvol::platform
