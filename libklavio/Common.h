#pragma once

// One top-level window offered as a transfer target, with the order, equality and text form
// the window list and the dialog's table rely on.

#include <QString>
#include <QtGlobal>

#include <ostream>
#include <vector>

#include "WindowHandle.h"

namespace VirtualKeyboard {

struct ProcessInfo {
    quint32 processId = 0;
    WinHelpers::WindowHandle windowHandle = 0;
    QString processName;  // base name of the executable; empty when it cannot be read
    QString windowTitle;  // at the time of listing
};

using ProcessInfoList = std::vector<ProcessInfo>;

// By process name (the user's collation, ties broken by code units), process id, then handle.
// The title takes no part: name, id and handle are the key of a window.
bool operator<(const ProcessInfo& a, const ProcessInfo& b);
// Same process id, process name (code unit by code unit) and handle; the title takes no part.
bool operator==(const ProcessInfo& a, const ProcessInfo& b);
// "excel.exe, 4711, 'Results'": name, id and quoted title, in UTF-8; the handle is not written.
std::ostream& operator<<(std::ostream& os, const ProcessInfo& info);

}  // namespace VirtualKeyboard
