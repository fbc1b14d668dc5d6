// Typing on X11: key records become XTest key events for the window the user chose, and only
// while that window holds the keyboard focus.
//
// Characters are found on the keyboard map by keycode and level (Shift, AltGr added as needed);
// one that is not on the map gets a spare keycode for the rest of the transfer, never given to
// another character in the same transfer, and every remapped keycode is restored at its end.

#include <QDebug>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "WinHelpers.h"
#include "x11/X11Session.h"

// Xlib last: its macros would clash with Qt headers included after it.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace WinHelpers {

namespace {

using Clock = std::chrono::steady_clock;

// How long the target may take to get the keyboard after it was activated, and how long a
// focus that moved away during a transfer may take to come back.
constexpr std::chrono::milliseconds kActivationWait{1000};
constexpr std::chrono::milliseconds kFocusHoldWait{300};
constexpr std::chrono::milliseconds kRestoreWait{500};
// Lets the target read the last keys before the keycodes it read them with change again.
constexpr std::chrono::milliseconds kRemapSettle{100};
constexpr std::chrono::milliseconds kPoll{5};
// _NET_ACTIVE_WINDOW source: a pager or taskbar, i.e. on the user's behalf.
constexpr long kActivationSourceUser = 2;

struct VirtualKeySym {
    quint16 virtualKey;
    KeySym keysym;
};

const VirtualKeySym kVirtualKeySyms[] = {
    {kVkBack, XK_BackSpace}, {kVkTab, XK_Tab}, {kVkReturn, XK_Return}, {kVkEnd, XK_End},   {kVkHome, XK_Home},
    {kVkLeft, XK_Left},      {kVkUp, XK_Up},   {kVkRight, XK_Right},   {kVkDown, XK_Down},
};

KeySym keysymForUnit(quint16 unit) {
    switch (unit) {
        case 0x0D:
            return XK_Return;
        case 0x09:
            return XK_Tab;
        case 0x08:
            return XK_BackSpace;
        default:
            break;
    }
    if ((unit >= 0x20 && unit <= 0x7E) || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    return 0x01000000UL | unit;
}

KeySym keysymFor(const KeyInput& record) {
    if (record.flags & kKeyEventUnicode)
        return keysymForUnit(record.scanCode);
    for (const VirtualKeySym& entry : kVirtualKeySyms)
        if (entry.virtualKey == record.virtualKey)
            return entry.keysym;
    return NoSymbol;
}

std::string hex(unsigned long value) {
    std::ostringstream os;
    os << "0x" << std::hex << value;
    return os.str();
}

void sleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

// Activates a window the way the desktop would: through the window manager when it offers
// that, else by raising it and giving it the focus directly.
void activate(x11::Session& x, Window window) {
    if (x.windowManagerSupports("_NET_ACTIVE_WINDOW")) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = kActivationSourceUser;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(x.display(), window);
        XSetInputFocus(x.display(), window, RevertToParent, CurrentTime);
    }
    XFlush(x.display());
}

// The keyboard focus is on the window or on one of its descendants.
bool holdsFocus(x11::Session& x, Window window) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x.display(), &focus, &revert);
    while (focus != None && focus != PointerRoot && focus != x.root()) {
        if (focus == window)
            return true;
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(x.display(), focus, &root, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree(children);
        focus = parent;
    }
    return false;
}

bool waitForFocus(x11::Session& x, Window window, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    while (!holdsFocus(x, window)) {
        if (Clock::now() >= deadline)
            return false;
        sleepFor(kPoll);
    }
    return true;
}

struct KeyStroke {
    KeyCode code = 0;
    bool shift = false;
    bool level3 = false;
};

