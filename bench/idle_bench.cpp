// The connection control at rest, as the program runs it: the observer stepping the state machine
// every 5 ms, the watchdog, and the user-interface thread with the connection panel (hidden, as at
// start) and receivers of the controller's signals, as the main window has them. Beside it in the
// same run, a bare thread whose only work is a 5 ms single-shot Qt timer restarted after each
// expiry: the floor under any 5 ms loop on this machine.
//
// Each figure is the CPU time of the program's three threads (observer, watchdog, user interface)
// against that of the bare timer thread over the same wall-clock time.
//
//   idle_bench                  60 s per case
//   idle_bench --smoke          about a second per case, checks that the loop ran only

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "ConnectionsController.h"
#include "ConnectionsObserver.h"
#include "DeviceWatchdog.h"
#include "StateMachineHolder.h"
#include "appConnectManager.h"
#include "bench_support.h"
#include "sim/sim_family847.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "store_folder.h"
#include "wrenchlink/link_fixture.h"

// The panel's owner, as the main window is: it holds the state machine and has the signals the
// panel listens to.
class PanelHost : public QMainWindow, public app::StateMachineHolder {
    Q_OBJECT
public:
    QXlib::QuelvStateMachine* heldStateMachine() override { return &machine; }
    QXlib::QuelvStateMachine machine;

signals:
    void deviceConnected(QXlib::DeviceType Type);
    void deviceDisconnected();
    void readingFromWrenchComplete();
};

// A thread whose only work is a 5 ms single-shot timer restarted after each expiry.
class BareTimer : public QObject {
    Q_OBJECT
public:
    BareTimer() {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this] {
            ++ticks;
            timer.start(5);
        });
    }
    void start() { timer.start(5); }
    std::atomic<int> ticks{0};

private:
    QTimer timer{this};
};

namespace {

// The kernel's id of the thread an object lives on.
pid_t threadOf(QObject* worker) {
    pid_t tid = -1;
    QMetaObject::invokeMethod(
        worker, [&tid] { tid = bench::currentThreadId(); }, Qt::BlockingQueuedConnection);
    return tid;
}

// Serves this thread's events for a while.
void serveFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The bare timer on a thread of its own, running while it lives.
struct BareTimerThread {
    BareTimerThread() : timer(new BareTimer) {
        timer->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, timer, &QObject::deleteLater);
        thread.start();
        QMetaObject::invokeMethod(timer, &BareTimer::start, Qt::QueuedConnection);
        tid = threadOf(timer);
    }
    ~BareTimerThread() {
        thread.quit();
        thread.wait();
    }
    QThread thread;
    BareTimer* timer;
    pid_t tid = -1;
};

// The program at rest, the state machine as the case leaves it, beside the bare timer; the
// measuring begins once the case is ready.
void measureIdle(
    benchmark::State& state, PanelHost& host, const std::function<bool()>& ready = [] { return true; }) {
    const int seconds = static_cast<int>(state.range(0));
    registerConnectionMetaTypes();
    auto* panel = new appConnectManager(&host, 5);
    panel->setupDock();
    app::ConnectionsController controller(&host.machine, panel, &host);
    // What the main window takes from the controller, received on this thread.
    int received = 0;
    QObject receiver;
    QObject::connect(&controller, &app::ConnectionsController::stateMachineStatusUpdate, &receiver,
                     [&received] { ++received; });
    QObject::connect(&controller, &app::ConnectionsController::connectionStateUpdated, &receiver,
                     [&received] { ++received; });
    QObject::connect(&controller, &app::ConnectionsController::deviceDataComplete, &receiver,
                     [&received] { ++received; });
    QObject::connect(&controller, &app::ConnectionsController::dataReadingProgress, &receiver,
                     [&received] { ++received; });
    QObject::connect(&controller, &app::ConnectionsController::qxlibErrorOccured, &receiver,
                     [&received] { ++received; });
    controller.start();
    app::ConnectionsObserver* observerObject = controller.observerObject();
    const pid_t observer = threadOf(observerObject);
    const pid_t watchdog = threadOf(controller.watchdogObject());
    const pid_t gui = bench::currentThreadId();
    BareTimerThread bare;
    serveFor(1000);  // past the first steps, which open what the state machine opens
    QElapsedTimer waited;
    waited.start();
    while (!ready() && waited.elapsed() < 300000) serveFor(50);
    if (!ready())
        bench::fail("the case did not come to rest");

    for (auto _ : state) {
        const int ticksBefore = observerObject->iterations();
        const int bareTicksBefore = bare.timer->ticks;
        const int receivedBefore = received;
        const int64_t observerBefore = bench::threadCpuNs(observer);
        const int64_t watchdogBefore = bench::threadCpuNs(watchdog);
        const int64_t guiBefore = bench::threadCpuNs(gui);
        const int64_t bareBefore = bench::threadCpuNs(bare.tid);
        const int64_t processBefore = bench::processCpuNs();
        QElapsedTimer wall;
        wall.start();
        serveFor(seconds * 1000);
        const double observerUsed = static_cast<double>(bench::threadCpuNs(observer) - observerBefore);
        const double watchdogUsed = static_cast<double>(bench::threadCpuNs(watchdog) - watchdogBefore);
        const double guiUsed = static_cast<double>(bench::threadCpuNs(gui) - guiBefore);
        const double bareUsed = static_cast<double>(bench::threadCpuNs(bare.tid) - bareBefore);
        const double processUsed = static_cast<double>(bench::processCpuNs() - processBefore);
        const double wallNs = static_cast<double>(wall.nsecsElapsed());
        const int ran = observerObject->iterations() - ticksBefore;
        const int bareRan = bare.timer->ticks - bareTicksBefore;
        state.SetIterationTime(wallNs * 1e-9);
        if (observerBefore < 0 || watchdogBefore < 0 || guiBefore < 0 || bareBefore < 0)
            bench::fail("the threads' CPU time cannot be read");
        const double program = observerUsed + watchdogUsed + guiUsed;
        state.counters["program_percent_of_core"] = 100.0 * program / wallNs;
        state.counters["bare_timer_percent_of_core"] = 100.0 * bareUsed / wallNs;
        state.counters["program_to_bare"] = bareUsed > 0 ? program / bareUsed : 0;
        state.counters["observer_ms"] = observerUsed * 1e-6;
        state.counters["watchdog_ms"] = watchdogUsed * 1e-6;
        state.counters["gui_ms"] = guiUsed * 1e-6;
        state.counters["process_ms"] = processUsed * 1e-6;
        state.counters["ticks_per_s"] = ran / (wallNs * 1e-9);
        state.counters["bare_ticks_per_s"] = bareRan / (wallNs * 1e-9);
        state.counters["signals_received"] = received - receivedBefore;
    }
    // The loop must have stepped; waited for rather than assumed on a loaded machine.
    QElapsedTimer deadline;
    deadline.start();
    while ((observerObject->iterations() == 0 || bare.timer->ticks == 0) && deadline.elapsed() < 30000)
        serveFor(50);
    if (observerObject->iterations() == 0)
        bench::fail("the observer never stepped the state machine");
    if (bare.timer->ticks == 0)
        bench::fail("the bare timer never expired");
}

