#include "console/console.h"

namespace quarnvol {

Console::Console(GameState& state, const Devices& devices, Dice& draws)
    : tune_(state, devices.speaker),
      background_(state, devices.keyboard, devices.speaker, tune_),
      g(state),
      dice(draws),
      out(state, devices.screen, devices.display, devices.speech),
      sound(state, {out, tune_, background_, dice}, devices.speaker, devices.display, devices.clock, devices.keyboard),
      keys(state, out, background_, devices.keyboard, devices.speech, devices.speaker),
      clock_(devices.clock),
      files_(devices.files) {}

}  // namespace quarnvol
