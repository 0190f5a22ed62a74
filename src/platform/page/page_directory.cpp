#include "platform/page/page_directory.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace quarnvol::platform {

namespace {

// What the storage answers for a new file (1: it failed).
constexpr int made = 0, taken = 2;

// clang-format off
// 1 when the browser keeps the folder, 0 when it lives in the page's memory.
EM_ASYNC_JS(int, openStoredFolder, (const char* folder, const char* savedGameSuffix), {
    return await Module.page.files.open(UTF8ToString(folder), UTF8ToString(savedGameSuffix)) ? 1 : 0;
});

// The names in the stored folder, each followed by a "/" (which no name
// holds), as one string to be freed; none when the storage failed.
EM_ASYNC_JS(char*, storedNames, (), {
    const names = await Module.page.files.names();
    const text = names.map((name) => name + '/').join("");
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// The stored file's contents (to be freed) and, in `size`, its size; null
// when there is no such file.
EM_ASYNC_JS(char*, storedFile, (const char* name, int* size), {
    const contents = await Module.page.files.load(UTF8ToString(name));
    if (!contents) return 0;
    const copy = _malloc(contents.length + 1);
    HEAPU8.set(contents, copy);
    HEAP32[size >> 2] = contents.length;
    return copy;
});

// 1 once the file is stored whole in place of any old one, 0 when the
// browser would not keep it.
EM_ASYNC_JS(int, storeFile, (const char* name, const char* contents, int size), {
    const bytes = HEAPU8.slice(contents, contents + size);
    return await Module.page.files.keep(UTF8ToString(name), bytes) ? 1 : 0;
});

// made, 1 when it failed, or taken (a file of the name is stored already).
EM_ASYNC_JS(int, storeNewFile, (const char* name, const char* contents, int size), {
    const bytes = HEAPU8.slice(contents, contents + size);
    const outcome = await Module.page.files.keepNew(UTF8ToString(name), bytes);
    return outcome === 'done' ? 0 : outcome === 'taken' ? 2 : 1;
});
// clang-format on

using Held = std::unique_ptr<char, decltype(&std::free)>;

std::vector<std::string> namesIn(std::string_view listing) {
    std::vector<std::string> names;
    for (std::size_t end = listing.find('/'); end != std::string_view::npos; end = listing.find('/')) {
        names.emplace_back(listing.substr(0, end));
        listing.remove_prefix(end + 1);
    }
    return names;
}

void checkName(std::string_view name) {
    if (!isPlainFileName(name)) throw FileError("not a plain file name");
}

[[noreturn]] void notKept() { throw FileError("the browser would not keep it in its storage"); }

}  // namespace

StoredDirectory::StoredDirectory(std::string_view folder, std::string_view savedGameSuffix) {
    if (openStoredFolder(std::string(folder).c_str(), std::string(savedGameSuffix).c_str()) == 0) {
        notice_ = "This browser keeps no files for this page: saved games last only until the page is closed.";
    }
}

std::vector<std::string> StoredDirectory::list(const NameRule& wanted) {
    const Held listing(storedNames(), &std::free);
    return namesWanted(namesIn(listing.get()), wanted);
}

std::optional<std::string> StoredDirectory::read(std::string_view name) {
    if (!isPlainFileName(name)) return std::nullopt;
    int size = 0;
    const Held contents(storedFile(std::string(name).c_str(), &size), &std::free);
    if (!contents || static_cast<std::size_t>(size) > largestFile) return std::nullopt;
    return std::string(contents.get(), static_cast<std::size_t>(size));
}

void StoredDirectory::write(std::string_view name, std::string_view contents) {
    checkName(name);
    if (storeFile(std::string(name).c_str(), contents.data(), static_cast<int>(contents.size())) == 0) notKept();
}

void StoredDirectory::create(std::string_view name, std::string_view contents) {
    checkName(name);
    switch (storeNewFile(std::string(name).c_str(), contents.data(), static_cast<int>(contents.size()))) {
        case made: return;
        case taken: throw NameTaken("a file of that name was made meanwhile");
        default: notKept();
    }
}

}  // namespace quarnvol::platform
