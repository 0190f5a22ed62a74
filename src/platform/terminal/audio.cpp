/*
 * Matches the mode string to a speaker and pairs it with a notice, which is filled only when a
 * wanted device could not be opened.
 */
#include "platform/terminal/audio.h"

#include <stdexcept>

#include "platform/terminal/speaker_sdl.h"
#include "platform/terminal/speaker_wav.h"

namespace quarnvol::platform {

namespace {

constexpr std::string_view wavPrefix = "wav:";

AudioOutput silence(Clock& clock, std::string notice) {
    return {std::make_unique<SilentSpeaker>(clock), std::move(notice)};
}

AudioOutput deviceOrSilence(Clock& clock) {
    // A null speaker means no device opened, and silence takes its place.
    if (auto speaker = openSdlSpeaker(clock)) return {std::move(speaker), ""};
    return silence(clock, "No audio device: playing silently.");
}

}  // namespace

AudioOutput openAudio(std::string_view mode, Clock& clock) {
    if (mode == "auto" || mode == "sdl") return deviceOrSilence(clock);
    if (mode == "none") return silence(clock, "");
    // "wav:a.wav" passes on "a.wav"; an exception from opening it reaches the caller, with no
    // fallback to silence.
    if (mode.starts_with(wavPrefix)) return {openWavSpeaker(std::string(mode.substr(wavPrefix.size())), clock), ""};
    throw std::invalid_argument("unknown audio output \"" + std::string(mode) +
                                "\" (use auto, sdl, wav:FILE or none)");
}

}  // namespace quarnvol::platform
