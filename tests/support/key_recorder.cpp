/*
 * Runs the recorder as a child process joined by two pipes and talks to it one line at a time: the
 * constructor starts it and reads its ready line for the window id, ask() writes a line and reads
 * the reply, command() also demands the reply ok, and kill() ends the child and closes both pipes.
 * keys() reads the file the child writes its keys to inside the temporary directory dir_.
 */
#include "support/key_recorder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>

namespace testsupport {

std::string KeyRecorder::program() {
    return QUELVIX_KEY_RECORDER;
}

KeyRecorder::KeyRecorder(const Options& options) {
    std::vector<std::string> args{options.program.empty() ? program() : options.program, "--keys",
                                  dir_.file("keys.txt")};
    if (options.title) {
        args.push_back("--title");
        args.push_back(*options.title);
    }
    if (options.wmNameOnly)
        args.push_back("--wm-name-only");
    if (!options.setPid)
        args.push_back("--no-pid");
    std::vector<char*> argv;
    // The pointers borrow from args, which stays alive through execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    // O_CLOEXEC keeps these ends out of any program started later; dup2 gives the child copies on
    // 0 and 1 without that flag, so the recorder still reads and writes them.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The child dies with the test process; the getppid check covers a parent that died before
        // prctl took effect.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(in[0], 0);
        dup2(out[1], 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_child_ = in[1];
    from_child_ = out[0];
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    const std::string ready = read_line();
    if (ready.rfind("ready ", 0) != 0) {
        kill();
        throw std::runtime_error("klavio-key-recorder did not come up");
    }
    // A reply of ready 4194305 leaves 4194305 after the six-character prefix, which stoul turns
    // into the window id.
    window_ = std::stoul(ready.substr(6));
}

KeyRecorder::~KeyRecorder() {
    kill();
}

std::string KeyRecorder::read_line() {
    std::string line;
    // One deadline covers the whole line, and reading a byte at a time leaves anything after the
    // newline in the pipe; on timeout, end of file or a read error the partial line is returned,
    // which callers see as a wrong reply.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return line;
        pollfd p{from_child_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return line;
        char c;
        if (read(from_child_, &c, 1) != 1)
            return line;
        if (c == '\n')
            return line;
        line.push_back(c);
    }
}

std::string KeyRecorder::ask(const std::string& line) {
    const std::string text = line + "\n";
    if (write(to_child_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("klavio-key-recorder: cannot send " + line);
    return read_line();
}

void KeyRecorder::command(const std::string& line) {
    const std::string reply = ask(line);
    if (reply != "ok")
        throw std::runtime_error("klavio-key-recorder: '" + line + "' answered '" + reply + "'");
}

void KeyRecorder::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (to_child_ >= 0)
        close(to_child_);
    if (from_child_ >= 0)
        close(from_child_);
    to_child_ = from_child_ = -1;
}

std::vector<std::string> KeyRecorder::keys() const {
    std::vector<std::string> lines;
    std::istringstream in(read_file(dir_.file("keys.txt")));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
