// A key as the key routine hands it on, and the stand-ins of the function keys.
#include "console/key.h"

#include "text/letters.h"

namespace quarnvol {

namespace {
using platform::ScanCode;

constexpr int f1 = platform::keyCode(ScanCode::F1);
constexpr int f10 = platform::keyCode(ScanCode::F10);
}  // namespace

Key Key::of(const platform::KeyPress& press) {
    return Key{lowerAtoZ(press.text), static_cast<unsigned char>(press.text.back()),
               static_cast<unsigned char>(press.text.front())};
}

std::optional<ScanCode> Key::functionKey() const {
    if (extended()) {
        if (keyCode < f1 || keyCode > f10) return std::nullopt;
        return static_cast<ScanCode>(keyCode);
    }
    const std::size_t standIn = keyText.size() == 1 ? functionKeyStandIns.find(keyText.front()) : std::string_view::npos;
    if (standIn == std::string_view::npos) return std::nullopt;
    return static_cast<ScanCode>(f1 + static_cast<int>(standIn));
}

}  // namespace quarnvol
