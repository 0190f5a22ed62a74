#include "platform/terminal/speech_log.h"

#include "platform/core/code_page.h"

namespace quarnvol::platform {

SpeechLog::SpeechLog(const std::string& path) : file_(path, "the transcript") {}

// In UTF-8, as a braille display or an editor reads it.
void SpeechLog::speak(std::string_view utterance) { file_.append(utf8FromCp437(utterance) + '\n'); }

std::string SpeechLog::notice() const {
    return file_.failed() ? "The transcript stopped: " + file_.failure() : std::string();
}

std::string SpeechLog::takeNotice() {
    if (told_ || !file_.failed()) return {};
    told_ = true;
    return notice();
}

}  // namespace quarnvol::platform
