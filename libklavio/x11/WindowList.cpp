// Listing the desktop's top-level windows with their processes, on X11.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <iostream>
#include <map>

#include "WinHelpers.h"
#include "x11/X11Session.h"

// Xlib last: its macros would clash with Qt headers included after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace WinHelpers {

namespace {

// Titles are read into 512 bytes with room for a terminator: at most 511 bytes of text.
constexpr long kMaxTitleBytes = 511;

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

// Viewable, or minimised: a minimised target stays a target.
bool isVisible(x11::Session& x, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x.display(), window, &attributes) == 0)
        return false;
    return attributes.map_state == IsViewable || x.isIconic(window);
}

QString titleOf(x11::Session& x, Window window) {
    std::string bytes = x.bytesProperty(window, x.atom("_NET_WM_NAME"), kMaxTitleBytes);
    if (bytes.empty())
        bytes = x.bytesProperty(window, XA_WM_NAME, kMaxTitleBytes);
    // Invalid UTF-8 (also a sequence cut at the limit) becomes replacement characters.
    return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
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
    std::map<WindowHandle, quint32> pids;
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
        const quint32 pid = x.pidOf(window);
        const QString name = getProcessName(pid);
        if (isSystemComponent(name))
            continue;
        list.push_back(VirtualKeyboard::ProcessInfo{pid, static_cast<WindowHandle>(window), name, title});
        pids[static_cast<WindowHandle>(window)] = pid;
    }
    x11::rememberListedPids(std::move(pids));
    // Errors here are windows that went away while they were read; they are simply not listed.
    x.takeErrors();
}

}  // namespace WinHelpers
