/*
 * Polls a window enumerator and turns the difference between two listings into signals. update
 * sorts each new listing and compares it with current_, the previous sorted listing, reporting
 * additions, retitles and removals before replacing it. Refreshes come from a 20 ms single shot
 * after construction and, once start is called, from a timer that is restarted after every
 * refresh.
 */
#include "ProcessExplorer.h"

#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <iterator>

#include "WinHelpers.h"

namespace VirtualKeyboard {

namespace {

constexpr int kFirstRefreshDelayMs = 20;
constexpr int kRefreshIntervalMs = 2000;

}  // namespace

ProcessExplorer::ProcessExplorer(QObject* parent)
    : QObject(parent), enumerator_([](ProcessInfoList& list) { WinHelpers::enumerateWindows(list); }) {
    startUpdateDelayed();
}

ProcessExplorer::~ProcessExplorer() = default;

void ProcessExplorer::setWindowEnumerator(WindowEnumerator enumerator) {
    enumerator_ = std::move(enumerator);
}

void ProcessExplorer::start() {
    refreshTimer_ = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
}

void ProcessExplorer::stop() {
    if (refreshTimer_ > 0) {
        killTimer(refreshTimer_);
        refreshTimer_ = 0;
    }
}

void ProcessExplorer::startUpdateDelayed() {
    QTimer::singleShot(kFirstRefreshDelayMs, Qt::PreciseTimer, this, &ProcessExplorer::update);
}

// The next tick counts from the end of this refresh, so refreshes never pile up.
void ProcessExplorer::timerEvent(QTimerEvent* event) {
    stop();
    update();
    event->accept();
    refreshTimer_ = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
}

void ProcessExplorer::update() {
    ProcessInfoList listed;
    enumerator_(listed);
    // set_difference needs both ranges sorted by the same operator<; current_ stays sorted because
    // it is only ever assigned a sorted listing.
    std::stable_sort(listed.begin(), listed.end());

    ProcessInfoList added;
    std::set_difference(listed.begin(), listed.end(), current_.begin(), current_.end(),
                        std::back_inserter(added));
    if (!added.empty()) {
        // A retitle in the same refresh goes unreported, though the list takes the new title.
        Q_EMIT appsAdded(added);
    } else {
        ProcessInfoList updated;
        // Both lists are sorted, so one forward walk pairs each listed record with its equivalent
        // in current_.
        auto known = current_.begin();
        for (const ProcessInfo& info : listed) {
            while (known != current_.end() && *known < info) ++known;
            // A record equivalent under operator< whose title compares differently is reported as
            // retitled.
            if (known != current_.end() && !(info < *known) &&
                QString::localeAwareCompare(info.windowTitle, known->windowTitle) != 0)
                updated.push_back(info);
        }
        if (!updated.empty())
            Q_EMIT appsUpdated(updated);
    }

    ProcessInfoList removed;
    std::set_difference(current_.begin(), current_.end(), listed.begin(), listed.end(),
                        std::back_inserter(removed));
    if (!removed.empty())
        Q_EMIT appsRemoved(removed);

    current_ = std::move(listed);
}

bool ProcessExplorer::getHandleForProcess(const ProcessInfo& info, WinHelpers::WindowHandle& handle) const {
    // Searches current_, so only windows seen by the last refresh can be found.
    const auto it = std::find(current_.begin(), current_.end(), info);
    if (it == current_.end())
        return false;
    handle = it->windowHandle;
    return true;
}

}  // namespace VirtualKeyboard
