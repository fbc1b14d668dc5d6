#include "x11/X11Session.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace WinHelpers::x11 {

namespace {

int trappedErrors = 0;
XErrorHandler previousHandler = nullptr;
bool serverPidLookup = true;

int trapError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

}  // namespace

QString unavailableReason() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb"))
            return QStringLiteral("the Qt platform '%1' is not xcb").arg(platform);
    }
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return QStringLiteral("DISPLAY is not set");
    return QString();
}

Session::Session() {
    reason_ = unavailableReason();
    if (!reason_.isEmpty())
        return;
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        reason_ = QStringLiteral("cannot open the X display '%1'")
                      .arg(QString::fromLocal8Bit(std::getenv("DISPLAY")));
        return;
    }
    root_ = DefaultRootWindow(display_);
    trappedErrors = 0;
    previousHandler = XSetErrorHandler(trapError);
}

Session::~Session() {
    if (display_ == nullptr)
        return;
    XSync(display_, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display_);
}

XAtom Session::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

int Session::takeErrors() {
    XSync(display_, False);
    const int errors = trappedErrors;
    trappedErrors = 0;
    return errors;
}

std::string Session::bytesProperty(XWindow window, XAtom property, long maxBytes) const {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string bytes;
    const long words = (maxBytes + 3) / 4;
    if (XGetWindowProperty(display_, window, property, 0, words, False, AnyPropertyType, &type, &format,
                           &items, &left, &data) == Success &&
        data != nullptr && format == 8)
        bytes.assign(reinterpret_cast<const char*>(data), std::min<unsigned long>(items, maxBytes));
    if (data != nullptr)
        XFree(data);
    return bytes;
}

bool Session::hasProperty(XWindow window, XAtom property) const {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool ok = XGetWindowProperty(display_, window, property, 0, 0, False, AnyPropertyType, &type,
                                       &format, &items, &left, &data) == Success;
    if (data != nullptr)
        XFree(data);
    return ok && type != None;
}

std::vector<unsigned long> Session::longsProperty(XWindow window, XAtom property, XAtom type) const {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display_, window, property, 0, 65536, False, type, &actualType, &format, &items,
                           &left, &data) == Success &&
        data != nullptr && format == 32 && actualType == type) {
        // Xlib hands 32-bit items over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

void setServerPidLookupEnabled(bool enabled) {
    serverPidLookup = enabled;
}

bool serverPidLookupEnabled() {
    return serverPidLookup;
}

}  // namespace WinHelpers::x11
