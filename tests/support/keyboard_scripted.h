#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/keyboard.h"

namespace quarnvol::platform {

// Keys for tests. A key is handed over only when the game waits for one, so
// a flush before a wait does not eat the script; keys added with typeAhead()
// stand for keys typed early: a flush throws them away, and those it leaves
// come in their turn.
// When the script runs out while the game waits, the input counts as closed.
class ScriptedKeyboard final : public Keyboard {
public:
    explicit ScriptedKeyboard(Clock& clock) : clock_(clock) {}

    ScriptedKeyboard& press(const KeyPress& key);
    // A key pressed `seconds` after the game begins to look for it.
    ScriptedKeyboard& pressAfter(double seconds, const KeyPress& key);
    ScriptedKeyboard& type(std::string_view characters);
    ScriptedKeyboard& typeAhead(const KeyPress& key);
    // Called with each key just before the game takes it.
    std::function<void(const KeyPress&)> beforeKey;
    // Asked for a key when the script has run out; nothing closes the input.
    std::function<std::optional<KeyPress>()> nextKey;

    std::optional<KeyPress> poll() override;
    void discardTypeAhead() override;
    void waitForKey() override;
    bool waitForKey(double seconds) override;

    [[nodiscard]] std::size_t pending() const { return keys_.size(); }

private:
    struct Scripted {
        KeyPress key;
        bool early;
        double after;
        std::optional<double> due;  // on the clock, once the game has looked
    };
    double secondsUntilNext();
    Clock& clock_;
    std::deque<Scripted> keys_;
};

}  // namespace quarnvol::platform
