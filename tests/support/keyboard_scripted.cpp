#include "support/keyboard_scripted.h"

namespace quarnvol::platform {

ScriptedKeyboard& ScriptedKeyboard::press(const KeyPress& key) {
    keys_.push_back({key, false, 0, std::nullopt});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::pressAfter(double seconds, const KeyPress& key) {
    keys_.push_back({key, false, seconds, std::nullopt});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view characters) {
    for (char c : characters) press(KeyPress::character(c));
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::typeAhead(const KeyPress& key) {
    keys_.push_back({key, true, 0, std::nullopt});
    return *this;
}

std::optional<KeyPress> ScriptedKeyboard::poll() {
    if (keys_.empty() && nextKey) {
        if (std::optional<KeyPress> key = nextKey()) press(*key);
    }
    if (keys_.empty()) throw InputClosed();
    if (secondsUntilNext() > 0) return std::nullopt;
    KeyPress key = keys_.front().key;
    keys_.pop_front();
    if (beforeKey) beforeKey(key);
    return key;
}

void ScriptedKeyboard::discardTypeAhead() {
    while (!keys_.empty() && keys_.front().early) keys_.pop_front();
}

void ScriptedKeyboard::waitForKey() {
    if (keys_.empty() && !nextKey) throw InputClosed();
    if (!keys_.empty()) clock_.sleep(secondsUntilNext());
}

// A key pressed at once is taken by the next poll; only a key pressed after
// a while ends a timed wait.
bool ScriptedKeyboard::waitForKey(double seconds) {
    const double until = keys_.empty() ? 0 : secondsUntilNext();
    if (until > 0 && until <= seconds) {
        clock_.sleep(until);
        return true;
    }
    clock_.sleep(seconds);
    return false;
}

// The time of a key pressed after a while counts from when the game first
// looks for it.
double ScriptedKeyboard::secondsUntilNext() {
    Scripted& next = keys_.front();
    if (next.after <= 0) return 0;
    const double now = clock_.secondsSinceMidnight();
    if (!next.due) next.due = now + next.after;
    return *next.due - now;
}

}  // namespace quarnvol::platform
