#pragma once

// Top-level windows of other programs on the X server of $DISPLAY, seen as a user sees them:
// found by their process or their title, read, closed through the window manager's close
// request (WM_DELETE_WINDOW, which a Qt program handles like a click on the close button),
// and which of them holds the keyboard focus. Works with and without a window manager.
// Kept apart from Qt, whose headers do not mix with Xlib's macros.

#include <sys/types.h>

#include <string>
#include <vector>

struct _XDisplay;

namespace testsupport {

using XWindow = unsigned long;

class XWindows {
public:
    // Connects to $DISPLAY; throws std::runtime_error when it cannot.
    XWindows();
    ~XWindows();
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    // Viewable client windows (those with a WM_STATE, or top-level ones without a window
    // manager) whose _NET_WM_PID is pid / whose title is exactly title.
    std::vector<XWindow> of_process(pid_t pid);
    std::vector<XWindow> titled(const std::string& title);

    // _NET_WM_NAME (UTF-8), else WM_NAME; empty when it has neither.
    std::string title(XWindow window);
    // _NET_WM_PID, or 0.
    pid_t process(XWindow window);

    // Asks the window to close, as the close button of its frame does. False when it does not
    // take the request (no WM_DELETE_WINDOW among its WM_PROTOCOLS).
    bool request_close(XWindow window);

    // Whether the keyboard focus is on the window or on one of its (or its frame's) descendants.
    bool holds_focus(XWindow window);

    // Maps a small window of our own and gives it the focus, so a test can see the focus move
    // away from it. Stays until destruction.
    XWindow take_focus();

private:
    std::vector<XWindow> clients();
    void collect_clients(XWindow window, int depth, std::vector<XWindow>& found);
    unsigned long atom(const char* name);

    _XDisplay* display_;
    XWindow own_ = 0;
};

}  // namespace testsupport
