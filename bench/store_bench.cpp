// The record store under load: the results of one large read stored as the observer thread
// stores them, against the same statements run bare on SQLite and against bare inserts of the
// same rows; and the opening of a database of the first schema that holds many results, which
// upgrades it to the current schema.
//
//   store_bench                 the figures (10,000 results; a second connection of a wrench
//                               with 4,000 results; 100,000 results to upgrade)
//   store_bench --results=N     a read of N results
//   store_bench --smoke         tiny sizes, checks the outcome only

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Connection.h"
#include "bench_support.h"
#include "image_847.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/Database.h"
#include "store/ResultStore.h"
#include "store/Schema.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

// The bench also builds against a tree without kept writes, to run beside an older build.
#if __has_include("store/PendingWrite.h")
#include "store/PendingWrite.h"
#define QUELVIX_BENCH_KEPT_WRITE 1
#endif

namespace {

using bench::connect847;
using bench::fillImage;
using QXlib::QuelvStateMachine;
using QXlib::QXlib_Fastenerdata;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// A folder with a registry file that names the database the store opens.
class StoreFolder {
public:
    StoreFolder() : registry_("QUELVIX_REGISTRY", dir_.file("registry.ini")) {}

    std::string file(const std::string& name) const { return dir_.file(name); }

    // Opens the store on the database file for the machine; its schema is brought up to date.
    bool open(const std::string& database, QuelvStateMachine& machine) {
        {
            std::ofstream ini(dir_.file("registry.ini"));
            ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << database << "\n";
        }
        QXlib::ResetStoreState();
        testsupport::CapturedStream out(1);  // the schema recognition writes its digests
        return QXlib::InitDatabase(&machine, false);
    }
    void close() {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

private:
    testsupport::TempDir dir_;
    testsupport::ScopedEnv registry_;
};

// Stores n results on a copy of the empty current database; the seconds the store took.
double storeOnce(StoreFolder& folder, const std::string& empty, const std::string& database, int n,
                 bench::SqlRecorder* recorder) {
    std::filesystem::copy_file(empty, database, std::filesystem::copy_options::overwrite_existing);
    auto machine = std::make_unique<QuelvStateMachine>();
    if (!folder.open(database, *machine)) {
        bench::fail("the store did not open " + database);
        return 0;
    }
    connect847(*machine);
    fillImage(*machine, n);
    if (recorder != nullptr)
        recorder->start();
    const auto begin = std::chrono::steady_clock::now();
    const bool stored = QXlib::StoreResultsFromDevice_847(*machine);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (recorder != nullptr)
        recorder->stop();
    if (!stored || machine->storedResultCount != n)
        bench::fail("stored " + std::to_string(machine->storedResultCount) + " of " + std::to_string(n));
    machine.reset();
    folder.close();
    if (bench::queryInt(database, "select count(*) from joint_data") != n)
        bench::fail("joint_data does not hold the stored results");
    return seconds;
}

// The empty current database every run starts from.
std::string emptyDatabase(StoreFolder& folder) {
    const std::string path = folder.file("empty.db");
    if (!std::filesystem::exists(path)) {
        QuelvStateMachine machine;
        if (!folder.open(path, machine))
            bench::fail("cannot create the empty database");
        folder.close();
    }
    return path;
}

void StoreOneRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StoreFolder folder;
    const std::string empty = emptyDatabase(folder);
    double total = 0;
    for (auto _ : state) {
        const double seconds = storeOnce(folder, empty, folder.file("run.db"), n, nullptr);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["us_per_result"] = total / static_cast<double>(state.iterations()) / n * 1e6;
}

// A second connection of a wrench whose results are all stored already: the same image read
// again by a new state machine, every result found stored. The iteration time is the second
// store; the first store's time stands beside it.
void StoreSecondConnection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StoreFolder folder;
    const std::string empty = emptyDatabase(folder);
    const std::string database = folder.file("again.db");
    double first_total = 0;
    double second_total = 0;
    for (auto _ : state) {
        first_total += storeOnce(folder, empty, database, n, nullptr);
        auto machine = std::make_unique<QuelvStateMachine>();
        if (!folder.open(database, *machine)) {
            bench::fail("the store did not open " + database);
            return;
        }
        connect847(*machine);
        fillImage(*machine, n);
        const auto begin = std::chrono::steady_clock::now();
        const bool stored = QXlib::StoreResultsFromDevice_847(*machine);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!stored || machine->storedResultCount != 0)
            bench::fail("the second connection stored " + std::to_string(machine->storedResultCount));
        machine.reset();
        folder.close();
        if (bench::queryInt(database, "select count(*) from joint_data") != n)
            bench::fail("joint_data does not hold the results once");
        second_total += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first_total / iterations * 1e3;
    state.counters["second_ms"] = second_total / iterations * 1e3;
    state.counters["second_over_first"] = second_total / first_total;
}

// The statements the store ran for one read, recorded once per size.
const std::vector<bench::SqlStatement>& recordedStatements(StoreFolder& folder, const std::string& empty,
                                                           int n) {
    static std::map<int, std::vector<bench::SqlStatement>> recorded;
    auto found = recorded.find(n);
    if (found != recorded.end())
        return found->second;
    bench::SqlRecorder recorder;
    storeOnce(folder, empty, folder.file("recorded.db"), n, &recorder);
    const auto counts = bench::countTexts(recorder.statements());
    std::cerr << "Statements of one read of " << n << " results (" << recorder.statements().size()
              << " in all):\n";
    for (const auto& [text, count] : counts)
        std::cerr << "  " << count << "  " << text.substr(0, 150) << "\n";
    return recorded[n] = recorder.statements();
}

// Runs the statements bare on a fresh copy of the database for every iteration; each run must
// leave n rows in joint_data.
void runBareEachIteration(benchmark::State& state, const std::string& from, const std::string& database,
                          const std::vector<bench::SqlStatement>& statements, int n) {
    double total = 0;
    for (auto _ : state) {
        std::filesystem::copy_file(from, database, std::filesystem::copy_options::overwrite_existing);
        const double seconds = bench::runBare(database, statements);
        total += seconds;
        state.SetIterationTime(seconds);
        if (bench::queryInt(database, "select count(*) from joint_data") != n)
            bench::fail("the bare run did not insert every result");
    }
    state.counters["us_per_result"] = total / static_cast<double>(state.iterations()) / n * 1e6;
}

void StoreOneReadBare(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StoreFolder folder;
    const std::string empty = emptyDatabase(folder);
    const auto& statements = recordedStatements(folder, empty, n);
    runBareEachIteration(state, empty, folder.file("bare.db"), statements, n);
    state.counters["statements_per_result"] = static_cast<double>(statements.size()) / n;
}

// The floor under storing a read: the rows the store inserted into joint_data, each by one
// prepared insert, in one transaction, on the database as the store left it without them (its
// joint settings and sequences in place).
void StoreOneReadBareInserts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StoreFolder folder;
    const std::string empty = emptyDatabase(folder);
    const auto& recorded = recordedStatements(folder, empty, n);
    std::vector<bench::SqlStatement> inserts = {{"begin transaction", {}}};
    for (const bench::SqlStatement& s : recorded) {
        if (s.text.compare(0, 22, "insert into joint_data") == 0)
            inserts.push_back(s);
    }
    inserts.push_back({"commit transaction", {}});
    // The store's own result: its settings and sequences stay, its results go.
    const std::string withoutResults = folder.file("without_results.db");
    storeOnce(folder, empty, withoutResults, n, nullptr);
    bench::execSql(withoutResults, "delete from joint_data");
    runBareEachIteration(state, withoutResults, folder.file("bare_inserts.db"), inserts, n);
}

