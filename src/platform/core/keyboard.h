#pragma once

#include <exception>
#include <optional>
#include <string>

namespace quarnvol::platform {

// The scan codes of the extended keys, as the PC numbers them.
enum class ScanCode : unsigned char {
    ShiftTab = 15,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77,
    End = 79, Down = 80, PageDown = 81, Insert = 82, Delete = 83,
};

// The characters of the keys the game treats apart.
enum class KeyChar : unsigned char { Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Backquote = 96 };

// The code of a key as the game compares it: the last byte it delivers.
constexpr int keyCode(ScanCode code) { return static_cast<int>(code); }
constexpr int keyCode(KeyChar key) { return static_cast<int>(key); }

// A key as the PC delivers it: one character, or the pair 0 + scan code for
// an extended key.
struct KeyPress {
    std::string text;

    static KeyPress character(char c) { return KeyPress{std::string(1, c)}; }
    static KeyPress character(KeyChar c) { return character(static_cast<char>(c)); }
    static KeyPress extended(ScanCode scanCode) {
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
