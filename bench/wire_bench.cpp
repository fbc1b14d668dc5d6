// Wrench reads over the simulated wire: the controller's threads drive the state machine with
// its family driver against a simulated wrench behind an FTDI adapter on a pseudo-terminal, the
// line paced to its speed in both directions (ten bits a byte); the record store on a SQLite file.
//
// Each figure is the rate of exchanges (memory chunks or records read, blocks written) against
// the line's own limit: the wire time of the answer and of the next request, plus one 5 ms loop
// period per round trip.
//
//   wire_bench                  847 reads of 1,000 and 4,000 results, 846 and 874 images, each
//                               at 57,600 and 115,200 baud; an 847 write-back, with the pauses
//                               around its blocks; an 847 of 4,000 results connected twice, the
//                               storing of both connections; an 847 read whose answers to ten
//                               requests are lost once each: what one request sent again costs,
//                               and what follows it; a Save and a Reload of the window on an idle
//                               847 and 846: how long until the wrench hears the request that
//                               carries them out
//   wire_bench --smoke          a small read of each family, a write and a few commands, checks
//                               the outcome only

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "bench_support.h"
#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "store_folder.h"
#include "support/captured_stream.h"
#include "wrenchlink/link_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLoopPeriod = 0.005;

// One telegram from the program as the wrench saw it: complete at `at`, with the size of the
// answer it got (0 for none).
struct Arrival {
    uint8_t command;
    size_t payloadSize;
    size_t address;  // of an 847 memory read or write
    uint8_t subId;   // the byte after the telegram parameter: the sub id of an 847 information request
    size_t requestBytes;
    size_t answerBytes;
    Clock::time_point at;
};

// The wrench on its pty behind an FTDI adapter, noting each request and the size of its answer.
class PacedWrench {
public:
    PacedWrench(const sim::DeviceInfo& info, unsigned baud, bool paceRequests) {
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        wrench->wrench.set_baud_rate(baud);
        wrench->wrench.set_request_pacing(paceRequests);
        wrench->wrench.set_observer([this](const sim::Telegram& t) {
            const size_t address = t.payload.size() >= 6 ? (t.payload[4] | t.payload[5] << 8) : 0;
            const uint8_t subId = t.payload.size() >= 5 ? t.payload[4] : 0;
            std::lock_guard<std::mutex> lock(mutex_);
            arrivals_.push_back(
                {t.command, t.payload.size(), address, subId, t.payload.size() + 4, 0, Clock::now()});
        });
        wrench->wrench.set_answer_observer([this](uint8_t, size_t bytes) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!arrivals_.empty())
                arrivals_.back().answerBytes = bytes;
        });
        adapters.add(wrench->path(), "FT012345");
    }
    ~PacedWrench() {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
    }
    std::vector<Arrival> arrivals() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrivals_;
    }
    sim::SimWrench& sim() { return wrench->wrench; }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::shared_ptr<void> family;  // the family personality answering on the wrench

private:
    mutable std::mutex mutex_;
    std::vector<Arrival> arrivals_;
};

// The first uninterrupted run of requests with this command, from the first one on; the
// family's keep-alive may slip in between.
std::vector<Arrival> firstRun(const std::vector<Arrival>& all, uint8_t command, int keepAlive) {
    std::vector<Arrival> run;
    for (const Arrival& a : all) {
        if (a.command == command) {
            run.push_back(a);
        } else if (!run.empty() && a.command != keepAlive) {
            break;
        }
    }
    return run;
}

struct Rate {
    int exchanges = 0;
    double achieved = 0;  // per second
    double limit = 0;     // per second
};

