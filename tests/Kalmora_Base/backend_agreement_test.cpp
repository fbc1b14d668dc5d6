// The same statements on SQLite and on PostgreSQL: where the two back ends agree and where
// they are known to differ.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "pg_fixture.h"
#include "support/temp_dir.h"

namespace {

using Connection = Handle<Kalmora::Connection_base>;

std::string outcome(const Query& q) {
    return "lines=" + std::to_string(q.lines()) + " code=" + std::to_string(q.sqlcode());
}

std::string first_text(Query& q) {
    try {
        std::string text;
        q.FetchOne() >> text;
        return text;
    } catch (const SQLerror_base& error) {
        return "error " + std::to_string(error.code()) + " " + error.message();
    }
}

struct Case {
    const char* what;
    std::function<std::string(const Connection&)> run;
    const char* sqlite;
    const char* postgresql;  // the same text where the back ends agree
};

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
         const std::string executed = outcome(q);
         return executed + " " + first_text(q);
     },
     "lines=1 code=0 y", "lines=1 code=0 y"},
    {"FetchOne over two rows",
     [](const Connection& c) {
         Query q(c, "select b from t where a <= 2 order by a");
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
         return std::to_string(q.last_insert_id());
     },
     "4", "4"},
    {"column name",
     [](const Connection& c) {
         Query q(c, "select b from t where a = 1");
         return q.FetchOne().column_name();
     },
     "b", "?"},
};

class BackEnds : public testsupport::PostgreSQLDatabase {
protected:
    void SetUp() override {
        PostgreSQLDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Kalmora::Connection parameters("", dir.file("agree.db"), "", "sqlite", 5432);
        parameters.type = Kalmora::TYPE_SQLITE;
        sqlite = dbconnect(parameters);
    }
    void TearDown() override {
        if (sqlite)
            dbdisconnect_nothrow("sqlite");
        PostgreSQLDatabase::TearDown();
    }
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

}  // namespace
