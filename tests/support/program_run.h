#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// One run of a program as a user would start it, in a home of its own: the working folder
// and the environment entries given (typically HOME, TMPDIR and XDG_RUNTIME_DIR pointing into
// the test's temporary folder) on top of ours; standard output and error go to files, so a
// program that outlives its reader never blocks on a pipe. Destruction kills it if it still runs.
class ProgramRun {
public:
    ProgramRun(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
               const std::map<std::string, std::string>& env, const std::string& output_prefix);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t pid() const { return pid_; }
    // The exit code once it has ended within timeout_ms; nullopt while it runs; -1 after a signal.
    std::optional<int> wait_exit(int timeout_ms);
    bool running();
    std::string out() const;
    std::string err() const;

private:
    bool poll();

    pid_t pid_ = -1;
    std::string out_file_, err_file_;
    bool ended_ = false;
    int status_ = 0;
};

// The folders of a user's session under root: home/, tmp/ and runtime/ (mode 0700), created
// when missing; the environment entries that send a program there.
std::map<std::string, std::string> session_environment(const std::string& root);

}  // namespace testsupport
