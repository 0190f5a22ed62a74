/*
 * Keeps the game's files in one folder and checks each requested name before joining it to the
 * folder's path. A name that is refused or a file that cannot be opened reads as nothing, whereas
 * a failed write throws FileError. Writing depends on its order: fill a temporary file, sync it,
 * close it, rename it, then sync the folder.
 */
#include "platform/disk_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace quarnvol::platform {

namespace fs = std::filesystem;

namespace {

// Compares from the back, so GAME.SAV matches .sav. The length test keeps the walk inside the
// text, and an empty suffix matches any name.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char above 127 may be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

[[noreturn]] void fail(std::string_view what, int error) {
    throw FileError(std::string(what) + ": " + std::strerror(error));
}

// Writes all of `contents` to `fd`, or fails with the reason.
void writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            fail("cannot write", errno);
        }
        // A write may take fewer bytes than asked: 10 of 15 leaves the last 5 for the next round.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened by this point, so a folder that cannot be opened is not
    // reported as a failed write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string temporaryName(std::string_view name) {
    // Seeded once, at the first call; later calls draw the next number from the same generator.
    static std::mt19937_64 generator{std::random_device{}()};
    std::ostringstream text;
    text << '.' << name << '.' << std::hex << generator() << ".tmp";
    return text.str();
}

}  // namespace

fs::path DiskDirectory::pathOf(std::string_view name) const {
    if (!isPlainFileName(name)) throw FileError("not a plain file name");
    return folder_ / fs::path(std::string(name));
}

std::vector<std::string> DiskDirectory::list(std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        // An entry whose type cannot be read counts as not regular and is left out.
        if (entry.is_regular_file(error) && endsWithIgnoringCase(name, suffix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DiskDirectory::read(std::string_view name) {
    if (!isPlainFileName(name)) return std::nullopt;
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    // An empty file sets the fail bit on contents, not on in, so it still reads as an empty
    // string.
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return contents.str();
}

// A new file beside the old one, written, flushed and renamed over it: a
// failure at any step leaves the old file whole.
void DiskDirectory::write(std::string_view name, std::string_view contents) {
    // Comes first so that a refused name throws before any file is made.
    const fs::path target = pathOf(name);
    const fs::path temporary = folder_ / temporaryName(name);
    // O_EXCL makes a clash of temporary names an error instead of opening a file that exists.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create a file in " + folder_.string(), errno);
    try {
        writeAll(fd, contents);
        // Must come before the rename, or a crash could leave the new name on data that never
        // reached the disk.
        if (::fsync(fd) != 0) fail("cannot write", errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    // Stands outside the try block, so that a failing close does not lead to a second close of the
    // same descriptor.
    if (::close(fd) != 0) {
        // Kept now because unlink may change errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot write", error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot replace " + std::string(name), error);
    }
    // Syncing the file does not cover its folder entry, so the rename needs this to last through a
    // crash.
    syncFolder(folder_);
}

}  // namespace quarnvol::platform
