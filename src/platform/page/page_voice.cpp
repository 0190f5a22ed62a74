/*
 * Converts utterances from code page 437 to UTF-8 and hands them to the page's voice; the
 * constructor asks once whether there is one, and a non-empty notice_ turns later calls into
 * no-ops.
 */
#include "platform/page/page_voice.h"

#include <emscripten.h>

#include "platform/core/spoken_text.h"

namespace quarnvol::platform {

namespace {

// clang-format off
EM_JS(int, pageCanSpeak, (), {
    return Module.page.voice.available() ? 1 : 0;
});

EM_JS(void, speakInPage, (const char* text), {
    Module.page.voice.speak(UTF8ToString(text));
});

EM_JS(void, silencePage, (), {
    Module.page.voice.silence();
});
// clang-format on

}  // namespace

WebSpeechVoice::WebSpeechVoice() {
    if (pageCanSpeak() == 0) notice_ = "This browser has no voice of its own: the game is not spoken aloud.";
}

void WebSpeechVoice::speak(std::string_view utterance) {
    if (!notice_.empty() || holdsOnlyBlanks(utterance)) return;
    // The converted temporary lives until this call returns, after UTF8ToString has copied it.
    speakInPage(utf8FromCp437(utterance).c_str());
}

void WebSpeechVoice::keyPressed() {
    if (notice_.empty()) silencePage();
}

}  // namespace quarnvol::platform
