/*
 * Writes each utterance as a UTF-8 line to a file that the constructor opens, emptying any earlier
 * one, and the destructor closes.
 */
#include "platform/speech_log.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/code_page.h"

namespace quarnvol::platform {

SpeechLog::SpeechLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (file_ == nullptr) {
        throw std::runtime_error("cannot write the transcript " + path + ": " + std::strerror(errno));
    }
}

// A constructor that throws runs no destructor, so file_ is not null here.
SpeechLog::~SpeechLog() { std::fclose(file_); }

// In UTF-8, as a braille display or an editor reads it.
void SpeechLog::speak(std::string_view utterance) {
    const std::string text = utf8FromCp437(utterance);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace quarnvol::platform
