#pragma once

#include <sys/types.h>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testsupport {

// A running klavio-key-recorder on the current DISPLAY: the other process whose window the
// code under test lists and types into.
class KeyRecorder {
public:
    struct Options {
        std::optional<std::string> title;  // no title when absent
        bool wmNameOnly = false;           // title in WM_NAME only, no _NET_WM_NAME
        bool setPid = true;                // _NET_WM_PID
        std::string program;               // a copy of the recorder to run instead (another process name)
    };

    // Starts the client and waits until its window is mapped; throws std::runtime_error
    // when it does not come up.
    explicit KeyRecorder(const Options& options);
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    pid_t pid() const { return pid_; }
    unsigned long window() const { return window_; }

    // Sends one command ("title ...", "iconify", "map", "withdraw", "destroy", "focus") and
    // waits until the client has carried it out.
    void command(const std::string& line);
    // Sends one line and returns the client's answer.
    std::string ask(const std::string& line);
    // Ends the client at once; its window goes with its connection.
    void kill();

    // The keys received so far, one "keysym<TAB>character" line each.
    std::vector<std::string> keys() const;

    // Path of the recorder program.
    static std::string program();

private:
    std::string read_line();

    TempDir dir_;
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    unsigned long window_ = 0;
};

}  // namespace testsupport
