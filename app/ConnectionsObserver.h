#pragma once

// The observer runs the wrench state machine on its own thread: one step every 5 ms while its
// processing mode is RUN, and it turns what the state machine reports through its callback
// slots into Qt signals. The slots are plain function pointers without context, so the
// observer keeps one process-wide handler per slot, bound to the observer constructed last
// (one exists per process), and installs a plain function that calls the handler.
//
// The tick takes the content lock only around the online test and around the step; it never
// holds it while the processing mode changes (that report waits for the user interface).
//
// At rest the loop keeps its period but wakes nobody: the status goes out when it changed, and
// an iteration is reported only while the connection panel follows every one (its idle step) or
// when it changed the link's step or connection. Without a wrench the link looks for a port at
// most every kPortSearchPauseMs.

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "ConnectionTypes.h"

namespace app {

class ConnectionsObserver : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; the window of repeated error reports runs on it.
    using Clock = std::function<int64_t()>;

    static constexpr int kTickMs = 5;
    // Identical error reports within this window go out once.
    static constexpr int64_t kRepeatWindowMs = 2000;
    // Between two searches for a port that found none.
    static constexpr unsigned kPortSearchPauseMs = 250;

    explicit ConnectionsObserver(QXlib::QuelvStateMachine* stateMachine, QObject* parent = nullptr);
    ~ConnectionsObserver() override;

    // Decides whether a library error is reported and whether the library goes on without
    // throwing it (true) or throws it (false).
    bool filterQxlibError(const QXlib_error& error);
    // Maps the state machine's connection report to connected and state.
    void emitConnectionState();
    // The mapping itself: false when the report is not shown (a bootloader answering on USB
    // or FTDI, an unknown kind of connection).
    static bool connectionStateOf(QXlib::ConnectionT status, bool& connected, ConnectionState& state);

    DevConnProcessingMode processingMode() const { return mode; }
    // A hold request waits for the wrench to go offline.
    bool isHoldDeferred() const { return deferredHold; }
    const QTimer& iterationTimer() const { return timer; }
    void setClock(Clock clock);
    // Iterations the loop has run (asked from any thread).
    int iterations() const { return iterationCount; }

signals:
    void stateMachineIterationDone();
    void stateMachineStatusUpdate(QXlib::ConnectionT status);
    void qxlibErrorOccured(QXlib_error error);
    void connectionStateUpdated(bool connected, app::ConnectionState state);
    // A read that ended complete carries what it stored (read.storedResults -1: not told).
    void deviceDataComplete(QXlib::DeviceDataPart data, QXlib::CompletedRead read = QXlib::CompletedRead());
    void deviceLost();
    void processingModeChanged(bool running);
    void dataTransferAboutToStart(bool);
    void dataReadingProgress();
    void resultPollingActivationStatus(bool yes);
    void wrenchDataReceived(QXlib::QXlib_LastResult data);
    // A read stopped without its results stored: why, and where.
    void operationEnded(QXlib::OperationEnd end, QXlib_error detail);

public slots:
    void start();
    void onProcModeSwitch(app::DevConnProcessingMode newMode);
    void onHoldStateMachine(bool deferToDisconnected);
    void onResumeStateMachine();
    void onResultPollingActivated(bool on);
    // Whether every iteration is reported (the connection panel's idle step follows them) or
    // only those that changed the step or the connection.
    void onIdleStepNeeded(bool needed);

private slots:
    void onTimerTick();

private:
    // What an iteration may change that a listener follows.
    struct LinkView {
        QXlib::ConnectionT connection;
        int state = 0;
        int substate = 0;
        int targetState = 0;
        int targetSubstate = 0;
        bool operator==(const LinkView& other) const;
    };
    LinkView viewLink() const;
    void iterate();
    void rearm();
    // Emits qxlibErrorOccured unless the same code and message went out within the window.
    void report(const QXlib_error& error);
    void installHandlers();
    void removeHandlers();

    QXlib::QuelvStateMachine* stateMachine;
    QTimer timer;
    DevConnProcessingMode mode = RUN;
    bool deferredHold = false;
    bool idleStepNeeded = false;
    // The status last sent with stateMachineStatusUpdate (none before the first iteration).
    bool statusSent = false;
    QXlib::ConnectionT sentStatus;
    std::atomic<int> iterationCount{0};

    // The handlers run on whichever thread is inside the state machine.
    std::mutex reportsMutex;
    Clock clock;
    std::map<std::pair<int, std::string>, int64_t> lastReports;
};

}  // namespace app
