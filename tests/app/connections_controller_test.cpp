// The controller with its real threads: the observer and the watchdog start on their own
// threads, their signals reach receivers on the user-interface thread queued with their values,
// and the controller's end takes both threads and both workers with it.

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectionsController.h"
#include "ConnectionsObserver.h"
#include "DeviceWatchdog.h"
#include "app/connection_fixture.h"
#include "support/captured_stream.h"

using app::ConnectionsController;
using app::ConnectionsObserver;
using app::ConnectionState;
using conntest::Machine;
using conntest::waitFor;
using conntest::WrenchOnFtdi;
using QXlib::ConnectionT;
using testsupport::CapturedStream;

namespace {

// Compares the calling thread with the application's main thread, which these tests treat as the
// user-interface thread; note() counts every arrival for which this is false.
bool onGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs the call on the object's thread and waits for it.
template <typename Call>
void runOn(QObject* object, Call call) {
    // A blocking queued call runs the call in the object's event loop and returns only after it
    // has finished, so values it writes can be read afterwards. The object must live on another
    // thread with a running event loop, or Qt's wait would never end.
    QMetaObject::invokeMethod(object, call, Qt::BlockingQueuedConnection);
}

// A receiver on the user-interface thread that notes what arrives and on which thread.
struct GuiReceiver {
    // Meta types are registered before any connection, because the controller's signals cross
    // threads queued and Qt must know their argument types to copy them. Each lambda is bound to
    // context, so it runs on the constructing thread and is disconnected when the receiver goes.
    explicit GuiReceiver(ConnectionsController& controller) {
        registerConnectionMetaTypes();
        QObject::connect(&controller, &ConnectionsController::stateMachineStatusUpdate, &context,
                         [this](ConnectionT status) {
                             note();
                             statuses.push_back(status);
                         });
        QObject::connect(&controller, &ConnectionsController::connectionStateUpdated, &context,
                         [this](bool connected, ConnectionState state) {
                             note();
                             states.push_back({connected, state});
                         });
        QObject::connect(&controller, &ConnectionsController::deviceDataComplete, &context,
                         [this](QXlib::DeviceDataPart part) {
                             note();
                             parts.push_back(part);
                         });
        QObject::connect(&controller, &ConnectionsController::wrenchDataReceived, &context,
                         [this](QXlib::QXlib_LastResult result) {
                             note();
                             results.push_back(result);
                         });
        QObject::connect(&controller, &ConnectionsController::qxlibErrorOccured, &context,
                         [this](QXlib_error error) {
                             note();
                             errors.push_back(error);
                         });
        QObject::connect(&controller, &ConnectionsController::dataReadingProgress, &context, [this] {
            note();
            ++progress;
        });
        QObject::connect(&controller, &ConnectionsController::dataTransferAboutToStart, &context,
                         [this](bool on) {
                             note();
                             transfers.push_back(on);
                         });
        QObject::connect(&controller, &ConnectionsController::operationEnded, &context,
                         [this](QXlib::OperationEnd end, QXlib_error detail) {
                             note();
                             ends.emplace_back(end, detail);
                         });
    }
    // Counts every arrival and, separately, those that ran off the user-interface thread; the
    // tests expect the second count to stay at zero.
    void note() {
        ++arrivals;
        offThread += onGuiThread() ? 0 : 1;
    }

