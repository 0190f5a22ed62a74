/*
 * Hands utterances to the page's say function and drops blank ones before they get there.
 */
#include "platform/page/page_live_region.h"

#include <emscripten.h>

#include <string>

#include "platform/core/spoken_text.h"

namespace quarnvol::platform {

namespace {

// clang-format off
EM_JS(void, addToLiveRegion, (const char* text), {
    Module.page.say(UTF8ToString(text));
});
// clang-format on

}  // namespace

void LiveRegionSpeech::speak(std::string_view utterance) {
    if (holdsOnlyBlanks(utterance)) return;
    // The converted text is a temporary that lasts until the call returns; UTF8ToString copies it
    // before then.
    addToLiveRegion(utf8FromCp437(utterance).c_str());
}

}  // namespace quarnvol::platform
