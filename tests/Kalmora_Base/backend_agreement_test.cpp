// The same statements on SQLite and on PostgreSQL: where the two back ends agree and where
// they are known to differ.
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "SQLiteBackend.h"
#include "Transaction.h"
#include "pg_fixture.h"
#include "select_one.h"
#include "support/captured_stream.h"
#include "support/temp_dir.h"

namespace {

using Connection = Handle<Kalmora::Connection_base>;

// Summarises an executed query as its row count and sqlcode; the cases below show SQLite giving
// 100 where nothing matched and PostgreSQL giving 0.
std::string outcome(const Query& q) {
    return "lines=" + std::to_string(q.lines()) + " code=" + std::to_string(q.sqlcode());
}

// Reads the first column of the single row as text, or turns the SQLerror_base that FetchOne
// throws into text, so that failures compare as strings too.
std::string first_text(Query& q) {
    try {
        std::string text;
        q.FetchOne() >> text;
        return text;
    } catch (const SQLerror_base& error) {
        return "error " + std::to_string(error.code()) + " " + error.message();
    }
}

std::string error_text(const SQLerror_base& error) {
    return "error " + std::to_string(error.code()) + " " + error.message();
}

// A PreparedQuery prepares on the default connection.
PreparedQuery prepared_on(const Connection& c, const std::string& sql) {
    // c stays the default connection after this returns, which affects any later code that uses
    // the default.
    c->make_default();
    return PreparedQuery(sql);
}

// The rest of a result, read as ints: "2 3 end".
std::string rest_of(Query& q) {
    std::string seen;
    // The loop ends when Fetch returns a row whose row() is null, meaning the result is used up.
    for (Query_Row* row = &q.Fetch(); row->row() != nullptr; row = &q.Fetch()) {
        int a = 0;
        *row >> a;
        seen += std::to_string(a) + " ";
    }
    return seen + "end";
}

// Each case runs on both back ends against a freshly filled table t, and the output of its run is
// compared as text.
struct Case {
    const char* what;
    std::function<std::string(const Connection&)> run;
    const char* sqlite;
    const char* postgresql;  // the same text where the back ends agree
};

// Every case starts from t holding a = 1, 2, 3 with b = x, y, z, ids 1 to 3, and c and d null,
// because the test refills t before each run.
const Case kCases[] = {
    {"plain select of one row", [](const Connection& c) { return outcome(Query(c, "select 1")); },
     "lines=1 code=0", "lines=1 code=0"},
    {"plain select without rows",
     [](const Connection& c) { return outcome(Query(c, "select a from t where a < 0")); }, "lines=0 code=100",
     "lines=0 code=0"},
    {"plain update of no row",
     [](const Connection& c) { return outcome(Query(c, "update t set a = a where a < 0")); },
     "lines=0 code=100", "lines=0 code=0"},
    {"plain update of three rows",
     [](const Connection& c) { return outcome(Query(c, "update t set b = b")); }, "lines=3 code=0",
     "lines=3 code=0"},
    {"parameterised insert",
     [](const Connection& c) {
         Query q(c, "insert into t (a, b) values (?, ?)");
         q << 4 << "four";
         // Both back ends count one row, but SQLite reports code 0 after the insert and PostgreSQL
         // reports 100.
         return outcome(q);
     },
     "lines=1 code=0", "lines=1 code=100"},
    {"parameterised select without match",
     [](const Connection& c) {
         Query q(c, "select b from t where a = ?");
         q << 99;
         return outcome(q);
     },
     "lines=0 code=100", "lines=0 code=0"},
    {"parameterised select of one row",
     [](const Connection& c) {
         Query q(c, "select b from t where a = ?");
         q << 2;
         // outcome is taken before FetchOne, so the counts are those of the execution, not of the
         // fetch.
         const std::string executed = outcome(q);
         return executed + " " + first_text(q);
     },
     "lines=1 code=0 y", "lines=1 code=0 y"},
    {"FetchOne over two rows",
     [](const Connection& c) {
         Query q(c, "select b from t where a <= 2 order by a");
         // SQLite hands back the first of the two rows, "x", while PostgreSQL refuses a result of
         // more than one row with code -2.
         return first_text(q);
     },
     "x", "error -2 more than one result"},
    {"FetchOne without rows",
     [](const Connection& c) {
         Query q(c, "select b from t where a < 0");
         return first_text(q);
     },
     "error 100 no lines selected", "error 100 no lines selected"},
    {"bool stored and read back",
     [](const Connection& c) {
         Query(c, "update t set d = ? where a = 1") << true;
         Query q(c, "select d, d from t where a = 1");
         bool d = false;
         std::string text;
         // The same column is read once as bool and once as text: SQLite's text is 1, PostgreSQL's
         // is t.
         q.FetchOne() >> d >> text;
         return std::string(d ? "true " : "false ") + text;
     },
     "true 1", "true t"},
    {"double stored and read back",
     [](const Connection& c) {
         Query(c, "update t set c = ? where a = 1") << 123456.78;
         Query q(c, "select c from t where a = 1");
         double v = 0;
         q.FetchOne() >> v;
         // The exact comparison checks that the double survives the round trip without losing
         // digits.
         return std::string(v == 123456.78 ? "same" : "changed");
     },
     "same", "same"},
    {"char argument",
     [](const Connection& c) {
         Query(c, "update t set b = ? where a = 1") << '\\';
         Query q(c, "select b from t where a = 1");
         return first_text(q);
     },
     "\\", "\\"},
    {"NULL column",
     [](const Connection& c) {
         Query q(c, "select c from t where a = 2");
         Query_Row& row = q.FetchOne();
         // Row 2 never had c set, so it is NULL; reading it into a double throws -209 on both back
         // ends instead of giving 0.
         const std::string indicator = row.getIndicator() != 0 ? "null" : "value";
         try {
             double v = 0;
             row >> v;
             return indicator + " read";
         } catch (const SQLerror_base& error) {
             return indicator + " error " + std::to_string(error.code());
         }
     },
     "null error -209", "null error -209"},
    {"id of an inserted row",
     [](const Connection& c) {
         Query q(c, "insert into t (a) values (?)");
         q << 5;
         // Three rows already exist, so the new id is 4 for both the integer primary key and the
         // serial column.
         return std::to_string(q.last_insert_id());
     },
     "4", "4"},
    {"column name",
     [](const Connection& c) {
         Query q(c, "select b from t where a = 1");
         // PostgreSQL gives "?" as the column name where SQLite gives the real name.
         return q.FetchOne().column_name();
     },
     "b", "?"},
    {"column name past the last column",
     [](const Connection& c) {
         Query plain(c, "select b from t where a = 1");
         // Each row is copied, its only column is skipped, and the name past the end is asked for;
         // plain and bound queries both give an empty name.
         Query_Row plain_row = plain.FetchOne();
         plain_row.skip();
         Query bound(c, "select b from t where a = ?");
         bound << 1;
         Query_Row bound_row = bound.FetchOne();
         bound_row.skip();
         return "[" + plain_row.column_name() + "] [" + bound_row.column_name() + "]";
     },
     "[] []", "[] []"},
    {"a second execution of a prepared statement while the first is read",
     [](const Connection& c) {
         // One PreparedQuery serves two Querys at once: the inner one, with a >= 3, must finish
         // without disturbing the rows the outer one is still reading.
         PreparedQuery select = prepared_on(c, "select a from t where a >= ? order by a");
         Query outer(c, select);
         outer << 1;
         int a = 0;
         outer.Fetch() >> a;
         std::string seen = std::to_string(a) + " ";
         {
             Query inner(c, select);
             inner << 3;
             int b = 0;
             inner.FetchOne() >> b;
             seen += "[" + std::to_string(b) + "] ";
         }
         return seen + rest_of(outer);
     },
     "1 [3] 2 3 end", "1 [3] 2 3 end"},
};

// Adds a connection named "sqlite", on a file in a temporary directory, to the PostgreSQL
// fixture's db. If the PostgreSQL part was skipped or failed, SetUp returns early and leaves
// sqlite null, which TearDown checks before disconnecting.
class BackEnds : public testsupport::PostgreSQLDatabase {
protected:
    void SetUp() override {
        PostgreSQLDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Kalmora::Connection parameters("", dir.file("agree.db"), "", "sqlite", 5432);
        // The constructor takes its type from PGTYPE, so the type is set afterwards to force
        // SQLite.
        parameters.type = Kalmora::TYPE_SQLITE;
        sqlite = dbconnect(parameters);
    }
    void TearDown() override {
        if (sqlite)
            dbdisconnect_nothrow("sqlite");
        PostgreSQLDatabase::TearDown();
    }
    // Drops the connection of that name and opens it again on the same database; the new
    // one is the default connection.
    Connection reopen(const std::string& name) {
        // The old connection is closed first; the SQLite file remains, so committed rows are still
        // there after reopening, while temporary tables are not.
        dbdisconnect(name);
        if (name == "sqlite") {
            Kalmora::Connection parameters("", dir.file("agree.db"), "", "sqlite", 5432);
            parameters.type = Kalmora::TYPE_SQLITE;
            sqlite = dbconnect(parameters);
            sqlite->make_default();
            return sqlite;
        }
        use(connect(name));
        db->make_default();
        return db;
    }
    // Dropping and recreating t keeps the cases independent. The id column type differs because
    // SQLite numbers an integer primary key by itself and PostgreSQL uses serial for that.
    void fill(const Connection& c, const std::string& id_column) {
        Query::Execute_on(c, "drop table if exists t");
        Query::Execute_on(
            c, "create table t (id " + id_column + ", a integer, b text, c double precision, d boolean)");
        Query::Execute_on(c, "insert into t (a, b) values (1, 'x'), (2, 'y'), (3, 'z')");
    }
    testsupport::TempDir dir;
    Connection sqlite;
};

TEST_F(BackEnds, AgreeExceptWhereDocumented) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fill(sqlite, "integer primary key");
        fill(db, "serial primary key");
        EXPECT_EQ(c.run(sqlite), c.sqlite) << "SQLite";
        EXPECT_EQ(c.run(db), c.postgresql) << "PostgreSQL";
    }
}

