#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnvol::platform {

// A file could not be written; the message says why, in words for the
// captain (UTF-8, as the system gives them, with the names it speaks of).
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file of the name appeared after the captain was asked about the name.
class NameTaken : public FileError {
public:
    using FileError::FileError;
};

// A file is there but cannot be read; the message says why.
class Unreadable : public FileError {
public:
    using FileError::FileError;
};

// A file is there but cannot be one of the game's: it is no plain file, or
// it is larger than any of them.
class NotAGameFile : public FileError {
public:
    using FileError::FileError;
};

// The one folder where the game keeps its files (saved games, the record).
// Names are plain file names inside it, never paths, as the file system
// holds them (UTF-8).
class GameDirectory {
public:
    // What a file becomes, given what it holds (nothing when there is none):
    // nothing to leave it as it is.
    using Revision = std::function<std::optional<std::string>(const std::optional<std::string>&)>;
    // Which names the game wants from the folder: the game's own rule.
    using NameRule = std::function<bool(std::string_view)>;

    // The largest file the game reads: a saved game or the record takes a
    // few hundred bytes, so anything bigger is none of them.
    static constexpr std::size_t largestFile = 16 * 1024;

    virtual ~GameDirectory() = default;
    // Names of the files that `wanted` takes, sorted.
    virtual std::vector<std::string> list(const NameRule& wanted) = 0;
    // The whole file, or nothing when there is none of the name. Throws
    // Unreadable when one is there but cannot be read, and NotAGameFile
    // when it is not a plain file or is larger than largestFile.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Replaces the file at once and whole: a failure leaves the old file as
    // it was. Throws FileError.
    virtual void write(std::string_view name, std::string_view contents) = 0;
    // Makes a new file, whole, and never over another: throws NameTaken when
    // a file of the name exists, and FileError on any other failure.
    virtual void create(std::string_view name, std::string_view contents) = 0;
    // Reads the file and replaces it with what `revised` makes of it (a file
    // that cannot be one of the game's counts as none), or leaves it when
    // that is nothing; no other game writes it in between where the folder
    // is shared. Throws Unreadable as read does, and as write does.
    virtual void revise(std::string_view name, const Revision& revised);
};

// True for a name that stays inside the game directory: not empty, not "."
// or "..", and no "/", "\" or control character.
bool isPlainFileName(std::string_view name);

// The longest file name a Linux folder holds, in bytes (UTF-8).
constexpr std::size_t longestFileName = 255;

// Those of `names` that `wanted` takes, sorted.
std::vector<std::string> namesWanted(std::vector<std::string> names, const GameDirectory::NameRule& wanted);

}  // namespace quarnvol::platform
