#pragma once

// What the benchmark programs share: a smoke mode that shrinks every size so that the test suite
// can run each program once (it checks what was done, never how fast), failures that end the
// program with a non-zero status, the CPU time a thread has used, and a recorder that notes every
// SQL statement a piece of code runs on SQLite so that the same statements can be run again bare.

#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace bench {

// Removes "--smoke" from the arguments; true when it was there.
bool takeSmokeFlag(int& argc, char** argv);
bool smoke();
// Removes "--results=N" from the arguments: N, or the fallback when it is not there.
int takeResultsFlag(int& argc, char** argv, int fallback);

// A wrong outcome: printed on standard error and counted; main returns non-zero when any was.
void fail(const std::string& what);
int failures();

// Runs the registered benchmarks; the exit status of the program.
int runBenchmarks(int argc, char** argv);

// The kernel's id of the calling thread.
pid_t currentThreadId();
// CPU time in nanoseconds that a thread of this process has used so far (its scheduler
// statistics); -1 when it cannot be read.
int64_t threadCpuNs(pid_t tid);
// CPU time in nanoseconds that all threads of this process have used so far.
int64_t processCpuNs();

// One value bound to a statement argument.
using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

struct SqlStatement {
    std::string text;  // as prepared, with its '?' marks
    std::vector<SqlValue> values;
};

// Notes the statements run on every SQLite connection opened while it lives, between start()
// and stop(), with the values bound to them (read back from SQLite's expanded text). Statements
// run by triggers are part of the statement that fired them and are not noted.
class SqlRecorder {
public:
    SqlRecorder();
    ~SqlRecorder();
    SqlRecorder(const SqlRecorder&) = delete;
    SqlRecorder& operator=(const SqlRecorder&) = delete;

    void start() { recording_ = true; }
    void stop() { recording_ = false; }
    const std::vector<SqlStatement>& statements() const { return statements_; }

private:
    static int attach(sqlite3* db, const char**, const sqlite3_api_routines*);
    static int trace(unsigned, void* self, void* statement, void* text);
    void note(sqlite3_stmt* statement);

    bool recording_ = false;
    std::vector<SqlStatement> statements_;
};

// Runs the statements on the database file as bare prepared statements: each text prepared
// once, then bound and stepped through all its rows for every use. Foreign keys are switched on
// first, as the record store does. The time in seconds the statements took.
double runBare(const std::string& path, const std::vector<SqlStatement>& statements);

// How many times each statement text was run.
std::map<std::string, int> countTexts(const std::vector<SqlStatement>& statements);

// Runs one SQL text on a database file; false (and a failure noted) on an error.
bool execSql(const std::string& path, const std::string& sql);
// The first column of the first row of a query as an integer; -1 on an error.
int64_t queryInt(const std::string& path, const std::string& sql);

}  // namespace bench
