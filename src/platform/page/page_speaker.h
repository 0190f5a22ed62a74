#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/clocked_queue.h"
#include "platform/core/speaker.h"
#include "platform/core/square_wave.h"

namespace quarnvol::platform {

// The speaker through the page's Web Audio: the same square-wave samples as
// the terminal build, each sound scheduled at the sample where the one
// before it ends. A tone that comes while the fade after the tone before has
// not yet been played cancels the fade and carries the wave straight on; a
// tone that starts from silence fades in, and one that ends in silence fades
// out. What the page's audio has played counts as heard. Until the browser
// lets the page play (after the player's first key), and should its audio
// stop, the sounds take their time on the clock in silence.
class WebAudioSpeaker final : public Speaker {
public:
    explicit WebAudioSpeaker(Clock& clock);
    void tone(double hertz, double seconds) override;
    void rest(double seconds) override;
    double secondsQueued() override;
    void hush() override;
    // One line for the player when the browser has no Web Audio (the game
    // then plays in silence); empty otherwise.
    [[nodiscard]] std::string notice() const override { return notice_; }

private:
    bool playing();

    SquareWave wave_;
    std::vector<std::int16_t> samples_;
    ClockedQueue silence_;
    std::string notice_;
};

}  // namespace quarnvol::platform
