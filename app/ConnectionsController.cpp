/*
 * Builds the observer and the watchdog, moves each onto its own thread and starts both threads,
 * but their timers stay idle until start() queues their start slots. The observer's reports are
 * relayed as the controller's own signals, and the observer is wired to the panel when one is
 * given. Destruction quits and joins both threads while delivering the meta calls they queue to
 * this thread, so a worker blocked on a blocking connection can return.
 */
#include "ConnectionsController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>

#include "ConnectionsObserver.h"
#include "DeviceWatchdog.h"
#include "appConnectManager.h"

namespace app {

ConnectionsController::ConnectionsController(QXlib::QuelvStateMachine* stateMachine, appConnectManager* panel,
                                             QObject* parent)
    : QObject(parent), observerThread(), watchdogThread(), panel(panel) {
    setObjectName("ConnectionsController");
    // Created without a parent because Qt moves only parentless objects to another thread; the
    // thread's finished signal deletes it instead.
    observer = new ConnectionsObserver(stateMachine);
    observer->moveToThread(&observerThread);
    watchdog = new DeviceWatchdog(stateMachine);
    watchdog->moveToThread(&watchdogThread);

    if (panel != nullptr) {
        connect(observer, &ConnectionsObserver::stateMachineIterationDone, panel,
                &appConnectManager::idleStep);
        // The observer reports every iteration only while the panel's idle step has work.
        observer->onIdleStepNeeded(panel->needsIdleStep());
        // Later changes arrive queued on the observer's thread. The direct call just above is safe
        // only because that thread is started at the end of this constructor.
        connect(panel, &appConnectManager::idleStepNeeded, observer, &ConnectionsObserver::onIdleStepNeeded);
        connect(observer, &ConnectionsObserver::deviceLost, panel, &appConnectManager::onDeviceLost);
        connect(panel, &appConnectManager::holdStateMachine, observer,
                &ConnectionsObserver::onHoldStateMachine);
        connect(panel, &appConnectManager::resumeStateMachine, observer,
                &ConnectionsObserver::onResumeStateMachine);
        // The observer waits until the panel has acted on a change of processing mode.
        connect(observer, &ConnectionsObserver::processingModeChanged, panel,
                &appConnectManager::onMachineSyncModeChanged, Qt::BlockingQueuedConnection);
    }
    // The receiver lives on the controller's thread, so these automatic connections are queued and
    // the relayed signals are emitted there.
    connect(observer, &ConnectionsObserver::stateMachineStatusUpdate, this,
            &ConnectionsController::stateMachineStatusUpdate);
    connect(observer, &ConnectionsObserver::connectionStateUpdated, this,
            &ConnectionsController::connectionStateUpdated);
    connect(observer, &ConnectionsObserver::deviceDataComplete, this,
            &ConnectionsController::deviceDataComplete);
    connect(observer, &ConnectionsObserver::dataReadingProgress, this,
            &ConnectionsController::dataReadingProgress);
    connect(observer, &ConnectionsObserver::dataTransferAboutToStart, this,
            &ConnectionsController::dataTransferAboutToStart);
    connect(observer, &ConnectionsObserver::operationEnded, this, &ConnectionsController::operationEnded);
    // Queued both ways: the user interface never waits for the observer, and the observer
    // never waits for the user interface while it is inside the link.
    connect(this, &ConnectionsController::activateResultPolling, observer,
            &ConnectionsObserver::onResultPollingActivated, Qt::QueuedConnection);
    // The observer's thread waits here until the controller's thread has delivered the signal,
    // which is one reason endThread keeps delivering meta calls.
    connect(observer, &ConnectionsObserver::resultPollingActivationStatus, this,
            &ConnectionsController::pollingActivationStatus, Qt::BlockingQueuedConnection);
    connect(observer, &ConnectionsObserver::wrenchDataReceived, this,
            &ConnectionsController::wrenchDataReceived, Qt::QueuedConnection);
    connect(&observerThread, &QThread::finished, observer, &QObject::deleteLater);
    connect(&watchdogThread, &QThread::finished, watchdog, &QObject::deleteLater);
    connect(observer, &ConnectionsObserver::qxlibErrorOccured, this,
            &ConnectionsController::qxlibErrorOccured, Qt::QueuedConnection);

    // Both event loops run from here on, but no step or keep-alive happens until start() arms the
    // timers.
    observerThread.start(QThread::InheritPriority);
    watchdogThread.start(QThread::InheritPriority);
}

ConnectionsController::~ConnectionsController() {
    endThread(observerThread, "observer");
    endThread(watchdogThread, "watchdog");
}

void ConnectionsController::start() {
    // Invoked queued and by name so each start slot runs on its worker's own thread, where its
    // QTimer lives; a QTimer may only be started from its own thread.
    QMetaObject::invokeMethod(observer, "start", Qt::QueuedConnection);
    QMetaObject::invokeMethod(watchdog, "start", Qt::QueuedConnection);
}

void ConnectionsController::endThread(QThread& thread, const char* name) {
    thread.quit();
    QElapsedTimer waited;
    waited.start();
    bool named = false;
    // Waits in 20 ms slices and delivers queued meta calls in between. Without that, a worker
    // blocked on a BlockingQueuedConnection toward this thread would never return, and the wait
    // would never end. After 5000 ms the thread is named once, and the wait goes on with no limit.
    while (!thread.wait(20)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (!named && waited.elapsed() >= kThreadEndWarningMs) {
            std::fprintf(stderr, "ConnectionsController: the %s thread is still running\n", name);
            std::fflush(stderr);
            named = true;
        }
    }
}

}  // namespace app
