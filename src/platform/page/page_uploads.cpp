#include "platform/page/page_uploads.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace quarnvol::platform {

namespace {

// clang-format off
// The name of the first file the page holds (UTF-8, to be freed), or null
// when it holds none.
EM_JS(char*, firstUploadName, (), {
    const upload = Module.page.uploads.first();
    if (!upload) return 0;
    const size = lengthBytesUTF8(upload.name) + 1;
    const name = _malloc(size);
    stringToUTF8(upload.name, name, size);
    return name;
});

// The first file's contents (to be freed), its size in `size`.
EM_JS(char*, firstUploadContents, (int* size), {
    const contents = Module.page.uploads.first().contents;
    const copy = _malloc(contents.length + 1);
    HEAPU8.set(contents, copy);
    HEAP32[size >> 2] = contents.length;
    return copy;
});

// The answer to the first file, which the page then lets go.
EM_JS(void, answerFirstUpload, (const char* text), {
    Module.page.uploads.answer(UTF8ToString(text));
});
// clang-format on

using Held = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

void answerUploads(const UploadHandler& handler) {
    for (Held name(firstUploadName(), &std::free); name; name.reset(firstUploadName())) {
        int size = 0;
        const Held contents(firstUploadContents(&size), &std::free);
        const std::string answer = handler(name.get(), std::string_view(contents.get(), static_cast<std::size_t>(size)));
        answerFirstUpload(answer.c_str());
    }
}

}  // namespace quarnvol::platform
