/*
 * Runs the PostgreSQL back end of Query against a real server through the PostgreSQLDatabase
 * fixture, which connects as the default connection "pg" inside a schema named after the process
 * and skips the test when no server is configured. The PostgreSQL fixture creates table t with
 * three rows whose a values are 1, 2 and 3, and PostgreSQLSettings creates the two tables
 * Global_Settings writes to. Tests cover status codes and changed-row counts, typed parameter
 * binding, round trips of doubles and chars, server-side cursors, prepared statements and their
 * deallocation, transactions, and the exact trace text written to standard error when print_errors
 * is on. Tracing tests capture file descriptor 2 with CapturedStream, and the fixture's TearDown
 * turns printing off again.
 */
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Global_Settings.h"
#include "PostgreSQLBackend.h"
#include "Query.h"
#include "SQLOptions.h"
#include "Transaction.h"
#include "pg_fixture.h"
#include "select_one.h"
#include "sql_error_expect.h"
#include "support/captured_stream.h"
#include "writes_while_reading.h"

using testsupport::CapturedStream;
using testsupport::select_one;

namespace {

class PostgreSQL : public testsupport::PostgreSQLDatabase {
protected:
    // The base SetUp may skip or fail; returning then keeps the table statements from running
    // without a connection.
    void SetUp() override {
        PostgreSQLDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // serial gives the three inserted rows the ids 1, 2 and 3, which
        // InsertedRowIdsAreTheRealIds relies on when it expects 4 and 5 next.
        Query::Execute_statement(
            "create table t (id serial primary key, a integer, b text, c double precision, d boolean)");
        Query::Execute_statement("insert into t (a, b) values (1, 'x'), (2, 'y'), (3, 'z')");
    }
    int count(const std::string& sql) { return select_one<int>(sql); }
};

// Port 1 on the loopback address is expected to refuse the connection; the error must carry the
// dbconnect_PQ context, libpq's CONNECTION_BAD status and the host in its message.
TEST(PostgreSQLConnect, AnUnreachableServerIsReported) {
    Kalmora::Connection parameters("127.0.0.1", "quelvix", "nobody", "gone", 1);
    parameters.type = Kalmora::TYPE_POSTGRESQL;
    try {
        dbconnect(parameters);
        ADD_FAILURE() << "connected to port 1";
    } catch (const SQLerror_base& error) {
        EXPECT_EQ(error.context(), "dbconnect_PQ");
        EXPECT_EQ(error.code(), CONNECTION_BAD);
        EXPECT_NE(error.message().find("127.0.0.1"), std::string::npos) << error.message();
    }
    // The failed connect leaves no default connection registered.
    EXPECT_FALSE(get_database(""));
}

// Whatever the connection writes to the table while a long select's rows are fetched, the select
// gives the hundred rows it found when it ran.
TEST_F(PostgreSQL, APlainSelectGivesTheRowsOfItsExecutionWhileTheConnectionWrites) {
    // Each entry names one kind of write made while the rows are read; the table is refilled
    // before every entry so each pass starts from the same hundred rows.
    for (const auto& writing : testsupport::writes_while_reading()) {
        SCOPED_TRACE(writing.what);
        testsupport::fill_hundred_rows(db);
        const std::vector<std::string> read = testsupport::rows_read_while(db, writing);
        EXPECT_EQ(read.size(), 100U);
        EXPECT_EQ(read, testsupport::the_hundred_rows());
    }
}

TEST_F(PostgreSQL, PlainStatementsRunAsText) {
    EXPECT_EQ(db->Type(), 0);
    Query q("select 1 as one, null::text as nothing");
    EXPECT_EQ(q.lines(), 1);
    EXPECT_EQ(q.sqlcode(), 0);
    Query_Row& row = q.FetchOne();
    // A result row of a plain statement gives "?" as its column name even though the select names
    // its columns.
    EXPECT_EQ(row.column_name(), "?");
    int one = 0;
    row >> one;
    EXPECT_EQ(one, 1);
    // The second column is SQL null, so once the first is read the indicator of the current column
    // is nonzero.
    EXPECT_NE(row.getIndicator(), 0);
    // The text-mode row offers no typed access: number and integer both throw with code 1.
    EXPECT_SQLERROR(row.row()->number(0), "rowSQ::number", 1, "not implemented");
    EXPECT_SQLERROR(row.row()->integer(0), "rowSQ::integer", 1, "not implemented");
}

TEST_F(PostgreSQL, CommandsReportChangedRows) {
    // Without parameters: code 0.
    Query plain("update t set b = 'w' where a >= 2");
    // Two of the three fixture rows have a >= 2, so lines() reports 2 changed rows.
    EXPECT_EQ(plain.lines(), 2);
    EXPECT_EQ(plain.sqlcode(), 0);
    // With parameters a command leaves 100.
    Query params("insert into t (a, b) values (?, ?)");
    params << 4 << "v";
    EXPECT_EQ(params.lines(), 1);
    EXPECT_EQ(params.sqlcode(), 100);
    // The three fixture rows plus the one just inserted.
    EXPECT_EQ(count("select count(*) from t"), 4);
    // A command's result has no rows to fetch.
    EXPECT_EQ(params.Fetch().row(), nullptr);
}

// With a <= 2 two rows match, so FetchOne throws -2 in context "FetchOne"; one matching row leaves
// code 100; no matching row throws 100 with the statement as context.
TEST_F(PostgreSQL, FetchOneRefusesASecondRow) {
    Query two("select a from t where a <= ? order by a");
    two << 2;
    EXPECT_SQLERROR(two.FetchOne(), "FetchOne", -2, "more than one result");
    Query single("select b from t where a = ?");
    single << 3;
    std::string b;
    single.FetchOne() >> b;
    EXPECT_EQ(b, "z");
    EXPECT_EQ(single.sqlcode(), 100);
    Query none("select b from t where a = ?");
    none << 99;
    EXPECT_SQLERROR(none.FetchOne(), "select b from t where a = ?", 100, "no lines selected");
}

TEST_F(PostgreSQL, ArgumentsTravelAsTypedText) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    Query("insert into t (a, b, c, d) values (?, ?, ?, ?)") << 7 << NullIfEmpty("") << 0.1 << true;
    // The trace shows each ? rewritten to $1 to $4 and each argument as text followed by a comma:
    // NullIfEmpty("") goes as NULL, true as 1.
    EXPECT_EQ(err.text(),
              "Executing insert into t (a, b, c, d) values ($1, $2, $3, $4) (7,NULL,0.1,1,)\n"
              "Query modified 1 rows (1)\n");
    SQLOptions::set_print_errors(false);
    // Reading the row back confirms the server stored a real null, a boolean true and the exact
    // double.
    Query q("select b is null, d, c from t where a = 7");
    bool is_null = false, d = false;
    double c = 0;
    q.FetchOne() >> is_null >> d >> c;
    EXPECT_TRUE(is_null);
    EXPECT_TRUE(d);
    EXPECT_EQ(c, 0.1);
}

