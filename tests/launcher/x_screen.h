#pragma once

// The X side of the launcher tests: a dock that narrows the work area, the launcher's window
// found by its process, its place and its pixels. Kept apart from Qt, whose headers do not
// mix with Xlib's macros.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace launchertest {

using XWindowId = unsigned long;

struct WindowPlace {
    int x, y, width, height;
    bool operator==(const WindowPlace& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

class Screen {
public:
    // Connects to $DISPLAY; throws std::runtime_error when it cannot.
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Maps a dock that keeps `left` pixels at the left edge and `top` at the top free (a new
    // one in place of the last).
    void reserve_edges(long left, long top);
    std::vector<long> work_area();
    std::vector<long> cardinals(XWindowId w, const std::string& property);
    // The viewable client window of the process (from the window manager's client list), or 0.
    XWindowId window_of(pid_t pid);
    // Place on the screen (root coordinates) and size.
    WindowPlace place(XWindowId w);
    // 0xRRGGBB pixels of the window's top left width × height, row by row.
    std::vector<std::uint32_t> grab(XWindowId w, int width, int height);

private:
    unsigned long atom(const char* name);

    _XDisplay* display_;
    XWindowId dock_ = 0;
};

}  // namespace launchertest
