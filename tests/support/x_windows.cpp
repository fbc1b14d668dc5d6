#include "support/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

// Frames of a window manager sit between the root and the client; a few levels are enough.
constexpr int kMaxDepth = 4;

// Other programs' windows come and go while we look at them (a splash closes, a program ends):
// a window that vanished between two requests answers BadWindow, which Xlib's default handler
// turns into the end of the test program. Such a window counts as gone; the calls that met it
// report failure as they do for any window they cannot read. Other errors stay fatal.
XErrorHandler previous_error_handler = nullptr;

int tolerate_vanished_windows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        return 0;
    }
    return previous_error_handler ? previous_error_handler(display, error) : 0;
}

}  // namespace

XWindows::XWindows() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        throw std::runtime_error("cannot open the X display");
    }
    // Process-wide in Xlib; installed once, keeping whatever handler was there before.
    static const bool installed = [] {
        previous_error_handler = XSetErrorHandler(tolerate_vanished_windows);
        return true;
    }();
    (void)installed;
}

XWindows::~XWindows() {
    if (own_) {
        XDestroyWindow(display_, own_);
    }
    XCloseDisplay(display_);
}

unsigned long XWindows::atom(const char* name) {
    return XInternAtom(display_, name, False);
}

void XWindows::collect_clients(XWindow window, int depth, std::vector<XWindow>& found) {
    Window root_return, parent_return;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &root_return, &parent_return, &children, &count)) {
        return;
    }
    const Atom wm_state = atom("WM_STATE");
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const bool has_state =
            XGetWindowProperty(display_, children[i], wm_state, 0, 2, False, AnyPropertyType, &type, &format,
                               &items, &left, &data) == Success &&
            type != None;
        if (data) {
            XFree(data);
        }
        // Without a window manager nobody sets WM_STATE: the root's children are the clients.
        if (has_state || depth == 0) {
            found.push_back(children[i]);
        }
        if (!has_state && depth + 1 < kMaxDepth) {
            collect_clients(children[i], depth + 1, found);
        }
    }
    if (children) {
        XFree(children);
    }
}

std::vector<XWindow> XWindows::clients() {
    XSync(display_, False);
    std::vector<XWindow> all;
    collect_clients(DefaultRootWindow(display_), 0, all);
    std::vector<XWindow> viewable;
    for (XWindow window : all) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable &&
            !attributes.override_redirect) {
            viewable.push_back(window);
        }
    }
    return viewable;
}

pid_t XWindows::process(XWindow window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display_, window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &left, &data) == Success &&
        data && items == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

std::string XWindows::title(XWindow window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type,
                           &format, &items, &left, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char*>(data), items);
    }
    if (data) {
        XFree(data);
    }
    if (text.empty()) {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) && name) {
            text = name;
            XFree(name);
        }
    }
    return text;
}

std::vector<XWindow> XWindows::of_process(pid_t pid) {
    std::vector<XWindow> found;
    for (XWindow window : clients()) {
        if (process(window) == pid) {
            found.push_back(window);
        }
    }
    return found;
}

std::vector<XWindow> XWindows::titled(const std::string& wanted) {
    std::vector<XWindow> found;
    for (XWindow window : clients()) {
        if (title(window) == wanted) {
            found.push_back(window);
        }
    }
    return found;
}

bool XWindows::request_close(XWindow window) {
    const Atom protocols = atom("WM_PROTOCOLS");
    const Atom delete_window = atom("WM_DELETE_WINDOW");
    Atom* offered = nullptr;
    int count = 0;
    bool takes_it = false;
    if (XGetWMProtocols(display_, window, &offered, &count)) {
        for (int i = 0; i < count; ++i) {
            takes_it = takes_it || offered[i] == delete_window;
        }
        XFree(offered);
    }
    if (!takes_it) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_window);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
    return true;
}

bool XWindows::holds_focus(XWindow window) {
    XSync(display_, False);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // Walk up from the focus: the window itself, a child of it, or the frame around it.
    for (Window w = focus; w != None && w != PointerRoot;) {
        if (w == window) {
            return true;
        }
        Window root_return, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, w, &root_return, &parent, &children, &count)) {
            return false;
        }
        if (children) {
            XFree(children);
        }
        if (parent == root_return) {
            break;
        }
        w = parent;
    }
    // A frame holding the focus for its client: the client is inside it.
    if (focus != None && focus != PointerRoot) {
        std::vector<XWindow> inside;
        collect_clients(focus, 1, inside);
        for (XWindow w : inside) {
            if (w == window) {
                return true;
            }
        }
    }
    return false;
}

XWindow XWindows::take_focus() {
    if (!own_) {
        own_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 40, 40, 0, 0, 0);
        XSelectInput(display_, own_, StructureNotifyMask);
        XMapWindow(display_, own_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(display_, own_, &attributes);
            if (attributes.map_state == IsViewable || std::chrono::steady_clock::now() > deadline) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    XRaiseWindow(display_, own_);
    XSetInputFocus(display_, own_, RevertToParent, CurrentTime);
    XSync(display_, False);
    return own_;
}

}  // namespace testsupport
