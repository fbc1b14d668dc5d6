#pragma once

#include <QtGlobal>

namespace WinHelpers {

// A top-level window: the X window id.
using WindowHandle = quintptr;

}  // namespace WinHelpers
