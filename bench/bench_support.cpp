/*
 * Holds the helpers the benchmark programs share: flags removed from the arguments before the
 * benchmark library sees them, a failure count that decides the exit status, CPU-time readers, and
 * the SQL recorder with its bare replay. The SqlRecorder constructor stores itself in g_recorder
 * and registers attach as an SQLite auto extension, so each connection opened afterwards gets a
 * statement trace that calls note. note pairs each statement's text, with its '?' marks, against
 * SQLite's expanded text to recover the bound values. runBare later runs these recorded statements
 * on a plain connection. A recorder must therefore exist before the connections it should watch
 * are opened.
 */
#include "bench_support.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// Set only by takeSmokeFlag and read through smoke().
bool g_smoke = false;
int g_failures = 0;
// The recorder that attach gives each new connection; null while no recorder lives, so connections
// opened then get no trace.
SqlRecorder* g_recorder = nullptr;

// Reads the literal SQLite wrote in place of a '?' (sqlite3_expanded_sql): NULL, an integer, a
// real (always with a point or exponent), a quoted text with doubled quotes; blobs are not used
// by the store. Advances pos past it; false when nothing known stands there.
bool readLiteral(const std::string& s, size_t& pos, SqlValue& value) {
    // NULL is tried first, so any other bare word falls through to the number reader, which
    // consumes nothing and returns false.
    if (s.compare(pos, 4, "NULL") == 0) {
        value = nullptr;
        pos += 4;
        return true;
    }
    // Two quotes in a row stand for one quote inside the text: 'it''s' yields it's, and pos ends
    // just past the closing quote. A quote that is never closed returns false.
    if (pos < s.size() && s[pos] == '\'') {
        std::string text;
        ++pos;
        while (pos < s.size()) {
            if (s[pos] == '\'') {
                if (pos + 1 < s.size() && s[pos + 1] == '\'') {
                    text += '\'';
                    pos += 2;
                    continue;
                }
                ++pos;
                value = text;
                return true;
            }
            text += s[pos++];
        }
        return false;
    }
    // Reads an optional sign, digits, a point and an exponent with its own sign. "-1.5e+3" sets
    // real and gives the double -1500, while "42" gives the integer 42.
    const size_t start = pos;
    bool real = false;
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+'))
        ++pos;
    while (pos < s.size()) {
        const char c = s[pos];
        if (c >= '0' && c <= '9') {
            ++pos;
        } else if (c == '.' || c == 'e' || c == 'E') {
            real = true;
            ++pos;
            if ((c == 'e' || c == 'E') && pos < s.size() && (s[pos] == '-' || s[pos] == '+'))
                ++pos;
        } else {
            break;
        }
    }
    if (pos == start)
        return false;
    const std::string number = s.substr(start, pos - start);
    if (real) {
        value = std::stod(number);
    } else {
        value = static_cast<int64_t>(std::stoll(number));
    }
    return true;
}

}  // namespace

// Later arguments shift down one place so argv stays contiguous for benchmark::Initialize; only
// the first "--smoke" is removed. For example, "prog --smoke x" becomes "prog x" with argc 2.
bool takeSmokeFlag(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            g_smoke = true;
            return true;
        }
    }
    return false;
}

bool smoke() {
    return g_smoke;
}

// Removed in the same way as "--smoke"; "--results=7" returns 7.
int takeResultsFlag(int& argc, char** argv, int fallback) {
    static const std::string prefix = "--results=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.compare(0, prefix.size(), prefix) == 0) {
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            return std::stoi(argument.substr(prefix.size()));
        }
    }
    return fallback;
}

void fail(const std::string& what) {
    ++g_failures;
    std::cerr << "FAILED: " << what << std::endl;
}

int failures() {
    return g_failures;
}

// Initialize takes out the flags it knows, and anything left over ends the program with 2. A run
// that only reported wrong values still exits with 1.
int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failures() == 0 ? 0 : 1;
}

pid_t currentThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// The first field of schedstat is the time the thread has spent running, in nanoseconds. A thread
// that has gone leaves nothing to read, so -1 is returned.
int64_t threadCpuNs(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/schedstat");
    int64_t running = -1;
    if (!(in >> running))
        return -1;
    return running;
}

int64_t processCpuNs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<int64_t>(used.tv_sec) * 1000000000 + used.tv_nsec;
}

// SQLite calls attach for each connection opened after this point. The cast is needed because the
// registration takes a function without arguments.
SqlRecorder::SqlRecorder() {
    g_recorder = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&SqlRecorder::attach));
}

