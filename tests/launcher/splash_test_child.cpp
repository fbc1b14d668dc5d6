// Plays Quelvix4 beside a copy of the launcher: it tells the test how it was started and sets
// the splash event the way the main program does, at a moment the test chooses.
//
// Environment (the launcher passes its own on):
//   QUELVIX_TEST_CHILD_LOG   folder; the child appends lines to <folder>/<pid>.log:
//                            "argv0 <path>", "arg <argument>" per argument, "cwd <folder>",
//                            then "set" once the event is set, or "exit 3"
//   QUELVIX_TEST_CHILD_GATE  file; the child waits until it exists before it goes on
//   QUELVIX_TEST_CHILD_END   "set" (default): set the event and stay until terminated;
//                            "exit3": end with exit code 3 without setting it
// Standard output and error go to /dev/null, so the test's pipes of the launcher close
// with the launcher.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "CloseSplashScreen.h"

namespace {

// Nobody should need longer; a child the test forgot must not stay for good.
constexpr auto kLongestLife = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(10);

int g_log = -1;

void log(const std::string& line) {
    const std::string text = line + "\n";
    if (g_log < 0 || write(g_log, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(4);
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
        dup2(null_fd, 1);
        dup2(null_fd, 2);
        close(null_fd);
    }
    const std::string folder = env("QUELVIX_TEST_CHILD_LOG");
    if (folder.empty())
        return 5;
    const std::string path = folder + "/" + std::to_string(getpid()) + ".log";
    g_log = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);

    log("argv0 " + std::string(argv[0]));
    for (int i = 1; i < argc; ++i) log("arg " + std::string(argv[i]));
    char cwd[4096];
    log("cwd " + std::string(getcwd(cwd, sizeof cwd) ? cwd : "?"));

    const auto deadline = std::chrono::steady_clock::now() + kLongestLife;
    const std::string gate = env("QUELVIX_TEST_CHILD_GATE");
    while (!gate.empty() && access(gate.c_str(), F_OK) != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return 6;
        std::this_thread::sleep_for(kPollStep);
    }

    if (env("QUELVIX_TEST_CHILD_END") == "exit3") {
        log("exit 3");
        return 3;
    }
    closeSplashScreen();
    log("set");
    while (std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPollStep * 10);
    return 0;
}
