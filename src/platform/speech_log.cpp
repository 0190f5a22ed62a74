#include "platform/speech_log.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace quarnvol::platform {

SpeechLog::SpeechLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (file_ == nullptr) {
        throw std::runtime_error("cannot write the transcript " + path + ": " + std::strerror(errno));
    }
}

SpeechLog::~SpeechLog() { std::fclose(file_); }

void SpeechLog::speak(std::string_view utterance) {
    std::fwrite(utterance.data(), 1, utterance.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace quarnvol::platform
