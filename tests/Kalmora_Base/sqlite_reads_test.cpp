// How the SQLite back end reads: numbers taken as SQLite holds them give exactly what reading
// their text gives, and compiled statements are kept per connection and text without one
// execution ever reading another's rows.

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Query.h"
#include "SQLiteBackend.h"
#include "Transaction.h"
#include "select_one.h"
#include "sql_error_expect.h"
#include "sqlite_fixture.h"
#include "writes_while_reading.h"

using testsupport::select_one;

namespace {

class SQLiteReads : public testsupport::SQLiteDatabase {
protected:
    sqlite3* native() const { return dynamic_cast<sqliteConnection*>(db.get())->native(); }

    // The statements compiled on the connection whose text is this one.
    int compiled(const std::string& sql) const {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(native(), nullptr); s != nullptr;
             s = sqlite3_next_stmt(native(), s))
            n += sql == sqlite3_sql(s);
        return n;
    }
    int compiledAll() const {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(native(), nullptr); s != nullptr;
             s = sqlite3_next_stmt(native(), s))
            ++n;
        return n;
    }
};

// ---- numbers ------------------------------------------------------------------------------------

// What one extraction gave: the value as text, or the error's code and context.
template <typename T>
std::string extract(Query_Row row) {
    try {
        T value{};
        row >> value;
        std::ostringstream out;
        out.precision(17);
        out << value;
        return out.str();
    } catch (const SQLerror_base& error) {
        return "error " + std::to_string(error.code()) + " " + error.context();
    }
}

// Every target a reader can want, read from the column the row stands at.
std::vector<std::string> everyTarget(const Query_Row& row) {
    return {extract<std::string>(row),  extract<int>(row),           extract<long>(row),
            extract<unsigned int>(row), extract<unsigned long>(row), extract<bool>(row),
            extract<double>(row),       extract<float>(row),         extract<char>(row)};
}
const char* const kTargets[] = {"text", "int",    "long",  "unsigned", "unsigned long",
                                "bool", "double", "float", "char"};

