#include "platform/page_uploads.h"

#include <emscripten.h>

namespace quarnvol::platform {

namespace {
UploadHandler handler;
std::string answer;
}  // namespace

void onUpload(UploadHandler uploadHandler) { handler = std::move(uploadHandler); }

}  // namespace quarnvol::platform

extern "C" {

// The page calls this with a loaded file; the answer stays valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* quarnvol_upload(const char* name, const char* contents, int size) {
    using namespace quarnvol::platform;
    answer = handler ? handler(name, std::string_view(contents, static_cast<std::size_t>(size)))
                     : std::string("The game cannot take files yet.");
    return answer.c_str();
}

}
