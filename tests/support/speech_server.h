#pragma once

// A real speech-dispatcher of the test's own, on a socket in a scratch
// folder, whose one output module writes every message it is given to a
// file (with the time it began) instead of speaking it. The client side is
// pointed at it through SPEECHD_ADDRESS.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quarnvol::testing {

namespace fs = std::filesystem;

inline std::optional<fs::path> speechDispatcherBinary() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t end = std::min(dirs.find(':'), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(0, end)) / "speech-dispatcher";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
    }
    return std::nullopt;
}

// Waits up to `timeout` for `done`; true if it came.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A folder of its own, removed afterwards. SPEECHD_ADDRESS points into it,
// and SPEECHD_CMD at nothing, so that no client starts the user's own
// server (which would also write its logs into the user's home).
class SpeechFolder {
public:
    SpeechFolder() {
        std::string pattern = (fs::temp_directory_path() / "quarnvol-speechd-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket().string()).c_str(), 1);
        ::setenv("SPEECHD_CMD", (dir_ / "no-server-to-start").c_str(), 1);
    }
    ~SpeechFolder() {
        ::unsetenv("SPEECHD_ADDRESS");
        ::unsetenv("SPEECHD_CMD");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    SpeechFolder(const SpeechFolder&) = delete;
    SpeechFolder& operator=(const SpeechFolder&) = delete;

    [[nodiscard]] const fs::path& dir() const { return dir_; }
    [[nodiscard]] fs::path socket() const { return dir_ / "sock"; }

private:
    fs::path dir_;
};

// One message as the output module received it.
struct Heard {
    std::int64_t startNs;  // when the module began on it (CLOCK_REALTIME)
    std::string text;
};

class SpeechServer {
public:
    // Every message takes `secondsEach` to "say", unless cut short.
    SpeechServer(const fs::path& binary, double secondsEach) : binary_(binary) {
        writeConfiguration(secondsEach);
        start(binary);
    }
    ~SpeechServer() { kill(); }
    SpeechServer(const SpeechServer&) = delete;
    SpeechServer& operator=(const SpeechServer&) = delete;

    [[nodiscard]] bool running() const { return running_; }
    void signal(int number) const {
        if (pid_ > 0) ::kill(pid_, number);
    }
    // Gone at once, as a crashed server is, its socket left behind.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        running_ = false;
    }
    // A new server on the same socket, hearing into a fresh file.
    void restart() {
        kill();
        std::error_code ignored;
        fs::remove(folder_.socket(), ignored);
        fs::remove(folder_.dir() / "heard.txt", ignored);
        start(binary_);
    }

    [[nodiscard]] std::vector<Heard> heard() const {
        std::vector<Heard> messages;
        std::ifstream file(folder_.dir() / "heard.txt");
        for (std::string line; std::getline(file, line);) {
            const std::size_t blank = line.find(' ');
            if (blank == std::string::npos) continue;
            messages.push_back({std::stoll(line.substr(0, blank)), line.substr(blank + 1)});
        }
        return messages;
    }
    [[nodiscard]] std::vector<std::string> heardTexts() const {
        std::vector<std::string> texts;
        for (const Heard& message : heard()) texts.push_back(message.text);
        return texts;
    }
    // When the server took each SPEAK request from a client, from its log:
    // "[Tue Dec 22 18:42:13 2026 : 596080] speechd: ... Command caught: "speak"".
    [[nodiscard]] std::vector<std::int64_t> speakRequestTimes() const {
        std::vector<std::int64_t> times;
        std::ifstream log(folder_.dir() / "speech-dispatcher.log");
        for (std::string line; std::getline(log, line);) {
            if (line.find("Command caught: \"speak\"") == std::string::npos) continue;
            std::tm local{};
            const char* rest = ::strptime(line.c_str(), "[%a %b %d %H:%M:%S %Y : ", &local);
            if (rest == nullptr) continue;
            local.tm_isdst = -1;
            const std::int64_t seconds = std::mktime(&local);
            times.push_back(seconds * 1'000'000'000 + std::stoll(rest) * 1000);
        }
        return times;
    }
    bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        return waitUntil([&] { return heard().size() >= count; }, timeout);
    }

private:
    void writeConfiguration(double secondsEach) const {
        const fs::path& dir = folder_.dir();
        std::ofstream(dir / "speechd.conf") << "SocketPath \"" << folder_.socket().string() << "\"\n"
                                            << "LogDir \"" << dir.string() << "\"\n"
                                            << "LogLevel 5\n"
                                            << "AddModule \"filelog\" \"sd_generic\" \"filelog.conf\"\n"
                                            << "DefaultModule filelog\n"
                                            << "AudioOutputMethod \"alsa\"\n"
                                            << "AudioALSADevice \"null\"\n";
        fs::create_directory(dir / "modules");
        std::ofstream(dir / "modules" / "filelog.conf")
            << "GenericExecuteSynth \"printf '%s %s\\\\n' \\\"$(date +%s%N)\\\" \\'$DATA\\' >> "
            << (dir / "heard.txt").string() << "; sleep " << secondsEach << "\"\n"
            << "GenericCmdDependency \"sh\"\n"
            << "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
            << "AddVoice \"en\" \"MALE1\" \"filelog\"\n";
    }

    void start(const fs::path& binary) {
        const std::string dir = folder_.dir().string();
        const std::string socket = folder_.socket().string();
        const std::string out = (folder_.dir() / "server.out").string();
        // A pid file of its own: by default a second server refuses to run.
        const std::string pidFile = (folder_.dir() / "speechd.pid").string();
        std::vector<std::string> args = {binary.string(), "-s", "-C", dir, "-S", socket, "-P", pidFile,
                                         "-c", "unix_socket", "-t", "30"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Its cache (where it makes its log folders whatever LogDir says) in
        // the scratch folder too, not in the user's home.
        std::string cache = "XDG_CACHE_HOME=" + dir;
        std::vector<char*> env;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (!std::string_view(*variable).starts_with("XDG_CACHE_HOME=")) env.push_back(*variable);
        }
        env.push_back(cache.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        running_ = pid_ > 0;
        running_ = running_ && waitUntil([&] { return listening(); }, std::chrono::seconds(10));
    }

    // The socket file is there from the server's bind on, but only a server
    // that listens takes a connection (one that is then stopped still does:
    // the system holds it until the server answers).
    [[nodiscard]] bool listening() const {
        const std::string path = folder_.socket().string();
        sockaddr_un address{};
        if (path.size() >= sizeof address.sun_path) return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        const bool taken = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return taken;
    }

    fs::path binary_;
    SpeechFolder folder_;
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace quarnvol::testing
