#pragma once

#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace testsupport {

// A private X server for one test program: Xvfb on a display number it picks itself
// (-displayfd), reachable only through its Unix socket (-nolisten tcp) and only with the
// cookie in its own authority file. Optionally an openbox window manager runs on it.
//
// While the server lives, DISPLAY and XAUTHORITY of this process name it, so X clients the
// test starts (and the code under test) reach it and nothing else. Both child processes get
// SIGTERM when the test program dies.
class XvfbServer {
public:
    struct Options {
        bool windowManager = false;
        // The screen's size in pixels.
        int width = 1024;
        int height = 768;
        // A desktop bar of this height across the screen's top, which the work area
        // (_NET_WORKAREA) leaves out: with a window manager a dock window whose strut reserves
        // the bar, else the root window's work area announced straight.
        int desktopBar = 0;
    };

    // Throws std::runtime_error when the server (or the window manager) does not come up.
    explicit XvfbServer(Options options);
    XvfbServer() : XvfbServer(Options{}) {}
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":<n>"
    const std::string& display() const { return display_; }
    const std::string& auth_file() const { return client_auth_; }
    bool has_window_manager() const { return wm_pid_ > 0; }

private:
    void start_window_manager();
    void announce_work_area(const Options& options);
    void stop(pid_t& pid);

    TempDir dir_;
    std::string display_;
    std::string client_auth_;
    pid_t server_pid_ = -1;
    pid_t wm_pid_ = -1;
    std::unique_ptr<ScopedEnv> display_env_;
    std::unique_ptr<ScopedEnv> auth_env_;
};

// Whether Xvfb (and, when asked, openbox) is installed.
bool xvfb_available(bool with_window_manager = false);

// Whether the display was started by an XvfbServer of this process (and still runs): code
// that types keys refuses any other display.
bool is_private_display(const std::string& display);

}  // namespace testsupport
