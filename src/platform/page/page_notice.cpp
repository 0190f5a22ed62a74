/*
 * Passes one line of text from the game to the page's own notice function, through a
 * null-terminated copy.
 */
#include "platform/page/page_notice.h"

#include <emscripten.h>

#include <string>

namespace quarnvol::platform {

namespace {

// clang-format off
EM_JS(void, noticeInPage, (const char* text), {
    Module.page.notice(UTF8ToString(text));
});
// clang-format on

}  // namespace

void showPageNotice(std::string_view line) { noticeInPage(std::string(line).c_str()); }

}  // namespace quarnvol::platform
