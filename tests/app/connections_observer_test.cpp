// The observer's iteration loop, its callback handlers, its error filter and its side of the
// hold/resume handshake, and the keep-alive watchdog, over a pseudo-terminal with a simulated
// 847 wrench. The observer runs on the test's thread here; the watchdog on a thread of its own.

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectionsObserver.h"
#include "DeviceWatchdog.h"
#include "app/connection_fixture.h"
#include "support/captured_stream.h"
#include "wrenchlink/core/libstatemachine.h"

using app::ConnectionsObserver;
using app::ConnectionState;
using app::DeviceWatchdog;
using conntest::Machine;
using conntest::SendFault;
using conntest::waitFor;
using conntest::WrenchOnFtdi;
using QXlib::ConnectionT;
using testsupport::CapturedStream;

namespace {

// What the observer emitted, in order.
struct Recorder {
    // The observer runs on the test's thread, so these connections are direct: each emit is
    // recorded before it returns, which lets the tests check reports right after a call.
    explicit Recorder(ConnectionsObserver& observer) : observer(observer) {
        QObject::connect(&observer, &ConnectionsObserver::stateMachineIterationDone, &context,
                         [this] { ++iterationReports; });
        QObject::connect(&observer, &ConnectionsObserver::stateMachineStatusUpdate, &context,
                         [this](ConnectionT status) { statuses.push_back(status); });
        QObject::connect(&observer, &ConnectionsObserver::connectionStateUpdated, &context,
                         [this](bool connected, ConnectionState state) {
                             states.push_back({connected, state});
                             // Notes how many statuses had arrived when each state report came, so
                             // a test can place the state report among the status reports.
                             statusesAtState.push_back(statuses.size());
                         });
        QObject::connect(&observer, &ConnectionsObserver::processingModeChanged, &context,
                         [this](bool running) {
                             modeReports.push_back(running);
                             // Notes the observer's iteration count at each mode report, so a test
                             // can show later that no iteration ran after a stop.
                             iterationsAtModeReport.push_back(iterations());
                         });
        QObject::connect(&observer, &ConnectionsObserver::qxlibErrorOccured, &context,
                         [this](QXlib_error error) { errors.push_back(error); });
    }

    // Iterations the observer ran, and those it reported.
    int iterations() const { return observer.iterations(); }

    // A reference: the Recorder must not outlive the observer that it reads iterations() from.
    ConnectionsObserver& observer;
    QObject context;
    int iterationReports = 0;
    std::vector<ConnectionT> statuses;
    std::vector<std::pair<bool, ConnectionState>> states;
    std::vector<size_t> statusesAtState;
    std::vector<bool> modeReports;
    std::vector<int> iterationsAtModeReport;
    std::vector<QXlib_error> errors;
};

// A state machine with no adapter to find: no wrench is ever online.
struct NoWrench {
    // No adapter is added and no COM port leads anywhere, so the link never finds a wrench.
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
};

// ---- error filter -----------------------------------------------------------------------------------

TEST(ObserverErrors, EachCodeIsReportedOrNotAndThrownOrNot) {
    struct Row {
        int code;
        bool reported;
        bool handled;  // the library goes on without throwing
    };
    // Each row gives the code passed to ReportError, whether the observer emits it, and whether
    // ReportError returns true, which means the library goes on without throwing.
    const std::vector<Row> rows = {
        {0, false, false}, {10, false, false}, {13, false, false}, {4, true, false},  {5, true, false},
        {12, true, false}, {11, false, true},  {27, false, true},  {42, false, true}, {43, false, false},
        {44, false, true}, {45, false, true},  {46, false, false}, {14, true, true},  {23, true, true},
        {22, true, false}, {18, false, false}, {47, false, true},  {-1, false, true},
    };
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    int64_t now = 0;
    // A clock set by hand lets the test move time forward without sleeping.
    observer.setClock([&] { return now; });
    Recorder seen(observer);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "code " << row.code);
        const size_t before = seen.errors.size();
        // Through the state machine's error slot, as the library asks.
        EXPECT_EQ(sm.ReportError(QXlib_error(row.code, "message")), row.handled);
        ASSERT_EQ(seen.errors.size(), before + (row.reported ? 1 : 0));
        if (row.reported) {
            EXPECT_EQ(seen.errors.back().get_Code(), row.code);
            EXPECT_EQ(seen.errors.back().get_Message(), "message");
        }
        // Each row starts a full repeat window after the one before, so no row is held back as a
        // repeat of its predecessor.
        now += ConnectionsObserver::kRepeatWindowMs;
    }
}