    QObject context;
    int arrivals = 0;
    int offThread = 0;
    std::vector<ConnectionT> statuses;
    std::vector<std::pair<bool, ConnectionState>> states;
    std::vector<QXlib::DeviceDataPart> parts;
    std::vector<QXlib::QXlib_LastResult> results;
    std::vector<QXlib_error> errors;
    int progress = 0;
    std::vector<bool> transfers;
    std::vector<std::pair<QXlib::OperationEnd, QXlib_error>> ends;
};

TEST(Controller, StartedAtOnceBothTimersRunOnTheirThreads) {
    registerConnectionMetaTypes();
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out(1);
    Machine sm;
    ConnectionsController controller(&sm, nullptr);
    controller.start();  // the threads may not run their event loops yet
    EXPECT_EQ(controller.objectName(), "ConnectionsController");
    // Connected only after start(): the wait below expects the single status report to reach it,
    // and then no second one while the loop runs three or more iterations.
    GuiReceiver seen(controller);
    // The status goes out once and then only when it changes; the loop goes on meanwhile.
    ASSERT_TRUE(
        waitFor([&] { return seen.statuses.size() == 1 && controller.observerObject()->iterations() >= 3; }));
    EXPECT_EQ(seen.offThread, 0);
    bool watchdogRunning = false;
    app::DeviceWatchdog* watchdog = controller.watchdogObject();
    // The tick timer lives on the watchdog's thread, so its isActive() is read there through
    // runOn.
    runOn(watchdog, [&] { watchdogRunning = watchdog->tickTimer().isActive(); });
    EXPECT_TRUE(watchdogRunning);
    // Three distinct threads: the watchdog's, the observer's and the test's own.
    EXPECT_NE(watchdog->thread(), controller.observerObject()->thread());
    EXPECT_NE(watchdog->thread(), QThread::currentThread());
}

TEST(Controller, StatusDataAndErrorsArriveOnTheGuiThreadWithTheirValues) {
    registerConnectionMetaTypes();
    // The wrench and its adapter exist before the machine is told to manage FTDI hardware, and the
    // receiver connects before start() so that the first state report is not missed.
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsController controller(&sm, nullptr);
    GuiReceiver seen(controller);
    controller.start();

    // Waits for the last state report to say connected, then for a status whose substate is 1; its
    // kind shows that the FTDI port carries the link.
    ASSERT_TRUE(waitFor([&] { return !seen.states.empty() && seen.states.back().first; }));
    EXPECT_EQ(seen.states.back().second, app::Connected);
    ASSERT_TRUE(waitFor([&] { return !seen.statuses.empty() && seen.statuses.back().substate == 1; }));
    EXPECT_EQ(seen.statuses.back().kind, ConnectionT::KindFtdi);

    // The driver reads the wrench first and reports on its own (without a record store here, the
    // end of the read reports the store's failure); once it pings, a marker shows that its
    // reports have all arrived, and they are set aside.
    ConnectionsObserver* observer = controller.observerObject();
    ASSERT_TRUE(waitFor([&] {
        auto content = sm.LockContent();
        return sm.machine()->target_substate == QXlib::QuelvStateMachine::kStepPing;
    }));
    // Queued signals from one thread arrive in the order they were emitted. Once this marker
    // result (counter -1) arrives, every report the read raised before it has arrived too, and all
    // of them can be cleared.
    QXlib::QXlib_LastResult marker;
    marker.counter = -1;
    runOn(observer, [&] { sm.cb_LastResult(marker); });
    ASSERT_TRUE(waitFor([&] { return !seen.results.empty() && seen.results.back().counter == -1; }));
    seen.results.clear();
    seen.errors.clear();
    seen.parts.clear();
    seen.transfers.clear();
    seen.ends.clear();
    seen.progress = 0;

    // What the family driver reports during a read, raised on the observer's thread.
    QXlib::QXlib_LastResult result;
    result.counter = 17;
    result.torque = 2550;
    result.text = "M8";
    result.result = 1;
    // Each callback is raised on the observer's thread, as the driver would raise it; the GUI
    // receiver must get each one queued, once, with the values set here.
    runOn(observer, [&] {
        sm.ReportProgress(1, 4);
        sm.cb_TransferAboutToStart();
        sm.cb_DeviceDataComplete(QXlib::LoadData);
        sm.cb_LastResult(result);
        sm.cb_OperationEnded(QXlib::OperationEnd::ReadBrokenRecord, QXlib_error(QXLIB_ERR_READ_ABORT, "at 4"));
        sm.ReportError(QXlib_error(QXLIB_DB_DBNOTFOUND, "no database here"));
    });
    // The error is raised last and the result before it, and delivery keeps their order, so once
    // both are in, all six reports are in.
    ASSERT_TRUE(waitFor([&] { return !seen.errors.empty() && !seen.results.empty(); }));
    // ReportProgress(1, 4) becomes a single dataReadingProgress with no arguments, counted once.
    EXPECT_EQ(seen.progress, 1);
    EXPECT_EQ(seen.transfers, std::vector<bool>{true});
    EXPECT_EQ(seen.parts, std::vector<QXlib::DeviceDataPart>{QXlib::LoadData});
    ASSERT_EQ(seen.results.size(), 1u);
    EXPECT_EQ(seen.results[0].counter, 17);
    EXPECT_EQ(seen.results[0].torque, 2550);
    EXPECT_EQ(seen.results[0].text, "M8");
    EXPECT_EQ(seen.results[0].result, 1);
    EXPECT_EQ(seen.errors[0].get_Code(), QXLIB_DB_DBNOTFOUND);
    EXPECT_EQ(seen.errors[0].get_Message(), "no database here");
    ASSERT_EQ(seen.ends.size(), 1u);
    EXPECT_EQ(seen.ends[0].first, QXlib::OperationEnd::ReadBrokenRecord);
    EXPECT_EQ(seen.ends[0].second.get_Code(), QXLIB_ERR_READ_ABORT);
    EXPECT_EQ(seen.ends[0].second.get_Message(), "at 4");
    EXPECT_EQ(seen.offThread, 0);
}

TEST(Controller, ResultPollingIsSwitchedOnTheObserverThreadWithoutWaiting) {
    registerConnectionMetaTypes();
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    // Held by a unique_ptr so the test can end the controller before it reads the captured log.
    auto controller = std::make_unique<ConnectionsController>(&sm, nullptr);
    GuiReceiver seen(*controller);
    controller->start();
    ASSERT_TRUE(waitFor([&] { return !seen.states.empty() && seen.states.back().first; }));

    // Captures stream 2 from here on, so only lines written after the controller is connected are
    // checked.
    CapturedStream debug(2);
    int answers = 0;
    QObject::connect(controller.get(), &ConnectionsController::pollingActivationStatus, &seen.context,
                     [&](bool) { ++answers; });
    // Emitted from the test's thread, each switch reaches the observer queued, and the test does
    // not wait for any of them.
    for (bool on : {true, false, true, false}) emit controller->activateResultPolling(on);
    // Queued: the user interface goes on at once. A call queued behind them returns after
    // the observer has run all four.
    runOn(controller->observerObject(), [] {});
    // Ending the controller ends its threads before the captured text is read.
    controller.reset();
    const std::string text = debug.text();
    // The observer's log lines start with the slot's full signature. Each switch logs its
    // activation and then a result line, and both the on and the off switch are expected to log
    // result: true.
    const std::string signature = "void app::ConnectionsObserver::onResultPollingActivated(bool)";
    EXPECT_NE(text.find(signature + " activation: true\n" + signature + " result: true\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(signature + " activation: false\n" + signature + " result: true\n"),
              std::string::npos)
        << text;
    // No answer is ever counted: pollingActivationStatus is not emitted for these switches.
    EXPECT_EQ(answers, 0) << "the answer is only logged";
}

TEST(Controller, AStopReportWaitsForAGuiReceiverThatTakesTheContentLock) {
    registerConnectionMetaTypes();
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsController controller(&sm, nullptr);
    GuiReceiver seen(controller);
    ConnectionsObserver* observer = controller.observerObject();
    std::vector<bool> reports;
    // Starts true, so the check below shows that the lambda really saw the wrench offline.
    bool onlineAtStop = true;
    // As the connection panel does: on the stop report it reconfigures the link under the lock.
    QObject::connect(
        observer, &ConnectionsObserver::processingModeChanged, &seen.context,
        [&](bool running) {
            reports.push_back(running);
            // The blocking queued connection makes the observer's thread wait until this lambda
            // returns, and the lambda waits here for the content lock. The report could deadlock
            // only if the observer emitted it while holding that lock.
            auto content = sm.LockContent();
            onlineAtStop = sm.get_Device().IsOnline();
            sm.UpdateConnectionState();
        },
        Qt::BlockingQueuedConnection);
    controller.start();
    ASSERT_TRUE(waitFor([&] { return sm.online(); }));

    // A deferred hold (true) stops only once the wrench is offline. Setting disconnectRequest
    // makes the next send step drop the wrench, so the single stop report (false) comes after the
    // wrench is gone, as onlineAtStop shows.
    QMetaObject::invokeMethod(observer, "onHoldStateMachine", Qt::QueuedConnection, Q_ARG(bool, true));
    sm.disconnectRequest = true;
    ASSERT_TRUE(waitFor([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(onlineAtStop);
    app::DevConnProcessingMode mode = app::RUN;
    // processingMode() is read on the observer's own thread.
    runOn(observer, [&] { mode = observer->processingMode(); });
    EXPECT_EQ(mode, app::STOP);

    // A resume gives a second report, true, and the loop connects the wrench again.
    QMetaObject::invokeMethod(observer, "onResumeStateMachine", Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return reports.size() == 2; }));
    EXPECT_TRUE(reports[1]);
    ASSERT_TRUE(waitFor([&] { return sm.online(); })) << "the wrench is connected again";
}

TEST(Controller, ItsEndTakesBothThreadsAndWorkersAndEmptiesTheSlots) {
    registerConnectionMetaTypes();
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out(1);
    Machine sm;
    auto controller = std::make_unique<ConnectionsController>(&sm, nullptr);
    GuiReceiver seen(*controller);
    controller->start();
    ASSERT_TRUE(
        waitFor([&] { return !seen.statuses.empty() && controller->observerObject()->iterations() >= 2; }));
    QPointer<ConnectionsObserver> observer = controller->observerObject();
    QPointer<app::DeviceWatchdog> watchdog = controller->watchdogObject();
    // The observer is stopped at once, so the controller ends with its loop held.
    runOn(observer, [&] { observer->onHoldStateMachine(false); });

    // Destroying the controller must delete both workers, which the guarded pointers then show as
    // null, and clear the state machine's callbacks.
    controller.reset();
    EXPECT_TRUE(observer.isNull());
    EXPECT_TRUE(watchdog.isNull());
    EXPECT_EQ(sm.cb_Error, nullptr);
    EXPECT_EQ(sm.cb_ConnectionState, nullptr);
    EXPECT_EQ(sm.cb_LastResult, nullptr);
    // A store error on the user-interface thread afterwards reaches nobody.
    const int arrivals = seen.arrivals;
    // With its error callback cleared, ReportError returns false, and no queued signal reaches the
    // receiver afterwards.
    EXPECT_FALSE(sm.ReportError(QXlib_error(QXLIB_DB_UNKNOWN_SCHEME, "after the end")));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.arrivals, arrivals);
}

}  // namespace
