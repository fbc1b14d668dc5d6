#pragma once

// Keeps the list of candidate target windows current while the transfer dialog is open: it
// lists the windows every two seconds, compares the listing with the previous one and reports
// added, removed and retitled windows.

#include <QObject>

#include <functional>

#include "Common.h"

class QTimerEvent;

namespace VirtualKeyboard {

class ProcessExplorer : public QObject {
    Q_OBJECT
public:
    // Appends the current windows to the list; WinHelpers::enumerateWindows unless replaced.
    using WindowEnumerator = std::function<void(ProcessInfoList&)>;

    // Schedules the first refresh 20 ms after construction.
    explicit ProcessExplorer(QObject* parent = nullptr);
    ~ProcessExplorer() override;

    void start();
    void stop();
    void startUpdateDelayed();
    // The handle of the listed window equal to the given record; false when none is listed.
    bool getHandleForProcess(const ProcessInfo& info, WinHelpers::WindowHandle& handle) const;

    void setWindowEnumerator(WindowEnumerator enumerator);

Q_SIGNALS:
    // Each list belongs to the explorer and dies right after the emission; receivers copy.
    void appsAdded(ProcessInfoList& infos);
    void appsRemoved(ProcessInfoList& infos);
    void appsUpdated(ProcessInfoList& infos);

public Q_SLOTS:
    void timerEvent(QTimerEvent* event) override;
    void update();

private:
    ProcessInfoList current_;
    int refreshTimer_ = 0;
    WindowEnumerator enumerator_;
};

}  // namespace VirtualKeyboard