TEST(ObserverErrors, IdenticalReportsWithinTwoSecondsGoOutOnce) {
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    int64_t now = 1000;
    observer.setClock([&] { return now; });
    Recorder seen(observer);
    auto report = [&](int code, const char* text) { sm.ReportError(QXlib_error(code, text)); };

    report(QXLIB_ASSERT_JSETTINGS_NOTFOUND, "joint 3");
    // 1000 + 1999 = 2999, still inside the two-second window that began at 1000, so the repeat is
    // held back.
    now += 1999;
    report(QXLIB_ASSERT_JSETTINGS_NOTFOUND, "joint 3");
    EXPECT_EQ(seen.errors.size(), 1u) << "the same report within the window";
    // A new message with the same code, and the same message with a new code, each count as a
    // different report.
    report(QXLIB_ASSERT_JSETTINGS_NOTFOUND, "joint 4");
    report(QXLIB_DB_UNKNOWN_SCHEME, "joint 3");
    EXPECT_EQ(seen.errors.size(), 3u) << "another message or another code goes out";
    now += 1;
    // At 3000, exactly 2000 after the first report, the report goes out again; the held-back
    // repeat at 2999 did not restart the window.
    report(QXLIB_ASSERT_JSETTINGS_NOTFOUND, "joint 3");
    EXPECT_EQ(seen.errors.size(), 4u) << "2 s after the first it goes out again";
}

// ---- connection state -------------------------------------------------------------------------------

// The rows the link can produce, in an order in which each changes the core state.
TEST(ObserverConnectionState, ThePortKindAndTheWrenchAnswerGiveTheState) {
    struct Row {
        int hardwareType;
        int coreState;
        bool emitted;
        bool connected;
        ConnectionState state;
    };
    using app::Connected;
    using app::Disconnected;
    using app::DongleOnly;
    // The expected mapping: an FTDI adapter with no wrench answering gives DongleOnly, while the
    // same core state on a serial or USB port gives Disconnected. Some changes of the core state
    // emit nothing.
    const std::vector<Row> rows = {
        {HW_SERIAL, LSM_STATE_FIRMWARE, true, true, Connected},
        {HW_SERIAL, LSM_STATE_BOOTLOADER, true, false, Disconnected},
        {HW_SERIAL, LSM_STATE_NO_DEVICE, true, false, Disconnected},
        {HW_USB, LSM_STATE_FIRMWARE, true, true, Connected},
        {HW_USB, LSM_STATE_BOOTLOADER, false, false, Disconnected},
        {HW_USB, LSM_STATE_NO_DEVICE, true, false, Disconnected},
        {HW_FTDI, LSM_STATE_FIRMWARE, true, true, Connected},
        {HW_FTDI, LSM_STATE_BOOTLOADER, false, false, Disconnected},
        {HW_FTDI, LSM_STATE_NO_DEVICE, true, false, DongleOnly},
        {HW_NONE, LSM_STATE_BOOTLOADER, true, false, Disconnected},
    };
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    sm.machine()->device_type = 20;  // an 847 when the firmware answers
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "hardware type " << row.hardwareType << ", state " << row.coreState);
        const size_t before = seen.states.size();
        // Sets the port kind and the core state directly; stateReached() then runs the observer's
        // handler as if the link had reached that state.
        sm.getChannel()->hardware_type = row.hardwareType;
        sm.machine()->state = row.coreState;
        sm.stateReached();
        // Each row must emit exactly once or not at all.
        ASSERT_EQ(seen.states.size(), before + (row.emitted ? 1 : 0));
        if (row.emitted) {
            EXPECT_EQ(seen.states.back().first, row.connected);
            EXPECT_EQ(seen.states.back().second, row.state);
        }
    }
}