// Stored values of every kind: reals with more digits than SQLite's text keeps, whole reals,
// integers beyond int and double, NULL, and texts in a column of numeric affinity.
TEST_F(SQLiteReads, NumbersReadAsTheirTextsReadOnEveryPath) {
    Query::Execute_statement("create table v (id integer primary key, x, r real)");
    const std::vector<std::function<void(Query&)>> values = {
        [](Query& q) { q << static_cast<double>(12.34f) << NullIfEmpty(""); },  // a float torque
        [](Query& q) { q << 110.0 << 110.0; },
        [](Query& q) { q << -3.0 << 0.1; },
        [](Query& q) { q << 123456789012345.0 << 1e15; },
        [](Query& q) { q << 1.5e300 << -0.5; },
        [](Query& q) { q << 2147483648LL << "abc"; },
        [](Query& q) { q << -2147483649LL << "12abc"; },
        [](Query& q) { q << 9007199254740993LL << " 42"; },
        [](Query& q) { q << LLONG_MAX << ""; },
        [](Query& q) { q << LLONG_MIN << "t"; },
        [](Query& q) { q << 10 << 1; },
        [](Query& q) { q << -1 << 0; },
        [](Query& q) { q << 2 << 19.99; },
        [](Query& q) { q << "1e3" << -0.0; },
    };
    for (const auto& bind : values) {
        Query insert("insert into v (x, r) values (?, ?)");
        bind(insert);
    }

    // Today's reading: SQLite's table of texts, each text read by the extraction rules.
    std::vector<std::vector<std::string>> byText;
    {
        char** table = nullptr;
        int rows = 0, columns = 0;
        ASSERT_EQ(
            sqlite3_get_table(native(), "select x, r from v order by id", &table, &rows, &columns, nullptr),
            SQLITE_OK);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const char* text = table[r * columns + c];
                byText.push_back(everyTarget(make_fake_row(text != nullptr ? text : "", text == nullptr)));
            }
        }
        sqlite3_free_table(table);
    }

    Query plain("select x, r from v order by id");
    Query bound("select x, r from v where id > ? order by id");
    bound << 0;
    ASSERT_EQ(byText.size(), values.size() * 2);
    std::vector<std::vector<std::string>> fromPlain, fromBound;
    for (size_t row = 0; row < values.size(); ++row) {
        Query_Row p = plain.Fetch();
        Query_Row b = bound.Fetch();
        for (int column = 0; column < 2; ++column) {
            fromPlain.push_back(everyTarget(p));
            fromBound.push_back(everyTarget(b));
            p.skip();
            b.skip();
        }
    }
    for (size_t cell = 0; cell < byText.size(); ++cell) {
        for (size_t t = 0; t < byText[cell].size(); ++t) {
            SCOPED_TRACE(::testing::Message()
                         << "row " << cell / 2 << ", column " << cell % 2 << ", " << kTargets[t]);
            EXPECT_EQ(fromPlain[cell][t], byText[cell][t]);
            EXPECT_EQ(fromBound[cell][t], byText[cell][t]);
        }
    }

    // What today's reading gives, typed by hand for the values that matter most.
    struct Expected {
        size_t cell;
        size_t target;
        std::string value;
    };
    enum { Text, Int, Long, Unsigned, UnsignedLong, Bool, Double, Float, Char };
    const Expected expected[] = {
        {0, Text, "12.3400001525879"},  // fifteen digits, not the float's 12.340000152587890625
        {0, Double, "12.3400001525879"},
        {0, Float, "12.340000152587891"},
        {1, Text, "error -209 Query_Row>>std::string&"},  // NULL
        {1, Double, "error -209 Query_Row>>double&"},
        {2, Text, "110.0"},
        {2, Int, "110"},
        {2, Double, "110"},
        {2, Bool, "1"},
        {5, Double, "0.10000000000000001"},
        {6, Text, "123456789012345.0"},
        {6, Double, "123456789012345"},
        {7, Text, "1.0e+15"},
        {7, Int, "1"},
        {10, Int, "error -204 Query_Row>>int&"},
        {10, Long, "2147483648"},
        {11, Text, "abc"},
        {11, Int, "0"},
        {11, Double, "0"},
        {13, Int, "12"},
        {14, Text, "9007199254740993"},
        {14, Long, "9007199254740993"},
        {14, Double, "9007199254740992"},
        {15, Int, "42"},
        {16, Unsigned, "error -204 Query_Row>>unsigned&"},
        {16, UnsignedLong, "9223372036854775807"},
        {18, Long, "-9223372036854775808"},
        {18, UnsignedLong, "error -204 Query_Row>>unsigned long&"},
        {20, Bool, "1"},  // 10 begins with 1
        {22, Bool, "0"},  // -1 does not
        {24, Bool, "0"},
        {24, Char, "2"},
        {25, Int, "19"},
        {26, Text, "1e3"},
        {26, Int, "1"},
        {26, Double, "1000"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(::testing::Message() << "cell " << e.cell << ", " << kTargets[e.target]);
        EXPECT_EQ(fromPlain[e.cell][e.target], e.value);
        EXPECT_EQ(fromBound[e.cell][e.target], e.value);
    }
}

// A real that is not whole reads as its text reads however often and in whatever order a select
// repeats it: reals of floats (their low bits zero) and of doubles, three hundred of them, each
// twice, the second time in reverse order, read short (kept) and long (stepped).
TEST_F(SQLiteReads, RepeatedRealsReadAsTheirTextsRead) {
    Query::Execute_statement("create table r (n integer primary key, x real)");
    std::vector<double> reals;
    for (int i = 1; i <= 150; ++i) {
        reals.push_back(static_cast<double>(static_cast<float>(i) * 0.37f));
        reals.push_back(i / 7.0);
    }
    const int count = static_cast<int>(reals.size());
    for (int n = 0; n < 2 * count; ++n) {
        Query insert("insert into r (n, x) values (?, ?)");
        insert << n << reals[static_cast<std::size_t>(n < count ? n : 2 * count - 1 - n)];
    }

    // SQLite's own text of every row, read as a decimal number.
    std::vector<double> byText;
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(native(), "select x from r order by n", -1, &raw, nullptr), SQLITE_OK);
    while (sqlite3_step(raw) == SQLITE_ROW)
        byText.push_back(std::strtod(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), nullptr));
    sqlite3_finalize(raw);
    ASSERT_EQ(byText.size(), 2U * reals.size());
    EXPECT_EQ(byText[0], 0.370000004768372);  // fifteen digits of the float's 0.3700000047683716
    EXPECT_EQ(byText[1], 0.142857142857143);

    for (const char* sql : {"select x from r order by n", "select x from r where n < 20 order by n"}) {
        SCOPED_TRACE(sql);
        Query q(sql);
        std::size_t n = 0;
        for (Query_Row row = q.Fetch(); row.good(); row = q.Fetch(), ++n) {
            double x = 0;
            row >> x;
            ASSERT_EQ(x, byText[n]) << "row " << n;
        }
        EXPECT_GT(n, 0U);
    }
}

