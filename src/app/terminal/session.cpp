#include "app/terminal/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/voyage_session.h"
#include "console/console.h"
#include "records/game_files.h"
#include "platform/terminal/audio.h"
#include "platform/core/code_page.h"
#include "platform/terminal/disk_directory.h"
#include "platform/terminal/output_file.h"
#include "platform/terminal/speech_log.h"
#include "platform/terminal/speech_speechd.h"
#include "platform/terminal/stream_terminal.h"
#include "platform/terminal/system_clock.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_abilities.h"

namespace quarnvol {

namespace {

// Every voice and transcript the options ask for.
class SpeechOutputs {
public:
    explicit SpeechOutputs(const Options& options) {
        for (const std::string& mode : options.speech) {
            if (mode.starts_with("log:")) addLog(mode.substr(4));
            if (mode == "speechd" && !voice_) addVoice(options.speechInterrupt);
        }
    }
    platform::SpeechSink& sink() { return fanOut_; }
    // The stream terminal, which shows what is spoken.
    void alsoTo(platform::SpeechSink& sink) { fanOut_.add(sink); }
    void addNoticesTo(std::vector<std::string>& notices) const {
        if (voice_ && !voice_->notice().empty()) notices.push_back(voice_->notice());
        for (const platform::SpeechLog* log : logs_) {
            if (!log->notice().empty()) notices.push_back(log->notice());
        }
    }

private:
    void addLog(const std::string& path) {
        auto log = std::make_unique<platform::SpeechLog>(path);
        logs_.push_back(log.get());
        add(std::move(log));
    }
    void addVoice(bool interruptOnKey) {
        auto voice = std::make_unique<platform::SpeechdVoice>(
            platform::SpeechdVoice::Settings{.interruptOnKey = interruptOnKey});
        voice_ = voice.get();
        add(std::move(voice));
    }
    void add(std::unique_ptr<platform::SpeechSink> sink) {
        fanOut_.add(*sink);
        owned_.push_back(std::move(sink));
    }
    std::vector<std::unique_ptr<platform::SpeechSink>> owned_;
    platform::SpeechdVoice* voice_ = nullptr;
    std::vector<const platform::SpeechLog*> logs_;
    platform::SpeechFanOut fanOut_;
};

// The captain's terminal: the full screen, or the stream of spoken lines.
struct CaptainsTerminal {
    std::unique_ptr<platform::Terminal> full;
    std::unique_ptr<platform::StreamTerminal> stream;

