#include "platform/page/page_keyboard.h"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <string_view>

namespace quarnvol::platform {

namespace {

PageKeyboard* receiver = nullptr;

// The page writes the name of each key here before it calls
// quarnvol_key_down (longer names are cut, and so are no key of the game).
std::array<char, 64> keyName{};

// Modifier bits as the page sends them.
constexpr int shiftBit = 1, ctrlBit = 2, altBit = 4, metaBit = 8, altGraphBit = 16;

// clang-format off
// Resolves at the page's next key, or after `milliseconds` (never when
// below zero), or at once when the page has work for the game: with 0
// after the timer, 1 for a key, errandsWaiting for the page's work.
EM_ASYNC_JS(int, awaitPageKey, (double milliseconds), {
    return await Module.page.nextKey(milliseconds);
});
// clang-format on

constexpr int errandsWaiting = 2;

}  // namespace

PageKeyboard::PageKeyboard(std::function<void()> errands) : errands_(std::move(errands)) { receiver = this; }

PageKeyboard::~PageKeyboard() {
    if (receiver == this) receiver = nullptr;
}

std::optional<KeyPress> PageKeyboard::poll() {
    if (waiting_.empty()) return std::nullopt;
    KeyPress key = std::move(waiting_.front());
    waiting_.pop_front();
    return key;
}

void PageKeyboard::discardTypeAhead() { waiting_.clear(); }

void PageKeyboard::waitForKey() {
    while (waiting_.empty()) {
        if (awaitPageKey(-1) == errandsWaiting) errands_();
    }
}

bool PageKeyboard::waitForKey(double seconds) {
    const double due = emscripten_get_now() + seconds * 1000;
    while (waiting_.empty()) {
        const double remaining = due - emscripten_get_now();
        if (remaining <= 0 || awaitPageKey(std::ceil(remaining)) != errandsWaiting) break;
        errands_();
    }
    return !waiting_.empty();
}

bool PageKeyboard::receive(const DomKey& event) {
    const std::optional<KeyPress> key = pcKeyFor(event);
    if (!key) return false;
    if (waiting_.size() < bufferSize) waiting_.push_back(*key);
    return true;
}

}  // namespace quarnvol::platform

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quarnvol_key_name() { return quarnvol::platform::keyName.data(); }

// 1 when the game took the key.
EMSCRIPTEN_KEEPALIVE int quarnvol_key_down(int modifiers) {
    using namespace quarnvol::platform;
    if (receiver == nullptr) return 0;
    keyName.back() = '\0';
    const DomKey event{.key = std::string_view(keyName.data()),
                       .shift = (modifiers & shiftBit) != 0,
                       .ctrl = (modifiers & ctrlBit) != 0,
                       .alt = (modifiers & altBit) != 0,
                       .meta = (modifiers & metaBit) != 0,
                       .altGraph = (modifiers & altGraphBit) != 0};
    return receiver->receive(event) ? 1 : 0;
}

}