TEST(ObserverConnectionState, AnUnknownKindOfConnectionShowsNothing) {
    // Kinds other than the known ones make connectionStateOf return false.
    for (int kind : {4, 100, -1}) {
        bool connected = true;
        ConnectionState state = app::DongleOnly;
        ConnectionT status;
        status.kind = kind;
        status.substate = 1;
        EXPECT_FALSE(ConnectionsObserver::connectionStateOf(status, connected, state)) << kind;
    }
}

// ---- the loop ---------------------------------------------------------------------------------------

bool sameStatus(const ConnectionT& a, const ConnectionT& b) {
    // Only the kind and the substate are compared; two statuses that differ in any other field
    // still count as equal.
    return a.kind == b.kind && a.substate == b.substate;
}

// The status goes out after the iteration in which it changed; at rest nothing goes out. An
// iteration is reported when it changed the link, or each one while the panel follows them.
TEST(ObserverLoop, StepsInRunAndReportsChangesOfTheStatusFromBeforeEachStep) {
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    // start() schedules the loop on this thread, so the iterations run inside waitFor's event
    // processing.
    observer.start();

    // The wrench is found during one step; the status sent after that step is the one from
    // before it, the new one goes out after the next.
    ASSERT_TRUE(waitFor([&] {
        return !seen.statusesAtState.empty() && seen.states.back().first && !seen.statuses.empty() &&
               seen.statuses.back().substate == 1;
    }));
    ASSERT_EQ(seen.states.back(), std::make_pair(true, app::Connected));
    // Index of the newest status, the one with substate 1; the status before it must show another
    // substate.
    const size_t connected = seen.statuses.size() - 1;
    // statusesAtState.back() is the number of statuses seen when the connected state came, so the
    // index is at least that: the new status went out after that state report, not before it.
    EXPECT_GE(connected, seen.statusesAtState.back()) << "not before the step that connected";
    ASSERT_GE(connected, 1u);
    EXPECT_NE(seen.statuses[connected - 1].substate, 1);
    EXPECT_EQ(seen.statuses[connected].kind, ConnectionT::KindFtdi);
    // No two neighbouring statuses may be equal under sameStatus, since an unchanged status is not
    // sent again.
    for (size_t i = 1; i < seen.statuses.size(); ++i)
        EXPECT_FALSE(sameStatus(seen.statuses[i - 1], seen.statuses[i])) << "status " << i << " repeats";

    // Read and pinged: the link rests.
    ASSERT_TRUE(waitFor([&] {
        auto content = sm.LockContent();
        return sm.machine()->target_substate == QXlib::QuelvStateMachine::kStepPing;
    }));
    const size_t statuses = seen.statuses.size();
    const int reports = seen.iterationReports;
    const int atRest = seen.iterations();
    // Forty iterations at rest: the status count must not move, and fewer iterations are reported
    // than have run.
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= atRest + 40; }));
    EXPECT_EQ(seen.statuses.size(), statuses) << "the status stayed";
    EXPECT_LT(seen.iterationReports - reports, seen.iterations() - atRest) << "not every iteration";

    // The panel follows every iteration while it needs its idle step.
    observer.onIdleStepNeeded(true);
    const int followed = seen.iterations();
    const int reportsBefore = seen.iterationReports;
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= followed + 20; }));
    EXPECT_EQ(seen.iterationReports - reportsBefore, seen.iterations() - followed);
}

