#pragma once

#include "console/background_sound.h"
#include "console/channels.h"
#include "console/console_settings.h"
#include "console/devices.h"
#include "console/dice.h"
#include "console/key_wait.h"
#include "console/menu.h"
#include "console/sound_effects.h"
#include "console/tune.h"
#include "platform/core/clock.h"
#include "platform/core/game_directory.h"
#include "state/game_state.h"

namespace quarnvol {

// The captain's console as every routine of the game receives it: the output
// channels with the message line (`out`), the sound
// effects (`sound`), the key wait (`keys`) and the voyage's random draws
// (`dice`), which whoever composes the voyage owns.
class Console {
public:
    // the console's own settings, made before the parts that read them
    ConsoleSettings settings;

private:
    // the parts that only the parts below share, made first
    Tune tune_;
    BackgroundSound background_;

public:
    // The voyage and the tables tell the key wait whether F8 has a ship's
    // status to say.
    Console(const Voyage& voyage, const FixedTables& tables, const Devices& devices, Dice& draws);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Dice& dice;
    Channels out;
    SoundEffects sound;
    KeyWait keys;

    [[nodiscard]] platform::Clock& clock() { return clock_; }
    [[nodiscard]] platform::GameDirectory& files() { return files_; }

private:
    platform::Clock& clock_;
    platform::GameDirectory& files_;
};

}  // namespace quarnvol