// Cases that close the connection on the way. run gets the connection and a way to close it
// and open it again (the new connection is returned, and is the default one).
struct ReconnectCase {
    const char* what;
    std::function<std::string(const Connection&, const std::function<Connection()>&)> run;
    const char* sqlite;
    const char* postgresql;
};

std::string count_of(const Connection& c, const std::string& table) {
    return std::to_string(testsupport::select_one<int>(c, "select count(*) from " + table));
}

const ReconnectCase kReconnectCases[] = {
    {"writes after a failed commit are kept",
     [](const Connection& c, const std::function<Connection()>& reopen) {
         Query::Execute_on(c, "drop table if exists child");
         Query::Execute_on(c, "drop table if exists parent");
         Query::Execute_on(c, "create table parent (id integer primary key)");
         Query::Execute_on(
             c, "create table child (p integer references parent(id) deferrable initially deferred)");
         if (c->Type() == Kalmora::TYPE_SQLITE)
             Query::Execute_on(c, "pragma foreign_keys = on");
         std::string outcome;
         {
             Transaction t(c, true);
             Query(c, "insert into child values (5)");
             try {
                 // The child row refers to a parent that doesn't exist yet, and the deferred
                 // constraint is checked only at commit, so commit throws on both back ends.
                 t.commit();
                 outcome = "committed";
             } catch (const SQLerror_base&) {
                 outcome = "commit failed";
             }
         }
         // This insert runs after the failed transaction has ended; the counts after reopening
         // show that it was kept while the child row was not.
         Query(c, "insert into parent values (7)");
         const Connection again = reopen();
         return outcome + ", parents " + count_of(again, "parent") + ", children " + count_of(again, "child");
     },
     "commit failed, parents 1, children 0", "commit failed, parents 1, children 0"},
    {"a prepared statement on a closed connection",
     [](const Connection& c, const std::function<Connection()>& reopen) {
         std::string outcome;
         {
             PreparedQuery insert = prepared_on(c, "insert into t (a) values (?)");
             // The handle c stays valid but its connection is closed, so running the prepared
             // insert throws -1 and adds no row.
             c->disconnect();
             try {
                 Query q(c, insert);
                 q << 9;
                 outcome = "ran";
             } catch (const SQLerror_base& error) {
                 outcome = error_text(error);
             }
         }
         // Counting on the reopened connection confirms that t still holds only its three rows.
         return outcome + ", rows " + count_of(reopen(), "t");
     },
     "error -1 no valid connection, rows 3", "error -1 no valid connection, rows 3"},
    {"a prepared statement runs on the connection opened after its own was closed",
     [](const Connection& c, const std::function<Connection()>& reopen) {
         // A temporary table belongs to its connection: each one sees its own.
         Query::Execute_on(c, "create temporary table v (x text)");
         Query::Execute_on(c, "insert into v values ('old')");
         PreparedQuery select = prepared_on(c, "select x from v");
         const Connection again = reopen();
         Query::Execute_on(again, "create temporary table v (x text)");
         Query::Execute_on(again, "insert into v values ('new')");
         testsupport::CapturedStream err(2);  // PostgreSQL says that it prepares again
         try {
             // The statement was prepared on the closed connection, yet it runs on the new one and
             // reads that connection's own temporary table, giving "new".
             Query q(again, select);
             std::string x;
             q.FetchOne() >> x;
             return x;
         } catch (const SQLerror_base& error) {
             return error_text(error);
         }
     },
     "new", "new"},
};

