// quelvix-x-window: finds a top-level window on $DISPLAY by its title or its process and
// prints its id and title, or asks it to close as the close button of its frame does.
//   quelvix-x-window (--title <title> | --pid <pid>) [--close]
// Exit code 0 when a window was found (and took the close request), 1 when none, 2 on misuse.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "support/x_windows.h"

int main(int argc, char** argv) {
    std::string title;
    long pid = 0;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--title") && i + 1 < argc) {
            title = argv[++i];
        } else if (!std::strcmp(argv[i], "--pid") && i + 1 < argc) {
            pid = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--close")) {
            close = true;
        } else {
            std::fprintf(stderr, "usage: %s (--title <title> | --pid <pid>) [--close]\n", argv[0]);
            return 2;
        }
    }
    if (title.empty() == (pid <= 0)) {
        std::fprintf(stderr, "usage: %s (--title <title> | --pid <pid>) [--close]\n", argv[0]);
        return 2;
    }
    try {
        testsupport::XWindows windows;
        const std::vector<testsupport::XWindow> found =
            pid > 0 ? windows.of_process(static_cast<pid_t>(pid)) : windows.titled(title);
        if (found.empty()) {
            return 1;
        }
        for (testsupport::XWindow window : found) {
            std::printf("0x%lx %s\n", window, windows.title(window).c_str());
            if (close && !windows.request_close(window)) {
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
