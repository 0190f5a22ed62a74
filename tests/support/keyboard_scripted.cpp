#include "support/keyboard_scripted.h"

namespace quarnvol::platform {

ScriptedKeyboard& ScriptedKeyboard::press(const KeyPress& key) {
    keys_.push_back({key, false});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view characters) {
    for (char c : characters) press(KeyPress::character(c));
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::typeAhead(const KeyPress& key) {
    keys_.push_back({key, true});
    return *this;
}

std::optional<KeyPress> ScriptedKeyboard::poll() {
    if (keys_.empty() && nextKey) {
        if (std::optional<KeyPress> key = nextKey()) press(*key);
    }
    if (keys_.empty()) throw InputClosed();
    if (keys_.front().early) return std::nullopt;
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
}

bool ScriptedKeyboard::waitForKey(double seconds) {
    clock_.sleep(seconds);
    return false;
}

}  // namespace quarnvol::platform
