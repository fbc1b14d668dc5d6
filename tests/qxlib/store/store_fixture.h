// Openings of the record store on real SQLite files in a temporary folder: a registry file
// that names the database, the current directory moved into the folder, a state machine, and
// a witness on every SQLite connection the store opens.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Connection.h"
#include "Query.h"
#include "SQLOptions.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/Schema.h"
#include "store/StoreState.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace storetest {

// Sees every SQLite connection opened while it lives (SQLite's automatic extensions): records
// the statements run on it and can deny one ALTER TABLE, as a faulty disk or a locked-down
// database would fail an upgrade halfway.
class ConnectionWitness {
public:
    ConnectionWitness() {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&ConnectionWitness::attach));
    }
    ~ConnectionWitness() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&ConnectionWitness::attach));
        current() = nullptr;
    }
    ConnectionWitness(const ConnectionWitness&) = delete;
    ConnectionWitness& operator=(const ConnectionWitness&) = delete;

    // Denies the n-th ALTER TABLE (from 1) of this table.
    void deny_alter(const std::string& table, int nth) {
        deny_table_ = table;
        deny_nth_ = nth;
    }
    bool denied() const { return denied_; }

    const std::vector<std::string>& statements() const { return statements_; }
    int count(const std::string& statement) const {
        int n = 0;
        for (const auto& s : statements_) n += s == statement;
        return n;
    }

private:
    static ConnectionWitness*& current() {
        static ConnectionWitness* witness = nullptr;
        return witness;
    }
    static int attach(sqlite3* db, const char**, const sqlite3_api_routines*) {
        ConnectionWitness* self = current();
        if (self != nullptr) {
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &ConnectionWitness::trace, self);
            sqlite3_set_authorizer(db, &ConnectionWitness::authorize, self);
        }
        return SQLITE_OK;
    }
    static int trace(unsigned, void* self, void* statement, void* text) {
        auto* witness = static_cast<ConnectionWitness*>(self);
        const char* sql = static_cast<const char*>(text);
        witness->statements_.push_back(sql != nullptr ? sql
                                                      : sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }
    static int authorize(void* self, int action, const char*, const char* table, const char*, const char*) {
        auto* witness = static_cast<ConnectionWitness*>(self);
        if (action == SQLITE_ALTER_TABLE && table != nullptr && witness->deny_table_ == table &&
            ++witness->alters_seen_ == witness->deny_nth_) {
            witness->denied_ = true;
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }

    std::vector<std::string> statements_;
    std::string deny_table_;
    int deny_nth_ = 0;
    int alters_seen_ = 0;
    bool denied_ = false;
};

// Error slots for the state machine.
struct ErrorSlot {
    static std::vector<QXlib_error>& reports() {
        static std::vector<QXlib_error> list;
        return list;
    }
    static bool take(const QXlib_error& error) {
        reports().push_back(error);
        return true;
    }
    static bool refuse(const QXlib_error& error) {
        reports().push_back(error);
        return false;
    }
};

// Runs SQL on a database file of its own, outside the store: builds fixtures and reads files
// back. Foreign keys stay off, as SQLite's default is.
class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << (error != nullptr ? error : "?") << " in " << sql;
        }
        sqlite3_free(error);
    }
    // The rows of a query, each as its columns' texts joined by '|' (NULL as "NULL").
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
            return result;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (i > 0)
                    row += '|';
                const unsigned char* text = sqlite3_column_text(statement, i);
                row += text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
            }
            result.push_back(row);
        }
        sqlite3_finalize(statement);
        return result;
    }
    std::string one(const std::string& sql) {
        const std::vector<std::string> all = rows(sql);
        return all.empty() ? "<no row>" : all.front();
    }

private:
    sqlite3* db_ = nullptr;
};

// The digests of the known schemas, oldest first: the empty database, versions 1 to 15, and
// the current schema.
inline const std::vector<std::string>& known_digests() {
    static const std::vector<std::string> digests = {
        "d41d8cd98f00b204e9800998ecf8427e", "b15025651629ab745c221b5737f39f3d",
        "d57a459af0479a3ebecf30a75e0fba8a", "1d03ec13fb31b42fa9f2a1f9d434d163",
        "4ffe8579732aec96fa96252df7169c05", "570cc80b06107d210575b1bd6ef28dc9",
        "4e8348ea3bff60537f7e84a7bfbc1313", "6bb241e567d52d18f4430f2dda605f35",
        "b7eef4f1f510367b4926b2d89807c318", "a3541eee11a5401f29bab4d01654a52d",
        "fe850609991ea73225559562cd9ca406", "f6b00a48e0e6552db2aa91d78a9b3904",
        "07502752ef761a9b04f10d956a01fdf9", "c18e1258e53e56724fe9e3d35fc28972",
        "1b25e1fa824872114a67b75319ad8a69", "a46c70be8ddf4d74a90a164452732478",
        "9c69f365c78b87358046d6c34ce37c32",
    };
    return digests;
}
constexpr int kCurrentVersion = 16;

// A database file at schema version k (0 empty, 16 current): the first script and the first k
// upgrade steps, with foreign keys off.
inline void build_schema(const std::string& path, int version) {
    RawDatabase db(path);
    const auto& steps = QXlib::KnownSchemaVersions();
    for (int i = 0; i < version; ++i) {
        for (const std::string& statement : steps.at(static_cast<size_t>(i)).statements) db.exec(statement);
    }
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The digests written by the schema recognition, in order.
inline std::vector<std::string> digest_lines(const std::string& out) {
    static const std::string prefix = "md5 calculated to:";
    std::vector<std::string> digests;
    for (const std::string& line : lines_of(out)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            digests.push_back(line.substr(prefix.size()));
    }
    return digests;
}

// Changes the current directory for the test's lifetime.
class ScopedDirectory {
public:
    explicit ScopedDirectory(const std::string& path) {
        char buffer[4096];
        previous_ = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
        EXPECT_EQ(chdir(path.c_str()), 0);
    }
    ~ScopedDirectory() { (void)chdir(previous_.c_str()); }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

private:
    std::string previous_;
};

class StoreOpening : public ::testing::Test {
protected:
    StoreOpening()
        : registry_env_("QUELVIX_REGISTRY", dir.file("registry.ini")),
          pgtype_("PGTYPE", std::nullopt),
          pgdatabase_("PGDATABASE", std::nullopt),
          sqlopt_("SQLOPT", std::nullopt),
          cwd_(dir.path()) {
        QXlib::ResetStoreState();
        ErrorSlot::reports().clear();
    }
    ~StoreOpening() override {
        SQLOptions::set_print_errors(false);
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

    // The registry file names this database path.
    void set_registry_path(const std::string& path) {
        std::ofstream ini(dir.file("registry.ini"));
        ini << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << path << "\n";
    }

    testsupport::TempDir dir;
    QXlib::QuelvStateMachine machine;

private:
    testsupport::ScopedEnv registry_env_;
    testsupport::ScopedEnv pgtype_;
    testsupport::ScopedEnv pgdatabase_;
    testsupport::ScopedEnv sqlopt_;
    ScopedDirectory cwd_;
};

}  // namespace storetest