class XTestBackend : public KeystrokeBackend {
public:
    bool focusTarget(WindowHandle target, WindowHandle) override {
        if (refused_)
            return false;
        if (!session_ && !open())
            return refuse(reason_);
        x11::Session& x = *session_;
        const auto window = static_cast<Window>(target);
        XWindowAttributes attributes;
        const bool exists = XGetWindowAttributes(x.display(), window, &attributes) != 0;
        if (x.takeErrors() != 0 || !exists)
            return refuse("the target window " + hex(target) + " no longer exists");
        if (attributes.map_state != IsViewable)
            return refuse("the target window " + hex(target) + " is not shown");
        const std::optional<quint32> listed = x11::listedPid(target);
        if (listed && *listed != 0) {
            const quint32 owner = x.pidOf(window);
            if (owner != *listed)
                return refuse("the target window " + hex(target) + " belongs to process " +
                              std::to_string(owner) + ", not to the listed process " +
                              std::to_string(*listed));
        }
        // The first batch brings the target to the keyboard; later ones only check that it
        // kept it: a focus that moved away means the user (or another program) took over.
        bool focused = false;
        if (!activated_) {
            activate(x, window);
            activated_ = true;
            focused = waitForFocus(x, window, kActivationWait);
        } else {
            focused = waitForFocus(x, window, kFocusHoldWait);
        }
        if (!focused)
            return refuse("the target window " + hex(target) + " does not hold the keyboard focus");
        return true;
    }

    quint32 send(const KeyInput* records, std::size_t count) override {
        if (!session_)
            return 0;
        Display* display = session_->display();
        // All keycodes of the batch first, so any remapping reaches the target before the keys.
        std::vector<std::optional<KeyStroke>> strokes;
        strokes.reserve(count);
        for (std::size_t i = 0; i < count; ++i) strokes.push_back(strokeFor(keysymFor(records[i])));
        if (remappedInBatch_) {
            XSync(display, False);
            remappedInBatch_ = false;
        }
        quint32 sent = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!strokes[i])
                continue;
            const KeyStroke& key = *strokes[i];
            const bool down = (records[i].flags & kKeyEventKeyUp) == 0;
            if (down) {
                if (key.shift)
                    XTestFakeKeyEvent(display, shiftCode_, True, CurrentTime);
                if (key.level3)
                    XTestFakeKeyEvent(display, level3Code_, True, CurrentTime);
                XTestFakeKeyEvent(display, key.code, True, CurrentTime);
            } else {
                XTestFakeKeyEvent(display, key.code, False, CurrentTime);
                if (key.level3)
                    XTestFakeKeyEvent(display, level3Code_, False, CurrentTime);
                if (key.shift)
                    XTestFakeKeyEvent(display, shiftCode_, False, CurrentTime);
            }
            ++sent;
        }
        XSync(display, False);
        return sent;
    }

    void endTransfer() override {
        if (session_ && !remapped_.empty()) {
            Display* display = session_->display();
            XSync(display, False);
            sleepFor(kRemapSettle);
            for (const KeyCode code : remapped_)
                XChangeKeyboardMapping(display, code, perCode_, &original_[offset(code)], 1);
            XSync(display, False);
        }
        session_.reset();
        refused_ = false;
        activated_ = false;
        remappedInBatch_ = false;
        reason_.clear();
        original_.clear();
        current_.clear();
        spare_.clear();
        remapped_.clear();
        strokes_.clear();
    }

