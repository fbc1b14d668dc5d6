#pragma once

// The window-system side of the keystroke transfer: listing the desktop's windows and typing a
// reading into another application's window. The input list is built here from the template, portable; the
// window system itself is reached through a KeystrokeBackend, so the counting and batching are the same
// whatever types the keys.

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <string>
#include <vector>

#include "Common.h"
#include "VirtualKeyboardDialog.h"
#include "WindowHandle.h"

namespace WinHelpers {

// One synthetic keyboard event. A key is a pair of records, key down then key up, either a
// character (virtualKey 0, scanCode the UTF-16 unit, flags 4 then 6) or a special key
// (virtualKey its code, scanCode its PC scan code, flags 8 then 10).
struct KeyInput {
    quint16 virtualKey = 0;
    quint16 scanCode = 0;
    quint32 flags = 0;
};

constexpr quint32 kKeyEventKeyUp = 0x0002;
constexpr quint32 kKeyEventUnicode = 0x0004;
constexpr quint32 kKeyEventScanCode = 0x0008;

// Virtual keys of the template's escapes.
constexpr quint16 kVkBack = 0x08;
constexpr quint16 kVkTab = 0x09;
constexpr quint16 kVkReturn = 0x0D;
constexpr quint16 kVkEnd = 0x23;
constexpr quint16 kVkHome = 0x24;
constexpr quint16 kVkLeft = 0x25;
constexpr quint16 kVkUp = 0x26;
constexpr quint16 kVkRight = 0x27;
constexpr quint16 kVkDown = 0x28;

// Up to this many records go out in one call; longer lists go out in batches.
constexpr std::size_t kMaxSingleCall = 1023;
constexpr std::size_t kBatchSize = 1024;

// What types the records. Before every call of send() the transfer calls focusTarget(); when
// that answers false the rest of the transfer is dropped (the backend has said why). Every
// transfer ends with endTransfer(), also one that was dropped.
class KeystrokeBackend {
public:
    virtual ~KeystrokeBackend() = default;
    virtual bool focusTarget(WindowHandle target, WindowHandle own) = 0;
    // Types the records and returns how many went out.
    virtual quint32 send(const KeyInput* records, std::size_t count) = 0;
    virtual void endTransfer() {}
};

// The backend the transfer uses: the X11 one unless setKeystrokeBackend() put another one in
// place (nullptr brings back the X11 one); returns the previous one, the caller keeps ownership.
KeystrokeBackend& keystrokeBackend();
KeystrokeBackend& x11KeystrokeBackend();
KeystrokeBackend* setKeystrokeBackend(KeystrokeBackend* backend);

// The records that typing the reading by the template produces.
std::vector<KeyInput> buildInputList(const VirtualKeyboard::WrenchData& data, const QString& formatTemplate);

// Types the reading by the template into the target window, in one call or in batches of
// kBatchSize, writing its counts to standard output.
void sendToWindow(const VirtualKeyboard::WrenchData& data, const QString& formatTemplate, WindowHandle target,
                  WindowHandle own);

// Brings a minimised window back (and waits up to 500 ms for it); a normal one gets nothing.
void restoreWindow(WindowHandle window);

// Types 8-bit (Latin-1) text without template into the target, shift levels applied; writes
// "Input sent" or "Sending inputs has failed".
void sendTextToWindow(const std::string& text, WindowHandle target);

// The system's text for an error number (C locale) and a line end; empty for an unknown one.
std::string formatErrorMessage(unsigned long errorCode);

// Appends the visible, titled top-level windows, the top of the stacking order first. Without
// an X display (or under a Qt platform other than xcb) it appends nothing and says why.
void enumerateWindows(VirtualKeyboard::ProcessInfoList& list);

// Base name of the process's executable, trimmed; empty when it cannot be read.
QString getProcessName(unsigned long processId);

}  // namespace WinHelpers
