// An 847 wrench read and written back over the simulated wire: the controller's threads drive
// the state machine with its 847 driver against a simulated wrench behind an FTDI adapter on a
// pseudo-terminal, its answers paced to the line speed; the record store on a SQLite file.
//
// Each figure is the rate of memory chunks read (or blocks written) against the design limit:
// the wire time of the request and the answer (ten bits a byte) plus one 5 ms loop period.
// The simulated wire paces only the wrench's answers; the requests cross the pseudo-terminal at
// once, so the limit is slightly stricter than what the simulation can cost.
//
//   wire_bench                  1,000 and 4,000 results read; 250 joints and sequences written back
//   wire_bench --smoke          a small read and write, checks the outcome only

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "bench_support.h"
#include "sim/sim_family847.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "store_folder.h"
#include "support/captured_stream.h"
#include "wrenchlink/link_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLoopPeriod = 0.005;

// One telegram from the program as the wrench saw it, with the time it was complete.
struct Arrival {
    uint8_t command;
    size_t payloadSize;
    size_t address;  // of a memory read or write
    Clock::time_point at;
};

// The wrench on its pty behind an FTDI adapter, noting when each request arrived.
class PacedWrench {
public:
    PacedWrench(const sim::Scenario847& scenario, unsigned baud) {
        sim::DeviceInfo info;
        info.type_code = 20;
        info.serial_number = 12345;
        info.firmware_version = {0, 8, 2, 0};
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        family = std::make_unique<sim::Family847>(wrench->wrench, scenario);
        wrench->wrench.set_baud_rate(baud);
        wrench->wrench.set_observer([this](const sim::Telegram& t) {
            const size_t address = t.payload.size() >= 6 ? (t.payload[4] | t.payload[5] << 8) : 0;
            std::lock_guard<std::mutex> lock(mutex_);
            arrivals_.push_back({t.command, t.payload.size(), address, Clock::now()});
        });
        adapters.add(wrench->path(), "FT012345");
    }
    ~PacedWrench() {
        wrench.reset();
        family.reset();
    }
    std::vector<Arrival> arrivals() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrivals_;
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family;

private:
    mutable std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

size_t frameSize(size_t payload) {
    return sim::encode(0xAE, 0x12, sim::Bytes(payload, 0)).size();
}

// The first uninterrupted run of requests with this command, from the first one on.
std::vector<Arrival> firstRun(const std::vector<Arrival>& all, uint8_t command) {
    std::vector<Arrival> run;
    for (const Arrival& a : all) {
        if (a.command == command) {
            run.push_back(a);
        } else if (!run.empty() && a.command != 0xC3) {
            break;  // a keep-alive may slip in between; anything else ends the run
        }
    }
    return run;
}

struct Rate {
    int exchanges = 0;
    double achieved = 0;  // per second
    double limit = 0;     // per second
};

// Exchanges per second from the first request to the last of the run, against the limit of
// the same exchanges: each answer's size given by the function.
template <typename AnswerSize>
Rate rateOf(const std::vector<Arrival>& run, unsigned baud, AnswerSize answerSize) {
    Rate rate;
    if (run.size() < 2)
        return rate;
    double limitSeconds = 0;
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        const size_t bytes = frameSize(run[i].payloadSize) + frameSize(answerSize(i));
        limitSeconds += static_cast<double>(bytes) * 10.0 / baud + kLoopPeriod;
    }
    const double seconds = std::chrono::duration<double>(run.back().at - run.front().at).count();
    rate.exchanges = static_cast<int>(run.size() - 1);
    rate.achieved = rate.exchanges / seconds;
    rate.limit = rate.exchanges / limitSeconds;
    return rate;
}

