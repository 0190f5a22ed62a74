#pragma once

#include <exception>
#include <optional>
#include <string>

namespace quarnvol::platform {

// A key as the PC delivers it: one character, or the pair 0 + scan code for
// an extended key (F1..F10 59..68, Home 71, Up 72, PgUp 73, Left 75,
// Right 77, End 79, Down 80, PgDn 81, Ins 82, Del 83, Shift-Tab 15).
struct KeyPress {
    std::string text;

    static KeyPress character(char c) { return KeyPress{std::string(1, c)}; }
    static KeyPress extended(int scanCode) {
        return KeyPress{std::string{'\0', static_cast<char>(scanCode)}};
    }
    bool operator==(const KeyPress&) const = default;
};

// The captain has gone: the input closed, the terminal hung up, Ctrl-C was
// typed or a signal asked the game to stop. The game ends cleanly.
class InputClosed : public std::exception {
public:
    explicit InputClosed(int exitStatus = 0) : exitStatus_(exitStatus) {}
    [[nodiscard]] const char* what() const noexcept override { return "input closed"; }
    [[nodiscard]] int exitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Reads one waiting key without waiting; nothing if none is waiting.
    virtual std::optional<KeyPress> poll() = 0;
    // Throws away keys typed before a wait began.
    virtual void discardTypeAhead() = 0;
    // Blocks until a key is waiting (without taking it).
    virtual void waitForKey() = 0;
    // Waits at most `seconds` for a key; true if one is waiting.
    virtual bool waitForKey(double seconds) = 0;
};

}  // namespace quarnvol::platform
