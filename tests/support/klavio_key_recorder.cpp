// klavio-key-recorder: a small X client that plays the target application in keystroke tests.
//
//   klavio-key-recorder [--title TEXT] [--wm-name-only] [--no-pid] [--keys FILE]
//
// Maps one top-level window titled TEXT (as _NET_WM_NAME and WM_NAME, or WM_NAME alone; no
// title without --title) that names its pid in _NET_WM_PID unless --no-pid. Every key press it
// receives, modifier keys aside, goes to FILE as one line: the resolved keysym's name, a tab, the character
// in UTF-8 (empty for keys without one). Prints "ready <window id>" once the window is mapped, then reads
// commands from standard input, one per line, and answers each with "ok":
//   title TEXT   retitle          iconify   ask the window manager to minimise
//   map          map again        withdraw  unmap (ICCCM withdraw)
//   destroy      destroy the window (the process keeps running)
//   focus        take the keyboard focus          pid N     name pid N in _NET_WM_PID
//   quit

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool hasTitle = false;
    std::string title;
    bool wmNameOnly = false;
    bool setPid = true;
    std::string keysFile;
};

Display* display = nullptr;
Window window = 0;
FILE* keys = nullptr;

void setTitle(const Options& options, const std::string& title) {
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    if (!options.wmNameOnly)
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

// The character a keysym stands for: Latin-1 keysyms are their code point, Unicode keysyms
// carry it in their low bits.
unsigned long codePoint(KeySym keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        return keysym;
    if ((keysym & 0xFF000000UL) == 0x01000000UL)
        return keysym & 0x00FFFFFFUL;
    return 0;
}

std::string utf8(unsigned long cp) {
    std::string out;
    if (cp == 0)
        return out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void recordKey(XKeyEvent& event) {
    char text[32];
    KeySym keysym = NoSymbol;
    XLookupString(&event, text, sizeof text, &keysym, nullptr);
    // Shift and AltGr only choose the level of the key that follows.
    if (IsModifierKey(keysym))
        return;
    const char* name = XKeysymToString(keysym);
    char fallback[32];
    if (name == nullptr) {
        std::snprintf(fallback, sizeof fallback, "0x%lx", static_cast<unsigned long>(keysym));
        name = fallback;
    }
    if (keys != nullptr) {
        std::fprintf(keys, "%s\t%s\n", name, utf8(codePoint(keysym)).c_str());
        std::fflush(keys);
    }
}

void handleEvents() {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress)
            recordKey(event.xkey);
        else if (event.type == MappingNotify)
            XRefreshKeyboardMapping(&event.xmapping);
    }
}

void waitForMap() {
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress)
            recordKey(event.xkey);
        if (event.type == MapNotify && event.xmap.window == window)
            return;
    }
}

void answer(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Runs one command; false ends the program.
bool command(const Options& options, const std::string& line) {
    if (line.rfind("title ", 0) == 0) {
        setTitle(options, line.substr(6));
    } else if (line == "iconify") {
        XIconifyWindow(display, window, DefaultScreen(display));
    } else if (line == "map") {
        XMapRaised(display, window);
    } else if (line == "withdraw") {
        XWithdrawWindow(display, window, DefaultScreen(display));
    } else if (line == "destroy") {
        XDestroyWindow(display, window);
    } else if (line == "focus") {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    } else if (line.rfind("pid ", 0) == 0) {
        const unsigned long pid = std::stoul(line.substr(4));
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    } else if (line == "quit") {
        return false;
    } else {
        answer("unknown");
        return true;
    }
    XSync(display, False);
    handleEvents();
    answer("ok");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--title" && i + 1 < argc) {
            options.hasTitle = true;
            options.title = argv[++i];
        } else if (arg == "--wm-name-only") {
            options.wmNameOnly = true;
        } else if (arg == "--no-pid") {
            options.setPid = false;
        } else if (arg == "--keys" && i + 1 < argc) {
            options.keysFile = argv[++i];
        } else {
            std::fprintf(stderr, "klavio-key-recorder: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "klavio-key-recorder: cannot open the display\n");
        return 1;
    }
    if (!options.keysFile.empty()) {
        keys = std::fopen(options.keysFile.c_str(), "w");
        if (keys == nullptr) {
            std::fprintf(stderr, "klavio-key-recorder: cannot write %s\n", options.keysFile.c_str());
            return 1;
        }
    }
    const int screen = DefaultScreen(display);
    window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, 300, 120, 1,
                                 BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask | FocusChangeMask);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
    if (options.hasTitle)
        setTitle(options, options.title);
    if (options.setPid) {
        const unsigned long pid = static_cast<unsigned long>(getpid());
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    XMapWindow(display, window);
    waitForMap();
    std::printf("ready %lu\n", static_cast<unsigned long>(window));
    std::fflush(stdout);

    std::string pending;
    for (;;) {
        handleEvents();
        pollfd fds[2] = {{0, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents & (POLLERR | POLLHUP))
            break;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t n = read(0, buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            bool running = true;
            while (running && (end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                running = command(options, line);
            }
            if (!running)
                break;
        }
    }
    if (keys != nullptr)
        std::fclose(keys);
    XCloseDisplay(display);
    return 0;
}
