/*
 * Runs the SQLite back end through Query, PreparedQuery and the connection registry, each test on
 * a fresh database whose table t holds three rows. Plain statements run at construction and report
 * changed lines, or 100 when there is no data. Parameterised ones run once their last placeholder
 * is bound and step only the first row; later rows are stepped fetch by fetch. Failures throw
 * SQLerror_base with SQLite's code and message and the statement as context. With printing on,
 * every step is traced to standard error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "SQLOptions.h"
#include "death_regex.h"
#include "select_one.h"
#include "sqlite_fixture.h"
#include "support/captured_stream.h"
#include "sql_error_expect.h"

using testsupport::CapturedStream;
using testsupport::select_one;

namespace {

class SQLite : public testsupport::SQLiteDatabase {
protected:
    void SetUp() override {
        SQLiteDatabase::SetUp();
        // id is the rowid, so after the three rows below the next insert gets last_insert_id 4.
        // Column c stays NULL in every row.
        Query::Execute_statement("create table t (id integer primary key, a integer, b text, c real)");
        Query::Execute_statement("insert into t (a, b) values (1, 'x'), (2, 'y'), (3, 'z')");
    }
};

TEST_F(SQLite, ConnectOpensTheFileAndTheFirstConnectionIsTheDefault) {
    EXPECT_FALSE(testsupport::read_file(dir.file("test.db")).empty());
    // The first connection registered becomes the default, found by the empty name. A later
    // connect, such as "other", does not replace it.
    EXPECT_TRUE(get_database("") == db);
    EXPECT_EQ(db->Type(), 2);
    EXPECT_EQ(db->Name(), "main");
    auto other = connect("other", "other.db");
    EXPECT_TRUE(get_database("") == db);
    EXPECT_TRUE(get_database("other") == other);
}

TEST_F(SQLite, AFileThatCannotBeOpenedIsNotRegistered) {
    // The folder does not exist, so SQLite cannot create the file. The name "bad" must then stay
    // unregistered, and looking it up throws.
    Kalmora::Connection parameters("", dir.file("missing/folder/x.db"), "", "bad", 5432);
    parameters.type = Kalmora::TYPE_SQLITE;
    EXPECT_SQLERROR(dbconnect(parameters), "dbconnect", SQLITE_CANTOPEN, "unable to open database file");
    EXPECT_THROW(get_database("bad"), SQLerror_base);
}

TEST_F(SQLite, PlainUpdatesReportChangedLinesOrNoData) {
    Query none("update t set b='w' where a > 10");
    EXPECT_EQ(none.lines(), 0);
    // 100 is the no-data code for an update that touched no row. The connection also keeps it as
    // its last code.
    EXPECT_EQ(none.sqlcode(), 100);
    EXPECT_EQ(db->last_sqlcode(), 100);
    Query three("update t set b='w'");
    EXPECT_EQ(three.lines(), 3);
    EXPECT_EQ(three.sqlcode(), 0);
}

TEST_F(SQLite, PlainSelectWithoutRowsGivesNoDataAndTracesTheEnd) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    Query q("select a from t where a > 10");
    EXPECT_EQ(q.lines(), 0);
    EXPECT_EQ(q.sqlcode(), 100);
    EXPECT_EQ(q.Fetch().row(), nullptr);
    // The plain select reports its size as "0x0" here, against "1x1" for one row of one column in
    // the trace test below.
    EXPECT_EQ(err.text(),
              "QUERY: select a from t where a > 10\n"
              "RESULT: error 0:, 0x0\n"
              "FETCH: end\n");
}

TEST_F(SQLite, SelectWithALeadingBlankCountsAsAnotherStatement) {
    Query::Execute_statement("update t set b='v' where a <= 2");
    Query q(" select a from t where a > 10");
    // With the leading blank the text is not handled as a select. lines() then gives the two rows
    // changed by the update above (a = 1 and 2), and sqlcode is 0.
    EXPECT_EQ(q.lines(), 2);  // the changes of the last update
    EXPECT_EQ(q.sqlcode(), 0);
}

TEST_F(SQLite, PlainTextOfSeveralStatementsRunsThemAll) {
    // Both statements of the text run, so the count goes from 3 to 5.
    Query q("insert into t (a) values (10); insert into t (a) values (11)");
    EXPECT_EQ(select_one("select count(*) from t"), "5");
}

TEST_F(SQLite, PlainRowsAreFetchedInOrderWithNullsAndNames) {
    Query q("select a, b, c from t order by a");
    EXPECT_EQ(q.lines(), 3);
    Query_Row row;
    int a = 0;
    std::string b;
    q >> row;
    EXPECT_EQ(row.column_name(), "a");
    row >> a >> b;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "x");
    // After a and b the row stands at column c, which is NULL, so the indicator is set.
    EXPECT_NE(row.getIndicator(), 0);
    // These row accessors are not implemented for SQLite and always throw code 1.
    EXPECT_SQLERROR(row.row()->number(0), "rowSQ::number", 1, "not implemented");
    EXPECT_SQLERROR(row.row()->integer(0), "rowSQ::integer", 1, "not implemented");
    q >> row;
    q >> row;
    row >> a;
    EXPECT_EQ(a, 3);
    // The fourth fetch passes the last row: code 100 and no row.
    q >> row;
    EXPECT_EQ(q.sqlcode(), 100);
    EXPECT_EQ(row.row(), nullptr);
}

TEST_F(SQLite, ParameterisedInsertRunsOnItsLastArgument) {
    Query q("insert into t (a, b) values (?, ?)");
    // A parameterised statement runs only when its last placeholder gets a value. After one of
    // two, the table still holds three rows.
    q << 7;
    EXPECT_EQ(select_one("select count(*) from t"), "3");
    q << "seven";
    EXPECT_EQ(q.lines(), 1);
    EXPECT_EQ(q.sqlcode(), 0);
    EXPECT_EQ(q.last_insert_id(), 4);
    // Fetching from it never runs it again.
    q.Fetch();
    q.Fetch();
    q.Fetch();
    EXPECT_EQ(select_one("select count(*) from t"), "4");
}

TEST_F(SQLite, ArgumentsAreStoredWithTheirTypes) {
    struct Case {
        const char* name;
        std::function<void(Query&)> bind;
        const char* type;
        const char* value;
    };
    // bool is stored as the integer 0 or 1, and a char as one-character text. ARG_DATE keeps its
    // text unchanged, and NullIfEmpty("") binds NULL.
    const Case cases[] = {
        {"int", [](Query& q) { q << 42; }, "integer", "42"},
        {"long", [](Query& q) { q << -7L; }, "integer", "-7"},
        {"long long", [](Query& q) { q << 9007199254740993LL; }, "integer", "9007199254740993"},
        {"bool true", [](Query& q) { q << true; }, "integer", "1"},
        {"bool false", [](Query& q) { q << false; }, "integer", "0"},
        {"double", [](Query& q) { q << 123456.78; }, "real", "123456.78"},
        {"text", [](Query& q) { q << "it's \"quoted\""; }, "text", "it's \"quoted\""},
        {"empty text", [](Query& q) { q << ""; }, "text", ""},
        {"char", [](Query& q) { q << 'A'; }, "text", "A"},
        {"char backslash", [](Query& q) { q << '\\'; }, "text", "\\"},
        {"char newline", [](Query& q) { q << '\n'; }, "text", "\n"},
        {"date", [](Query& q) { q.add_argument("2024-2-29", ARG_DATE); }, "text", "2024-2-29"},
        {"null text", [](Query& q) { q << NullIfEmpty(""); }, "null", nullptr},
        {"null int",
         [](Query& q) {
             // add_null does not run the statement. Execute_if_complete runs it because the only
             // placeholder now has a value.
             q.arguments().add_null(ARG_INT4);
             q.Execute_if_complete();
         },
         "null", nullptr},
    };
    Query::Execute_statement("create table v (x)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Query::Execute_statement("delete from v");
        Query insert("insert into v values (?)");
        c.bind(insert);
        ASSERT_TRUE(insert.executed());
        Query select("select typeof(x), x from v");
        Query_Row& row = select.FetchOne();
        std::string type;
        row >> type;
        EXPECT_EQ(type, c.type);
        if (c.value != nullptr) {
            std::string value;
            row >> value;
            EXPECT_EQ(value, c.value);
        } else {
            // A NULL is not read into a string here; only its indicator is checked.
            EXPECT_NE(row.getIndicator(), 0);
        }
    }
    double d = 0;
    // Temporaries run at construction and the insert on its one argument. This checks that
    // 123456.78 comes back bit-exact as a double.
    Query("delete from v");
    Query("insert into v values (?)") << 123456.78;
    Query("select x from v").FetchOne() >> d;
    EXPECT_EQ(d, 123456.78);
}

TEST_F(SQLite, ParameterisedSelectWithoutMatchGivesNoData) {
    Query q("select b from t where a = ?");
    q << 99;
    EXPECT_EQ(q.sqlcode(), 100);
    EXPECT_EQ(q.lines(), 0);
    EXPECT_EQ(q.Fetch().row(), nullptr);
}

TEST_F(SQLite, ParameterisedRowsAreSteppedOneByOne) {
    const int before = trace.rows();
    Query q("select a, b, a * 2 from t where a >= ? order by a");
    q << 2;
    EXPECT_EQ(q.lines(), 1);
    // lines() says 1 although two rows match, because only the first row has been stepped so far.
    EXPECT_EQ(trace.rows() - before, 1);  // the first row is stepped when the argument is bound
    Query_Row row;
    int a = 0, doubled = 0;
    std::string b;
    q >> row;
    EXPECT_EQ(row.column_name(), "a");
    row >> a >> b >> doubled;
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, "y");
    EXPECT_EQ(doubled, 4);
    q >> row;
    row >> a;
    EXPECT_EQ(a, 3);
    // The first fetch used the row stepped at binding, so only the second fetch stepped: two in
    // all.
    EXPECT_EQ(trace.rows() - before, 2);
    q >> row;
    EXPECT_EQ(row.row(), nullptr);
    EXPECT_EQ(q.sqlcode(), 100);
}

TEST_F(SQLite, FetchOneTakesTheFirstRowWithoutSteppingAgain) {
    const int before = trace.rows();
    Query q("select a from t where a >= ? order by a");
    q << 1;
    int a = 0;
    // FetchOne hands out the row already stepped at binding, so the count stays at 1.
    q.FetchOne() >> a;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(trace.rows() - before, 1);

    Query plain("select a from t order by a desc");
    plain.FetchOne() >> a;
    EXPECT_EQ(a, 3);
    EXPECT_EQ(plain.sqlcode(), 0);
}

TEST_F(SQLite, FailuresCarrySQLitesCodesAndMessages) {
    // A compile error carries SQLite's code and text with the statement as context, and is also
    // kept as the connection's last code.
    EXPECT_SQLERROR(Query("selec 1"), "selec 1", SQLITE_ERROR, "near \"selec\": syntax error");
    EXPECT_EQ(db->last_sqlcode(), SQLITE_ERROR);
    EXPECT_SQLERROR(Query::Execute_statement("drop table missing"), "drop table missing", SQLITE_ERROR,
                    "no such table: missing");
    EXPECT_SQLERROR(Query("select x from missing where a=?") << 1, "select x from missing where a=?",
                    SQLITE_ERROR, "no such table: missing");
    EXPECT_SQLERROR(PreparedQuery("select x from missing"), "select x from missing", SQLITE_ERROR,
                    "no such table: missing");
    Query::Execute_statement("create table n (x not null)");
    // The NOT NULL failure happens at the step. It keeps SQLite's constraint code, but its message
    // is just "step".
    EXPECT_SQLERROR(Query("insert into n values (?)") << NullIfEmpty(""), "insert into n values (?)",
                    SQLITE_CONSTRAINT, "step");
}

TEST_F(SQLite, ResultRefusesMoreParametersThanItsStatementTakes) {
    // The result is made for one parameter; a second bind beyond that count throws code 2 with the
    // statement as context.
    auto result = db->execute_params("select ?", 1);
    ArgumentEntry argument;
    argument.text = "x";
    result->bind(argument);
    EXPECT_TRUE(result->good());
    EXPECT_SQLERROR(result->bind(argument), "select ?", 2, "too many parameters");
}

TEST_F(SQLite, PreparedQueryRunsManyTimes) {
    PreparedQuery insert("insert into t (a, b) values (?, ?)");
    for (int i = 10; i < 13; ++i) {
        // Each Query reuses the compiled statement and runs once both arguments are bound. Three
        // inserts with b = 'p' give the count of 3 below.
        Query q(insert);
        q << i << "p";
        EXPECT_EQ(q.lines(), 1);
    }
    PreparedQuery count("select count(*) from t where b = ?");
    Query q(count);
    q << "p";
    int n = 0;
    q.FetchOne() >> n;
    EXPECT_EQ(n, 3);
}

TEST_F(SQLite, PreparedQueryWithoutArgumentsRunsAtOnce) {
    PreparedQuery prepared("select count(*) from t");
    // Without placeholders, a Query from a prepared statement runs at construction. lines() gives
    // the one row of the count, and the delete gives its one changed row.
    Query q(prepared);
    EXPECT_EQ(q.lines(), 1);
    std::string n;
    q.FetchOne() >> n;
    EXPECT_EQ(n, "3");
    PreparedQuery del("delete from t where a = 1");
    Query d(del);
    EXPECT_EQ(d.lines(), 1);
    EXPECT_EQ(select_one("select count(*) from t"), "2");
}

TEST_F(SQLite, CursorNameIsNotUsed) {
    // The cursor name is accepted and ignored; the rows come as without it.
    Query q("c1", "select a from t order by a");
    int a = 0;
    q.Fetch() >> a;
    EXPECT_EQ(a, 1);
}

// Plain statements trace QUERY and RESULT. Parameterised ones trace their compile with its
// parameter count, then QUERY and PARAM (a bool as "true"), then either the changed lines or the
// first row or "empty". A PreparedQuery traces its prepare call, and a failed compile traces the
// error with SQLite's message indented.
TEST_F(SQLite, TracesEveryOperationWhenPrintingIsOn) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    Query::Execute_statement("delete from t where a = 3");
    {
        Query q("select a from t where a = 1");
        q.Fetch();
        q.Fetch();
    }
    Query("insert into t (a, b) values (?, ?)") << 5 << true;
    Query("select a, b from t where a = ?") << 5;
    Query("select a from t where a = ?") << 99;
    PreparedQuery prepared("select 1 where 1 = ?");
    EXPECT_THROW(Query("selec ?") << 1, SQLerror_base);
    EXPECT_EQ(err.text(),
              "QUERY: delete from t where a = 3\n"
              "RESULT: 0:\n"
              "QUERY: select a from t where a = 1\n"
              "RESULT: error 0:, 1x1\n"
              "FETCH: 1, \n"
              "FETCH: end\n"
              "sqlite3_prepare_v2: insert into t (a, b) values (?, ?) with 2 params\n"
              "QUERY: insert into t (a, b) values (?, ?)\n"
              "PARAM: 5, true, \n"
              "changed lines: 1\n"
              "sqlite3_prepare_v2: select a, b from t where a = ? with 1 params\n"
              "QUERY: select a, b from t where a = ?\n"
              "PARAM: 5, \n"
              "RESULT: 5, 1, \n"
              "sqlite3_prepare_v2: select a from t where a = ? with 1 params\n"
              "QUERY: select a from t where a = ?\n"
              "PARAM: 99, \n"
              "RESULT: empty\n"
              "prepare(,select 1 where 1 = ?,1)\n"
              "sqlite3_prepare_v2: error 1 for selec ? with 1 params\n"
              "  near \"selec\": syntax error\n");
}

TEST_F(SQLite, ConnectIsTracedWhenPrintingIsOn) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    // Connecting traces the name and the full path of the file.
    connect("traced", "traced.db");
    EXPECT_EQ(err.text(), "SQLite3 connect: traced " + dir.file("traced.db") + "\n");
}

TEST_F(SQLite, UnknownArgumentTypesAreReportedAndLeftUnbound) {
    CapturedStream err(2);
    Query q("select ? is null");
    // Type 99 is reported even with printing off. The placeholder is left unbound, which SQLite
    // reads as NULL, so "? is null" gives 1.
    q.add_argument("x", 99);
    std::string is_null;
    q.FetchOne() >> is_null;
    EXPECT_EQ(is_null, "1");
    EXPECT_EQ(err.text(), "Unknown parameter type 99\n");
}

TEST_F(SQLite, ADisconnectedConnectionRefusesWorkInsteadOfCrashing) {
    Handle<Kalmora::Connection_base> other = connect("other", "other.db");
    // The handle outlives the disconnect, but any work on it throws -1 "no valid connection"
    // rather than touching a closed database.
    dbdisconnect("other");
    EXPECT_SQLERROR(Query(other, "select 1"), "select 1", -1, "no valid connection");
    EXPECT_SQLERROR(other->execute_statement("select 1"), "select 1", -1, "no valid connection");
}

TEST_F(SQLite, MismatchedPlaceholderCountsStopTheProgram) {
    // The threadsafe style runs the death test in a fresh process. The back end asserts that
    // SQLite's parameter count equals the layer's own; here they differ, so the assertion aborts
    // the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Double quotes are not special to the count, but SQLite sees a name there.
    EXPECT_DEATH(Query("select \"?\", ? from t") << 1 << 2,
                 regex_escape("dbconnect_sqlite3:300: ") + ".*Assertion `" +
                     regex_escape("sqlite3_bind_parameter_count(step.stmt)==psize") + "' failed");
}

}  // namespace
