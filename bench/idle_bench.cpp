// The connection control at rest: the CPU time the observer's and the watchdog's threads use
// while the observer steps the state machine every 5 ms and nothing happens.
//
//   idle_bench                  60 s per case
//   idle_bench --smoke          about a second per case, checks that the loop ran only

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include "bench_support.h"
#include "sim/sim_family847.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "store_folder.h"
#include "wrenchlink/link_fixture.h"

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

// The controller's threads over the given number of seconds, the state machine as the case
// leaves it; the measuring begins once the case is ready.
void measureIdle(
    benchmark::State& state, QXlib::QuelvStateMachine& machine,
    const std::function<bool()>& ready = [] { return true; }) {
    const int seconds = static_cast<int>(state.range(0));
    registerConnectionMetaTypes();
    app::ConnectionsController controller(&machine, nullptr);
    std::atomic<int> ticks{0};
    QObject context;
    QObject::connect(controller.observerObject(), &app::ConnectionsObserver::stateMachineIterationDone,
                     &context, [&ticks] { ++ticks; });
    controller.start();
    const pid_t observer = threadOf(controller.observerObject());
    const pid_t watchdog = threadOf(controller.watchdogObject());
    serveFor(1000);  // past the first steps, which open what the state machine opens
    QElapsedTimer waited;
    waited.start();
    while (!ready() && waited.elapsed() < 120000) serveFor(50);
    if (!ready())
        bench::fail("the case did not come to rest");

    for (auto _ : state) {
        const int ticksBefore = ticks;
        const int64_t observerBefore = bench::threadCpuNs(observer);
        const int64_t watchdogBefore = bench::threadCpuNs(watchdog);
        QElapsedTimer wall;
        wall.start();
        serveFor(seconds * 1000);
        const int64_t observerUsed = bench::threadCpuNs(observer) - observerBefore;
        const int64_t watchdogUsed = bench::threadCpuNs(watchdog) - watchdogBefore;
        const double wallNs = static_cast<double>(wall.nsecsElapsed());
        const int ran = ticks - ticksBefore;
        state.SetIterationTime(wallNs * 1e-9);
        if (observerBefore < 0 || watchdogBefore < 0)
            bench::fail("the threads' CPU time cannot be read");
        state.counters["cpu_percent_of_core"] =
            100.0 * static_cast<double>(observerUsed + watchdogUsed) / wallNs;
        state.counters["observer_ms"] = static_cast<double>(observerUsed) * 1e-6;
        state.counters["watchdog_ms"] = static_cast<double>(watchdogUsed) * 1e-6;
        state.counters["ticks"] = ran;
        state.counters["us_per_tick"] = ran > 0 ? static_cast<double>(observerUsed) * 1e-3 / ran : 0;
        state.counters["ticks_per_s"] = ran / (wallNs * 1e-9);
    }
    // The loop must have stepped; waited for rather than assumed on a loaded machine.
    QElapsedTimer deadline;
    deadline.start();
    while (ticks == 0 && deadline.elapsed() < 30000) serveFor(50);
    if (ticks == 0)
        bench::fail("the observer never stepped the state machine");
}

// No adapter and no port leads to a wrench: the state machine looks for one.
void IdleNoWrench(benchmark::State& state) {
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    QXlib::QuelvStateMachine machine;
    measureIdle(state, machine);
}

// An 847 wrench behind an FTDI adapter, read, written back and read again; then only pinged
// once a second. The record store on a SQLite file takes the read.
void IdleConnected(benchmark::State& state) {
    bench::StoreFolder folder;
    QXlib::QuelvStateMachine machine;
    if (!folder.open(machine)) {
        bench::fail("the store did not open");
        return;
    }
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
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
    machine.manageHardware(HW_FTDI, 0x0403, 0xE848);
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
        measureIdle(state, machine, [&] { return pings() >= 2; });
    }
    const int pinged = pings();
    state.counters["pings"] = pinged;
    if (pinged < 2)
        bench::fail("the wrench was not pinged while idle");
    wrench.reset();
    family.reset();
}

// The floor under every figure above: a thread whose only work is a 5 ms single-shot timer
// restarted after each expiry, and one queued signal per expiry to this thread, as the
// observer's loop has without stepping anything.
class BareLoop : public QObject {
    Q_OBJECT
public:
    BareLoop() {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &BareLoop::tick);
    }
    void start() { timer.start(5); }
signals:
    void ticked();

private:
    void tick() {
        emit ticked();
        timer.start(5);
    }
    QTimer timer{this};
};

void IdleBareTimer(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    QThread thread;
    auto* loop = new BareLoop;
    loop->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, loop, &QObject::deleteLater);
    std::atomic<int> ticks{0};
    QObject context;
    QObject::connect(loop, &BareLoop::ticked, &context, [&ticks] { ++ticks; });
    thread.start();
    QMetaObject::invokeMethod(loop, &BareLoop::start, Qt::QueuedConnection);
    const pid_t tid = threadOf(loop);
    serveFor(1000);
    for (auto _ : state) {
        const int ticksBefore = ticks;
        const int64_t before = bench::threadCpuNs(tid);
        QElapsedTimer wall;
        wall.start();
        serveFor(seconds * 1000);
        const int64_t used = bench::threadCpuNs(tid) - before;
        const double wallNs = static_cast<double>(wall.nsecsElapsed());
        const int ran = ticks - ticksBefore;
        state.SetIterationTime(wallNs * 1e-9);
        state.counters["cpu_percent_of_core"] = 100.0 * static_cast<double>(used) / wallNs;
        state.counters["ticks"] = ran;
        state.counters["us_per_tick"] = ran > 0 ? static_cast<double>(used) * 1e-3 / ran : 0;
    }
    QElapsedTimer deadline;
    deadline.start();
    while (ticks == 0 && deadline.elapsed() < 30000) serveFor(50);
    if (ticks == 0)
        bench::fail("the bare timer never expired");
    thread.quit();
    thread.wait();
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    QCoreApplication app(argc, argv);
    const int seconds = small ? 1 : 60;
    benchmark::RegisterBenchmark("IdleNoWrench", IdleNoWrench)
        ->Arg(seconds)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("IdleConnected", IdleConnected)
        ->Arg(seconds)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("IdleBareTimer", IdleBareTimer)
        ->Arg(seconds)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return bench::runBenchmarks(argc, argv);
}

#include "idle_bench.moc"
