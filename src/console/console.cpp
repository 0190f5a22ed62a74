#include "console/console.h"

namespace quarnvol {

Console::Console(GameState& state, const Devices& devices, Dice& draws)
    : tune_(settings, devices.speaker),
      background_(settings, devices.keyboard, devices.speaker, tune_),
      g(state),
      dice(draws),
      out(state, settings, devices.screen, devices.display, devices.speech),
      sound(settings, {out, tune_, background_, dice}, devices.speaker, devices.display, devices.clock, devices.keyboard),
      keys(state, settings, out, background_, devices.keyboard, devices.speech, devices.speaker),
      clock_(devices.clock),
      files_(devices.files) {}

}  // namespace quarnvol
