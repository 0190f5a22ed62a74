#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quarnvol::platform {

// What becomes of a file that the player loads into the page from their own
// computer: the handler is given its name and contents and answers the
// player in one line.
using UploadHandler = std::function<std::string(std::string_view name, std::string_view contents)>;

// Hands each file the page holds to `handler`, in the order they came, and
// gives the page its answer.
void answerUploads(const UploadHandler& handler);

}  // namespace quarnvol::platform
