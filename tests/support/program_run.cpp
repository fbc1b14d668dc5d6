/*
 * Starts a program in a forked child with a chosen working folder, extra environment entries, and
 * standard output and error sent to files, then follows its end without blocking. The child exits
 * with 126 when it cannot open its output files or change folder, and with 127 when execv returns.
 * poll() reaps with WNOHANG and keeps the status in status_, so wait_exit, running and the
 * destructor never wait on the same child twice. session_environment creates the folders that such
 * environment entries point at.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"

namespace testsupport {

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, const std::map<std::string, std::string>& env,
                       const std::string& output_prefix)
    : out_file_(output_prefix + ".out"), err_file_(output_prefix + ".err") {
    // argv holds pointers into argv_text, so both are built before fork and both stay alive until
    // execv.
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argv_text) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        const int out = open(out_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(cwd.c_str()) != 0) {
            _exit(126);
        }
        dup2(out, 1);
        dup2(err, 2);
        close(out);
        close(err);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

ProgramRun::~ProgramRun() {
    if (!ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ProgramRun::poll() {
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
        ended_ = true;
    }
    return ended_;
}

std::optional<int> ProgramRun::wait_exit(int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!poll() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!poll()) {
        return std::nullopt;
    }
    // A child ended by a signal, such as the destructor's SIGKILL, has no exit code, so the result
    // is -1.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool ProgramRun::running() {
    return !poll();
}

std::string ProgramRun::out() const {
    return read_file(out_file_);
}

std::string ProgramRun::err() const {
    return read_file(err_file_);
}

std::map<std::string, std::string> session_environment(const std::string& root) {
    for (const char* sub : {"home", "tmp", "runtime"}) {
        mkdir((root + "/" + sub).c_str(), 0700);
    }
    // mkdir leaves an existing folder's mode alone and is reduced by the umask, so runtime is set
    // to 0700 here.
    chmod((root + "/runtime").c_str(), 0700);
    return {{"HOME", root + "/home"}, {"TMPDIR", root + "/tmp"}, {"XDG_RUNTIME_DIR", root + "/runtime"}};
}

}  // namespace testsupport
