/*
 * Runs a test's child program with its standard input, output and error on pipes, and collects
 * both output streams into strings. pump is the only reader; wait_for_line and wait_exit call it
 * in loops bounded by a deadline, so the child cannot block on a full pipe while the test waits.
 * mark limits later line searches to newer output. The destructor closes the child's input, waits,
 * and kills the child as a last resort.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {
using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0, because poll treats a negative timeout as waiting forever.
    return left > 0 ? static_cast<int>(left) : 0;
}
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the pipe ends out of the exec'd program; dup2 onto 0, 1 and 2 clears the
    // flag on those copies only.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execv(program.c_str(), argv.data());
        // Reached only if execv failed; _exit skips the atexit handlers and stdio buffers
        // inherited from the parent.
        _exit(127);
    }
    // The parent drops the child's ends, so its reads see end of file once the child closes its
    // output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_fd_ = out[0];
    err_fd_ = err[0];
}

ChildProcess::~ChildProcess() {
    close_input();
    // Closing input first lets a child that reads standard input to its end finish by itself
    // within the five seconds.
    if (wait_exit(5000) < 0 && !ended_)
        kill_hard();
    if (out_fd_ >= 0)
        close(out_fd_);
    if (err_fd_ >= 0)
        close(err_fd_);
}

bool ChildProcess::pump(int timeout_ms) {
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    if (out_fd_ < 0 && err_fd_ < 0)
        return false;
    if (poll(fds, 2, timeout_ms) <= 0)
        return true;
    int* fd_of[2] = {&out_fd_, &err_fd_};
    std::string* text_of[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
        // poll ignores a negative descriptor, so a stream that is already closed reports nothing
        // here.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            text_of[i]->append(buffer, static_cast<size_t>(n));
        } else {
            close(*fd_of[i]);
            *fd_of[i] = -1;
        }
    }
    return true;
}

bool ChildProcess::has_line(const std::string& line) const {
    // The leading newline lets a line at the very start of the marked output match, and the
    // trailing one rules out a line still being written: output "ok\nready\n" contains
    // "\nready\n".
    return ("\n" + out_.substr(mark_)).find("\n" + line + "\n") != std::string::npos;
}

bool ChildProcess::wait_for_line(const std::string& line, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!has_line(line)) {
        // Stops at the deadline or when both streams have ended, then checks once more what came
        // in.
        if (ms_left(deadline) == 0 || !pump(ms_left(deadline)))
            return has_line(line);
    }
    return true;
}

int ChildProcess::wait_exit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ended_) {
        const pid_t r = waitpid(pid_, &status_, WNOHANG);
        if (r == pid_) {
            ended_ = true;
            break;
        }
        if (ms_left(deadline) == 0)
            return -1;
        // Reading while waiting keeps the child from blocking on a full pipe; with both streams
        // closed, pump returns at once, so the sleep keeps the loop from spinning.
        if (!pump(std::min(ms_left(deadline), 20)))
            usleep(10000);
    }
    // What it wrote last; bounded, in case a descendant still holds the pipes.
    const auto drain_deadline = Clock::now() + std::chrono::milliseconds(2000);
    while ((out_fd_ >= 0 || err_fd_ >= 0) && ms_left(drain_deadline) > 0) pump(ms_left(drain_deadline));
    // A child ended by a signal gives -1; a failed execv gives 127.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void ChildProcess::close_input() {
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
}

void ChildProcess::kill_hard() {
    if (!ended_) {
        kill(pid_, SIGKILL);
        // The blocking wait reaps the killed child, so no zombie stays.
        waitpid(pid_, &status_, 0);
        ended_ = true;
    }
}

}  // namespace testsupport