// Serves this thread's events until the condition holds; false after the deadline.
template <typename Done>
bool serveUntil(Done done, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Connects the wrench through the controller and waits until it was read, written back and read
// again. What the wrench received, in order.
std::vector<Arrival> readAndWriteBack(const sim::Scenario847& scenario, unsigned baud, int* storedResults) {
    bench::StoreFolder folder;
    QXlib::QuelvStateMachine machine;
    if (!folder.open(machine)) {
        bench::fail("the store did not open");
        return {};
    }
    PacedWrench wrench(scenario, baud);
    std::vector<Arrival> arrivals;
    {
        // (the driver's dumps go to standard output)
        registerConnectionMetaTypes();
        machine.manageHardware(HW_FTDI, 0x0403, 0xE848);
        int completes = 0;
        int errors = 0;
        app::ConnectionsController controller(&machine, nullptr);
        QObject context;
        QObject::connect(&controller, &app::ConnectionsController::deviceDataComplete, &context,
                         [&completes] { ++completes; });
        QObject::connect(&controller, &app::ConnectionsController::qxlibErrorOccured, &context,
                         [&errors](QXlib_error error) {
                             ++errors;
                             std::fprintf(stderr, "error %d: %s\n", error.get_Code(),
                                          error.get_Message().c_str());
                         });
        controller.start();
        if (!serveUntil([&] { return completes >= 3 || errors > 0; }, 600000) || completes < 3)
            bench::fail("the wrench was not read, written back and read again");
        if (errors != 0)
            bench::fail("the driver reported errors");
    }
    *storedResults =
        static_cast<int>(bench::queryInt(folder.file("bench.db"), "select count(*) from joint_data"));
    return wrench.arrivals();
}

// The example wrench with a measuring range that holds every joint setting's values.
sim::Scenario847 example() {
    sim::Scenario847 s = sim::example_scenario_847();
    s.lower_limit = 10000;
    s.upper_limit = 100000;
    s.joints[1].joining_torque = 15000;  // the angle method needs one inside the range
    return s;
}

// The example wrench with n results.
sim::Scenario847 withResults(int n) {
    sim::Scenario847 s = example();
    const std::vector<sim::w847::Result> base = s.results;
    s.results.clear();
    for (int i = 0; i < n; ++i) {
        sim::w847::Result r = base[static_cast<size_t>(i) % base.size()];
        r.time_offset = 3600u + 30u * static_cast<uint32_t>(i);
        r.torque = 25000 + i % 500;
        s.results.push_back(r);
    }
    return s;
}

// A wrench full of settings: n joints and n one-step sequences, and a few results.
sim::Scenario847 withSettings(int n) {
    sim::Scenario847 s = example();
    const sim::w847::Joint model = s.joints[0];
    s.joints.clear();
    s.sequences.clear();
    for (int i = 1; i <= n; ++i) {
        sim::w847::Joint j = model;
        j.number = static_cast<uint8_t>(i);
        j.name = "J" + std::to_string(i);
        j.torque = 20000 + 10 * i;
        s.joints.push_back(j);
        sim::w847::Sequence q;
        q.number = static_cast<uint8_t>(i - 1);
        q.steps = {static_cast<uint8_t>(i)};
        q.name = "S" + std::to_string(i);
        s.sequences.push_back(q);
    }
    return s;
}

void report(benchmark::State& state, const Rate& rate) {
    state.counters["exchanges"] = rate.exchanges;
    state.counters["per_s"] = rate.achieved;
    state.counters["limit_per_s"] = rate.limit;
    state.counters["of_limit"] = rate.limit > 0 ? rate.achieved / rate.limit : 0;
}

void ReadFullMemory(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        int stored = 0;
        const auto begin = Clock::now();
        const std::vector<Arrival> arrivals = readAndWriteBack(withResults(results), baud, &stored);
        const std::vector<Arrival> chunks = firstRun(arrivals, sim::Family847::kReadMemory);
        // Each chunk's answer carries the records up to where the next request asks.
        const Rate rate =
            rateOf(chunks, baud, [&](size_t i) { return chunks[i + 1].address - chunks[i].address; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        report(state, rate);
        state.counters["stored"] = stored;
        if (stored != results)
            bench::fail("stored " + std::to_string(stored) + " of " + std::to_string(results) + " results");
        if (rate.exchanges < 2)
            bench::fail("no memory chunks were read");
    }
}

void WriteBack(benchmark::State& state) {
    const int settings = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        int stored = 0;
        const auto begin = Clock::now();
        const std::vector<Arrival> arrivals = readAndWriteBack(withSettings(settings), baud, &stored);
        const std::vector<Arrival> blocks = firstRun(arrivals, sim::Family847::kSetMemory);
        // Each block is confirmed by one status byte.
        const Rate rate = rateOf(blocks, baud, [](size_t) { return size_t{1}; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        report(state, rate);
        size_t written = 0;
        for (const Arrival& b : blocks) written += b.payloadSize - 6;
        state.counters["bytes_written"] = static_cast<double>(written);
        if (rate.exchanges < 2)
            bench::fail("no memory blocks were written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    QCoreApplication app(argc, argv);
    auto read = benchmark::RegisterBenchmark("ReadFullMemory", ReadFullMemory);
    auto write = benchmark::RegisterBenchmark("WriteBack", WriteBack);
    for (auto* b : {read, write}) b->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    if (small) {
        read->Args({20, 115200});
        write->Args({5, 115200});
    } else {
        for (int64_t baud : {57600, 115200}) {
            read->Args({1000, baud});
            read->Args({4000, baud});
            write->Args({250, baud});
        }
    }
    return bench::runBenchmarks(argc, argv);
}
