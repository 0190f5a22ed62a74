/*
 * Opens the speech outputs and then the terminal, plays one game on them and turns the outcome
 * into an exit status. Either one failing to open gives 2, with the reason on standard error;
 * input that closes during play gives the status its exception carries, and a normal end gives 0.
 * The remaining devices and the game state live inside play(), so they are gone before the
 * terminal is.
 */
#include "app/session.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "platform/disk_directory.h"
#include "platform/speech_log.h"
#include "platform/terminal.h"

namespace quarnvol {

namespace {

// Every voice and transcript the options ask for.
class SpeechOutputs {
public:
    explicit SpeechOutputs(const Options& options) {
        for (const std::string& mode : options.speech) {
            // Four characters are cut off, the length of the prefix: "log:talk.txt" opens a log on
            // "talk.txt".
            if (mode.starts_with("log:")) add(std::make_unique<platform::SpeechLog>(mode.substr(4)));
        }
    }
    platform::SpeechSink& sink() { return fanOut_; }

private:
    void add(std::unique_ptr<platform::SpeechSink> sink) {
        // The reference is taken before the move, which empties `sink`; the object itself stays
        // where it is, so the reference holds as long as owned_ keeps it.
        fanOut_.add(*sink);
        owned_.push_back(std::move(sink));
    }
    std::vector<std::unique_ptr<platform::SpeechSink>> owned_;
    platform::SpeechFanOut fanOut_;
};

int play(const Options& options, platform::Terminal& terminal, SpeechOutputs& speech) {
    platform::SystemClock clock;
    platform::SilentSpeaker speaker(clock);
    platform::Screen screen;
    platform::Random random;
    platform::DiskDirectory files(options.directory);
    GameState g;
    g.commandLine = options.commandLine;
    // Declared after the devices it is given, the console is destroyed before them.
    Console con(g, Devices{screen, terminal, terminal, speech.sink(), speaker, clock, random, files});
    if (options.seed) con.fixSeed(*options.seed);
    try {
        runProgram(con);
    } catch (const platform::InputClosed& closed) {
        return closed.exitStatus();
    }
    return 0;
}

}  // namespace

int runSession(const Options& options) {
    std::unique_ptr<SpeechOutputs> speech;
    try {
        speech = std::make_unique<SpeechOutputs>(options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "quarnvol: %s\n", error.what());
        return 2;
    }
    std::unique_ptr<platform::Terminal> terminal;
    try {
        terminal = platform::Terminal::open();
    } catch (const platform::NotATerminal& error) {
        std::fprintf(stderr, "quarnvol: %s\n", error.what());
        return 2;
    }
    const int status = play(options, *terminal, *speech);
    // By now play() has dropped its references to the terminal, and the speech outputs still
    // exist.
    terminal.reset();
    return status;
}

}  // namespace quarnvol
