/*
 * Implements the order, equality and text form of ProcessInfo.
 */
#include "Common.h"

namespace VirtualKeyboard {

namespace {

// The exact compare after the locale compare keeps the order strict. Two different names that the
// collation ranks equal still get a fixed order, which matches operator==, since that compares
// names exactly.
int compareNames(const QString& a, const QString& b) {
    const int byLocale = QString::localeAwareCompare(a, b);
    return byLocale != 0 ? byLocale : QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

bool operator<(const ProcessInfo& a, const ProcessInfo& b) {
    const int names = compareNames(a.processName, b.processName);
    if (names != 0)
        return names < 0;
    if (a.processId != b.processId)
        return a.processId < b.processId;
    return a.windowHandle < b.windowHandle;
}

bool operator==(const ProcessInfo& a, const ProcessInfo& b) {
    return a.processId == b.processId && a.processName == b.processName && a.windowHandle == b.windowHandle;
}

std::ostream& operator<<(std::ostream& os, const ProcessInfo& info) {
    return os << info.processName.toStdString() << ", " << info.processId << ", '"
              << info.windowTitle.toStdString() << "'";
}

}  // namespace VirtualKeyboard