    platform::Display& display() { return stream ? static_cast<platform::Display&>(*stream) : *full; }
    platform::Keyboard& keyboard() { return stream ? static_cast<platform::Keyboard&>(*stream) : *full; }
};

// Why the game plays in stream mode without being asked to, after "this":
// the terminal cannot move the cursor, or the game does not know it.
std::string whyStream(const platform::TerminalAbilities& abilities) {
    if (abilities.known) return "terminal cannot move the cursor";
    const char* type = std::getenv("TERM");
    const std::string named =
        type == nullptr || *type == '\0' ? "TERM is not set" : "TERM=" + std::string(type) + " is unknown";
    return "terminal is unknown (" + platform::withoutControlCharacters(named) + ")";
}

// The stream of plain lines wherever the terminal cannot show the full
// screen; asked for there, the full screen is refused.
ScreenChoice screenFor(const Options& options, const platform::TerminalAbilities& abilities) {
    if (options.screen == ScreenChoice::Stream || abilities.placesCursor) return options.screen;
    if (options.screen == ScreenChoice::Full) {
        throw platform::NotATerminal("this " + whyStream(abilities) +
                                     ", so it cannot show the full screen; play with --screen=stream");
    }
    return ScreenChoice::Stream;
}

CaptainsTerminal openTerminal(const Options& options, const platform::TerminalAbilities& abilities, ScreenChoice screen,
                              SpeechOutputs& speech) {
    CaptainsTerminal terminal;
    if (screen == ScreenChoice::Stream) {
        terminal.stream = platform::StreamTerminal::open(options.colours);
        speech.alsoTo(*terminal.stream);
        if (options.screen == ScreenChoice::Automatic) {
            speech.sink().showNotice(" This " + platform::cp437FromUtf8(whyStream(abilities)) +
                                     ", so the game plays in stream mode");
        }
    } else {
        terminal.full = platform::Terminal::open(options.colours);
    }
    return terminal;
}

int play(const Options& options, CaptainsTerminal& terminal, SpeechOutputs& speech, platform::Speaker& speaker,
         platform::Clock& clock) {
    platform::Screen screen;
    platform::Random random;
    platform::DiskDirectory files(options.directory);
    files.removeStaleTemporaries(isGameFileName);
    VoyageSession voyage(Devices{screen, terminal.display(), terminal.keyboard(), speech.sink(), speaker, clock, files},
                         random, VoyageStart{options.commandLine, options.seed});
    try {
        return voyage.play();
    } catch (const platform::InputClosed& closed) {
        return closed.exitStatus();
    }
}

// Sound that fell back to silence is told at once rather than after the
// game, and off the game's screen so that the title's rows stay as they
// are: printed before the full screen takes the terminal over (in stream
// mode the spoken line below is printed), then said first wherever the game
// speaks.
void printBeforeTheScreen(const std::string& notice, ScreenChoice screen) {
    if (!notice.empty() && screen != ScreenChoice::Stream) printProblem(notice);
}

void sayFirst(const std::string& notice, SpeechOutputs& speech) {
    if (!notice.empty()) speech.sink().speak(notice);
}

// A name from the command line as far as one line shows it.
std::string shortened(const std::string& name) {
    constexpr std::size_t longest = 60, head = 40;
    if (name.size() <= longest) return name;
    return name.substr(0, head) + "..." + name.substr(name.size() - (longest - head - 3));
}

// Why the game cannot keep its files in `folder`, or nothing.
std::optional<std::string> gameFolderProblem(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (error == std::errc::filename_too_long) {
        return "the name of the game folder is too long (" + std::to_string(folder.size()) +
               " characters): " + shortened(folder);
    }
    const std::string named = "the game folder " + shortened(folder);
    if (status.type() == std::filesystem::file_type::not_found) return named + " does not exist";
    if (error) return named + " cannot be looked at: " + error.message();
    if (!std::filesystem::is_directory(status)) return named + " is not a folder";
    return std::nullopt;
}

}  // namespace

void printProblem(std::string_view text) {
    const std::string shown = platform::withoutControlCharacters(text);
    std::fprintf(stderr, "quarnvol: %s\n", shown.c_str());
}

int runSession(const Options& options) {
    platform::ignoreFileSizeSignal();
    if (const std::optional<std::string> problem = gameFolderProblem(options.directory)) {
        printProblem(*problem);
        return 2;
    }
    std::unique_ptr<SpeechOutputs> speech;
    try {
        speech = std::make_unique<SpeechOutputs>(options);
    } catch (const std::runtime_error& error) {
        printProblem(error.what());
        return 2;
    }
    platform::SystemClock clock;
    platform::AudioOutput audio;
    CaptainsTerminal terminal;
    try {
        platform::requireTerminal();
        const platform::TerminalAbilities abilities = platform::terminalAbilities();
        const ScreenChoice screen = screenFor(options, abilities);
        audio = platform::openAudio(options.audio, clock);
        printBeforeTheScreen(audio.notice, screen);
        terminal = openTerminal(options, abilities, screen, *speech);
    } catch (const platform::NotATerminal& error) {
        printProblem(error.what());
        return 2;
    } catch (const platform::OutputRefused& error) {
        printProblem(error.what());
        return 2;
    }
    sayFirst(audio.notice, *speech);
    const int status = play(options, terminal, *speech, *audio.speaker, clock);
    terminal = CaptainsTerminal{};
    // The voice's notices wait for the terminal to be given back, so that
    // they are read in the captain's own screen rather than lost under the
    // game's.
    std::vector<std::string> notices;
    speech->addNoticesTo(notices);
    if (!audio.speaker->notice().empty()) notices.push_back(audio.speaker->notice());
    for (const std::string& notice : notices) printProblem(notice);
    return status;
}

}  // namespace quarnvol