// A database of the first schema with n results over a handful of joint settings and
// sequences, as an old installation leaves it.
void buildFirstSchema(const std::string& path, int n) {
    std::string sql;
    for (const std::string& statement : QXlib::KnownSchemaVersions().at(0).statements)
        sql += statement + ";\n";
    sql += "begin;\n";
    for (int id = 1; id <= 8; ++id) {
        sql +=
            "insert into joint_setting "
            "(id,unit,method,tolerance_fun,torque,angle,tol_lower,tol_upper,attention,"
            "extension,name) values (" +
            std::to_string(id) + ",0,1,1," + std::to_string(20 + id) + ",0,10,10,0,0,'J" +
            std::to_string(id) + "');\n";
    }
    for (int id = 1; id <= 4; ++id) {
        sql += "insert into sequence (id,name) values (" + std::to_string(id) + ",'S" + std::to_string(id) +
               "');\n";
        sql += "insert into sequence_joints (sequence,_order,joint) values (" + std::to_string(id) + ",0," +
               std::to_string(id) + ");\n";
    }
    sql += "with recursive k(i) as (select 1 union all select i+1 from k where i<" + std::to_string(n) +
           ") insert into joint_data (serno,time,max_torque,max_angle,sequence_id,settings_id) "
           "select 4711, 100000+i, 19000+(i*37)%3000, 200+i%50, 1+i%4, 1+i%4 from k;\n";
    sql += "commit;\n";
    bench::execSql(path, sql);
}