// ---- kept statements ------------------------------------------------------------------------------

TEST_F(SQLiteReads, AStatementRunAgainIsCompiledOnce) {
    Query::Execute_statement("create table t (a integer)");
    Query::Execute_statement("insert into t values (1), (2), (3)");
    const std::string bound = "select a from t where a >= ? order by a";
    const std::string plain = "select count(*) from t";
    for (int i = 1; i <= 3; ++i) {
        Query q(bound);
        q << i;
        int a = 0;
        q.Fetch() >> a;
        EXPECT_EQ(a, i);
        EXPECT_EQ(select_one<int>(plain), 3);
    }
    EXPECT_EQ(compiled(bound), 1);
    EXPECT_EQ(compiled(plain), 1);
}

TEST_F(SQLiteReads, TheSameTextSteppedTwiceAtOnceGivesEachItsRows) {
    Query::Execute_statement("create table t (a integer)");
    Query::Execute_statement("insert into t values (1), (2), (3)");
    const std::string sql = "select a from t where a >= ? order by a";
    {
        Query first(sql);
        first << 1;
        Query second(sql);
        second << 2;
        EXPECT_EQ(compiled(sql), 2) << "the second execution compiled its own";
        std::vector<int> a, b;
        // Fetched in turns, until both are at their ends.
        for (bool more = true; more;) {
            more = false;
            for (auto [q, into] : {std::make_pair(&first, &a), std::make_pair(&second, &b)}) {
                Query_Row& row = q->Fetch();
                if (row.row() != nullptr) {
                    int value = 0;
                    row >> value;
                    into->push_back(value);
                    more = true;
                }
            }
        }
        EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(b, (std::vector<int>{2, 3}));
    }
    EXPECT_EQ(compiled(sql), 1) << "the one of its own went with its execution";
    Query again(sql);
    again << 3;
    EXPECT_EQ(select_one<int>("select count(*) from t"), 3);
    int value = 0;
    again.Fetch() >> value;
    EXPECT_EQ(value, 3);
}

TEST_F(SQLiteReads, AfterAReconnectNoOldStatementRuns) {
    const std::string sql = "select a from t where a > ?";
    Handle<Kalmora::Connection_base> one = connect("other", "one.db");
    Query::Execute_on(one, "create table t (a integer)");
    Query::Execute_on(one, "insert into t values (1)");
    EXPECT_EQ(select_one<int>(one, "select a from t"), 1);
    {
        Query q(one, sql);
        q << 0;
        int a = 0;
        q.FetchOne() >> a;
        EXPECT_EQ(a, 1);
    }
    Query live(one, sql);
    live << 0;  // its first row is read
    dbdisconnect("other");
    live.Fetch();
    EXPECT_SQLERROR(live.Fetch(), sql, SQLERR_NO_CONNECTION, "no valid connection");

    Handle<Kalmora::Connection_base> two = connect("other", "two.db");
    Query::Execute_on(two, "create table t (a integer)");
    Query::Execute_on(two, "insert into t values (2)");
    EXPECT_EQ(select_one<int>(two, "select a from t"), 2);
    Query q(two, sql);
    q << 0;
    int a = 0;
    q.FetchOne() >> a;
    EXPECT_EQ(a, 2);
    sqlite3* native = dynamic_cast<sqliteConnection*>(two.get())->native();
    int statements = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(native, nullptr); s != nullptr; s = sqlite3_next_stmt(native, s))
        ++statements;
    EXPECT_EQ(statements, 2) << "the two texts run on the new connection, compiled there";
}

TEST_F(SQLiteReads, AKeptStatementWhoseTableIsGoneFailsAsAFreshOneWould) {
    Query::Execute_statement("create table t (a integer)");
    Query::Execute_statement("insert into t values (1)");
    const std::string bound = "select a from t where a = ?";
    const std::string plain = "select a from t";
    EXPECT_EQ(select_one<int>(plain), 1);
    {
        Query q(bound);
        q << 1;
        EXPECT_EQ(q.lines(), 1);
    }
    Query::Execute_statement("drop table t");
    EXPECT_SQLERROR(Query(bound) << 1, bound, SQLITE_ERROR, "no such table: t");
    EXPECT_SQLERROR(Query{plain}, plain, SQLITE_ERROR, "no such table: t");

    Query::Execute_statement("create table t (b text, a integer)");
    Query::Execute_statement("insert into t values ('x', 5)");
    EXPECT_EQ(select_one<int>(plain), 5);
    Query q(bound);
    q << 5;
    EXPECT_EQ(q.lines(), 1);
}

