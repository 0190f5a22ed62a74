/*
 * Wires the console's parts to the devices and to one another, with one settings object that those
 * parts share by reference.
 */
#include "console/console.h"

namespace quarnvol {

// Built in declaration order: out must exist before sound and keys take it.
Console::Console(const Voyage& voyage, const FixedTables& tables, const Devices& devices, Dice& draws)
    : tune_(settings, devices.speaker),
      background_(settings, devices.keyboard, devices.speaker, tune_),
      dice(draws),
      out(settings, devices.screen, devices.display, devices.speech),
      sound(settings, {out, tune_, background_, dice}, devices.speaker, devices.display, devices.clock, devices.keyboard),
      keys(voyage, tables, settings, out, background_, devices.keyboard, devices.speech, devices.speaker),
      clock_(devices.clock),
      files_(devices.files) {}

}  // namespace quarnvol
