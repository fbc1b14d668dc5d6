#pragma once

// One connection to the X server for one operation (a window listing, a transfer). Opening
// per operation keeps no state that a vanished server or a changed DISPLAY could leave stale.
// While a session lives, X protocol errors (a window that closed under our feet) are caught
// and counted instead of ending the process.

#include <QString>

#include <QtGlobal>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Xlib's own declarations, without its header: its macros (Bool, None, Status) would clash
// with Qt headers included after it.
typedef struct _XDisplay Display;

namespace WinHelpers::x11 {

using XWindow = unsigned long;
using XAtom = unsigned long;

// Why no X display can be used now ("DISPLAY is not set", "the Qt platform 'offscreen' is not
// xcb", ...), empty when one can. A Qt GUI application on another platform keeps its windows
// away from X, so its own window could never be told apart there.
QString unavailableReason();

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when the display could not be opened; reason() then says why.
    bool isOpen() const { return display_ != nullptr; }
    const QString& reason() const { return reason_; }

    Display* display() const { return display_; }
    XWindow root() const { return root_; }
    XAtom atom(const char* name) const;

    // Number of X errors since the last call; syncs first so that all of them have arrived.
    int takeErrors();

    // Raw bytes of an 8-bit property, at most maxBytes of them; empty when it is not there.
    std::string bytesProperty(XWindow window, XAtom property, long maxBytes) const;
    bool hasProperty(XWindow window, XAtom property) const;
    // Items of a 32-bit property (CARDINAL, WINDOW, ATOM, ...) of the given type.
    std::vector<unsigned long> longsProperty(XWindow window, XAtom property, XAtom type) const;

    // Minimised: ICCCM WM_STATE Iconic, or hidden by the window manager.
    bool isIconic(XWindow window) const;
    // The pid the window names in _NET_WM_PID; else the one the server knows of the window's
    // client (X-Resource extension); else 0.
    quint32 pidOf(XWindow window) const;
    // Whether the window manager offers the EWMH hint (listed in _NET_SUPPORTED).
    bool windowManagerSupports(const char* hint) const;

private:
    Display* display_ = nullptr;
    XWindow root_ = 0;
    QString reason_;
};

// Whether the X server is asked for a window's client pid (X-Resource extension) when the
// window does not name one. On by default; tests switch it off to see the fallback.
void setServerPidLookupEnabled(bool enabled);
bool serverPidLookupEnabled();

// The pids of the windows of the last listing: typing checks that the target window still
// belongs to the process it was listed with.
void rememberListedPids(std::map<quintptr, quint32> pids);
std::optional<quint32> listedPid(quintptr window);

}  // namespace WinHelpers::x11