TEST_F(SQLiteReads, TextsMadeForOneUseDoNotPileUp) {
    for (int i = 0; i < 300; ++i) EXPECT_EQ(select_one<int>("select " + std::to_string(i)), i);
    EXPECT_LE(compiledAll(), 100);
    EXPECT_GE(compiledAll(), 50) << "the recent ones are kept";
}

// ---- plain selects ------------------------------------------------------------------------------

class LongTable : public SQLiteReads {
protected:
    void SetUp() override {
        SQLiteReads::SetUp();
        Query::Execute_statement("create table t (a integer, b text, c real)");
        std::string fill = "insert into t values ";
        for (int i = 1; i <= 200; ++i)
            fill += (i > 1 ? ",(" : "(") + std::to_string(i) + ",'row " + std::to_string(i) + "'," +
                    std::to_string(i) + ".25)";
        Query::Execute_statement(fill);
    }
};

// A long result counts all its rows as its lines however far it was read; asking for them on the
// way loses neither the row in hand nor any row still to come.
TEST_F(LongTable, ALongSelectCountsItsLinesWhenAskedWithoutLosingARow) {
    for (int askAt : {0, 30, 100, 200}) {
        SCOPED_TRACE(askAt);
        Query q("select a, b, c from t order by a");
        Query_Row inHand;
        int a = 0;
        for (int i = 1; i <= askAt; ++i) {
            inHand = q.Fetch();
            Query_Row read = inHand;
            read >> a;
            ASSERT_EQ(a, i);
        }
        EXPECT_EQ(q.lines(), 200);
        if (askAt > 0) {
            std::string b;
            double c = 0;
            inHand >> a >> b >> c;
            EXPECT_EQ(a, askAt);
            EXPECT_EQ(b, "row " + std::to_string(askAt));
            EXPECT_EQ(c, askAt + 0.25);
        }
        for (int i = askAt + 1; i <= 200; ++i) {
            q.Fetch() >> a;
            ASSERT_EQ(a, i);
        }
        EXPECT_EQ(q.Fetch().row(), nullptr);
        EXPECT_EQ(q.sqlcode(), 100);
        EXPECT_EQ(q.lines(), 200);
    }
}

// A select that has handed out what it returns holds no read of the database: the table can go.
TEST_F(LongTable, ASelectReadToItsEndOrShortHoldsNoReadOfTheTable) {
    Query count("select count(*) from t");
    int n = 0;
    count.FetchOne() >> n;
    EXPECT_EQ(n, 200);
    Query all("select a from t");
    while (all.Fetch().row() != nullptr) {
    }
    Query::Execute_statement("drop table t");
    EXPECT_EQ(select_one<int>("select count(*) from sqlite_master where name = 't'"), 0);
}

// A row that fails fails the execution when it comes among the first ones, else the fetch of it,
// with SQLite's reason either way.
TEST_F(LongTable, ARowThatFailsFailsWhereItIsRead) {
    // (In the order of the rows: a sort would compute every row at the first step.)
    const std::string early =
        "select a, abs(case when a = 3 then -9223372036854775807 - 1 else a end) from t";
    EXPECT_SQLERROR(Query{early}, early, SQLITE_ERROR, "integer overflow");
    const std::string late =
        "select a, abs(case when a = 150 then -9223372036854775807 - 1 else a end) from t";
    Query q(late);
    int a = 0;
    for (int i = 1; i < 150; ++i) q.Fetch() >> a;
    EXPECT_EQ(a, 149);
    EXPECT_SQLERROR(q.Fetch(), late, SQLITE_ERROR, "integer overflow");
    EXPECT_EQ(db->last_sqlcode(), SQLITE_ERROR);
}

