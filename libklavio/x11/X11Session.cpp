#include "x11/X11Session.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#ifdef KLAVIO_HAVE_XRES
#include <X11/extensions/XRes.h>
#endif

namespace WinHelpers::x11 {

namespace {

constexpr unsigned long kIconicState = 3;  // ICCCM WM_STATE

std::map<quintptr, quint32> lastListedPids;
int trappedErrors = 0;
// The trap is process-wide in Xlib; sessions may nest, the outermost one installs and removes it.
int openSessions = 0;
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
    if (openSessions++ == 0) {
        trappedErrors = 0;
        previousHandler = XSetErrorHandler(trapError);
    }
}

Session::~Session() {
    if (display_ == nullptr)
        return;
    XSync(display_, False);
    XCloseDisplay(display_);
    if (--openSessions == 0)
        XSetErrorHandler(previousHandler);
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

bool Session::isIconic(XWindow window) const {
    const Atom wmState = atom("WM_STATE");
    const std::vector<unsigned long> state = longsProperty(window, wmState, wmState);
    if (!state.empty() && state.front() == kIconicState)
        return true;
    const Atom hidden = atom("_NET_WM_STATE_HIDDEN");
    for (unsigned long s : longsProperty(window, atom("_NET_WM_STATE"), XA_ATOM))
        if (s == hidden)
            return true;
    return false;
}

quint32 Session::pidOf(XWindow window) const {
    const std::vector<unsigned long> pid = longsProperty(window, atom("_NET_WM_PID"), XA_CARDINAL);
    if (!pid.empty())
        return static_cast<quint32>(pid.front());
#ifdef KLAVIO_HAVE_XRES
    if (!serverPidLookup)
        return 0;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XResQueryExtension(display_, &event, &error) || !XResQueryVersion(display_, &major, &minor) ||
        (major < 1 || (major == 1 && minor < 2)))
        return 0;
    XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* values = nullptr;
    quint32 found = 0;
    if (XResQueryClientIds(display_, 1, &spec, &count, &values) == Success) {
        for (long i = 0; i < count && found == 0; ++i) {
            const pid_t client = XResGetClientPid(&values[i]);
            if (client > 0)
                found = static_cast<quint32>(client);
        }
        XResClientIdsDestroy(count, values);
    }
    return found;
#else
    return 0;
#endif
}

bool Session::windowManagerSupports(const char* hint) const {
    const Atom wanted = atom(hint);
    for (unsigned long supported : longsProperty(root_, atom("_NET_SUPPORTED"), XA_ATOM))
        if (supported == wanted)
            return true;
    return false;
}

void rememberListedPids(std::map<quintptr, quint32> pids) {
    lastListedPids = std::move(pids);
}

std::optional<quint32> listedPid(quintptr window) {
    const auto it = lastListedPids.find(window);
    if (it == lastListedPids.end())
        return std::nullopt;
    return it->second;
}

void setServerPidLookupEnabled(bool enabled) {
    serverPidLookup = enabled;
}

bool serverPidLookupEnabled() {
    return serverPidLookup;
}

}  // namespace WinHelpers::x11
