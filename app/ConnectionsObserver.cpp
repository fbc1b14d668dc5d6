/*
 * Binds process-wide handlers into the state machine's callback slots under its content lock, and
 * turns each callback into a Qt signal. A single-shot 5 ms timer drives the loop: each tick may
 * apply a deferred hold, then steps the machine under the lock while the mode is RUN. It compares
 * the link before and after the step to decide what to report. The hold and resume slots switch
 * the mode; a switch to STOP simply leaves the timer unarmed. Library errors pass through
 * filterQxlibError, and report() drops repeats of the same code and message within 2000 ms.
 */
#include "ConnectionsObserver.h"

#include <QDebug>

#include <cstdio>
#include <exception>

#include "SQLerror.h"
#include "wrenchlink/core/libchannel_libserial.h"

namespace app {

namespace {

// One handler per callback slot of the state machine, bound to the observer constructed last.
// Calling one that is not bound throws std::bad_function_call.
std::function<void()> g_connectionState;
std::function<void(QXlib::DeviceDataPart)> g_deviceDataComplete;
std::function<bool(const QXlib_error&)> g_error;
std::function<void()> g_deviceLost;
std::function<void()> g_readingProgress;
std::function<void()> g_transferAboutToStart;
std::function<void(const QXlib::QXlib_LastResult&)> g_lastResult;
std::function<void(QXlib::OperationEnd, const QXlib_error&)> g_operationEnded;

// The plain functions installed in the slots.
void call_connection_state() {
    g_connectionState();
}
void call_device_data_complete(QXlib::DeviceDataPart part) {
    g_deviceDataComplete(part);
}
bool call_error(const QXlib_error& error) {
    return g_error(error);
}
void call_device_lost() {
    g_deviceLost();
}
// The machine pointer and the two counts are dropped; only the fact that the read progressed is
// signalled.
void call_reading_progress(QXlib::QuelvStateMachine*, int, int) {
    g_readingProgress();
}
void call_transfer_about_to_start() {
    g_transferAboutToStart();
}
void call_last_result(const QXlib::QXlib_LastResult& result) {
    g_lastResult(result);
}
void call_operation_ended(QXlib::OperationEnd end, const QXlib_error& detail) {
    g_operationEnded(end, detail);
}

// A monotonic millisecond count, so the repeat window in report() is not moved by changes to the
// wall clock.
int64_t steady_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Used only as a prefix for the log lines of onResultPollingActivated.
const char kResultPollingSignature[] = "void app::ConnectionsObserver::onResultPollingActivated(bool)";

}  // namespace

ConnectionsObserver::ConnectionsObserver(QXlib::QuelvStateMachine* stateMachine, QObject* parent)
    : QObject(parent), stateMachine(stateMachine), timer(this), clock(steady_ms) {
    connect(&timer, &QTimer::timeout, this, &ConnectionsObserver::onTimerTick);
    installHandlers();
    // The pause is set process-wide through the channel library; the destructor puts it back to 0.
    channel_set_search_pause(kPortSearchPauseMs);
}

ConnectionsObserver::~ConnectionsObserver() {
    channel_set_search_pause(0);
    removeHandlers();
}

void ConnectionsObserver::installHandlers() {
    // Each handler is set together with its slot while the lock is held.
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    g_connectionState = [this] { emitConnectionState(); };
    stateMachine->cb_ConnectionState = call_connection_state;
    // What the read that completed stored goes with it: by the time the user-interface thread
    // handles the report, a next read may already have stored results of its own.
    g_deviceDataComplete = [this](QXlib::DeviceDataPart part) {
        emit deviceDataComplete(part, stateMachine->completedRead);
    };
    stateMachine->cb_DeviceDataComplete = call_device_data_complete;
    // The filter's answer goes back to the library as the callback's result.
    g_error = [this](const QXlib_error& error) { return filterQxlibError(error); };
    stateMachine->cb_Error = call_error;
    g_deviceLost = [this] { emit deviceLost(); };
    stateMachine->cb_DeviceLost = call_device_lost;
    g_readingProgress = [this] { emit dataReadingProgress(); };
    stateMachine->cb_ReadingProgress = call_reading_progress;
    g_transferAboutToStart = [this] { emit dataTransferAboutToStart(true); };
    stateMachine->cb_TransferAboutToStart = call_transfer_about_to_start;
    g_lastResult = [this](const QXlib::QXlib_LastResult& result) { emit wrenchDataReceived(result); };
    stateMachine->cb_LastResult = call_last_result;
    g_operationEnded = [this](QXlib::OperationEnd end, const QXlib_error& detail) {
        emit operationEnded(end, detail);
    };
    stateMachine->cb_OperationEnded = call_operation_ended;
}

void ConnectionsObserver::removeHandlers() {
    // After the observer the state machine calls nothing of it, whichever thread asks it next.
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    stateMachine->cb_ConnectionState = nullptr;
    stateMachine->cb_DeviceDataComplete = nullptr;
    stateMachine->cb_Error = nullptr;
    stateMachine->cb_DeviceLost = nullptr;
    stateMachine->cb_ReadingProgress = nullptr;
    stateMachine->cb_TransferAboutToStart = nullptr;
    stateMachine->cb_LastResult = nullptr;
    stateMachine->cb_OperationEnded = nullptr;
    g_connectionState = nullptr;
    g_deviceDataComplete = nullptr;
    g_error = nullptr;
    g_deviceLost = nullptr;
    g_readingProgress = nullptr;
    g_transferAboutToStart = nullptr;
    g_lastResult = nullptr;
    g_operationEnded = nullptr;
}

// The stored timestamps come from the old clock and cannot be compared with the new one, so they
// are dropped.
void ConnectionsObserver::setClock(Clock newClock) {
    std::lock_guard<std::mutex> lock(reportsMutex);
    clock = std::move(newClock);
    lastReports.clear();
}

void ConnectionsObserver::start() {
    rearm();
}

void ConnectionsObserver::rearm() {
    // Single-shot and rearmed after each tick, so a step that takes longer than 5 ms never lets
    // ticks pile up. Calling start on a pending timer restarts it, so at most one tick is ever
    // pending.
    timer.setSingleShot(true);
    timer.start(kTickMs);
}

void ConnectionsObserver::onTimerTick() {
    try {
        // The lock is released before onProcModeSwitch, because that emits processingModeChanged,
        // which may wait for the user-interface thread.
        if (deferredHold) {
            bool online;
            {
                QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
                online = stateMachine->get_Device().IsOnline();
            }
            if (!online) {
                deferredHold = false;
                onProcModeSwitch(STOP);
            }
        }
        // In STOP the timer is not rearmed; the loop stays dormant until onProcModeSwitch(RUN)
        // rearms it.
        if (mode == RUN) {
            iterate();
            rearm();
        }
        return;
    } catch (const QXlib_error& error) {
        // A library error is reported, subject to the repeat window. A database error is wrapped
        // into a library error. Any other std::exception goes only to standard error.
        report(error);
    } catch (const SQLerror_base& error) {
        report(QXlib_error(error, "Database error in the connection loop"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Connection loop: %s\n", error.what());
        std::fflush(stderr);
    }
    // The loop goes on after a failed iteration.
    if (mode == RUN) {
        rearm();
    }
}

// Only the kind and substate of the connection and the four step fields count; any other member of
// ConnectionT is ignored.
bool ConnectionsObserver::LinkView::operator==(const LinkView& other) const {
    return connection.kind == other.connection.kind && connection.substate == other.connection.substate &&
           state == other.state && substate == other.substate && targetState == other.targetState &&
           targetSubstate == other.targetSubstate;
}

ConnectionsObserver::LinkView ConnectionsObserver::viewLink() const {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    // Copied under the lock so all five fields come from the same moment.
    const lsm_machine* core = stateMachine->machine();
    LinkView view;
    view.connection = stateMachine->get_ConnectionState();
    view.state = core->state;
    view.substate = core->substate;
    view.targetState = core->target_state;
    view.targetSubstate = core->target_substate;
    return view;
}

void ConnectionsObserver::iterate() {
    // Atomic so iterations() can be read from another thread.
    ++iterationCount;
    LinkView before;
    LinkView after;
    {
        // The views and the step share one lock scope, so no other thread changes the link between
        // before and after.
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
        before = viewLink();
        stateMachine->step();
        after = viewLink();
    }
    // Example: with the idle step off, a step that leaves state 3 and substate 0 unchanged sends
    // nothing, while one that moves to state 4 sends the signal.
    if (idleStepNeeded || !(after == before)) {
        emit stateMachineIterationDone();
    }
    // The status as it stood before the step, when it differs from the one sent last.
    const QXlib::ConnectionT status = before.connection;
    // The first iteration always sends. Example: if the connection substate goes from 0 to 1
    // during a step, the new status goes out at the next iteration, whose before-view holds 1.
    if (!statusSent || status.kind != sentStatus.kind || status.substate != sentStatus.substate) {
        statusSent = true;
        sentStatus = status;
        emit stateMachineStatusUpdate(status);
    }
}

void ConnectionsObserver::onIdleStepNeeded(bool needed) {
    idleStepNeeded = needed;
}

void ConnectionsObserver::onProcModeSwitch(DevConnProcessingMode newMode) {
    // Example: a value of 7 counts as STOP. When the mode is already STOP, the call returns
    // without a signal.
    const DevConnProcessingMode normalised = newMode == RUN ? RUN : STOP;
    if (normalised == mode) {
        return;
    }
    mode = normalised;
    qDebug().nospace() << "##########  Processing state set to " << (mode == RUN ? "RUN" : "STOP");
    // When a panel is wired, this emission blocks until the panel's slot has returned on its
    // thread.
    emit processingModeChanged(mode == RUN);
    // Restarts the dormant loop.
    if (mode == RUN) {
        rearm();
    }
}

void ConnectionsObserver::onHoldStateMachine(bool deferToDisconnected) {
    // With deferral, the tick stops the machine once the device is seen offline. Without it, any
    // pending deferral is cleared and the machine stops now.
    deferredHold = deferToDisconnected;
    if (!deferToDisconnected) {
        onProcModeSwitch(STOP);
    }
}

void ConnectionsObserver::onResumeStateMachine() {
    onProcModeSwitch(RUN);
}

void ConnectionsObserver::onResultPollingActivated(bool on) {
    qDebug() << kResultPollingSignature << "activation:" << on;
    const bool result = stateMachine->ActivateResultPolling(on);
    // The answer is only logged: nobody waits for it.
    qDebug() << kResultPollingSignature << "result:" << result;
}

bool ConnectionsObserver::filterQxlibError(const QXlib_error& error) {
    const unsigned code = static_cast<unsigned>(error.get_Code());
    bool reported = false;
    bool handled = false;
    // Every code above QXLIB_FUNCTION_NOT_IMPLEMENTED is accepted silently. Below it,
    // settings-not-found and unknown-scheme are reported and accepted. A missing database and the
    // protocol, return-code and consistency faults are reported and thrown. The listed read and
    // unsupported codes and the joint-device to sequence-device range are accepted silently.
    // Anything else is thrown without a report.
    if (code > QXLIB_FUNCTION_NOT_IMPLEMENTED) {
        handled = true;
    } else {
        switch (code) {
            case QXLIB_ASSERT_JSETTINGS_NOTFOUND:
            case QXLIB_DB_UNKNOWN_SCHEME:
                reported = true;
                handled = true;
                break;
            case QXLIB_DB_DBNOTFOUND:
                reported = true;
                break;
            // Protocol faults, refused return codes and inconsistent results would otherwise
            // vanish without a trace: they are reported, and thrown as before.
            case QXLIB_ERR_PROTOCOL:
            case QXLIB_ERR_RETCODE:
            case QXLIB_ERR_DATA_CONSISTENCY:
                reported = true;
                break;
            case QXLIB_ERR_READ_CRC:
            case 44:
            case QXLIB_UNSUPPORTED:
                handled = true;
                break;
            default:
                handled =
                    code >= QXLIB_JOINTDEV_FEATURE_NOT_SUPPORTED && code <= QXLIB_SEQDEV_STEPS_OUT_OF_RANGE;
                break;
        }
    }
    if (reported) {
        report(error);
    }
    return handled;
}

// Example: an error reported at 0 ms and again at 1500 ms goes out once, and the repeat does not
// refresh the stored 0. At 2100 ms the entry is pruned, because 2100 minus 0 is at least 2000, so
// the error goes out again.
void ConnectionsObserver::report(const QXlib_error& error) {
    {
        std::lock_guard<std::mutex> lock(reportsMutex);
        const int64_t now = clock();
        for (auto it = lastReports.begin(); it != lastReports.end();) {
            it = now - it->second >= kRepeatWindowMs ? lastReports.erase(it) : std::next(it);
        }
        const auto key = std::make_pair(error.get_Code(), error.get_Message());
        if (lastReports.count(key) != 0) {
            return;
        }
        lastReports[key] = now;
    }
    // Emitted after the lock is released, so a slow receiver never holds up other threads'
    // reports.
    emit qxlibErrorOccured(error);
}

bool ConnectionsObserver::connectionStateOf(QXlib::ConnectionT status, bool& connected,
                                            ConnectionState& state) {
    // Example: KindFtdi with substate 0 gives false and DongleOnly; KindUsb with substate 0 gives
    // Disconnected; KindFtdi or KindUsb with substate 2 is not shown. KindCom has no such
    // exception, so its substate 2 shows as Disconnected.
    const unsigned kind = static_cast<unsigned>(status.kind);
    const int link = status.substate;
    switch (kind) {
        case QXlib::ConnectionT::KindNone:
            connected = false;
            state = Disconnected;
            return true;
        case QXlib::ConnectionT::KindCom:
            connected = link == 1;
            state = connected ? Connected : Disconnected;
            return true;
        case QXlib::ConnectionT::KindUsb:
        case QXlib::ConnectionT::KindFtdi:
            if (link == 2) {
                return false;
            }
            connected = link == 1;
            // An FTDI adapter without an answering wrench is the dongle alone.
            state =
                connected ? Connected : (kind == QXlib::ConnectionT::KindFtdi ? DongleOnly : Disconnected);
            return true;
        default:
            return false;
    }
}

void ConnectionsObserver::emitConnectionState() {
    try {
        bool connected = false;
        ConnectionState state = Disconnected;
        // A report the mapping rejects emits nothing. A library error raised while asking for the
        // state is reported instead of passed to the caller.
        if (connectionStateOf(stateMachine->get_ConnectionState(), connected, state)) {
            emit connectionStateUpdated(connected, state);
        }
    } catch (const QXlib_error& error) {
        report(error);
    }
}

}  // namespace app
