#pragma once

#include "platform/core/screen.h"

namespace quarnvol::platform {

// Which colours the captain's screen shows: the game's own palette, or one
// in which every colour reads clearly on black and the highlighted item
// stands out without colour.
enum class ColourScheme { Game, High };

// Shows the screen model to the captain. The game presents at the moments a
// PC would be seen to pause: before every key wait, every sound and pause.
class Display {
public:
    virtual ~Display() = default;
    virtual void present(const Screen& screen) = 0;
    // The bell character on the terminal.
    virtual void bell() = 0;
};

class NoDisplay final : public Display {
public:
    void present(const Screen&) override {}
    void bell() override {}
};

}  // namespace quarnvol::platform
