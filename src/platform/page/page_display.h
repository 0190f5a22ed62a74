#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/display.h"

namespace quarnvol::platform {

// The screen model drawn in the page: 25 rows of coloured cells for the eye,
// which the page hides from screen readers (what they say comes from the
// live region). Only rows that changed since the last paint are sent.
class PageDisplay final : public Display {
public:
    // Makes the page's screen as many rows high as the screen model.
    PageDisplay();
    // The high-contrast colours, with the highlighted item in reverse video.
    void useHighColours();
    void present(const Screen& screen) override;
    // The game's beep sounds from the speaker; the page has no bell of its own.
    void bell() override {}

private:
    struct Cursor {
        int row;
        int column;
        bool visible;
        bool operator==(const Cursor&) const = default;
    };
    using Row = std::array<Cell, Screen::columnCount>;

    void paintRow(int row, const Screen& screen);

    std::optional<std::uint64_t> paintedGeneration_;
    std::array<Row, Screen::rowCount> painted_{};
    std::optional<Cursor> cursor_;
};

}  // namespace quarnvol::platform