// Without a wrench the link settles into having no port and stays so: one status, and no
// iteration reported while it searches now and then.
TEST(ObserverLoop, AnUnchangedStatusGoesOutOnce) {
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    // Waits until the link reports having no port; five more iterations then pass, so that any
    // report from settling has gone out before counting starts.
    ASSERT_TRUE(waitFor([&] { return sm.LastReportedState() == LSM_STATE_NO_PORT; }));
    const int settled = seen.iterations() + 5;
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= settled; }));
    const int reports = seen.iterationReports;
    // A hundred searching iterations later there is still one status, of kind none, and no new
    // iteration report.
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= settled + 100; }));
    ASSERT_EQ(seen.statuses.size(), 1u);
    EXPECT_EQ(seen.statuses[0].kind, ConnectionT::KindNone);
    EXPECT_EQ(seen.iterationReports, reports) << "nothing changed, and no panel follows";
}

TEST(ObserverLoop, AHoldStopsAtOnceAndAResumeRunsAgain) {
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= 3; }));

    CapturedStream debug(2);
    // An immediate hold (false) stops the loop and, through the direct connection, its report is
    // recorded before the call returns.
    observer.onHoldStateMachine(false);
    ASSERT_EQ(seen.modeReports, std::vector<bool>{false}) << "reported before the call returned";
    EXPECT_EQ(observer.processingMode(), app::STOP);
    // The iteration already scheduled steps nothing and does not schedule another.
    ASSERT_TRUE(waitFor([&] { return !observer.iterationTimer().isActive(); }));
    const int stopped = seen.iterations();
    // No iteration ran after the stop was reported.
    EXPECT_EQ(stopped, seen.iterationsAtModeReport[0]);
    EXPECT_EQ(debug.text(), "##########  Processing state set to STOP\n");

    CapturedStream again(2);
    // A second hold while stopped reports nothing and, as the text checked below shows, logs
    // nothing.
    observer.onHoldStateMachine(false);
    EXPECT_EQ(seen.modeReports.size(), 1u) << "already stopped";
    // A resume reports true and starts the timer before it returns.
    observer.onResumeStateMachine();
    EXPECT_EQ(seen.modeReports, (std::vector<bool>{false, true}));
    EXPECT_TRUE(observer.iterationTimer().isActive());
    observer.onResumeStateMachine();
    EXPECT_EQ(seen.modeReports.size(), 2u) << "a resume while running does nothing";
    EXPECT_EQ(again.text(), "##########  Processing state set to RUN\n");
    // Iterations run again after the resume.
    ASSERT_TRUE(waitFor([&] { return seen.iterations() > stopped + 2; }));
}

TEST(ObserverLoop, ADeferredHoldWithNoWrenchOnlineStopsAtTheNextTickWithoutStepping) {
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= 1; }));
    const int atHold = seen.iterations();
    // A deferred hold (true) is not acted on during the call; with no wrench online, the next tick
    // reports the stop.
    observer.onHoldStateMachine(true);
    EXPECT_TRUE(seen.modeReports.empty()) << "deferred to the next tick";
    ASSERT_TRUE(waitFor([&] { return !seen.modeReports.empty(); }));
    EXPECT_EQ(seen.modeReports, std::vector<bool>{false});
    // The stop came while the count was unchanged: that tick ran no step.
    EXPECT_EQ(seen.iterationsAtModeReport[0], atHold);
    ASSERT_TRUE(waitFor([&] { return !observer.iterationTimer().isActive(); }));
    // No step ran after it either, once the timer has stopped.
    EXPECT_EQ(seen.iterations(), atHold);
}

TEST(ObserverLoop, ADeferredHoldKeepsSteppingUntilTheWrenchIsOffline) {
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    ASSERT_TRUE(waitFor([&] { return sm.online(); }));

    // With the wrench online, the deferred hold keeps the loop stepping; five more iterations pass
    // without a stop report.
    observer.onHoldStateMachine(true);
    const int atHold = seen.iterations();
    ASSERT_TRUE(waitFor([&] { return seen.iterations() >= atHold + 5; }));
    EXPECT_TRUE(seen.modeReports.empty()) << "the wrench is still online";

    // What the connection panel does with its hold request: the next send step drops the wrench.
    sm.disconnectRequest = true;
    // The stop is reported only after the wrench has gone offline.
    ASSERT_TRUE(waitFor([&] { return !seen.modeReports.empty(); }));
    EXPECT_EQ(seen.modeReports, std::vector<bool>{false});
    EXPECT_FALSE(sm.online());
    EXPECT_EQ(observer.processingMode(), app::STOP);
}

