// The browser edition: the game in a page, one voyage after another. The
// page passes the pairs of its address as the arguments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/page_options.h"
#include "app/voyage_session.h"
#include "app/saved_game_import.h"
#include "console/console.h"
#include "records/game_files.h"
#include "platform/page/page_clock.h"
#include "platform/page/page_directory.h"
#include "platform/page/page_display.h"
#include "platform/page/page_keyboard.h"
#include "platform/page/page_live_region.h"
#include "platform/page/page_notice.h"
#include "platform/page/page_speaker.h"
#include "platform/page/page_uploads.h"
#include "platform/page/page_voice.h"

namespace quarnvol {

namespace {

// The game folder's name in the browser's storage.
constexpr std::string_view pageFolder = "quarnvol";

// Where the terminal program would end, the page stays: a key starts the
// title of a new voyage.
void offerNewVoyage(Console& con) {
    // the tune stays quiet until the next title starts it
    con.settings.musicOn = false;
    con.out.speakMessage("The voyage is over. Press any key for a new voyage.");
    con.keys.readKey();
}

}  // namespace

}  // namespace quarnvol

int main(int argc, char** argv) {
    using namespace quarnvol;
    const std::vector<std::string_view> pairs(argv + 1, argv + argc);
    const PageOptions options = parsePageOptions(pairs);
    // the warning that saves will not last comes first of all
    platform::StoredDirectory files(pageFolder, savedGameSuffix);
    std::vector<std::string> notices;
    if (!files.notice().empty()) notices.push_back(files.notice());
    notices.insert(notices.end(), options.notices.begin(), options.notices.end());

    platform::PageDisplay display;
    if (options.highColours) display.useHighColours();
    platform::PageKeyboard keyboard([&files] {
        platform::answerUploads([&files](std::string_view name, std::string_view contents) {
            return importSavedGame(files, name, contents);
        });
    });
    platform::LiveRegionSpeech liveRegion;
    platform::SpeechFanOut speech;
    speech.add(liveRegion);
    std::optional<platform::WebSpeechVoice> voice;
    if (options.selfVoicing) {
        voice.emplace();
        speech.add(*voice);
        if (!voice->notice().empty()) notices.push_back(voice->notice());
    }
    platform::PageClock clock;
    platform::WebAudioSpeaker speaker(clock);
    if (!speaker.notice().empty()) notices.push_back(speaker.notice());
    for (const std::string& notice : notices) platform::showPageNotice(notice);

    platform::Screen screen;
    platform::Random random;
    const Devices devices{screen, display, keyboard, speech, speaker, clock, files};
    for (;;) {
        VoyageSession voyage(devices, random, VoyageStart{options.commandLine, options.seed});
        voyage.play();
        offerNewVoyage(voyage.console());
    }
}
