#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// A program started by a test, with its standard input, output and error on pipes. It
// inherits our environment. Destruction closes its input and, if it has not ended within a
// few seconds, kills it.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits until a whole line equal to line has come on standard output after the mark.
    bool wait_for_line(const std::string& line, int timeout_ms);
    // Later waits look only at what comes from now on.
    void mark() { mark_ = out_.size(); }
    // Waits for the end; the exit code, or -1 on a time-out or an abnormal end.
    int wait_exit(int timeout_ms);
    void close_input();
    void kill_hard();

    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

private:
    // Reads what is there, waiting at most timeout_ms for something; false at the end of both streams.
    bool pump(int timeout_ms);
    bool has_line(const std::string& line) const;

    pid_t pid_ = -1;
    int in_ = -1, out_fd_ = -1, err_fd_ = -1;
    std::string out_, err_;
    std::size_t mark_ = 0;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace testsupport