TEST_F(BackEnds, AgreeAcrossReconnects) {
    for (const ReconnectCase& c : kReconnectCases) {
        SCOPED_TRACE(c.what);
        fill(sqlite, "integer primary key");
        fill(db, "serial primary key");
        // Each reopen callback binds its connection name, and both tables are refilled before
        // every case.
        EXPECT_EQ(c.run(sqlite, [this] { return reopen("sqlite"); }), c.sqlite) << "SQLite";
        EXPECT_EQ(c.run(db, [this] { return reopen("pg"); }), c.postgresql) << "PostgreSQL";
    }
}

// Whether the connection still holds a prepared statement of exactly this text.
bool holds_prepared(const Connection& c, const std::string& sql) {
    // For SQLite the native handle's live statements are walked; for PostgreSQL,
    // pg_prepared_statements is asked. In both cases the SQL text must match exactly.
    if (c->Type() == Kalmora::TYPE_SQLITE) {
        sqlite3* native = dynamic_cast<sqliteConnection&>(*c.get()).native();
        for (sqlite3_stmt* s = sqlite3_next_stmt(native, nullptr); s != nullptr;
             s = sqlite3_next_stmt(native, s))
            if (sql == sqlite3_sql(s))
                return true;
        return false;
    }
    return testsupport::select_one<int>(
               c, "select count(*) from pg_prepared_statements where statement = '" + sql + "'") > 0;
}