// The adapters the main window enables at start: FTDI and USB.
void enableAdapters(QXlib::QuelvStateMachine& machine) {
    machine.manageHardware(HW_FTDI, 0x0403, 0xE848);
    machine.manageHardware(HW_USB, 0x2047, 0x080D);
}

// No adapter and no port leads to a wrench: the state machine looks for one.
void IdleNoWrench(benchmark::State& state) {
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    PanelHost host;
    enableAdapters(host.machine);
    measureIdle(state, host);
}

// An 847 wrench behind an FTDI adapter, read once and then only pinged by the watchdog. The
// record store on a SQLite file takes the read.
void IdleConnected(benchmark::State& state) {
    bench::StoreFolder folder;
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    PanelHost host;
    if (!folder.open(host.machine)) {
        bench::fail("the store did not open");
        return;
    }
    sim::DeviceInfo info;
    info.type_code = 20;
    info.serial_number = 12345;
    info.firmware_version = {0, 8, 2, 0};
    auto wrench = std::make_unique<wltest::WrenchOnPty>(info);
    sim::Scenario847 scenario = sim::example_scenario_847();
    scenario.lower_limit = 10000;  // a measuring range that holds every joint setting's values
    scenario.upper_limit = 100000;
    scenario.joints[1].joining_torque = 15000;
    auto family = std::make_unique<sim::Family847>(wrench->wrench, scenario);
    adapters.add(wrench->path(), "FT012345");
    enableAdapters(host.machine);
    // At rest once the wrench is pinged: the read passes are over.
    const auto pings = [&] {
        int n = 0;
        for (const sim::Telegram& t : wrench->wrench.received())
            n += t.command == sim::Family847::kInfo && t.payload.size() > 4 &&
                 t.payload[4] == sim::Family847::kPing;
        return n;
    };
    {
        testsupport::CapturedStream out(1);  // the driver's dumps
        measureIdle(state, host, [&] { return pings() >= 2; });
    }
    const int pinged = pings();
    state.counters["pings"] = pinged;
    // The identification, and each confirmation of the identity behind the port since.
    int asked = 0;
    for (const sim::Telegram& t : wrench->wrench.received())
        asked += t.command == sim::kGetDeviceInfo ? 1 : 0;
    state.counters["device_information_requests"] = asked;
    if (pinged < 2)
        bench::fail("the wrench was not pinged while idle");
    wrench.reset();
    family.reset();
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    QApplication app(argc, argv);
    const int seconds = small ? 1 : 60;
    for (auto [name, function] :
         {std::make_pair("IdleNoWrench", &IdleNoWrench), std::make_pair("IdleConnected", &IdleConnected)}) {
        benchmark::RegisterBenchmark(name, function)
            ->Arg(seconds)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return bench::runBenchmarks(argc, argv);
}

#include "idle_bench.moc"
