/*
 * Opens a plain file for writing and keeps the first error that a write or cut meets. The path is
 * checked before it is opened and the descriptor after, and only then is the file emptied.
 * Appending moves the descriptor's position along, while overwriting leaves it where it was.
 */
#include "platform/terminal/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarnvol::platform {

namespace {

// Why a file of this kind is no output file, or nothing for a plain file.
const char* kindRefused(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    return "it is not a plain file";
}

std::string reasonFor(int error) {
    if (error == ENXIO) return "it is a named pipe with nothing reading it";
    if (error == EISDIR) return "it is a folder";
    return std::strerror(error);
}

// A device is not even opened: opening one may do something.
int openPlainFile(const std::string& path, const std::string& named) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (const char* refused = kindRefused(info.st_mode)) throw OutputRefused(named + refused);
    }
    // O_NONBLOCK makes a pipe without a reader fail with ENXIO instead of waiting. O_TRUNC is left
    // out so that nothing is emptied before fstat has looked at what was really opened, which may
    // differ from what stat saw.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) throw OutputRefused(named + reasonFor(errno));
    const char* refused = ::fstat(fd, &info) == 0 ? kindRefused(info.st_mode) : "it cannot be looked at";
    if (refused == nullptr && ::ftruncate(fd, 0) != 0) refused = std::strerror(errno);
    if (refused != nullptr) {
        ::close(fd);
        throw OutputRefused(named + refused);
    }
    return fd;
}

}  // namespace

OutputFile::OutputFile(const std::string& path, std::string_view what)
    : fd_(openPlainFile(path, "cannot write " + std::string(what) + " " + path + ": ")) {}

OutputFile::~OutputFile() { ::close(fd_); }

void OutputFile::fail(int error) {
    // Later errors are dropped, so the message names the first cause.
    if (failure_.empty()) failure_ = std::strerror(error);
}

std::size_t OutputFile::append(std::string_view bytes) {
    std::size_t done = 0;
    while (!failed() && done < bytes.size()) {
        // A write may take only part: if it takes 6 of 10 bytes, the next turn offers the last 4.
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            fail(written < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

// Unlike append, this goes ahead after an earlier failure, which lets WavSpeaker correct its
// header once it has cut off a half-written sample.
void OutputFile::overwrite(std::size_t offset, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            fail(written < 0 ? errno : ENOSPC);
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

void OutputFile::cut(std::size_t size) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) fail(errno);
}

}  // namespace quarnvol::platform
