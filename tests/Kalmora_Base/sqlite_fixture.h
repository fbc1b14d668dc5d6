// A fresh SQLite database file in a temporary folder, opened through dbconnect as the
// default connection, with SQLite's own trace counting what really reached the database.
#pragma once

#include <sqlite3.h>
#include <strings.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Connection.h"
#include "SQLOptions.h"
#include "SQLiteBackend.h"
#include "support/temp_dir.h"

namespace testsupport {

// What SQLite reports through sqlite3_trace_v2: every statement started (its text as
// expanded by SQLite) and every row produced.
class SQLiteTrace {
public:
    void attach(const Handle<Kalmora::Connection_base>& connection) {
        auto* sqlite = dynamic_cast<sqliteConnection*>(connection.get());
        ASSERT_NE(sqlite, nullptr);
        sqlite3_trace_v2(sqlite->native(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &SQLiteTrace::callback,
                         this);
    }
    // Statements whose text is exactly this one (case ignored).
    int count(const std::string& statement) const {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& s : statements_) n += strcasecmp(s.c_str(), statement.c_str()) == 0;
        return n;
    }
    std::vector<std::string> statements() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return statements_;
    }
    int rows() const { return rows_; }

private:
    static int callback(unsigned event, void* self, void* p, void* x) {
        auto* trace = static_cast<SQLiteTrace*>(self);
        if (event == SQLITE_TRACE_STMT) {
            const char* text = static_cast<const char*>(x);
            // Statements run from inside a trigger come as comments; not ours.
            std::lock_guard<std::mutex> lock(trace->mutex_);
            trace->statements_.push_back(text != nullptr ? text : sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        } else if (event == SQLITE_TRACE_ROW) {
            ++trace->rows_;
        }
        return 0;
    }
    mutable std::mutex mutex_;
    std::vector<std::string> statements_;
    std::atomic<int> rows_{0};
};

class SQLiteDatabase : public ::testing::Test {
protected:
    // Opens (and registers) a database file of the folder.
    Handle<Kalmora::Connection_base> connect(const std::string& name, const std::string& file) {
        Kalmora::Connection parameters("", dir.file(file), "", name, 5432);
        parameters.type = Kalmora::TYPE_SQLITE;
        Handle<Kalmora::Connection_base> connection = dbconnect(parameters);
        opened_.push_back(name);
        return connection;
    }
    void SetUp() override {
        db = connect("main", "test.db");
        trace.attach(db);
    }
    void TearDown() override {
        SQLOptions::set_print_errors(false);
        for (const auto& name : opened_) dbdisconnect_nothrow(name);
    }

    TempDir dir;
    Handle<Kalmora::Connection_base> db;
    SQLiteTrace trace;

private:
    std::vector<std::string> opened_;
};

}  // namespace testsupport
