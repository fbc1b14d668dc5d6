#pragma once

// The controller puts the wrench state machine to work off the user-interface thread: it owns
// the observer's and the watchdog's threads, wires both to the connection panel and offers the
// observer's status, data and error signals again as its own, on the user-interface thread.

#include <QObject>
#include <QThread>

#include "ConnectionTypes.h"

class appConnectManager;

namespace app {

class ConnectionsObserver;
class DeviceWatchdog;

class ConnectionsController : public QObject {
    Q_OBJECT
public:
    // The state machine and the panel must outlive the controller. Without a panel the
    // observer runs unattended (nothing holds or resumes it).
    ConnectionsController(QXlib::QuelvStateMachine* stateMachine, appConnectManager* panel,
                          QObject* parent = nullptr);
    // Ends both threads; the observer and the watchdog are deleted on them as they finish.
    ~ConnectionsController() override;

    // Starts the observer's and the watchdog's timers, each on its own thread.
    void start();

    // The workers, for whoever needs to watch them; they belong to their threads.
    ConnectionsObserver* observerObject() const { return observer; }
    DeviceWatchdog* watchdogObject() const { return watchdog; }

    // How long the destructor waits for a thread before it names it on standard error.
    static constexpr int kThreadEndWarningMs = 5000;

signals:
    void qxlibErrorOccured(QXlib_error error);
    void stateMachineStatusUpdate(QXlib::ConnectionT status);
    void connectionStateUpdated(bool connected, app::ConnectionState state);
    void deviceDataComplete(QXlib::DeviceDataPart data, QXlib::CompletedRead read = QXlib::CompletedRead());
    void dataReadingProgress();
    void dataTransferAboutToStart(bool);
    void activateResultPolling(bool on);
    void pollingActivationStatus(bool result);
    void wrenchDataReceived(QXlib::QXlib_LastResult data);
    void operationEnded(QXlib::OperationEnd end, QXlib_error detail);

private:
    // Quits the thread and waits for it, delivering meanwhile the calls it queues to this
    // thread (a worker may be waiting for one of them to return).
    static void endThread(QThread& thread, const char* name);

    QThread observerThread;
    QThread watchdogThread;
    ConnectionsObserver* observer;
    DeviceWatchdog* watchdog;
    appConnectManager* panel;
};

}  // namespace app