SqlRecorder::~SqlRecorder() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&SqlRecorder::attach));
    g_recorder = nullptr;
}

// The recorder is passed as the trace context, and returning SQLITE_OK lets the open go on.
int SqlRecorder::attach(sqlite3* db, const char**, const sqlite3_api_routines*) {
    if (g_recorder != nullptr)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &SqlRecorder::trace, g_recorder);
    return SQLITE_OK;
}

int SqlRecorder::trace(unsigned, void* self, void* statement, void* text) {
    auto* recorder = static_cast<SqlRecorder*>(self);
    const char* sql = static_cast<const char*>(text);
    // A trigger's statements come as a comment naming the trigger.
    if (recorder->recording_ && !(sql != nullptr && std::strncmp(sql, "--", 2) == 0))
        recorder->note(static_cast<sqlite3_stmt*>(statement));
    return 0;
}

// Walks the prepared text and the expanded text together: each '?' consumes one literal and every
// other character must match. "id > ?" against "id > 5" gives the values {5}. On any mismatch the
// statement is not noted.
void SqlRecorder::note(sqlite3_stmt* statement) {
    SqlStatement noted;
    noted.text = sqlite3_sql(statement);
    char* expanded = sqlite3_expanded_sql(statement);
    const std::string full = expanded != nullptr ? expanded : "";
    sqlite3_free(expanded);
    size_t e = 0;
    for (size_t t = 0; t < noted.text.size(); ++t) {
        if (noted.text[t] == '?') {
            SqlValue value;
            if (!readLiteral(full, e, value)) {
                fail("cannot read the bound value at " + std::to_string(e) + " of: " + full);
                return;
            }
            noted.values.push_back(std::move(value));
        } else if (e < full.size() && full[e] == noted.text[t]) {
            ++e;
        } else {
            fail("the expanded statement differs from its text: " + full);
            return;
        }
    }
    statements_.push_back(std::move(noted));
}

double runBare(const std::string& path, const std::vector<SqlStatement>& statements) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        fail("cannot open " + path);
        sqlite3_close(db);
        return 0;
    }
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    std::map<std::string, sqlite3_stmt*> prepared;
    int64_t sink = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (const SqlStatement& s : statements) {
        // A reference into the cache, so a prepare fills the entry and later uses of the same text
        // reuse it.
        sqlite3_stmt*& statement = prepared[s.text];
        if (statement == nullptr &&
            sqlite3_prepare_v2(db, s.text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            fail(std::string("bare prepare: ") + sqlite3_errmsg(db) + " in " + s.text);
            break;
        }
        // SQLite numbers parameters from 1.
        for (size_t i = 0; i < s.values.size(); ++i) {
            const int n = static_cast<int>(i + 1);
            const SqlValue& v = s.values[i];
            if (std::holds_alternative<std::nullptr_t>(v)) {
                sqlite3_bind_null(statement, n);
            } else if (const auto* integer = std::get_if<int64_t>(&v)) {
                sqlite3_bind_int64(statement, n, *integer);
            } else if (const auto* real = std::get_if<double>(&v)) {
                sqlite3_bind_double(statement, n, *real);
            } else {
                const std::string& text = std::get<std::string>(v);
                sqlite3_bind_text(statement, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // The rows are read as the store reads them: every column once.
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // Texts add their length and other columns their integer value, only so that sink
                // depends on every column.
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT) {
                    sink += sqlite3_column_bytes(statement, c);
                } else {
                    sink += sqlite3_column_int64(statement, c);
                }
            }
        }
        if (rc != SQLITE_DONE) {
            fail(std::string("bare step: ") + sqlite3_errmsg(db) + " in " + s.text);
            break;
        }
        // Resets the statement and clears its bindings, so the next use of the same text starts
        // with no rows read and no values left over.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Keeps the reading loop from being optimised away.
    benchmark::DoNotOptimize(sink);
    for (auto& entry : prepared) sqlite3_finalize(entry.second);
    sqlite3_close(db);
    return seconds;
}

std::map<std::string, int> countTexts(const std::vector<SqlStatement>& statements) {
    std::map<std::string, int> counts;
    for (const SqlStatement& s : statements) ++counts[s.text];
    return counts;
}

// Opens a fresh connection for each call. sqlite3_exec runs every statement in the text, so a
// "begin; ... commit;" batch goes through in one call.
bool execSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        fail(std::string(error != nullptr ? error : "?") + " in " + sql.substr(0, 200));
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// A query that returns no rows also gives -1.
int64_t queryInt(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

}  // namespace bench
