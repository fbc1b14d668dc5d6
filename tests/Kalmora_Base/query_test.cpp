/*
 * Tests the database-neutral Query layer against RecordingConnection, a fake back end that logs
 * each call as a string and returns rows, counts and failures set by the test. WithConnection
 * registers one as the default connection "main", of SQLite type unless OnPostgreSQL picks
 * PostgreSQL, so tests compare the log with the calls a statement should make. Groups cover
 * scanning for placeholders, ArgumentList binding and its limits, when a Query runs, fetching and
 * its status codes, and converting a row's text columns into C++ values through make_fake_row.
 */
#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "SQLOptions.h"
#include "recording_backend.h"
#include "sql_error_expect.h"
#include "support/captured_stream.h"

using testsupport::Cell;
using testsupport::RecordingConnection;
using testsupport::Rows;

namespace {

// A recording connection registered as the default for one test.
class WithConnection : public ::testing::Test {
protected:
    // The Handle owns the back end; the raw pointer is kept so tests can set rows, counts and
    // failures on it.
    void use(int type) {
        backend = new RecordingConnection("main", type, &log);
        connection = Handle<Kalmora::Connection_base>(backend);
        register_connection(connection);
    }
    void SetUp() override { use(Kalmora::TYPE_SQLITE); }
    // Unregistering keeps later tests, such as Query.WithoutAnyConnectionFailsToRun, from finding
    // a leftover default connection.
    void TearDown() override {
        unregister_connection(connection);
        SQLOptions::set_print_errors(false);
    }
    std::vector<std::string> log;
    RecordingConnection* backend = nullptr;
    Handle<Kalmora::Connection_base> connection;
};

class OnPostgreSQL : public WithConnection {
protected:
    void SetUp() override { use(Kalmora::TYPE_POSTGRESQL); }
};

using Log = std::vector<std::string>;

// ---------------------------------------------------------------------------------------
// Placeholders

TEST(Placeholders, CountsQuestionMarksOutsideSingleQuotes) {
    struct Case {
        const char* sql;
        int count;
    };
    // For example "select 'it''s ?', ?": the first quote opens a literal, the doubled quote closes
    // and reopens it, the ? inside is skipped, the next quote closes it, and one ? is left
    // outside.
    const Case cases[] = {
        {"select 1", 0},
        {"select ?", 1},
        {"update t set a=? where b=?", 2},
        {"select '?', ?", 1},
        {"select '?' || ? || '?'", 1},
        {"select \\?, ?", 1},                  // a backslash hides the character after it
        {"select 'a\\'?', ?", 1},              // also a quote inside a literal
        {"select 'it''s ?', ?", 1},            // doubled quote: out and in again
        {"select \"?\" from t where a=?", 2},  // double quotes are not special
        {"", 0},
        {"?", 1},
        {"select 1 \\", 0},                  // a trailing backslash ends the scan
        {"?, ?", 2},                         // at the start
        {"insert into t values (1, ?)", 1},  // at the end
        {"select '?'", 0},                   // inside a literal at the end
        {"'?' ?", 1},                        // a literal at the start
        {"select 'a\\'?' where x = ?", 1},   // the literal goes on after \'
        {"select \\'?' where x = ?", 1},     // \' outside a literal opens none; '?' is one
        {"select '', ?, '''', ?", 2},        // empty literals and a doubled quote
        {"select ?\\", 1},                   // a trailing backslash after one
        {"select 'open ? and ?", 0},         // a literal that never ends
        {"???", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(count_placeholders(c.sql), c.count) << c.sql;
        // The count is what finding them one after another gives.
        int found = 0;
        // Starting each search one past the last find walks every placeholder until npos.
        for (std::size_t at = next_placeholder(c.sql); at != std::string::npos;
             at = next_placeholder(c.sql, at + 1))
            ++found;
        EXPECT_EQ(found, c.count) << c.sql;
    }
}

TEST(Placeholders, NextPlaceholderFindsEachInTurn) {
    const std::string sql = "a=? and b='?' and c=?";
    // The ? marks sit at indices 2, 11 and 20; the one at 11 is inside quotes, so the search from
    // 3 lands on 20.
    EXPECT_EQ(next_placeholder(sql), 2u);
    EXPECT_EQ(next_placeholder(sql, 3), 20u);
    EXPECT_EQ(next_placeholder(sql, 21), std::string::npos);
    // Starting inside a literal still knows it is inside.
    EXPECT_EQ(next_placeholder(sql, 12), 20u);
}

// ---------------------------------------------------------------------------------------
// Arguments

TEST(ArgumentList, EachBinderGivesItsTypeAndValue) {
    // Text and literals bind as 25, char as 18, int and long as 23, long long as 20, double as 701
    // with six decimals, bool as 16 with 1 or 0, NullIfEmpty("") as a null of type 25, and
    // add_null as a null of the given type.
    ArgumentList list;
    list << std::string("text") << "literal" << 'x' << 42 << 7L << 1234567890123LL << 1.5 << true << false
         << NullIfEmpty("") << NullIfEmpty("kept");
    list.add("2024-1-2", ARG_DATE);
    list.add_null(ARG_FLOAT4);
    const std::vector<std::string> expected = {
        "bind 25:text",          "bind 25:literal",    "bind 18:x",     "bind 23:42", "bind 23:7",
        "bind 20:1234567890123", "bind 701:1.500000",  "bind 16:1",     "bind 16:0",  "bind 25:NULL",
        "bind 25:kept",          "bind 1082:2024-1-2", "bind 700:NULL",
    };
    std::vector<std::string> got;
    for (const ArgumentEntry& entry : list.entries()) got.push_back(testsupport::describe(entry));
    EXPECT_EQ(got, expected);
    // A list built without a statement has no limit and reports -1 remaining.
    EXPECT_EQ(list.remaining(), -1);
}

TEST(ArgumentList, AppendingAListAppendsAllItsEntriesInOrder) {
    ArgumentList first, second;
    second << 1 << "two";
    first << 0 << second;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.entries()[0].integer, 0);
    EXPECT_EQ(first.entries()[1].integer, 1);
    EXPECT_EQ(first.entries()[2].text, "two");
    // Appending a list to itself doubles it from 3 to 6 entries.
    first << first;
    EXPECT_EQ(first.size(), 6u);
}

TEST(ArgumentList, StandAloneListTakesAnyNumber) {
    ArgumentList list;
    for (int i = 0; i < 1000; ++i) list << i;
    EXPECT_EQ(list.size(), 1000u);
}

TEST(ArgumentList, ListOfAStatementRefusesOneTooMany) {
    // The argument gives the list a limit of one; the second value throws -201 and is not added.
    ArgumentList list(1);
    list << 1;
    EXPECT_SQLERROR(list << 2, "", -201, "too many arguments");
    EXPECT_EQ(list.size(), 1u);
}

TEST(ArgumentList, CharArgumentsEscapeControlCharactersAndBackslash) {
    struct Case {
        char c;
        const char* text;
    };
    // A backslash and bytes 0 to 31 and 127 become a backslash and three octal digits, so newline,
    // 10, gives \012; bytes 128 and above, and the quote, pass unchanged.
    const Case cases[] = {
        {'A', "A"},        {' ', " "},       {'\'', "'"},      {'~', "~"},
        {'\\', "\\134"},   {'\0', "\\000"},  {'\n', "\\012"},  {'\x1f', "\\037"},
        {'\x7f', "\\177"}, {'\x80', "\x80"}, {'\xe4', "\xe4"}, {'\xff', "\xff"},
    };
    for (const Case& c : cases) {
        ArgumentList list;
        list << c.c;
        EXPECT_EQ(list.entries()[0].type, ARG_CHAR);
        EXPECT_EQ(list.entries()[0].text, c.text) << static_cast<int>(static_cast<unsigned char>(c.c));
    }
}

// ---------------------------------------------------------------------------------------
// Execution

TEST_F(WithConnection, StatementWithoutPlaceholdersRunsInItsConstructor) {
    // Without placeholders the constructor runs the statement at once with a single execute_query
    // call.
    backend->rows = {{Cell("1")}};
    Query q("select 1");
    EXPECT_TRUE(q.executed());
    EXPECT_EQ(q.lines(), 1);
    EXPECT_EQ(q.sqlcode(), 0);
    EXPECT_EQ(log, Log{"execute_query select 1"});
}

TEST_F(WithConnection, StatementRunsWhenItsLastArgumentIsBound) {
    // changed is what lines() reports; until both arguments are bound the code is -202 and nothing
    // reaches the back end, and the second bind logs the execute, both binds and run in that
    // order.
    backend->changed = 2;
    Query q("update t set a=? where b=?");
    EXPECT_FALSE(q.executed());
    EXPECT_EQ(q.sqlcode(), -202);
    q << 5;
    EXPECT_FALSE(q.executed());
    EXPECT_TRUE(log.empty());
    q << "x";
    EXPECT_TRUE(q.executed());
    EXPECT_EQ(q.lines(), 2);
    EXPECT_EQ(q.sqlcode(), 0);
    EXPECT_EQ(log, (Log{"execute_params update t set a=? where b=? #2", "bind 23:5", "bind 25:x", "run"}));

    // A third argument exceeds the statement's two and throws without running it again.
    EXPECT_SQLERROR(q << 3, "", -201, "too many arguments");
    EXPECT_EQ(log.size(), 4u);  // it did not run again
}

TEST_F(WithConnection, TooManyArgumentsIsPrintedWhenPrintingIsOn) {
    SQLOptions::set_print_errors(true);
    Query q("delete from t where a=?");
    q << 1;
    testsupport::CapturedStream err(2);
    EXPECT_THROW(q << 2, SQLerror_base);
    // The printed message has the code, the message and an empty context.
    EXPECT_EQ(err.text(), "SQLerror Code-201 Msg too many arguments Ctx \n");
}

TEST_F(WithConnection, AddArgumentBindsAnyTypeAndRuns) {
    Query q("insert into t values (?)");
    // The explicit type binds the date as 1082, and as the only placeholder it runs the statement;
    // log[0] is its execute_params.
    q.add_argument("2020-02-29", ARG_DATE);
    EXPECT_TRUE(q.executed());
    EXPECT_EQ(log[1], "bind 1082:2020-02-29");
}

TEST_F(WithConnection, CursorStatementOpensACursorAndCountsNoDataAsGood) {
    // A name as first argument opens a cursor instead of executing.
    Query q("c1", "select a from t");
    EXPECT_EQ(log, Log{"open_cursor c1 select a from t #0"});
    EXPECT_EQ(q.sqlcode(), 0);  // the back end said 100: nothing fetched yet
}

TEST_F(WithConnection, PreparedQueryAttachesThenExecutesAndBinds) {
    // Preparing counts two placeholders; a Query built from it attaches to the default connection
    // and executes, binds and runs once both are given, and destroying the Query deletes its
    // result but not the statement.
    PreparedQuery prepared("insert into t values (?,?)");
    EXPECT_EQ(prepared.placeholders(), 2);
    {
        Query q(prepared);
        q << 1 << "a";
        EXPECT_TRUE(q.executed());
    }
    EXPECT_EQ(log, (Log{"prepare (auto) insert into t values (?,?) #2", "attach main", "statement execute",
                        "bind 23:1", "bind 25:a", "run", "result deleted"}));
    log.clear();
    {
        PreparedQuery copy(prepared);  // a copy prepares a statement of its own
    }
    EXPECT_EQ(log, (Log{"prepare (auto) insert into t values (?,?) #2", "statement deleted"}));
}

TEST_F(WithConnection, PreparedQueryWithoutPlaceholdersRunsAtOnce) {
    backend->rows = {{Cell("1")}};
    PreparedQuery prepared("select 1");
    Query q(prepared);
    EXPECT_TRUE(q.executed());
    EXPECT_EQ(log, (Log{"prepare (auto) select 1 #0", "attach main", "statement execute"}));
}

TEST_F(WithConnection, ExecutionFailuresNameTheirPlace) {
    // The context tells the paths apart: a plain statement, one with arguments and a cursor each
    // fail at their own place, while a prepared statement that gives no result and a prepare that
    // gave no statement share one.
    backend->give_no_result = true;
    EXPECT_SQLERROR(Query("select 1"), "FetchIStream_common:552", -1, "no valid connection");
    EXPECT_SQLERROR(Query("select ?") << 1, "FetchIStream_common:560", -1, "no valid connection");
    EXPECT_SQLERROR(Query("cur", "select 1"), "FetchIStream_common:560", -1, "no valid connection");
    backend->give_no_result = false;

    backend->statement_gives_no_result = true;
    PreparedQuery prepared("select 1 where 1=?");
    EXPECT_SQLERROR(Query(prepared) << 1, "FetchIStream_common:539", -1,
                    "executing prepared statement failed");
    backend->statement_gives_no_result = false;

    backend->give_no_statement = true;
    PreparedQuery nothing("select 2");
    EXPECT_EQ(nothing.placeholders(), 0);
    EXPECT_SQLERROR(Query{nothing}, "FetchIStream_common:539", -1, "executing prepared statement failed");
}

TEST(Query, WithoutAnyConnectionFailsToRun) {
    // This test has no fixture, so the assertion makes sure no earlier test left a default
    // connection; Execute_statement reports the statement as context and the static last code
    // becomes -1.
    ASSERT_FALSE(get_database(""));
    EXPECT_SQLERROR(Query("select 1"), "FetchIStream_common:533", -1, "no valid connection");
    EXPECT_SQLERROR(Query::Execute_statement("vacuum"), "vacuum", -1, "no valid connection");
    EXPECT_EQ(Query::last_sqlcode(), -1);
}

TEST_F(WithConnection, StatementsWithoutResultGoToTheConnection) {
    Query::Execute_statement("vacuum");
    Query::Execute_on(connection, "analyze");
    EXPECT_EQ(log, (Log{"execute_statement vacuum", "execute_statement analyze"}));
}

TEST_F(WithConnection, EmptyQueryNeverRunsAndTakesNoArgument) {
    // A default-constructed Query has no statement: code 0, never executed, and it refuses any
    // argument.
    Query q;
    EXPECT_EQ(q.sqlcode(), 0);
    EXPECT_FALSE(q.executed());
    EXPECT_SQLERROR(q << 1, "", -201, "too many arguments");
    EXPECT_TRUE(log.empty());
}

TEST_F(WithConnection, SwapExchangesTheStatements) {
    backend->rows = {{Cell("9")}};
    Query empty;
    {
        Query full("select 9");
        // swap hands the executed statement and its result to empty, which can still fetch after
        // full is destroyed.
        empty.swap(full);
    }
    EXPECT_TRUE(empty.executed());
    EXPECT_EQ(empty.sql(), "select 9");
    int value = 0;
    empty.FetchOne() >> value;
    EXPECT_EQ(value, 9);
}

// ---------------------------------------------------------------------------------------
// Fetching

TEST_F(WithConnection, FetchRunsToTheEndWithCode100) {
    // Two rows give a and b; the third fetch leaves the query not good, code 100 and an empty row.
    backend->rows = {{Cell("a")}, {Cell("b")}};
    Query q("select x from t");
    Query_Row row;
    std::string text;
    q >> row;
    EXPECT_TRUE(q.good());
    row >> text;
    EXPECT_EQ(text, "a");
    q.Fetch() >> text;
    EXPECT_EQ(text, "b");
    q >> row;
    EXPECT_FALSE(q.good());
    EXPECT_EQ(q.sqlcode(), 100);
    EXPECT_FALSE(row.good());
}

TEST_F(WithConnection, FetchOneOnAnEmptyResultThrowsNoLines) {
    Query q("select x from t where 0");
    EXPECT_SQLERROR(q.FetchOne(), "select x from t where 0", 100, "no lines selected");
}

TEST_F(WithConnection, FetchOneOnSQLiteTakesTheFirstRowAndLooksNoFurther) {
    // On SQLite FetchOne reads the first row only, logging one next_row and keeping code 0; on
    // PostgreSQL it fetches again to look for a second, giving -2 or 100.
    backend->rows = {{Cell("1")}, {Cell("2")}};
    Query q("select x from t");
    int value = 0;
    q.FetchOne() >> value;
    EXPECT_EQ(value, 1);
    EXPECT_EQ(q.sqlcode(), 0);
    EXPECT_EQ(log, (Log{"execute_query select x from t", "next_row"}));
}

TEST_F(OnPostgreSQL, FetchOneRefusesASecondRow) {
    backend->rows = {{Cell("1")}, {Cell("2")}};
    Query q("select x from t");
    EXPECT_SQLERROR(q.FetchOne(), "FetchOne", -2, "more than one result");
}

TEST_F(OnPostgreSQL, FetchOneOfASingleRowEndsWithCode100) {
    backend->rows = {{Cell("1")}};
    Query q("select x from t");
    int value = 0;
    q.FetchOne() >> value;
    EXPECT_EQ(value, 1);
    EXPECT_EQ(q.sqlcode(), 100);
}

TEST_F(WithConnection, FetchOneChecksTheCodeAndTheResultFirst) {
    Query unbound("select x from t where a=?");
    // FetchOne checks the status before fetching, so an unbound statement throws -202 from
    // ThrowOnBad, while check100 names the statement and a different message.
    EXPECT_SQLERROR(unbound.FetchOne(), "ThrowOnBad", -202, "unspecific bad result");
    EXPECT_SQLERROR(unbound.check100(), "select x from t where a=?", -202, "to few input parameter");

    backend->rows = {{Cell("1")}};
    // A forced code from the back end is refused the same way even though a row is there.
    backend->forced_code = -7;
    Query bad(connection, "select 2");
    EXPECT_SQLERROR(bad.FetchOne(), "ThrowOnBad", -7, "unspecific bad result");
}

TEST_F(WithConnection, CheckResultRequiresLines) {
    // check100 requires changed or selected lines: 0 throws 100, 3 passes.
    Query none("delete from t");
    EXPECT_SQLERROR(none.check100(), "delete from t", 100, "no lines selected");
    backend->changed = 3;
    Query some("delete from u");
    EXPECT_NO_THROW(some.check100());
    EXPECT_EQ(some.last_insert_id(), 77);
}

TEST_F(WithConnection, FetchBeforeExecutionIsRefused) {
    Query q("select x from t where a=?");
    // Fetching before all arguments are bound is refused with -202.
    EXPECT_SQLERROR(q.Fetch(), "select x from t where a=?", -202, "to few input parameter");
}

// ---------------------------------------------------------------------------------------
// Extraction

template <typename T>
T extract(const std::string& text) {
    T value{};
    // make_fake_row with false gives a one-column, non-null row holding the text.
    make_fake_row(text, false) >> value;
    return value;
}

TEST(QueryRow, IntegersReadTheLeadingNumber) {
    struct Case {
        const char* text;
        int value;
    };
    // Integers take the leading number: leading spaces and a sign are accepted, trailing text is
    // ignored, no digits give 0, and "1.9" stops at the point, giving 1.
    const Case cases[] = {{"42", 42}, {"42abc", 42}, {"  -7", -7}, {"+3", 3},
                          {"abc", 0}, {"", 0},       {"1.9", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(extract<int>(c.text), c.value) << c.text;
        EXPECT_EQ(extract<long>(c.text), c.value) << c.text;
    }
    // 4000000000 does not fit an int but does fit unsigned.
    EXPECT_EQ(extract<unsigned>("4000000000"), 4000000000u);
    EXPECT_EQ(extract<unsigned long>("12x"), 12ul);
}

// A number that does not fit the target is an error, not another number.
TEST(QueryRow, NumbersOutsideTheTargetRangeAreErrors) {
    struct Case {
        const char* text;
        std::function<void(Query_Row&)> extract;
        const char* context;
    };
    // Wraps a target of the given type in a lambda; mutable because >> writes into the captured
    // copy.
    const auto into = [](auto target) { return [target](Query_Row& row) mutable { row >> target; }; };
    // Each text lies one past a range end, for example 2147483648 is one above the largest int;
    // "-1" into an unsigned type is an error instead of wrapping, and 1e300 exceeds float.
    const Case cases[] = {
        {"99999999999", into(0), "Query_Row>>int&"},
        {"2147483648", into(0), "Query_Row>>int&"},
        {"-2147483649", into(0), "Query_Row>>int&"},
        {"9223372036854775808", into(0L), "Query_Row>>long&"},
        {"-9223372036854775809", into(0L), "Query_Row>>long&"},
        {"4294967296", into(0U), "Query_Row>>unsigned&"},
        {"-1", into(0U), "Query_Row>>unsigned&"},
        {"18446744073709551616", into(0UL), "Query_Row>>unsigned long&"},
        {"-1", into(0UL), "Query_Row>>unsigned long&"},
        {"1e300", into(0.0f), "Query_Row>>float&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.text);
        Query_Row row = make_fake_row(c.text, false);
        EXPECT_SQLERROR(c.extract(row), c.context, -204, "value out of range");
        // A failed extraction does not move on to the next column.
        EXPECT_EQ(row.column(), 0);
    }
    // The ends of each range still fit.
    EXPECT_EQ(extract<int>("2147483647"), 2147483647);
    EXPECT_EQ(extract<int>("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(extract<long>("9223372036854775807"), 9223372036854775807L);
    EXPECT_EQ(extract<unsigned>("4294967295"), 4294967295U);
    // "-0" is zero, so it is accepted for unsigned.
    EXPECT_EQ(extract<unsigned>("-0"), 0U);
    EXPECT_EQ(extract<unsigned long>("18446744073709551615"), 18446744073709551615UL);
    EXPECT_EQ(extract<float>("3.4e38"), 3.4e38f);
}

TEST(QueryRow, BoolIsTrueForTOrOne) {
    struct Case {
        const char* text;
        bool value;
    };
    // "10" being true and "true" true while "yes" is false fits a test on the first character
    // being t, T or 1.
    const Case cases[] = {{"t", true},  {"T", true},      {"1", true},  {"true", true}, {"10", true},
                          {"f", false}, {"false", false}, {"0", false}, {"", false},    {"yes", false}};
    for (const Case& c : cases) EXPECT_EQ(extract<bool>(c.text), c.value) << c.text;
}

TEST(QueryRow, CharTakesOneCharacterAtMost) {
    EXPECT_EQ(extract<char>("A"), 'A');
    // Empty text gives '\0'; two characters throw -215 instead of being cut.
    EXPECT_EQ(extract<char>(""), '\0');
    Query_Row row = make_fake_row("ab", false);
    char c = 'x';
    EXPECT_SQLERROR(row >> c, "Query_Row>>char&", -215, "data too long");
}

TEST(QueryRow, TextIsUnchanged) {
    EXPECT_EQ(extract<std::string>(" a b "), " a b ");
}

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Switches only the numeric category to a locale that writes a decimal comma.
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "scripts/setup.sh makes this locale";
        // The locale really reads a decimal comma.
        ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_F(CommaLocale, DoublesAreReadWithADecimalPoint) {
    struct Case {
        const char* text;
        double value;
    };
    // "2,5" reads as 2.0: the comma ends the number because extraction uses a decimal point
    // whatever the locale says.
    const Case cases[] = {{"1.5", 1.5},    {"-0.25", -0.25}, {"123456.78", 123456.78},
                          {"1e3", 1000.0}, {"2,5", 2.0},     {"", 0.0}};
    for (const Case& c : cases) EXPECT_EQ(extract<double>(c.text), c.value) << c.text;
    EXPECT_EQ(extract<float>("1.5"), 1.5f);
    // Extraction leaves the process locale as it found it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
    EXPECT_EQ(std::strtod("1,5", nullptr), 1.5);
}

TEST(QueryRow, ExtractionsWalkTheColumns) {
    std::vector<std::string> log;
    RecordingConnection backend("x", 2, &log);
    // Cell() makes a null column between the numbers.
    backend.rows = {{Cell("7"), Cell(), Cell("2.5"), Cell("t")}};
    auto result = backend.execute_query("select");
    Query_Row row(result->next_row());
    int a = 0, b = 0;
    double d = 0;
    bool t = false;
    // The indicator follows the current column: 0 for "7", nonzero once a is read and the null
    // column is next.
    EXPECT_EQ(row.getIndicator(), 0);
    row >> a;
    EXPECT_NE(row.getIndicator(), 0);
    // get_int_or_default gives -1 for the null column and moves on; check_eol passes after the
    // fourth column, leaving column 4 and good() false.
    row.get_int_or_default(b, -1) >> d >> t;
    row.check_eol();
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(t);
    EXPECT_EQ(row.column(), 4);
    EXPECT_FALSE(row.good());
}

TEST(QueryRow, MissingRowsColumnsAndNullsAreErrors) {
    // A default Query_Row has no row, so the indicator and any extraction throw 100.
    Query_Row none;
    int value = 5;
    EXPECT_SQLERROR(none.getIndicator(), "getIndicator", 100, "probably no lines selected");
    EXPECT_SQLERROR(none >> value, "Query_Row>>int&", 100, "probably no lines selected");
    EXPECT_EQ(none.column_name(), "?");
    EXPECT_FALSE(none.good());

    Query_Row null_row = make_fake_row("", true);
    EXPECT_EQ(null_row.getIndicator(), -1);
    std::string text = "kept";
    // Reading a null into a string without asking for the indicator throws -209 and leaves both
    // the target and the column unchanged, while get_int_or_default takes the default 3.
    EXPECT_SQLERROR(null_row >> text, "Query_Row>>std::string&", -209, "null value without indicator");
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(null_row.column(), 0);
    null_row.get_int_or_default(value, 3);
    EXPECT_EQ(value, 3);

    Query_Row row = make_fake_row("1", false);
    row >> value;
    // The row has one column, so a second extraction throws "no such column".
    EXPECT_SQLERROR(row >> value, "Query_Row>>int&", 100, "no such column");
}

TEST(FakeDatabaseRow, OffersOnlyText) {
    Query_Row row = make_fake_row("x", false);
    EXPECT_EQ(row.column_name(), "fake");
    EXPECT_EQ(row.row()->columns(), 1);
    EXPECT_EQ(row.row()->type(0), 25);
    EXPECT_SQLERROR(row.row()->number(0), "FakeDatabaseRow::number", 1, "not implemented");
    EXPECT_SQLERROR(row.row()->integer(0), "FakeDatabaseRow::integer", 1, "not implemented");
    // Copies of a Query_Row share the row, so the copy still reads "x" after the original is
    // reset.
    Query_Row copy = row;
    row = Query_Row();
    std::string text;
    copy >> text;  // the copy keeps the row alive
    EXPECT_EQ(text, "x");
}

}  // namespace