TEST(ObserverLoop, AFailingStepIsReportedAndTheLoopGoesOn) {
    struct Row {
        SendFault fault;
        int code;  // of the report; -1 for none
        std::string message;
        std::string errorLine;
    };
    // Each row gives the fault the next send throws, the code and message of the expected report
    // (-1 for none), and a line expected in the error stream. A database error is reported under
    // QXLIB_DB_ERR with a fixed message; any other exception is not reported but written out.
    const std::vector<Row> rows = {
        {SendFault::LibraryError, QXLIB_ERR_PROTOCOL, "stand-in protocol fault", ""},
        {SendFault::DatabaseError, QXLIB_DB_ERR, "Database error in the connection loop", ""},
        {SendFault::OtherError, -1, "", "Connection loop: stand-in failure\n"},
    };
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    // A first send shows that the wrench is connected and the wrapped 847 send operation is in
    // use.
    ASSERT_TRUE(waitFor([&] { return sm.sends > 0; })) << "the wrench is connected and sent to";
    // The driver reads the wrench first and then pings it; what the end of that read reports
    // (without a record store here) has arrived once a later iteration has.
    ASSERT_TRUE(waitFor([&] {
        auto content = sm.LockContent();
        return sm.machine()->target_substate == QXlib::QuelvStateMachine::kStepPing;
    }));
    // Two more iterations after the step turned to the ping let whatever the end of the read
    // reported arrive before the error count is taken.
    const int afterRead = seen.iterations();
    ASSERT_TRUE(waitFor([&] { return seen.iterations() > afterRead + 2; }));
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.fault));
        CapturedStream err(2);
        const size_t errors = seen.errors.size();
        // countedSend swaps the fault back to None as it takes it, so the wait ends at the send
        // that throws.
        sm.nextFault = row.fault;
        ASSERT_TRUE(waitFor([&] { return sm.nextFault == SendFault::None; }));
        const int afterFault = seen.iterations();
        // The failed iteration scheduled the next one: the loop goes on.
        ASSERT_TRUE(waitFor([&] { return seen.iterations() > afterFault + 2; }));
        // After the failure, the iteration timer is still a single-shot timer at kTickMs.
        EXPECT_TRUE(observer.iterationTimer().isSingleShot());
        EXPECT_EQ(observer.iterationTimer().interval(), ConnectionsObserver::kTickMs);
        if (row.code >= 0) {
            ASSERT_EQ(seen.errors.size(), errors + 1);
            EXPECT_EQ(seen.errors.back().get_Code(), row.code);
            EXPECT_EQ(seen.errors.back().get_Message(), row.message);
        } else {
            // A row without a code expects no report to be emitted.
            EXPECT_EQ(seen.errors.size(), errors);
        }
        const std::string stderrText = err.text();
        if (!row.errorLine.empty()) {
            EXPECT_NE(stderrText.find(row.errorLine), std::string::npos) << stderrText;
        }
    }
}