private:
    bool refuse(const std::string& why) {
        std::cout << "No keystrokes: " << why << std::endl;
        refused_ = true;
        return false;
    }

    bool open() {
        auto session = std::make_unique<x11::Session>();
        if (!session->isOpen()) {
            reason_ = session->reason().toStdString();
            return false;
        }
        Display* display = session->display();
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
            reason_ = "the X server offers no XTest extension";
            return false;
        }
        XDisplayKeycodes(display, &minCode_, &maxCode_);
        const int codes = maxCode_ - minCode_ + 1;
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode_), codes, &perCode_);
        if (map == nullptr) {
            reason_ = "the keyboard map cannot be read";
            return false;
        }
        original_.assign(map, map + codes * perCode_);
        XFree(map);
        current_ = original_;
        // Unused keycodes, the highest first: the least likely to be on a real keyboard.
        for (int code = maxCode_; code >= minCode_; --code) {
            bool unused = true;
            for (int level = 0; level < perCode_ && unused; ++level)
                unused = original_[offset(static_cast<KeyCode>(code)) + level] == NoSymbol;
            if (unused)
                spare_.push_back(static_cast<KeyCode>(code));
        }
        shiftCode_ = XKeysymToKeycode(display, XK_Shift_L);
        level3Code_ = XKeysymToKeycode(display, XK_ISO_Level3_Shift);
        session_ = std::move(session);
        return true;
    }

    std::size_t offset(KeyCode code) const { return static_cast<std::size_t>(code - minCode_) * perCode_; }

    // Columns of the core keyboard map: 0 plain, 1 Shift, 4 AltGr, 5 AltGr + Shift (2 and 3
    // belong to a second group, which is not used).
    std::optional<KeyStroke> findOnMap(KeySym keysym) const {
        struct Column {
            int index;
            bool shift;
            bool level3;
        };
        const Column columns[] = {{0, false, false}, {1, true, false}, {4, false, true}, {5, true, true}};
        for (const Column& column : columns) {
            if (column.index >= perCode_ || (column.shift && shiftCode_ == 0) ||
                (column.level3 && level3Code_ == 0))
                continue;
            for (int code = minCode_; code <= maxCode_; ++code)
                if (current_[offset(static_cast<KeyCode>(code)) + column.index] == keysym)
                    return KeyStroke{static_cast<KeyCode>(code), column.shift, column.level3};
        }
        return std::nullopt;
    }

    std::optional<KeyStroke> strokeFor(KeySym keysym) {
        if (keysym == NoSymbol)
            return std::nullopt;
        const auto known = strokes_.find(keysym);
        if (known != strokes_.end())
            return known->second;
        std::optional<KeyStroke> stroke = findOnMap(keysym);
        if (!stroke) {
            if (spare_.empty()) {
                qDebug() << "Not typed: no spare keycode left for keysym" << Qt::hex << keysym;
                return std::nullopt;
            }
            const KeyCode code = spare_.back();
            spare_.pop_back();
            std::vector<KeySym> syms(static_cast<std::size_t>(perCode_), NoSymbol);
            syms[0] = keysym;
            if (perCode_ > 1)
                syms[1] = keysym;
            XChangeKeyboardMapping(session_->display(), code, perCode_, syms.data(), 1);
            std::copy(syms.begin(), syms.end(), current_.begin() + static_cast<std::ptrdiff_t>(offset(code)));
            remapped_.push_back(code);
            remappedInBatch_ = true;
            stroke = KeyStroke{code, false, false};
        }
        strokes_[keysym] = *stroke;
        return stroke;
    }

    std::unique_ptr<x11::Session> session_;
    std::string reason_;
    bool refused_ = false;
    bool activated_ = false;
    bool remappedInBatch_ = false;
    int minCode_ = 0;
    int maxCode_ = 0;
    int perCode_ = 0;
    KeyCode shiftCode_ = 0;
    KeyCode level3Code_ = 0;
    std::vector<KeySym> original_;
    std::vector<KeySym> current_;
    std::vector<KeyCode> spare_;
    std::vector<KeyCode> remapped_;
    std::map<KeySym, KeyStroke> strokes_;
};

}  // namespace

KeystrokeBackend& x11KeystrokeBackend() {
    static XTestBackend backend;
    return backend;
}

void restoreWindow(WindowHandle window) {
    x11::Session x;
    if (!x.isOpen())
        return;
    const auto w = static_cast<Window>(window);
    if (!x.isIconic(w)) {
        x.takeErrors();
        return;
    }
    if (x.windowManagerSupports("_NET_ACTIVE_WINDOW"))
        activate(x, w);
    // Mapping an iconic window asks its window manager to bring it back.
    XMapRaised(x.display(), w);
    XFlush(x.display());
    const auto deadline = Clock::now() + kRestoreWait;
    for (;;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x.display(), w, &attributes) == 0 || attributes.map_state == IsViewable)
            break;
        if (Clock::now() >= deadline)
            break;
        sleepFor(kPoll);
    }
    x.takeErrors();
}

}  // namespace WinHelpers
