/*
 * Wraps one Xlib connection for the launcher tests: it maps a dock whose strut narrows the work
 * area, reads 32-bit CARDINAL properties such as the work area, finds a process's viewable client
 * window through the window manager's client list, and reports that window's root position, size
 * and pixels. The connection opens in the constructor and closes in the destructor. At most one
 * dock lives at a time in dock_, replaced by each reserve_edges call and destroyed with the
 * Screen.
 */
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace launchertest {

Screen::Screen() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("cannot open the test display");
}

Screen::~Screen() {
    if (dock_)
        XDestroyWindow(display_, dock_);
    XCloseDisplay(display_);
}

unsigned long Screen::atom(const char* name) {
    return XInternAtom(display_, name, False);
}

void Screen::reserve_edges(long left, long top) {
    if (dock_) {
        // Once more: a window manager that was still starting may have missed the first map.
        XUnmapWindow(display_, dock_);
        XDestroyWindow(display_, dock_);
    }
    // The dock's own size does not matter; only its strut tells the window manager how much of
    // each edge to keep free.
    dock_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    // Type and strut are set before the map, so they are in place when the window manager takes
    // the window on.
    const long type = static_cast<long>(atom("_NET_WM_WINDOW_TYPE_DOCK"));
    XChangeProperty(display_, dock_, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    const long strut[4] = {left, 0, top, 0};  // left, right, top, bottom
    XChangeProperty(display_, dock_, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(display_, dock_);
    XFlush(display_);
}

// Reads at most 64 items; Xlib returns format-32 data as an array of long, one per item, so they
// are copied straight across. The result is empty when the read fails or yields no 32-bit data.
std::vector<long> Screen::cardinals(XWindowId w, const std::string& property) {
    Atom type;
    int format;
    unsigned long items, left;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display_, w, atom(property.c_str()), 0, 64, False, XA_CARDINAL, &type, &format,
                           &items, &left, &data) == Success &&
        data && format == 32) {
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    if (data)
        XFree(data);
    return values;
}

// _NET_WORKAREA holds x, y, width, height per desktop, so the first four values describe the first
// desktop.
std::vector<long> Screen::work_area() {
    return cardinals(DefaultRootWindow(display_), "_NET_WORKAREA");
}

XWindowId Screen::window_of(pid_t pid) {
    Atom type;
    int format;
    unsigned long items, left;
    unsigned char* data = nullptr;
    XWindowId found = 0;
    // The sync makes the server handle this connection's earlier requests, such as a new dock,
    // before the list is read.
    XSync(display_, False);
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), atom("_NET_CLIENT_LIST"), 0, 1024, False,
                           XA_WINDOW, &type, &format, &items, &left, &data) == Success &&
        data) {
        const Window* windows = reinterpret_cast<const Window*>(data);
        // Takes the first listed window whose single _NET_WM_PID value equals the pid and which is
        // viewable; an unmapped window of the same process is passed over.
        for (unsigned long i = 0; i < items && !found; ++i) {
            const std::vector<long> owner = cardinals(windows[i], "_NET_WM_PID");
            XWindowAttributes attributes{};
            if (owner.size() == 1 && owner[0] == pid &&
                XGetWindowAttributes(display_, windows[i], &attributes) && attributes.map_state == IsViewable)
                found = windows[i];
        }
    }
    if (data)
        XFree(data);
    return found;
}

WindowPlace Screen::place(XWindowId w) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, w, &attributes);
    int x = 0, y = 0;
    Window child;
    // Translating the window's origin to the root gives its screen position even when the window
    // manager has reparented it into a frame.
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<std::uint32_t> Screen::grab(XWindowId w, int width, int height) {
    // Syncing first lets the server finish pending requests before the image is read.
    XSync(display_, False);
    std::vector<std::uint32_t> pixels;
    XImage* image = XGetImage(display_, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

}  // namespace launchertest