TEST(ObserverLoop, AnErrorOfTheLinkItselfIsReportedAndTheLoopGoesOn) {
    WrenchOnFtdi wrench(32);  // a family without a driver: the step throws code 1
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ConnectionsObserver observer(&sm);
    Recorder seen(observer);
    observer.start();
    ASSERT_TRUE(waitFor([&] { return !seen.errors.empty(); }));
    EXPECT_EQ(seen.errors[0].get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
    // The loop keeps iterating after the error, and its timer stays active.
    const int atError = seen.iterations();
    ASSERT_TRUE(waitFor([&] { return seen.iterations() > atError + 2; }));
    EXPECT_TRUE(observer.iterationTimer().isActive());
}

// The seven slots of the Part and the slot of a stopped read.
TEST(ObserverHandlers, TheSlotsAreFilledAndEmptiedWithTheObserver) {
    NoWrench none;
    CapturedStream out(1);
    Machine sm;
    {
        // Scoped so that the observer is destroyed before the checks that follow the block.
        ConnectionsObserver observer(&sm);
        Recorder seen(observer);
        int lost = 0, progress = 0, transfer = 0;
        std::vector<QXlib::DeviceDataPart> parts;
        std::vector<int> counters;
        QObject::connect(&observer, &ConnectionsObserver::deviceLost, &seen.context, [&] { ++lost; });
        QObject::connect(&observer, &ConnectionsObserver::dataReadingProgress, &seen.context,
                         [&] { ++progress; });
        // A true report adds 1 and a false one adds 100, so a total of 1 means exactly one report,
        // and it was true.
        QObject::connect(&observer, &ConnectionsObserver::dataTransferAboutToStart, &seen.context,
                         [&](bool on) { transfer += on ? 1 : 100; });
        QObject::connect(&observer, &ConnectionsObserver::deviceDataComplete, &seen.context,
                         [&](QXlib::DeviceDataPart part) { parts.push_back(part); });
        QObject::connect(&observer, &ConnectionsObserver::wrenchDataReceived, &seen.context,
                         [&](QXlib::QXlib_LastResult result) { counters.push_back(result.counter); });
        std::vector<std::pair<QXlib::OperationEnd, std::string>> ends;
        QObject::connect(&observer, &ConnectionsObserver::operationEnded, &seen.context,
                         [&](QXlib::OperationEnd end, QXlib_error detail) {
                             ends.emplace_back(end, detail.get_Message());
                         });
        // Each callback is called directly on the machine; with the observer on this thread, each
        // signal is recorded at once.
        sm.cb_OperationEnded(QXlib::OperationEnd::ReadLimit, QXlib_error(QXLIB_ERR_READ_ABORT, "at 255"));
        sm.cb_DeviceLost();
        sm.ReportProgress(3, 7);
        sm.cb_TransferAboutToStart();
        sm.cb_DeviceDataComplete(QXlib::LoadData);
        QXlib::QXlib_LastResult result;
        result.counter = 42;
        sm.cb_LastResult(result);
        // cb_ConnectionState must yield exactly one state report.
        sm.cb_ConnectionState();
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(progress, 1);
        EXPECT_EQ(transfer, 1);
        EXPECT_EQ(parts, std::vector<QXlib::DeviceDataPart>{QXlib::LoadData});
        EXPECT_EQ(counters, std::vector<int>{42});
        EXPECT_EQ(seen.states.size(), 1u);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].first, QXlib::OperationEnd::ReadLimit);
        EXPECT_EQ(ends[0].second, "at 255");
        EXPECT_TRUE(seen.errors.empty()) << "a stopped read is no error report";
    }
    // The observer's end clears every callback it set, and ReportError then returns false.
    EXPECT_EQ(sm.cb_ConnectionState, nullptr);
    EXPECT_EQ(sm.cb_DeviceDataComplete, nullptr);
    EXPECT_EQ(sm.cb_Error, nullptr);
    EXPECT_EQ(sm.cb_DeviceLost, nullptr);
    EXPECT_EQ(sm.cb_ReadingProgress, nullptr);
    EXPECT_EQ(sm.cb_TransferAboutToStart, nullptr);
    EXPECT_EQ(sm.cb_LastResult, nullptr);
    EXPECT_EQ(sm.cb_OperationEnded, nullptr);
    EXPECT_FALSE(sm.ReportError(QXlib_error(QXLIB_DB_UNKNOWN_SCHEME, "after the observer")));
}

// ---- watchdog ---------------------------------------------------------------------------------------

