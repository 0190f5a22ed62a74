#include "platform/page_directory.h"

#include <emscripten.h>

namespace quarnvol::platform {

namespace {

// Where the page mounts the browser's storage before the game starts.
constexpr const char* gameFolder = "/quarnvol";

// clang-format off
EM_JS(int, pageKeepsFiles, (), {
    return Module.page.files.kept() ? 1 : 0;
});

// Resolves once the folder is in the browser's storage; 1 when it is.
EM_ASYNC_JS(int, storeGameFolder, (), {
    return await Module.page.files.store() ? 1 : 0;
});

// Resolves once the folder holds what the storage holds (another page of
// the game may have saved since); 1 when it does.
EM_ASYNC_JS(int, refreshGameFolder, (), {
    return await Module.page.files.refresh() ? 1 : 0;
});

// A new file beside the old one, renamed over it; 0 when it failed.
EM_JS(int, replaceInPage, (const char* folder, const char* name, const char* contents, int size), {
    const path = UTF8ToString(folder) + '/' + UTF8ToString(name);
    const temporary = UTF8ToString(folder) + '/.' + UTF8ToString(name) + '.upload';
    try {
        FS.writeFile(temporary, HEAPU8.subarray(contents, contents + size));
        FS.rename(temporary, path);
        return 1;
    } catch (error) {
        try { FS.unlink(temporary); } catch (ignored) {}
        return 0;
    }
});
// clang-format on

}  // namespace

StoredDirectory::StoredDirectory() : files_(gameFolder), stored_(pageKeepsFiles() != 0) {
    if (!stored_) {
        notice_ = "This browser keeps no files for this page: saved games last only until the page is closed.";
    }
}

std::vector<std::string> StoredDirectory::list(std::string_view suffix) {
    refresh();
    return files_.list(suffix);
}

std::optional<std::string> StoredDirectory::read(std::string_view name) {
    refresh();
    return files_.read(name);
}

void StoredDirectory::refresh() {
    if (stored_) refreshGameFolder();
}

void StoredDirectory::UnstoredWrites::write(std::string_view name, std::string_view contents) {
    if (!isPlainFileName(name)) throw FileError("not a plain file name");
    if (replaceInPage(gameFolder, std::string(name).c_str(), contents.data(), static_cast<int>(contents.size())) == 0) {
        throw FileError("the browser would not take the file");
    }
}

// What another page of the game stored is taken in before the folder is
// stored again, which would otherwise sweep it away.
void StoredDirectory::write(std::string_view name, std::string_view contents) {
    refresh();
    files_.write(name, contents);
    store();
}

// A new name is made only where another page of the game has not made it
// since it was listed.
void StoredDirectory::create(std::string_view name, std::string_view contents) {
    refresh();
    files_.create(name, contents);
    store();
}

void StoredDirectory::store() {
    if (stored_ && storeGameFolder() == 0) {
        throw FileError("the browser would not keep it in its storage");
    }
}

}  // namespace quarnvol::platform