void UpgradeFirstSchema(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StoreFolder folder;
    const std::string old = folder.file("first.db");
    buildFirstSchema(old, n);
    const std::string database = folder.file("upgraded.db");
    for (auto _ : state) {
        std::filesystem::copy_file(old, database, std::filesystem::copy_options::overwrite_existing);
        QuelvStateMachine machine;
        const auto begin = std::chrono::steady_clock::now();
        const bool opened = folder.open(database, machine);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        folder.close();
        if (!opened)
            bench::fail("the old database did not open");
        if (bench::queryInt(database, "select count(*) from joint_data where deleted=0 and memid is null") !=
            n)
            bench::fail("the upgraded database does not hold every result");
    }
}

#ifdef QUELVIX_BENCH_KEPT_WRITE
// Keeping an 847 write in the database before its erase and giving it up once the wrench has
// taken it: each a round trip to the store on its SQLite file. The write holds a memory image of
// n bytes and the settings the wrench held before, of the same size (a write-back sends what the
// read found). The first keep inserts the row, every later one updates it.
void KeepWrite847(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    StoreFolder folder;
    const std::string empty = emptyDatabase(folder);
    const std::string database = folder.file("kept.db");
    std::filesystem::copy_file(empty, database, std::filesystem::copy_options::overwrite_existing);
    auto machine = std::make_unique<QuelvStateMachine>();
    if (!folder.open(database, *machine)) {
        bench::fail("the store did not open " + database);
        return;
    }
    connect847(*machine);
    QXlib::PendingWrite write;
    write.family = 847;
    write.typeCode = machine->get_Device().get_TypeCode();
    for (size_t i = 0; i < n; ++i) write.blocks += static_cast<char>(i * 7 % 251);
    write.before = write.blocks;
    double keep_total = 0;
    double drop_total = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        QXlib::SavePendingWrite(bench::kSerial, write);
        const auto kept = std::chrono::steady_clock::now();
        QXlib::DropPendingWrite(bench::kSerial);
        const auto dropped = std::chrono::steady_clock::now();
        keep_total += std::chrono::duration<double>(kept - begin).count();
        drop_total += std::chrono::duration<double>(dropped - kept).count();
        state.SetIterationTime(std::chrono::duration<double>(dropped - begin).count());
    }
    QXlib::PendingWrite left;
    if (QXlib::LoadPendingWrite(bench::kSerial, left))
        bench::fail("the kept write was not given up");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["keep_ms"] = keep_total / iterations * 1e3;
    state.counters["drop_ms"] = drop_total / iterations * 1e3;
    machine.reset();
    folder.close();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    const int results = bench::takeResultsFlag(argc, argv, small ? 20 : 10000);
    const int oldResults = small ? 50 : 100000;
    const int repeats = small ? 1 : 5;
    benchmark::RegisterBenchmark("StoreOneRead", StoreOneRead)
        ->Arg(results)
        ->UseManualTime()
        ->Iterations(repeats)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StoreOneReadBare", StoreOneReadBare)
        ->Arg(results)
        ->UseManualTime()
        ->Iterations(repeats)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StoreOneReadBareInserts", StoreOneReadBareInserts)
        ->Arg(results)
        ->UseManualTime()
        ->Iterations(repeats)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StoreSecondConnection", StoreSecondConnection)
        ->Arg(small ? results : 4000)
        ->UseManualTime()
        ->Iterations(repeats)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UpgradeFirstSchema", UpgradeFirstSchema)
        ->Arg(oldResults)
        ->UseManualTime()
        ->Iterations(small ? 1 : 3)
        ->Unit(benchmark::kMillisecond);
#ifdef QUELVIX_BENCH_KEPT_WRITE
    benchmark::RegisterBenchmark("KeepWrite847", KeepWrite847)
        ->Arg(small ? 320 : 12374)  // the bytes of WriteBack847's image in wire_bench
        ->UseManualTime()
        ->Iterations(small ? 2 : 20)
        ->Unit(benchmark::kMillisecond);
#endif
    return bench::runBenchmarks(argc, argv);
}
