// Listing the desktop's top-level windows with their processes, on X11.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <iostream>

#include "WinHelpers.h"
#include "x11/X11Session.h"

// Xlib last: its macros would clash with Qt headers included after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef KLAVIO_HAVE_XRES
#include <X11/extensions/XRes.h>
#endif

namespace WinHelpers {

namespace {

// Titles are read into 512 bytes with room for a terminator: at most 511 bytes of text.
constexpr long kMaxTitleBytes = 511;
constexpr unsigned long kIconicState = 3;  // ICCCM WM_STATE

// Processes whose windows are part of the desktop itself and never a target.
const std::array<const char*, 4> kSystemComponents{
    "ApplicationFrameHost.exe",
    "Explorer.EXE",
    "SystemSettings.exe",
    "TextInputHost.exe",
};

bool isSystemComponent(const QString& processName) {
    for (const char* name : kSystemComponents)
        if (QString::localeAwareCompare(processName, QString::fromLatin1(name)) == 0)
            return true;
    return false;
}

// Top-level windows, the top of the stacking order first: the window manager's client list
// when it keeps one, else the root's children (without a window manager these are the clients).
std::vector<Window> topLevelWindows(x11::Session& x) {
    const Atom stacking = x.atom("_NET_CLIENT_LIST_STACKING");
    if (x.hasProperty(x.root(), stacking)) {
        std::vector<unsigned long> clients = x.longsProperty(x.root(), stacking, XA_WINDOW);
        return std::vector<Window>(clients.rbegin(), clients.rend());
    }
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> windows;
    if (XQueryTree(x.display(), x.root(), &rootReturn, &parent, &children, &count) != 0 &&
        children != nullptr)
        windows.assign(children, children + count);
    if (children != nullptr)
        XFree(children);
    return std::vector<Window>(windows.rbegin(), windows.rend());
}

bool isIconic(x11::Session& x, Window window) {
    const Atom wmState = x.atom("WM_STATE");
    const std::vector<unsigned long> state = x.longsProperty(window, wmState, wmState);
    if (!state.empty() && state.front() == kIconicState)
        return true;
    const Atom hidden = x.atom("_NET_WM_STATE_HIDDEN");
    for (unsigned long s : x.longsProperty(window, x.atom("_NET_WM_STATE"), XA_ATOM))
        if (s == hidden)
            return true;
    return false;
}

// Viewable, or minimised: a minimised target stays a target.
bool isVisible(x11::Session& x, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x.display(), window, &attributes) == 0)
        return false;
    return attributes.map_state == IsViewable || isIconic(x, window);
}

QString titleOf(x11::Session& x, Window window) {
    std::string bytes = x.bytesProperty(window, x.atom("_NET_WM_NAME"), kMaxTitleBytes);
    if (bytes.empty())
        bytes = x.bytesProperty(window, XA_WM_NAME, kMaxTitleBytes);
    // Invalid UTF-8 (also a sequence cut at the limit) becomes replacement characters.
    return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
}

quint32 pidFromServer(x11::Session& x, Window window) {
#ifdef KLAVIO_HAVE_XRES
    if (!x11::serverPidLookupEnabled())
        return 0;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XResQueryExtension(x.display(), &event, &error) || !XResQueryVersion(x.display(), &major, &minor) ||
        (major < 1 || (major == 1 && minor < 2)))
        return 0;
    XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* values = nullptr;
    quint32 pid = 0;
    if (XResQueryClientIds(x.display(), 1, &spec, &count, &values) == Success) {
        for (long i = 0; i < count && pid == 0; ++i) {
            const pid_t found = XResGetClientPid(&values[i]);
            if (found > 0)
                pid = static_cast<quint32>(found);
        }
        XResClientIdsDestroy(count, values);
    }
    return pid;
#else
    (void)x;
    (void)window;
    return 0;
#endif
}

// The window's own word first; else the server knows which client made the window.
quint32 pidOf(x11::Session& x, Window window) {
    const std::vector<unsigned long> pid = x.longsProperty(window, x.atom("_NET_WM_PID"), XA_CARDINAL);
    if (!pid.empty())
        return static_cast<quint32>(pid.front());
    return pidFromServer(x, window);
}

}  // namespace

QString getProcessName(unsigned long processId) {
    if (processId == 0)
        return QString();
    const QString proc = QStringLiteral("/proc/%1/").arg(processId);
    const QString executable = QFileInfo(proc + QStringLiteral("exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).fileName().trimmed();
    QFile comm(proc + QStringLiteral("comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(comm.readAll()).trimmed();
}

void enumerateWindows(VirtualKeyboard::ProcessInfoList& list) {
    x11::Session x;
    if (!x.isOpen()) {
        std::cout << "No window list: " << x.reason().toStdString() << std::endl;
        return;
    }
    for (const Window window : topLevelWindows(x)) {
        if (!isVisible(x, window))
            continue;
        const QString title = titleOf(x, window);
        if (title.isEmpty())
            continue;
        const quint32 pid = pidOf(x, window);
        const QString name = getProcessName(pid);
        if (isSystemComponent(name))
            continue;
        list.push_back(VirtualKeyboard::ProcessInfo{pid, static_cast<WindowHandle>(window), name, title});
    }
    // Errors here are windows that went away while they were read; they are simply not listed.
    x.takeErrors();
}

}  // namespace WinHelpers
