#include "platform/terminal/disk_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

namespace quarnvol::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view temporarySuffix = ".tmp";

[[noreturn]] void fail(std::string_view what, int error) {
    throw FileError(std::string(what) + ": " + std::strerror(error));
}

// Closes the descriptor however the reading ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

// Writes all of `contents` to `fd`, or fails with the reason.
void writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[noreturn]] void refuseToRead(int error) { throw Unreadable(std::strerror(error)); }

[[noreturn]] void refuseAsTooLarge() {
    throw NotAGameFile("it is larger than " + std::to_string(GameDirectory::largestFile / 1024) + " KiB");
}

// At most `limit` + 1 bytes, so that a file that has grown past the limit
// since it was looked at still shows it.
std::string readAtMost(int fd, std::size_t limit) {
    std::string contents(limit + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) refuseToRead(errno);
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > limit) refuseAsTooLarge();
    contents.resize(filled);
    return contents;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// ".NAME.PID-RANDOM.tmp": hidden, beside the file it becomes, and telling
// which game is writing it.
std::string temporaryName(std::string_view name) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::ostringstream text;
    text << '.' << name << '.' << ::getpid() << '-' << std::hex << generator() << temporarySuffix;
    return text.str();
}

bool isHexadecimal(std::string_view text) {
    return !text.empty() && text.size() <= 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Whether `entry` is a temporary of temporaryName whose game has gone. One
// without a process number comes from a game that did not yet write it, and
// has gone too.
bool isStaleTemporary(std::string_view entry, const GameDirectory::NameRule& ours) {
    if (!entry.starts_with('.') || !entry.ends_with(temporarySuffix)) return false;
    entry.remove_prefix(1);
    entry.remove_suffix(temporarySuffix.size());
    const std::size_t dot = entry.rfind('.');
    if (dot == std::string_view::npos || !ours(entry.substr(0, dot))) return false;
    const std::string_view token = entry.substr(dot + 1);
    const std::size_t dash = token.find('-');
    if (dash == std::string_view::npos) return isHexadecimal(token);
    if (!isHexadecimal(token.substr(dash + 1))) return false;
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + dash, writer);
    if (error != std::errc{} || end != token.data() + dash || writer <= 0) return false;
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

// A name found in the folder's listing: one that stays in the folder.
bool namesAFileInside(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) ==
                                                               std::string_view::npos;
}

// Moves `from` to `to` unless a file named `to` exists: in one step where
// the file system can, else by a second link to the file, else, on a file
// system without links (the browser's, which only this page writes), by
// looking first.
void moveWithoutReplacing(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
#else
    int error = ENOSYS;
#endif
    if (error == EINVAL || error == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return;
        }
        error = errno;
    }
    if (error == EMLINK || error == EPERM || error == ENOSYS) {
        struct stat existing {};
        if (::lstat(to.c_str(), &existing) != 0 && errno == ENOENT) {
            if (::rename(from.c_str(), to.c_str()) == 0) return;
            error = errno;
        } else {
            error = EEXIST;
        }
    }
    ::unlink(from.c_str());
    if (error == EEXIST) throw NameTaken("a file of that name was made meanwhile");
    fail("cannot make " + to.filename().string(), error);
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// By its full path, so that the captain can find it.
std::string DiskDirectory::shownFolder() const {
    std::error_code error;
    const fs::path full = fs::absolute(folder_, error);
    std::string shown = (error ? folder_ : full.lexically_normal()).string();
    if (shown.size() > 1 && shown.ends_with('/')) shown.pop_back();
    return shown;
}

fs::path DiskDirectory::pathOf(std::string_view name) const {
    if (!isPlainFileName(name)) throw FileError("not a plain file name");
    return folder_ / fs::path(std::string(name));
}

std::vector<std::string> DiskDirectory::list(const NameRule& wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    return namesWanted(std::move(names), wanted);
}

// Only a plain file of a sane size is read, and the opening never waits
// (on a FIFO, say).
std::optional<std::string> DiskDirectory::read(std::string_view name) {
    if (!namesAFileInside(name)) return std::nullopt;
    const fs::path path = folder_ / fs::path(std::string(name));
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0 && errno == ENOENT) return std::nullopt;
    if (file.fd() < 0) refuseToRead(errno);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) refuseToRead(errno);
    if (!S_ISREG(info.st_mode)) throw NotAGameFile("it is not a plain file");
    if (static_cast<std::uintmax_t>(info.st_size) > largestFile) refuseAsTooLarge();
    return readAtMost(file.fd(), largestFile);
}

// A new file beside the old one, written and flushed; a failure at any step
// leaves nothing behind.
fs::path DiskDirectory::writeTemporary(std::string_view name, std::string_view contents) {
    const fs::path temporary = folder_ / temporaryName(name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create a file in " + shownFolder(), errno);
    try {
        writeAll(fd, contents);
        if (::fsync(fd) != 0) fail("cannot write", errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot write", error);
    }
    return temporary;
}

// Renamed over the old file: a failure at any step leaves the old file whole.
void DiskDirectory::write(std::string_view name, std::string_view contents) {
    const fs::path target = pathOf(name);
    const fs::path temporary = writeTemporary(name, contents);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot replace " + std::string(name), error);
    }
    syncFolder(folder_);
}

void DiskDirectory::create(std::string_view name, std::string_view contents) {
    const fs::path target = pathOf(name);
    moveWithoutReplacing(writeTemporary(name, contents), target);
    syncFolder(folder_);
}

// The lock is the folder's own, so that it leaves no file behind; it goes
// with the descriptor.
void DiskDirectory::revise(std::string_view name, const Revision& revised) {
    const OpenFile folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() < 0) fail("cannot open the folder " + shownFolder(), errno);
    while (::flock(folder.fd(), LOCK_EX) != 0) {
        if (errno != EINTR) fail("cannot lock the folder " + shownFolder(), errno);
    }
    GameDirectory::revise(name, revised);
}

void DiskDirectory::removeStaleTemporaries(const NameRule& ours) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && !entry.is_symlink(error) && isStaleTemporary(name, ours)) {
            ::unlink(entry.path().c_str());
        }
    }
}

}  // namespace quarnvol::platform