// The watchdog on its own thread, as the controller runs it.
struct WatchdogOnThread {
    // The watchdog is moved to its own thread and is deleted there through deleteLater when that
    // thread finishes.
    explicit WatchdogOnThread(QXlib::QuelvStateMachine& sm) : watchdog(new DeviceWatchdog(&sm)) {
        watchdog->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, watchdog, &QObject::deleteLater);
        // The tick counter is connected directly, so it runs on the watchdog's thread; that is why
        // ticks is atomic.
        QObject::connect(
            &watchdog->tickTimer(), &QTimer::timeout, watchdog, [this] { ++ticks; }, Qt::DirectConnection);
        thread.start();
        // start is invoked queued, so it runs on the watchdog's thread once that thread's event
        // loop is up.
        QMetaObject::invokeMethod(watchdog, "start", Qt::QueuedConnection);
    }
    ~WatchdogOnThread() {
        // Quitting and waiting ends the thread before the wrapper and its tick counter go.
        thread.quit();
        thread.wait();
    }
    QThread thread;
    DeviceWatchdog* watchdog;
    std::atomic<int> ticks{0};
};

TEST(Watchdog, KeepsTheWrenchAliveWhileTheObserverStands) {
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    // The machine is stepped on the test's thread until the firmware answers.
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    ConnectionsObserver observer(&sm);
    // The observer is held at once, so any telegram sent after this point comes from the watchdog.
    observer.onHoldStateMachine(false);
    ASSERT_EQ(observer.processingMode(), app::STOP);
    // Cleared so that only what follows is counted.
    wrench.wrench->wrench.clear_received();

    auto watchdog = std::make_unique<WatchdogOnThread>(sm);
    // Every second tick finds the link idle since the tick before and sends the keep-alive.
    ASSERT_TRUE(waitFor([&] { return wrench.telegramsWithCommand(0xC3) >= 2 && watchdog->ticks >= 4; }));
    // The thread is stopped before the tick count is read, so no tick can come after the count.
    watchdog->thread.quit();
    watchdog->thread.wait();
    const int ticks = watchdog->ticks;
    watchdog.reset();
    // Everything the watchdog sent arrives before a marker sent now: nothing but keep-alives, at
    // most one every second tick.
    const auto sent = wltest::sent_before_marker(sm, wrench.wrench->wrench);
    for (const auto& telegram : sent) {
        EXPECT_EQ(telegram.command, 0xC3) << "nothing but keep-alives";
    }
    EXPECT_GE(sent.size(), 2u);
    // At most one send per two ticks: with 5 ticks, (5 + 1) / 2 = 3 sends at most.
    EXPECT_LE(static_cast<int>(sent.size()), (ticks + 1) / 2) << ticks << " ticks";
}

TEST(Watchdog, ATickWhileAnExchangeHoldsTheSendLockSendsNothing) {
    WrenchOnFtdi wrench;
    CapturedStream out(1);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    // An exchange that awaits its answer keeps the send lock: here the information request that
    // begins the read of the wrench.
    const int sendsBefore = sm.sends;
    {
        // Under the content lock, the next step is set to the full read and one telegram is sent;
        // this starts an exchange that awaits its answer.
        auto content = sm.LockContent();
        sm.SetNextStep(QXlib::QuelvStateMachine::kStepReadAll);
        sm.sendNextTelegram();
    }
    // Exactly one send passed through countedSend.
    ASSERT_EQ(sm.sends, sendsBefore + 1);
    ASSERT_TRUE(waitFor([&] { return wrench.telegramsWithCommand(0xC3) >= 1; }))
        << "the exchange's own request";
    wrench.wrench->wrench.clear_received();

    WatchdogOnThread watchdog(sm);
    // Three ticks pass while the exchange keeps the send lock, and none of them sends command
    // 0xC3.
    ASSERT_TRUE(waitFor([&] { return watchdog.ticks >= 3; }));
    EXPECT_EQ(wrench.telegramsWithCommand(0xC3), 0);

    // The time-out ends the exchange; the ticks after it send again.
    {
        auto content = sm.LockContent();
        // handleTimeout is called under the content lock, like the other content operations here.
        sm.handleTimeout();
    }
    ASSERT_TRUE(waitFor([&] { return wrench.telegramsWithCommand(0xC3) >= 1; }));
}

}  // namespace