// Whatever the connection writes to the table while a long select's rows are fetched, the select
// gives the hundred rows it found when it ran.
TEST_F(SQLiteReads, APlainSelectGivesTheRowsOfItsExecutionWhileTheConnectionWrites) {
    Query::Execute_statement("pragma synchronous = off");  // many small writes; none must last
    for (const auto& writing : testsupport::writes_while_reading()) {
        SCOPED_TRACE(writing.what);
        testsupport::fill_hundred_rows(db);
        const std::vector<std::string> read = testsupport::rows_read_while(db, writing);
        EXPECT_EQ(read.size(), 100U);
        EXPECT_EQ(read, testsupport::the_hundred_rows());
    }
}

// The rows a select keeps spell their reals as SQLite spells them (fifteen significant digits,
// a decimal point or an exponent always): reals from the smallest to the largest, negative and
// whole ones, fractions that fifteen digits round, read as text from a long plain select and
// compared with SQLite's own text of the same rows.
TEST_F(SQLiteReads, KeptRealsAreSpeltAsSQLiteSpellsThem) {
    Query::Execute_statement("create table r (n integer primary key, x real)");
    std::vector<double> reals = {0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 100.0,
                                 0.1,
                                 1.0 / 3,
                                 2.0 / 3,
                                 19.99,
                                 1e15,
                                 1e16,
                                 123456789012345.0,
                                 1234567890123456.0,
                                 4.9e-324,
                                 2.2250738585072014e-308,
                                 1.7976931348623157e308,
                                 static_cast<double>(12.34f)};
    for (int e = -300; e <= 300; e += 13)
        for (double m : {1.0, -1.5, 2.0 / 3, 9.999999999999999, 7.25}) reals.push_back(m * std::pow(10.0, e));
    {
        Transaction fill(db, true);
        for (std::size_t n = 0; n < reals.size(); ++n) {
            Query insert("insert into r (n, x) values (?, ?)");
            insert << static_cast<int>(n) << reals[n];
        }
        fill.commit();
    }
    ASSERT_GT(reals.size(), 200U);

    std::vector<std::string> bySQLite;
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(native(), "select x from r order by n", -1, &raw, nullptr), SQLITE_OK);
    while (sqlite3_step(raw) == SQLITE_ROW)
        bySQLite.push_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    sqlite3_finalize(raw);
    ASSERT_EQ(bySQLite.size(), reals.size());
    EXPECT_EQ(bySQLite[0], "0.0");
    EXPECT_EQ(bySQLite[4], "100.0");
    EXPECT_EQ(bySQLite[6], "0.333333333333333");
    EXPECT_EQ(bySQLite[9], "1.0e+15");

    Query q("select x from r order by n");
    std::size_t n = 0;
    for (Query_Row row = q.Fetch(); row.good(); row = q.Fetch(), ++n) {
        std::string text;
        row >> text;
        ASSERT_LT(n, bySQLite.size());
        EXPECT_EQ(text, bySQLite[n]) << "row " << n << ": " << reals[n];
    }
    EXPECT_EQ(n, reals.size());
}

// A write while a long select is read makes it keep the rest of its rows first; a row that fails
// on the way fails where it is fetched, not the write.
TEST_F(LongTable, ARowThatFailsBehindAWriteFailsWhereItIsRead) {
    const std::string late =
        "select a, abs(case when a = 150 then -9223372036854775807 - 1 else a end) from t";
    Query q(late);
    int a = 0;
    for (int i = 1; i <= 100; ++i) q.Fetch() >> a;
    Query::Execute_statement("insert into t values (201, 'row 201', 201.25)");
    for (int i = 101; i < 150; ++i) q.Fetch() >> a;
    EXPECT_EQ(a, 149);
    EXPECT_SQLERROR(q.Fetch(), late, SQLITE_ERROR, "integer overflow");
    EXPECT_EQ(db->last_sqlcode(), SQLITE_ERROR);
    EXPECT_EQ(select_one<int>("select count(*) from t"), 201);
}

TEST_F(SQLiteReads, PlainTextsOfSeveralStatementsRunEveryTimeAndKeepTheirRows) {
    Query::Execute_statement("create table t (a integer)");
    const std::string sql = "insert into t values (1); select a from t; insert into t values (2);";
    for (int run = 1; run <= 2; ++run) {
        Query q(sql);
        EXPECT_EQ(q.lines(), run * 2 - 1) << "the rows the select returned";
    }
    EXPECT_EQ(select_one<int>("select count(*) from t"), 4);
    EXPECT_SQLERROR(Query("select 1; select 1, 2"), "select 1; select 1, 2", SQLITE_ERROR,
                    "sqlite3_get_table() called with two or more incompatible queries");
}

}  // namespace
