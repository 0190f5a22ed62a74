/*
 * Turns the arguments and the QUARNVOL_OPTIONS variable into options, then prints what was asked
 * for or runs a session. Options that do not parse end with status 2; help, which wins over
 * version, and version end with 0 before signal handling is changed.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/terminal/session.h"
#include "platform/terminal/process_signals.h"

int main(int argc, char** argv) {
    using namespace quarnvol;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    try {
        options = parseOptions(arguments, std::getenv("QUARNVOL_OPTIONS"));
    } catch (const OptionsError& error) {
        printProblem(error.what());
        std::fwrite(usageLine().data(), 1, usageLine().size(), stderr);
        return 2;
    }
    if (options.help) {
        std::fwrite(helpText().data(), 1, helpText().size(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quarnvol %s\n", QUARNVOL_VERSION);
        return 0;
    }
    platform::setProcessSignalDispositions();
    return runSession(options);
}