// Thread A holds a transaction; thread B assigns another statement to its PreparedQuery.
// B must wait for A's transaction before it lets go of its old statement: on PostgreSQL that
// sends DEALLOCATE, which must not land in A's transaction.
TEST_F(BackEnds, AssigningAPreparedQueryWaitsForAnotherThreadsTransaction) {
    for (const Connection& c : {sqlite, db}) {
        SCOPED_TRACE(c->Name());
        PreparedQuery b_query = prepared_on(c, "select 41");
        const PreparedQuery replacement = prepared_on(c, "select 42");
        std::mutex m;
        std::condition_variable cv;
        bool a_open = false;
        std::thread b([&] {
            {
                std::unique_lock<std::mutex> lock(m);
                // B waits until A's transaction is open, so its assignment is attempted while that
                // transaction runs.
                cv.wait(lock, [&] { return a_open; });
            }
            b_query = replacement;
        });
        {
            Transaction a(c, true);
            {
                std::lock_guard<std::mutex> lock(m);
                a_open = true;
            }
            cv.notify_all();
            // Give B every chance to release its statement inside A's transaction.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // After the pause B must still be blocked, so "select 41" is still prepared; the
            // commit then lets B go on.
            EXPECT_TRUE(holds_prepared(c, "select 41"));
            a.commit();
        }
        b.join();
        // Once B has joined, the old statement is released and b_query holds the replacement's
        // text.
        EXPECT_FALSE(holds_prepared(c, "select 41"));
        EXPECT_EQ(b_query.sql(), "select 42");
    }
}

}  // namespace
