#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnvol::platform {

// An output file cannot be used; the message says which and why.
class OutputRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file the game writes as it plays (the transcript, the sound recording).
// Only a plain file is taken, and opening it never waits: a named pipe with
// nothing reading it, a device or a folder is refused. The first write that
// fails is kept, and nothing is written after it.
class OutputFile {
public:
    // Empties the file, or makes it. Throws OutputRefused, naming the file
    // as `what` (such as "the transcript").
    OutputFile(const std::string& path, std::string_view what);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Adds the bytes at the end and returns how many of them are in the
    // file: all of them unless this write failed or one before it did.
    std::size_t append(std::string_view bytes);
    // Writes the bytes over what the file holds from `offset` on.
    void overwrite(std::size_t offset, std::string_view bytes);
    // Cuts the file to `size` bytes.
    void cut(std::size_t size);

    [[nodiscard]] bool failed() const { return !failure_.empty(); }
    // Why the first write that failed failed (the system's words), or
    // empty.
    [[nodiscard]] const std::string& failure() const { return failure_; }

private:
    void fail(int error);
    int fd_;
    std::string failure_;
};

}  // namespace quarnvol::platform