TEST_F(PostgreSQL, DoublesComeBackUnchanged) {
    // 0.1 + 0.2 and 1.0 / 3.0 need seventeen significant digits to survive text, 1e-300 sits near
    // the bottom of the range, and 9007199254740993.0 is 2^53 + 1, which as a double is already
    // 2^53.
    const double values[] = {123456.78, 0.1 + 0.2, 1e-300, -2.5, 1.0 / 3.0, 9007199254740993.0};
    for (double value : values) {
        Query::Execute_statement("delete from t");
        Query("insert into t (c) values (?)") << value;
        double back = 0;
        Query("select c from t").FetchOne() >> back;
        EXPECT_EQ(back, value);
    }
    Query::Execute_statement("delete from t");
    Query("insert into t (c) values (?)") << 123456.78;
    // Besides round-tripping exactly, the stored value reads back in its short text form, not a
    // seventeen-digit expansion.
    EXPECT_EQ(select_one("select c from t"), "123456.78");
}

// The serial column continues after the fixture's ids 1 to 3, so the two inserts get 4 and 5.
TEST_F(PostgreSQL, InsertedRowIdsAreTheRealIds) {
    Query first("insert into t (a) values (?)");
    first << 10;
    EXPECT_EQ(first.last_insert_id(), 4);
    Query second("insert into t (a) values (?)");
    second << 11;
    EXPECT_EQ(second.last_insert_id(), 5);
}

TEST_F(PostgreSQL, AnUnknownLastIdDoesNotSpoilTheTransaction) {
    auto fresh = connect("fresh");  // a session that has used no sequence yet
    {
        Transaction t(fresh, true);
        Query q(fresh, "select 1");
        // Before any sequence is used in the session the last id is -1; the insert and commit that
        // follow show that looking it up did not leave the transaction aborted, as a server error
        // inside a PostgreSQL transaction would.
        EXPECT_EQ(q.last_insert_id(), -1);
        Query(fresh, "insert into t (a) values (?)") << 20;
        t.commit();
    }
    EXPECT_EQ(count("select count(*) from t where a = 20"), 1);
    dbdisconnect("fresh");
}