// Exchanges per second from the first request of the run to the last, against the limit of the
// same exchanges: the answer to each request and the next request on the wire, and one loop
// period for each round trip.
Rate rateOf(const std::vector<Arrival>& run, unsigned baud) {
    Rate rate;
    if (run.size() < 2)
        return rate;
    double limitSeconds = 0;
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        const size_t bytes = run[i].answerBytes + run[i + 1].requestBytes;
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

// The connection as it stands once its wanted reads are complete: the machine the window would
// command, and what the controller has reported so far.
struct LiveConnection {
    QXlib::QuelvStateMachine& machine;
    const int& completes;
    const int& errors;
};

// How a connection runs: on a store of its own or on one it shares with other connections (for
// the same wrench connected again), erasing the wrench after the read or keeping its results.
struct Connection {
    bench::StoreFolder* folder = nullptr;
    bool erase = true;
    Clock::time_point* completed = nullptr;  // when the last wanted read was reported complete
    // Runs after the wanted reads, on this thread, before the connection ends.
    std::function<void(const LiveConnection&)> whileConnected;
};

// Connects the wrench through the controller and waits for the given number of completed reads
// (a read, then the write-back and the read after it), then runs what the connection asks for.
// What the wrench received, in order; the results stored.
std::vector<Arrival> run(PacedWrench& wrench, int completesWanted, int* storedResults,
                         Connection connection = {}) {
    // A folder of its own only when none is shared: each sets the registry the store reads.
    std::optional<bench::StoreFolder> own;
    if (connection.folder == nullptr)
        own.emplace();
    bench::StoreFolder& folder = connection.folder != nullptr ? *connection.folder : *own;
    QXlib::QuelvStateMachine machine;
    if (!folder.open(machine)) {
        bench::fail("the store did not open");
        return {};
    }
    machine.deleteDataOnWrench = connection.erase;
    {
        testsupport::CapturedStream out(1);  // the drivers' dumps
        registerConnectionMetaTypes();
        machine.manageHardware(HW_FTDI, 0x0403, 0xE848);
        int completes = 0;
        int errors = 0;
        app::ConnectionsController controller(&machine, nullptr);
        QObject context;
        QObject::connect(&controller, &app::ConnectionsController::deviceDataComplete, &context,
                         [&completes, &connection, completesWanted] {
                             if (++completes == completesWanted && connection.completed != nullptr)
                                 *connection.completed = Clock::now();
                         });
        QObject::connect(&controller, &app::ConnectionsController::qxlibErrorOccured, &context,
                         [&errors](QXlib_error error) {
                             ++errors;
                             std::fprintf(stderr, "error %d: %s\n", error.get_Code(),
                                          error.get_Message().c_str());
                         });
        controller.start();
        if (!serveUntil([&] { return completes >= completesWanted || errors > 0; }, 900000) ||
            completes < completesWanted)
            bench::fail("the wrench was not read as far as wanted");
        if (errors == 0 && completes >= completesWanted && connection.whileConnected)
            connection.whileConnected({machine, completes, errors});
        if (errors != 0)
            bench::fail("the driver reported errors");
    }
    *storedResults =
        static_cast<int>(bench::queryInt(folder.file("bench.db"), "select count(*) from joint_data"));
    folder.close();
    return wrench.arrivals();
}

sim::DeviceInfo deviceInfo(uint8_t typeCode, uint8_t hardware, std::array<uint8_t, 4> firmware) {
    sim::DeviceInfo info;
    info.type_code = typeCode;
    info.hardware_version = hardware;
    info.serial_number = 12345;
    info.firmware_version = firmware;
    return info;
}

// The example 847 with a measuring range that holds every joint setting's values.
sim::Scenario847 example847() {
    sim::Scenario847 s = sim::example_scenario_847();
    s.lower_limit = 10000;
    s.upper_limit = 100000;
    s.joints[1].joining_torque = 15000;  // the angle method needs one inside the range
    return s;
}

// The example 847 with n results.
sim::Scenario847 withResults847(int n) {
    sim::Scenario847 s = example847();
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

// An 847 full of settings: n joints and n one-step sequences, and a few results.
sim::Scenario847 withSettings847(int n) {
    sim::Scenario847 s = example847();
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

// The example 846 with n results of joint 1, each its own torque (and time, where the wrench
// keeps one).
sim::Scenario846 withResults846(int n, bool carryTime) {
    sim::Scenario846 s = sim::example_scenario_846(carryTime);
    s.records.resize(4);  // the joints and the sequence
    for (int i = 0; i < n; ++i) {
        sim::w846::Result r;
        r.joint = 1;
        r.torque = 9.0f + 0.001f * static_cast<float>(i % 1000);
        r.angle = 30.0f;
        r.time = 1700000000 + 30 * i;
        s.records.push_back(sim::w846::result_record(r, carryTime));
    }
    return s;
}

// An 874 image: one joint record with n results after it, each with its own time and torque.
sim::Scenario874 withResults874(int n) {
    sim::Scenario874 s = sim::example_scenario_874();
    s.nominal_torque = 200000;
    sim::w874::Settings j;
    j.torque = 500;
    j.tolerance_upper = 20;
    j.tolerance_lower = 20;
    j.program_code = "0001";
    s.memory = sim::w874::joint_record(j);
    for (int i = 0; i < n; ++i) {
        sim::w874::Result r;
        r.kind = 8;  // absolute time, torque and angle
        r.time = 630000000u + 10u * static_cast<uint32_t>(i);
        r.torque = static_cast<int16_t>(480 + i % 40);
        r.angle = 15;
        sim::append(s.memory, sim::w874::result_record(r));
    }
    return s;
}

void report(benchmark::State& state, const Rate& rate) {
    state.counters["exchanges"] = rate.exchanges;
    state.counters["per_s"] = rate.achieved;
    state.counters["limit_per_s"] = rate.limit;
    state.counters["of_limit"] = rate.limit > 0 ? rate.achieved / rate.limit : 0;
}

// Reads the wrench once and reports the rate of its read requests.
void measureRead(benchmark::State& state, PacedWrench& wrench, unsigned baud, uint8_t readCommand,
                 int keepAlive, int results) {
    int stored = 0;
    const auto begin = Clock::now();
    const std::vector<Arrival> chunks = firstRun(run(wrench, 1, &stored), readCommand, keepAlive);
    const Rate rate = rateOf(chunks, baud);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    report(state, rate);
    state.counters["stored"] = stored;
    if (stored != results)
        bench::fail("stored " + std::to_string(stored) + " of " + std::to_string(results) + " results");
    if (rate.exchanges < 2)
        bench::fail("no memory was read");
}

// Arguments: results, baud, requests paced (1) or not (0).
void Read847(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(20, 1, {0, 8, 2, 0}), baud, state.range(2) != 0);
        wrench.family = std::make_shared<sim::Family847>(wrench.sim(), withResults847(results));
        measureRead(state, wrench, baud, sim::Family847::kReadMemory, 0xC3, results);
    }
}

// From the last memory request of the connection's read (its arrivals from `from` on) to the
// report that the read is complete: the read's last answer, then storing its results.
double storingSeconds(const std::vector<Arrival>& arrivals, size_t from, Clock::time_point completed) {
    Clock::time_point lastRequest = completed;
    for (size_t i = from; i < arrivals.size(); ++i) {
        if (arrivals[i].command == sim::Family847::kReadMemory)
            lastRequest = arrivals[i].at;
    }
    return std::chrono::duration<double>(completed - lastRequest).count();
}

// The same 847 connected twice on one store, its results kept on the wrench: the second
// connection finds every result stored. Arguments: results, baud.
void ReadAgain847(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(20, 1, {0, 8, 2, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family847>(wrench.sim(), withResults847(results));
        bench::StoreFolder folder;
        Clock::time_point completed;
        int stored = 0;
        const std::vector<Arrival> first = run(wrench, 1, &stored, {&folder, false, &completed, {}});
        const double firstStoring = storingSeconds(first, 0, completed);
        if (stored != results)
            bench::fail("stored " + std::to_string(stored) + " of " + std::to_string(results) + " results");
        const std::vector<Arrival> all = run(wrench, 1, &stored, {&folder, false, &completed, {}});
        const double secondStoring = storingSeconds(all, first.size(), completed);
        if (stored != results)
            bench::fail("the second connection left " + std::to_string(stored) + " results stored");
        state.SetIterationTime(secondStoring);
        state.counters["first_storing_ms"] = firstStoring * 1e3;
        state.counters["second_storing_ms"] = secondStoring * 1e3;
        state.counters["second_over_first"] = secondStoring / firstStoring;
    }
}

// An 847 read whose answers to memory requests (every twentieth from the tenth on, at most ten)
// are lost the first time: each such request goes out again after the link's wait. From
// the wrench's side: the time from a request to the next request for new memory, for the
// exchanges answered at once (median) and for those whose answer was lost (mean), and the round
// trip of what the link sends between the answer to a repeat and the next request (an
// information request, the 847's keep-alive). Arguments: results, baud.
void Repeat847(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    constexpr int kLost = 10;
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(20, 1, {0, 8, 2, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family847>(wrench.sim(), withResults847(results));
        auto asked = std::make_shared<std::set<sim::Bytes>>();
        wrench.sim().set_timing([asked](const sim::Telegram& t, const sim::Bytes&) {
            using Timing = sim::SimWrench::Timing;
            if (t.command != sim::Family847::kReadMemory || !asked->insert(t.payload).second)
                return Timing{};
            const int n = static_cast<int>(asked->size()) - 1;
            return n >= 10 && (n - 10) % 20 == 0 && (n - 10) / 20 < kLost ? Timing{Timing::Kind::Lost}
                                                                          : Timing{};
        });
        int stored = 0;
        const auto begin = Clock::now();
        const std::vector<Arrival> all = run(wrench, 1, &stored);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        // The read: from its first memory request to the erase.
        std::vector<Arrival> read;
        for (const Arrival& a : all) {
            if (a.command == sim::Family847::kBeginWrite)
                break;
            if (a.command == sim::Family847::kReadMemory ||
                (!read.empty() && a.command == sim::Family847::kInfo))
                read.push_back(a);
        }
        std::vector<double> clean, repeated, between;
        for (size_t i = 0; i + 1 < read.size(); ++i) {
            if (read[i].command != sim::Family847::kReadMemory ||
                (i > 0 && read[i - 1].command == sim::Family847::kReadMemory &&
                 read[i - 1].address == read[i].address))
                continue;  // not the first send of a request
            size_t next = i + 1;
            bool again = false;
            while (next < read.size() && (read[next].command != sim::Family847::kReadMemory ||
                                          read[next].address == read[i].address)) {
                again = again || read[next].command == sim::Family847::kReadMemory;
                if (read[next].command == sim::Family847::kInfo && next + 1 < read.size())
                    between.push_back(
                        std::chrono::duration<double>(read[next + 1].at - read[next].at).count());
                ++next;
            }
            if (next == read.size())
                break;
            const double span = std::chrono::duration<double>(read[next].at - read[i].at).count();
            (again ? repeated : clean).push_back(span);
        }
        const auto mean = [](const std::vector<double>& v) {
            double sum = 0;
            for (double x : v) sum += x;
            return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
        };
        std::sort(clean.begin(), clean.end());
        const double median = clean.empty() ? 0 : clean[clean.size() / 2];
        state.counters["stored"] = stored;
        state.counters["repeats"] = static_cast<double>(repeated.size());
        state.counters["clean_exchange_ms"] = median * 1e3;
        state.counters["lost_exchange_ms"] = mean(repeated) * 1e3;
        state.counters["extra_per_repeat_ms"] = (mean(repeated) - median) * 1e3;
        state.counters["fences"] = static_cast<double>(between.size());
        state.counters["fence_round_trip_ms"] = mean(between) * 1e3;
        if (stored != results)
            bench::fail("stored " + std::to_string(stored) + " of " + std::to_string(results) + " results");
        if (repeated.empty())
            bench::fail("no request was sent again");
    }
}

// Arguments: results, baud, older hardware (1: one-byte record index, no clock) or not (0).
void Read846(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    const bool older = state.range(2) != 0;
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(19, older ? 1 : 2, {0, 1, 5, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family846>(wrench.sim(), withResults846(results, !older));
        measureRead(state, wrench, baud, older ? sim::Family846::kReadShort : sim::Family846::kReadLong,
                    sim::Family846::kPing, results);
    }
}

// Arguments: results, baud.
void Read874(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(3, 1, {0, 1, 1, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family874>(wrench.sim(), withResults874(results));
        measureRead(state, wrench, baud, sim::Family874::kReadSegment, sim::Family874::kPing, results);
    }
}

double secondsBetween(const Arrival& from, const Arrival& to) {
    return std::chrono::duration<double>(to.at - from.at).count();
}

// The write-back of an 847 on a store on a SQLite file, as the program writes back after a read
// that stored results: besides the rate of its blocks, the two pauses on the wire around them
// that the database can lengthen. From the read's last memory request to the erase: the last
// answer, storing the read, keeping the write in the database. From the last block to the
// request after it: the block's answer and giving the kept write up. `kept_rows`: the database's
// rows of kept writes after the run (given up, they stay empty). Arguments: joints and
// sequences, baud.
void WriteBack847(benchmark::State& state) {
    const int settings = static_cast<int>(state.range(0));
    const auto baud = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(20, 1, {0, 8, 2, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family847>(wrench.sim(), withSettings847(settings));
        bench::StoreFolder folder;
        int stored = 0;
        const auto begin = Clock::now();
        const std::vector<Arrival> all = run(wrench, 3, &stored, {&folder, true, nullptr, {}});
        const std::vector<Arrival> blocks = firstRun(all, sim::Family847::kSetMemory, 0xC3);
        const Rate rate = rateOf(blocks, baud);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        report(state, rate);
        size_t written = 0;
        for (const Arrival& b : blocks) written += b.payloadSize - 6;
        state.counters["bytes_written"] = static_cast<double>(written);
        if (rate.exchanges < 2) {
            bench::fail("no memory blocks were written");
            continue;
        }
        const auto erase = std::find_if(all.begin(), all.end(), [](const Arrival& a) {
            return a.command == sim::Family847::kBeginWrite;
        });
        const auto lastRead =
            std::find_if(std::make_reverse_iterator(erase), all.rend(),
                         [](const Arrival& a) { return a.command == sim::Family847::kReadMemory; });
        // The last block of the run, known by its arrival.
        const auto lastBlock = std::find_if(all.begin(), all.end(), [&blocks](const Arrival& a) {
            return a.at == blocks.back().at && a.command == sim::Family847::kSetMemory;
        });
        if (erase == all.end() || lastRead == all.rend() || lastBlock == all.end() ||
            lastBlock + 1 == all.end()) {
            bench::fail("the write-back is not whole on the wire");
            continue;
        }
        state.counters["read_to_erase_ms"] = secondsBetween(*lastRead, *erase) * 1e3;
        state.counters["block_to_next_ms"] = secondsBetween(*lastBlock, *(lastBlock + 1)) * 1e3;
        const std::string database = folder.file("bench.db");
        state.counters["kept_rows"] = static_cast<double>(bench::queryInt(
            database, "select count(*) from global_settings where name like 'pending_write_%'"));
        if (bench::queryInt(database,
                            "select count(*) from global_settings where name like "
                            "'pending_write_%' and coalesce(wert,'')<>''") != 0)
            bench::fail("the kept write was not given up");
    }
}

// A command of the window to a connected, idle wrench, as the window gives it: a Save (the
// settings written) or a Reload (the wrench read again).
enum class Command : int64_t { Save = 0, Reload = 1 };

// What the wrench hears of an idle connection and of a command, by family.
struct CommandRequests {
    std::function<bool(const Arrival&)> keepAlive;
    std::function<bool(const Arrival&)> carriesOut;  // the first request of the command's work
};

// Samples of a command: each from the call to the request that carries it out.
struct CommandTimes {
    std::vector<double> toRequest;  // seconds
    std::vector<double> call;       // the call itself, with the content lock
    int checks = 0;                 // requests other than keep-alives before the carrying one
    double checkToRequest = 0;      // summed over the samples: from the first of them to it
};

// Serves events until the wrench has heard two keep-alives in a row since the arrival `from`
// (the connection idles again); false after the deadline or on an error.
bool awaitIdle(PacedWrench& wrench, const CommandRequests& requests, size_t from, const LiveConnection& live,
               int timeoutMs) {
    return serveUntil(
               [&] {
                   const std::vector<Arrival> all = wrench.arrivals();
                   return live.errors > 0 ||
                          (all.size() >= from + 2 && requests.keepAlive(all[all.size() - 1]) &&
                           requests.keepAlive(all[all.size() - 2]));
               },
               timeoutMs) &&
           live.errors == 0;
}

// Gives the command `samples` times to the idle connection, each at another point of the
// keep-alive cycle, and waits until the connection idles again after it.
CommandTimes giveCommands(PacedWrench& wrench, const LiveConnection& live, Command command,
                          const CommandRequests& requests, int samples) {
    CommandTimes times;
    constexpr int kTimeoutMs = 60000;
    constexpr int kFirstOffsetMs = 50;
    constexpr int kOffsetStepMs = 200;
    if (!awaitIdle(wrench, requests, 0, live, kTimeoutMs)) {
        bench::fail("the connection did not idle after the read");
        return times;
    }
    for (int i = 0; i < samples; ++i) {
        // At another point of the keep-alive period (about one second) each time, counted from
        // the last keep-alive's arrival.
        const Clock::time_point at =
            wrench.arrivals().back().at + std::chrono::milliseconds(kFirstOffsetMs + kOffsetStepMs * i);
        if (at > Clock::now()) {
            QEventLoop pause;
            QTimer::singleShot(
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(at - Clock::now()).count()),
                Qt::PreciseTimer, &pause, &QEventLoop::quit);
            pause.exec();
        }
        const size_t from = wrench.arrivals().size();
        const Clock::time_point given = Clock::now();
        if (command == Command::Save) {
            const QXlib::QuelvStateMachine::ContentGuard content = live.machine.LockContent();
            if (!live.machine.WriteData(false).started) {
                bench::fail("the Save did not start");
                return times;
            }
        } else {
            live.machine.Reload();
        }
        const Clock::time_point returned = Clock::now();
        std::optional<Arrival> carrying;
        std::optional<Arrival> firstCheck;
        int checks = 0;
        size_t next = from;
        const bool seen = serveUntil(
            [&] {
                const std::vector<Arrival> all = wrench.arrivals();
                for (; next < all.size() && !carrying; ++next) {
                    const Arrival& a = all[next];
                    if (a.at < given || requests.keepAlive(a))
                        continue;
                    if (requests.carriesOut(a)) {
                        carrying = a;
                    } else {
                        ++checks;
                        if (!firstCheck)
                            firstCheck = a;
                    }
                }
                return carrying.has_value() || live.errors > 0;
            },
            kTimeoutMs);
        if (!seen || !carrying) {
            bench::fail("the command did not reach the wrench");
            return times;
        }
        times.toRequest.push_back(std::chrono::duration<double>(carrying->at - given).count());
        times.call.push_back(std::chrono::duration<double>(returned - given).count());
        times.checks += checks;
        if (firstCheck)
            times.checkToRequest += secondsBetween(*firstCheck, *carrying);
        if (!awaitIdle(wrench, requests, from, live, kTimeoutMs)) {
            bench::fail("the connection did not idle after the command");
            return times;
        }
    }
    return times;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void reportCommands(benchmark::State& state, const CommandTimes& times) {
    if (times.toRequest.empty())
        return;
    const auto [low, high] = std::minmax_element(times.toRequest.begin(), times.toRequest.end());
    state.SetIterationTime(median(times.toRequest));
    state.counters["samples"] = static_cast<double>(times.toRequest.size());
    state.counters["to_request_ms"] = median(times.toRequest) * 1e3;
    state.counters["min_ms"] = *low * 1e3;
    state.counters["max_ms"] = *high * 1e3;
    state.counters["call_ms"] = median(times.call) * 1e3;
    state.counters["checks"] = times.checks / static_cast<double>(times.toRequest.size());
    state.counters["check_to_request_ms"] =
        times.checks > 0 ? times.checkToRequest / static_cast<double>(times.toRequest.size()) * 1e3 : 0.0;
}

int commandSamples = 5;

// Connects the wrench without erasing it, gives the commands while it is up and reports when
// each one's request went out.
void measureCommands(benchmark::State& state, PacedWrench& wrench, Command command,
                     const CommandRequests& requests) {
    CommandTimes times;
    Connection connection;
    connection.erase = false;
    connection.whileConnected = [&](const LiveConnection& live) {
        times = giveCommands(wrench, live, command, requests, commandSamples);
    };
    int stored = 0;
    run(wrench, 1, &stored, connection);
    reportCommands(state, times);
}

// Times from the wrench's side, from the call of a command of the window on an idle connected
// 847 to the request that carries it out: the erase of a Save, the main-information request
// that begins the read of a Reload. Its results stay on the wrench. Arguments: baud, command.
void Command847(benchmark::State& state) {
    const auto baud = static_cast<unsigned>(state.range(0));
    const auto command = static_cast<Command>(state.range(1));
    const CommandRequests requests{
        [](const Arrival& a) {
            return a.command == sim::Family847::kInfo && a.subId == sim::Family847::kPing;
        },
        [command](const Arrival& a) {
            return command == Command::Save
                       ? a.command == sim::Family847::kBeginWrite
                       : a.command == sim::Family847::kInfo && a.subId == sim::Family847::kMainInfo;
        }};
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(20, 1, {0, 8, 2, 0}), baud, true);
        wrench.family = std::make_shared<sim::Family847>(wrench.sim(), withResults847(20));
        measureCommands(state, wrench, command, requests);
    }
}

// The same for an 846: the erase of a Save, the information request that begins the read of a
// Reload. Arguments: baud, command, an older 846 without device information, known by its
// probe (1), or a newer one (0).
void Command846(benchmark::State& state) {
    const auto baud = static_cast<unsigned>(state.range(0));
    const auto command = static_cast<Command>(state.range(1));
    const bool probed = state.range(2) != 0;
    const CommandRequests requests{
        [](const Arrival& a) { return a.command == sim::Family846::kPing; },
        [command](const Arrival& a) {
            return a.command == (command == Command::Save ? sim::Family846::kErase : sim::Family846::kInfo);
        }};
    for (auto _ : state) {
        PacedWrench wrench(deviceInfo(19, probed ? 1 : 2, {0, 1, 5, 0}), baud, true);
        sim::Scenario846 scenario = withResults846(20, !probed);
        scenario.device_information = !probed;
        wrench.family = std::make_shared<sim::Family846>(wrench.sim(), scenario);
        measureCommands(state, wrench, command, requests);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    QCoreApplication app(argc, argv);
    auto read847 = benchmark::RegisterBenchmark("Read847", Read847);
    auto read846 = benchmark::RegisterBenchmark("Read846", Read846);
    auto read874 = benchmark::RegisterBenchmark("Read874", Read874);
    auto write = benchmark::RegisterBenchmark("WriteBack847", WriteBack847);
    auto again = benchmark::RegisterBenchmark("ReadAgain847", ReadAgain847);
    auto repeat = benchmark::RegisterBenchmark("Repeat847", Repeat847);
    auto command847 = benchmark::RegisterBenchmark("Command847", Command847);
    auto command846 = benchmark::RegisterBenchmark("Command846", Command846);
    for (auto* b : {read847, read846, read874, write, again, repeat})
        b->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    for (auto* b : {command847, command846}) b->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    const auto save = static_cast<int64_t>(Command::Save);
    const auto reload = static_cast<int64_t>(Command::Reload);
    if (small) {
        commandSamples = 1;
        command847->Args({115200, save});
        command847->Args({115200, reload});
        command846->Args({115200, save, 0});
        read847->Args({20, 115200, 1});
        read846->Args({20, 115200, 0});
        read846->Args({20, 115200, 1});
        read874->Args({60, 115200});
        write->Args({5, 115200});
        again->Args({20, 115200});
        repeat->Args({100, 115200});
    } else {
        for (int64_t baud : {57600, 115200}) {
            read847->Args({1000, baud, 1});
            read847->Args({4000, baud, 1});
            read846->Args({1000, baud, 0});
            read846->Args({250, baud, 1});
            read874->Args({1000, baud});
            write->Args({250, baud});
        }
        read847->Args({1000, 57600, 0});  // the requests crossing at once, as measured before
        again->Args({4000, 57600});
        repeat->Args({1000, 57600});
        repeat->Args({1000, 115200});
        for (int64_t baud : {57600, 115200}) {
            command847->Args({baud, save});
            command847->Args({baud, reload});
        }
        for (int64_t probed : {0, 1}) {
            command846->Args({115200, save, probed});
            command846->Args({115200, reload, probed});
        }
    }
    return bench::runBenchmarks(argc, argv);
}
