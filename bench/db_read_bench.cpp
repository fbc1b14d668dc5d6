// Reads through the database layer against raw SQLite stepping the same statement: a table shaped
// like the measured results (integers, a real, texts, NULLs), every row read column by column
// into the types a caller wants (integers as int, the real as double, texts as text), once by a
// statement without arguments and once by one with a bound argument.
//
// The real holds either whole numbers (as the stored torques in hundredths do), which the layer
// reads as SQLite holds them, or the double of a float (a wrench's torque), which the layer reads
// through SQLite's text of it (fifteen digits), as it always did; raw SQLite reads the double. The
// floats either differ from row to row (997 values in turn) or are those of nine joint settings,
// as in the results table's select, whose reals all come from the joint setting of each result.
//
//   db_read_bench               100,000 rows, each way read five times in turns
//   db_read_bench --smoke       200 rows, checks that both ways read the same values

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Connection.h"
#include "Query.h"
#include "bench_support.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kColumns[] =
    "id, serno, max_torque, max_angle, settings_id, sequence_id, result, torque, time, ident";
constexpr int kIntegerColumns = 7;  // then the real, then two texts (the second one may be NULL)

// One row as a caller reads it.
struct Row {
    long long integers[kIntegerColumns];
    double real;
    std::string time;
    std::string text;
    bool textNull;
};

// Sums what was read, so that neither way can skip its work and both can be compared.
struct Digest {
    long long integers = 0;
    double reals = 0;
    size_t texts = 0;
    long long rows = 0;
    void add(const Row& r) {
        for (long long v : r.integers) integers += v;
        reals += r.real;
        texts += r.time.size() + (r.textNull ? 1 : r.text.size());
        ++rows;
    }
    bool operator==(const Digest& o) const {
        return integers == o.integers && reals == o.reals && texts == o.texts && rows == o.rows;
    }
};

// The database file, filled once.
class Table {
public:
    // floatReals: 0 whole numbers, 1 floats of 997 values in turn, 2 floats of nine values.
    Table(int rows, int floatReals) {
        path_ = dir_.file("results.db");
        bench::execSql(
            path_,
            "create table r (id integer primary key, serno integer, time text, max_torque integer, "
            "max_angle integer, settings_id integer, sequence_id integer, result integer, torque real, "
            "ident text)");
        std::string fill = "begin;";
        for (int i = 1; i <= rows; ++i) {
            // A torque in hundredths, or a float torque as the wrench gives it; every tenth row
            // without an assembly object.
            const int kinds = floatReals == 2 ? 9 : 997;
            const double torque = floatReals != 0
                                      ? static_cast<double>(static_cast<float>(10.0 + (i % kinds) * 0.01))
                                      : 2000.0 + (i % 997);
            // All seventeen digits, so that the row holds the float's double itself.
            char torqueText[32];
            std::snprintf(torqueText, sizeof torqueText, "%.17g", torque);
            fill += "insert into r values (" + std::to_string(i) +
                    ",12345,'2026-12-15 10:" + std::to_string(i % 60) + ":00'," +
                    std::to_string(25000 + i % 500) + "," + std::to_string(900 + i % 50) + "," +
                    std::to_string(1 + i % 8) + "," + std::to_string(1 + i % 4) + "," +
                    std::to_string(i % 3) + "," + torqueText + std::string(",") +
                    (i % 10 == 0 ? std::string("NULL") : "'A" + std::to_string(i % 100) + "'") + ");";
            if (i % 10000 == 0) {
                fill += "commit;";
                bench::execSql(path_, fill);
                fill = "begin;";
            }
        }
        fill += "commit;";
        bench::execSql(path_, fill);
    }
    const std::string& path() const { return path_; }

private:
    testsupport::TempDir dir_;
    std::string path_;
};

// The database layer: a Query and its rows, read by the extraction operators.
Digest readThroughLayer(const std::string& sql, bool bound) {
    Query q(sql);
    if (bound)
        q << 0;
    Digest digest;
    Row row;
    for (;;) {
        Query_Row& r = q.Fetch();
        if (r.row() == nullptr)
            break;
        for (long long& v : row.integers) {
            long value = 0;
            r >> value;
            v = value;
        }
        r >> row.real >> row.time;
        row.textNull = r.getIndicator() != 0;
        if (row.textNull)
            r.skip();
        else
            r >> row.text;
        digest.add(row);
    }
    return digest;
}

// Raw SQLite: the same statement prepared, bound and stepped, each column read by its type.
Digest readRaw(sqlite3* db, const std::string& sql, bool bound) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (bound)
        sqlite3_bind_int(stmt, 1, 0);
    Digest digest;
    Row row;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < kIntegerColumns; ++c) row.integers[c] = sqlite3_column_int64(stmt, c);
        row.real = sqlite3_column_double(stmt, kIntegerColumns);
        row.time = reinterpret_cast<const char*>(sqlite3_column_text(stmt, kIntegerColumns + 1));
        row.textNull = sqlite3_column_type(stmt, kIntegerColumns + 2) == SQLITE_NULL;
        if (!row.textNull)
            row.text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, kIntegerColumns + 2));
        digest.add(row);
    }
    sqlite3_finalize(stmt);
    return digest;
}

// The layer's reals are read through their text (fifteen digits); raw SQLite reads them whole.
// Both sums agree to well within what fifteen digits keep.
bool sameValues(const Digest& a, const Digest& b) {
    Digest roughA = a, roughB = b;
    const double scale = a.reals != 0 ? a.reals : 1;
    const bool realsAgree = (a.reals - b.reals) / scale < 1e-12 && (b.reals - a.reals) / scale < 1e-12;
    roughA.reals = roughB.reals = 0;
    return realsAgree && roughA == roughB;
}

void ReadAllRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const bool bound = state.range(1) != 0;
    const int rounds = bench::smoke() ? 1 : 5;
    Table table(rows, static_cast<int>(state.range(2)));
    const std::string sql =
        std::string("select ") + kColumns + " from r" + (bound ? " where id > ?" : "") + " order by id";

    Kalmora::Connection parameters("", table.path(), "", "bench", 0);
    parameters.type = Kalmora::TYPE_SQLITE;
    dbconnect(parameters);
    sqlite3* raw = nullptr;
    sqlite3_open(table.path().c_str(), &raw);

    for (auto _ : state) {
        double layerSeconds = 0, rawSeconds = 0;
        Digest layer, direct;
        for (int round = 0; round < rounds; ++round) {
            auto start = Clock::now();
            layer = readThroughLayer(sql, bound);
            layerSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            start = Clock::now();
            direct = readRaw(raw, sql, bound);
            rawSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        state.SetIterationTime(layerSeconds / rounds);
        state.counters["layer_ns_per_row"] = layerSeconds / rounds / rows * 1e9;
        state.counters["raw_ns_per_row"] = rawSeconds / rounds / rows * 1e9;
        state.counters["layer_to_raw"] = rawSeconds > 0 ? layerSeconds / rawSeconds : 0;
        if (layer.rows != rows || !sameValues(layer, direct))
            bench::fail("the layer and raw SQLite read different values");
    }
    sqlite3_close(raw);
    dbdisconnect("bench");
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = bench::takeSmokeFlag(argc, argv);
    const int64_t rows = small ? 200 : 100000;
    benchmark::RegisterBenchmark("ReadAllRows", ReadAllRows)
        ->ArgNames({"rows", "bound", "float_reals"})
        ->ArgsProduct({{rows}, {0, 1}, {0, 1, 2}})
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return bench::runBenchmarks(argc, argv);
}