TEST_F(PostgreSQL, ResultRefusesMoreParametersThanItsStatementTakes) {
    // The statement takes one parameter; binding one argument leaves the result good, and a second
    // bind throws code 2 with the statement, already rewritten to $1, as context.
    auto result = db->execute_params("select ?::int", 1);
    ArgumentEntry argument;
    argument.type = ARG_INT4;
    argument.integer = 1;
    result->bind(argument);
    EXPECT_TRUE(result->good());
    EXPECT_SQLERROR(result->bind(argument), "select $1::int", 2, "too many parameters");
}

TEST_F(PostgreSQL, ServerErrorsCarryStatusAndMessage) {
    try {
        Query("select * from missing");
        ADD_FAILURE() << "no error";
    } catch (const SQLerror_base& error) {
        EXPECT_EQ(error.context(), "select * from missing");
        EXPECT_EQ(error.code(), PGRES_FATAL_ERROR);
        // rfind at position 0 is a starts-with test on the server's message.
        EXPECT_EQ(error.message().rfind("ERROR:  relation \"missing\" does not exist", 0), 0u)
            << error.message();
    }
    // The connection keeps the failing status as its last code; a parameter the server cannot cast
    // and a failing plain statement throw as well.
    EXPECT_EQ(db->last_sqlcode(), PGRES_FATAL_ERROR);
    EXPECT_THROW(Query("select ?::int") << "x", SQLerror_base);
    EXPECT_THROW(Query::Execute_statement("drop table missing"), SQLerror_base);
}

TEST_F(PostgreSQL, AnEmptyStatementGivesNoResult) {
    // A blank statement gives no result object and is reported from FetchIStream_common as "no
    // valid connection", after which the connection's last code is 100.
    EXPECT_SQLERROR(Query(" "), "FetchIStream_common:552", -1, "no valid connection");
    EXPECT_EQ(db->last_sqlcode(), 100);
}

TEST_F(PostgreSQL, CursorDeliversOneRowPerFetchAndClosesAtTheEnd) {
    // DECLARE without WITH HOLD only works inside a transaction block, so each cursor test opens
    // one.
    Transaction t("", true);
    {
        Query q("c1", "select a from t order by a");
        std::vector<int> seen;
        Query_Row row;
        // Each >> fetches one row from cursor c1; a null row() ends the loop, and the cursor stays
        // open on the server until the Query is destroyed.
        for (q >> row; row.row() != nullptr; q >> row) {
            int a = 0;
            row >> a;
            seen.push_back(a);
        }
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(q.sqlcode(), 100);
        EXPECT_EQ(count("select count(*) from pg_cursors where name = 'c1'"), 1);
    }
    // Destroying the Query closed the cursor.
    EXPECT_EQ(count("select count(*) from pg_cursors"), 0);
    {
        // A cursor with a placeholder is opened once its argument is bound; the first fetch gives
        // the smallest a above 1.
        Query q("c2", "select a from t where a > ? order by a");
        q << 1;
        int a = 0;
        q.Fetch() >> a;
        EXPECT_EQ(a, 2);
    }
    {
        // The row FetchOne hands out stays readable after it looked for a second one.
        Query q("c3", "select b from t where a = 2");
        std::string b;
        q.FetchOne() >> b;
        EXPECT_EQ(b, "y");
    }
    t.commit();
}

// Declaring the cursor quotes its name and reports 0 modified rows, each Fetch issues one FETCH
// NEXT, the second finds 0 lines, and destroying the Query issues CLOSE.
TEST_F(PostgreSQL, CursorCommandsAreTraced) {
    Transaction t("", true);
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    {
        Query q("c1", "select a from t where a = 1");
        q.Fetch();
        q.Fetch();
    }
    EXPECT_EQ(err.text(),
              "Executing DECLARE \"c1\" CURSOR FOR select a from t where a = 1 ()\n"
              "Query modified 0 rows ()\n"
              "Executing FETCH NEXT FROM \"c1\" ()\n"
              "Query returned 1 lines\n"
              "PostgreSQL Result 1,\n"
              "Executing FETCH NEXT FROM \"c1\" ()\n"
              "Query returned 0 lines\n"
              "QUERY: CLOSE \"c1\"\n"
              "OK\n");
}

TEST_F(PostgreSQL, GeneratedStatementNamesCountUp) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    // A null name makes the back end generate a Prep name; the regex captures both numbers so the
    // test does not depend on how many were generated before, only that the second is one more
    // than the first.
    auto first = db->prepare(nullptr, "select 1", 0);
    auto second = db->prepare(nullptr, "select ?::int", 1);
    const std::string text = err.text();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        text, m,
        std::regex("Prepared Prep([0-9]+) for select 1\nPrepared Prep([0-9]+) for select \\$1::int\n")))
        << text;
    EXPECT_EQ(std::stoi(m[2]), std::stoi(m[1]) + 1);
    EXPECT_EQ(count("select count(*) from pg_prepared_statements where name in ('Prep" + m[1].str() +
                    "', 'Prep" + m[2].str() + "')"),
              2);
}

TEST_F(PostgreSQL, ANamedStatementIsReplacedAndDeallocated) {
    // Preparing again under the same name replaces the server statement, so the old handle's
    // execute gives nullptr from then on.
    auto old_statement = db->prepare("mine", "select 1", 0);
    auto new_statement = db->prepare("mine", "select 2", 0);
    EXPECT_EQ(select_one("select statement from pg_prepared_statements where name = 'mine'"), "select 2");
    EXPECT_EQ(old_statement->execute(), nullptr);  // it runs no more
    auto result = new_statement->execute();
    ASSERT_NE(result, nullptr);
    std::string value;
    Query_Row(result->next_row()) >> value;
    EXPECT_EQ(value, "2");
    // The name stays allocated while either statement handle lives, so resetting the old one
    // leaves count 1 and only resetting the new one deallocates it.
    result.reset();
    old_statement.reset();
    EXPECT_EQ(count("select count(*) from pg_prepared_statements where name = 'mine'"), 1);
    new_statement.reset();
    EXPECT_EQ(count("select count(*) from pg_prepared_statements where name = 'mine'"), 0);
}

TEST_F(PostgreSQL, PreparedQueryRunsManyTimesAndIsDeallocated) {
    {
        // Each PreparedQuery holds one server statement, reused by every Query built from it; both
        // are deallocated at the end of the scope.
        PreparedQuery insert("insert into t (a, b) values (?, ?)");
        // Three inserts with b = 'p', counted by the select below.
        for (int i = 10; i < 13; ++i) Query(insert) << i << "p";
        PreparedQuery select("select count(*) from t where b = ?");
        Query q(select);
        q << "p";
        int n = 0;
        q.FetchOne() >> n;
        EXPECT_EQ(n, 3);
        EXPECT_EQ(count("select count(*) from pg_prepared_statements"), 2);
    }
    EXPECT_EQ(count("select count(*) from pg_prepared_statements"), 0);
}

TEST_F(PostgreSQL, APreparedQueryIsPreparedAgainOnANewConnection) {
    // Prepared on "pg"; after that connection is gone, building a Query on the new default prints
    // a notice and prepares the statement again there.
    PreparedQuery prepared("select ?::int + 1");
    dbdisconnect("pg");
    // use also makes TearDown clean up through "pg2" instead of the disconnected "pg".
    use(connect("pg2"));  // now the default connection
    CapturedStream err(2);
    Query q(prepared);
    EXPECT_EQ(err.text(), "Prepared statement across connections, restoring\n");
    q << 41;
    int value = 0;
    q.FetchOne() >> value;
    EXPECT_EQ(value, 42);
}

TEST_F(PostgreSQL, DisconnectIsTraced) {
    // The handle other outlives its disconnect, and a query through it then throws "no valid
    // connection".
    auto other = connect("other");
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    dbdisconnect("other");
    EXPECT_EQ(err.text(), "PostgreSQL: disconnect\n");
    EXPECT_SQLERROR(Query(other, "select 1"), "select 1", -1, "no valid connection");
}

TEST_F(PostgreSQL, PlainStatementsAreTraced) {
    SQLOptions::set_print_errors(true);
    CapturedStream err(2);
    Query::Execute_statement("create table u (x integer)");
    {
        Query q("select a from t where a = 1");
        q.Fetch();
    }
    EXPECT_THROW(Query::Execute_statement("drop table missing"), SQLerror_base);
    // Plain statements are traced as QUERY lines followed by OK or a row summary; a failing one
    // prints "Error:", the status number, a tab and the server message.
    EXPECT_EQ(err.text(),
              "QUERY: create table u (x integer)\n"
              "OK\n"
              "QUERY: select a from t where a = 1\n"
              "Query returned 1 lines with 1 columns\n"
              "PostgreSQL Result 1,\n"
              "QUERY: drop table missing\n"
              "Error: 7\tERROR:  table \"missing\" does not exist\n");
}

// The inner Transaction on the same connection does not own it, so its commit leaves the outer one
// in charge; the outer one, never committed, rolls the insert back, while a committed one keeps
// it.
TEST_F(PostgreSQL, TransactionsRollBackUnlessCommitted) {
    {
        Transaction t("", true);
        Query("insert into t (a) values (?)") << 30;
        {
            Transaction inner("pg", true);
            EXPECT_FALSE(inner.owner());
            inner.commit();
        }
    }
    EXPECT_EQ(count("select count(*) from t where a = 30"), 0);
    {
        Transaction t("", true);
        Query("insert into t (a) values (?)") << 31;
        t.commit();
    }
    EXPECT_EQ(count("select count(*) from t where a = 31"), 1);
}

TEST_F(PostgreSQL, CharArgumentsArriveAsTheCharacter) {
    // A plain letter, a backslash, a single quote and a newline, the last three being characters
    // that text escaping must carry unchanged to the server.
    const char chars[] = {'A', '\\', '\'', '\n'};
    for (char c : chars) {
        Query::Execute_statement("delete from t");
        Query("insert into t (b) values (?)") << c;
        EXPECT_EQ(select_one("select b from t"), std::string(1, c)) << static_cast<int>(c);
    }
}

class PostgreSQLSettings : public testsupport::PostgreSQLDatabase {
protected:
    void SetUp() override {
        PostgreSQLDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both tables get the same columns; Global_Settings writes to one or the other depending
        // on its last constructor argument.
        for (const char* table : {"global_settings", "user_settings"})
            Query::Execute_statement(
                std::string("create table ") + table +
                " (userid integer not null, program text not null, name text not null, wert text)");
    }
    int rows(const std::string& table) { return select_one<int>("select count(*) from " + table); }
};

TEST_F(PostgreSQLSettings, GlobalSettingsRoundTrip) {
    Global_Settings setting(0, "QXlib", "Columns", false);
    // A setting not yet stored reads as an empty value.
    EXPECT_EQ(setting.wert, "");
    EXPECT_EQ(setting.connection_type, 0);
    // Two saves of the same key update one row instead of inserting a second.
    setting.set_Wert("1;2");
    setting.set_Wert("3;4");
    EXPECT_EQ(rows("global_settings"), 1);
    EXPECT_EQ(Global_Settings(0, "QXlib", "Columns", false).wert, "3;4");
    Global_Settings(-1, "QXlib", "Unit", true).set_Wert("Nm");  // user -1 is the shared user 0
    EXPECT_EQ(Global_Settings(0, "QXlib", "Unit", false).wert, "Nm");
    EXPECT_EQ(rows("user_settings"), 0);
}

TEST_F(PostgreSQLSettings, PerUserSettingsGoToTheirOwnTable) {
    // With the per-user flag, user 5's saves go to user_settings, the second updating the first's
    // row.
    Global_Settings setting(5, "QXlib", "Layout", true);
    setting.set_Wert("a");
    setting.set_Wert("b");
    EXPECT_EQ(rows("user_settings"), 1);
    EXPECT_EQ(rows("global_settings"), 0);
    Query q("select userid, wert from user_settings");
    int userid = 0;
    std::string wert;
    q.FetchOne() >> userid >> wert;
    EXPECT_EQ(userid, 5);
    EXPECT_EQ(wert, "b");
    // Without the per-user flag the same user's setting is a global one.
    Global_Settings(5, "QXlib", "Layout", false).set_Wert("c");
    EXPECT_EQ(rows("global_settings"), 1);
}

TEST_F(PostgreSQLSettings, AFailedSaveIsReported) {
    // With the table dropped the save fails; set_Wert reports the key in brackets and the SQLerror
    // text on standard error instead of throwing.
    Query::Execute_statement("drop table global_settings");
    CapturedStream err(2);
    Global_Settings setting(0, "QXlib", "Lost", false);
    setting.set_Wert("x");
    EXPECT_EQ(err.text().rfind(
                  "Global_Settings: [0,QXlib,Lost] not stored: SQLerror Code7 Msg ERROR:  relation", 0),
              0u)
        << err.text();
}

}  // namespace
