/*
 * Tests the transaction wrapper over SQLite. Each test's fixture gives it a database with an empty
 * table t and a trace of the statements sent. A test runs Transaction objects, then checks the
 * rows left in t and how often BEGIN, commit and rollback were traced. Only the outermost
 * Transaction on a connection owns the real transaction; inner ones leave the begin and the end to
 * it, and destruction without a commit rolls back. Further tests cover exclusive transactions, a
 * second connection, a failed begin or commit, misuse that must abort, and two threads sharing one
 * connection.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Query.h"
#include "Transaction.h"
#include "death_regex.h"
#include "select_one.h"
#include "sql_error_expect.h"
#include "sqlite_fixture.h"
#include "support/captured_stream.h"

using testsupport::CapturedStream;

namespace {

class Transactions : public testsupport::SQLiteDatabase {
protected:
    void SetUp() override {
        SQLiteDatabase::SetUp();
        // Table t starts empty in every test, so rows() counts only what the test itself inserted.
        Query::Execute_statement("create table t (a integer)");
    }
    int rows(const Handle<Kalmora::Connection_base>& on) {
        return testsupport::select_one<int>(on, "select count(*) from t");
    }
    int rows() { return rows(db); }
    int begins() const { return trace.count("BEGIN TRANSACTION"); }
    int commits() const { return trace.count("commit transaction"); }
    int rollbacks() const { return trace.count("rollback transaction"); }
};

TEST_F(Transactions, LeavingTheScopeWithoutCommitRollsBackOnce) {
    {
        // The empty name reaches the same connection as db and "main", as the nested test shows;
        // true opens the transaction at once, which makes this object its owner.
        Transaction t("", true);
        EXPECT_TRUE(t.owner());
        Query("insert into t values (1)");
        EXPECT_EQ(rows(), 1);
    }
    // The destructor rolled back the uncommitted insert, so t is empty again.
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(begins(), 1);
    EXPECT_EQ(rollbacks(), 1);
    EXPECT_EQ(commits(), 0);
}

TEST_F(Transactions, ACommittedTransactionDoesNothingMoreAtItsEnd) {
    {
        Transaction t(db, true);
        Query("insert into t values (1)");
        // Commit gives up ownership, so the destructor finds nothing to end.
        t.commit();
        EXPECT_FALSE(t.owner());
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(commits(), 1);
    EXPECT_EQ(rollbacks(), 0);
}

TEST_F(Transactions, NestedTransactionsBeginAndEndOnceFromTheOuter) {
    {
        Transaction outer("", true);
        {
            Transaction inner("main", true);
            // The outer transaction is already open on this connection, so inner does not own it
            // and its commit ends nothing: commits() is still 0 before outer commits.
            EXPECT_FALSE(inner.owner());
            Query("insert into t values (1)");
            inner.commit();
        }
        EXPECT_EQ(commits(), 0);
        outer.commit();
    }
    EXPECT_EQ(begins(), 1);
    EXPECT_EQ(commits(), 1);
    EXPECT_EQ(rows(), 1);
}

TEST_F(Transactions, OuterFailureUndoesTheInnerWork) {
    try {
        Transaction outer("", true);
        {
            Transaction inner("", true);
            Query("insert into t values (1)");
            inner.commit();
        }
        // The throw runs outer's destructor without a commit, and the inner commit was not a real
        // one, so its insert is rolled back as well.
        throw std::runtime_error("outer failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(rollbacks(), 1);
}

TEST_F(Transactions, ExplicitRollbackEndsAnOwnedTransaction) {
    Transaction t("", true);
    Query("insert into t values (1)");
    t.rollback();
    EXPECT_FALSE(t.owner());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(rollbacks(), 1);
}

TEST_F(Transactions, ExclusiveInsidePlainSaysSoAndBeginsNothing) {
    Transaction outer("", true);
    CapturedStream err(2);
    Transaction inner("", false);
    // A transaction is already open, so open_exclusive writes a message to standard error instead
    // of beginning, and inner stays without ownership.
    inner.open_exclusive("");
    EXPECT_EQ(err.text(), "open exclusive transaction within transaction\n");
    EXPECT_FALSE(inner.owner());
    EXPECT_EQ(begins(), 1);
    EXPECT_EQ(trace.count("BEGIN EXCLUSIVE TRANSACTION"), 0);
}

TEST_F(Transactions, ExclusiveTransactionBeginsExclusively) {
    Transaction t("", false);
    t.open_exclusive(db);
    EXPECT_TRUE(t.owner());
    EXPECT_EQ(trace.count("BEGIN EXCLUSIVE TRANSACTION"), 1);
}

TEST_F(Transactions, TransactionsOnTwoConnectionsAreIndependent) {
    // other_trace counts what is sent on the second connection, while trace keeps counting only
    // the main one, as the expectations show.
    auto other = connect("other", "other.db");
    testsupport::SQLiteTrace other_trace;
    other_trace.attach(other);
    Query::Execute_on(other, "create table t (a integer)");
    {
        Transaction a("", true);
        Transaction b("other", true);
        EXPECT_TRUE(a.owner());
        EXPECT_TRUE(b.owner());
        Query(other, "insert into t values (1)");
        // Only b commits; a is destroyed uncommitted and rolls back on main, which leaves b's row
        // on other untouched.
        b.commit();
    }
    EXPECT_EQ(begins(), 1);
    EXPECT_EQ(rollbacks(), 1);
    EXPECT_EQ(other_trace.count("BEGIN TRANSACTION"), 1);
    EXPECT_EQ(other_trace.count("commit transaction"), 1);
    EXPECT_EQ(rows(other), 1);
}

TEST_F(Transactions, AfterTheOutermostClosesANewOneBeginsAgain) {
    { Transaction("", true).commit(); }
    {
        // The committed temporary ended the outermost transaction, so this one begins anew: two
        // BEGINs in all.
        Transaction t("", true);
        EXPECT_TRUE(t.owner());
    }
    EXPECT_EQ(begins(), 2);
}

TEST_F(Transactions, AFailedBeginLeavesNothingOpen) {
    Query::Execute_statement("begin");  // opened behind the layer's back
    {
        Transaction t("", false);
        // SQLite refuses a BEGIN inside an open transaction, so open throws, and t must not become
        // the owner.
        EXPECT_THROW(t.open(""), SQLerror_base);
        EXPECT_FALSE(t.owner());
    }
    // Once the raw transaction is committed, a new Transaction begins and owns again, which shows
    // the failed open left nothing behind.
    Query::Execute_statement("commit");
    Transaction t("", true);
    EXPECT_TRUE(t.owner());
}

// A deferred foreign key fails only at COMMIT, and SQLite then stays inside the
// transaction: unless it is rolled back, every later statement on the connection would run
// in it and be lost when the database is closed.
TEST_F(Transactions, AFailedCommitRollsBackAndLaterWritesAreKept) {
    Query::Execute_statement("create table parent (id integer primary key)");
    Query::Execute_statement(
        "create table child (p integer references parent(id) deferrable initially deferred)");
    Query::Execute_statement("pragma foreign_keys = on");
    CapturedStream err(2);
    {
        Transaction t("", true);
        Query("insert into child values (5)");
        // The expected values are the failing statement, SQLite's constraint result code 19 and
        // its message.
        EXPECT_SQLERROR(t.commit(), "commit transaction", 19, "FOREIGN KEY constraint failed");
        EXPECT_FALSE(t.owner());
    }
    EXPECT_EQ(err.text(), "");  // the failure was reported once, by the throw
    // One commit attempt was traced, then the rollback that closed the transaction SQLite kept
    // open.
    EXPECT_EQ(commits(), 1);
    EXPECT_EQ(rollbacks(), 1);

    Query("insert into parent values (7)");
    // Closing and reopening the file shows what really reached the disk: the parent row written
    // after the failed commit must survive, and the child row must not.
    dbdisconnect("main");
    const auto reopened = connect("reopened", "test.db");
    EXPECT_EQ(testsupport::select_one<int>(reopened, "select count(*) from parent"), 1);
    EXPECT_EQ(testsupport::select_one<int>(reopened, "select count(*) from child"), 0);
    // A new transaction on the reopened connection must own, so nothing was left open.
    Transaction next(reopened, true);
    EXPECT_TRUE(next.owner());
}

TEST_F(Transactions, WithoutAConnectionOpeningFails) {
    // With a null connection handle, opening throws instead of running any SQL.
    Transaction t(Handle<Kalmora::Connection_base>(), false);
    EXPECT_THROW(t.open(Handle<Kalmora::Connection_base>()), SQLerror_base);
    // A name that was never connected also throws, here from the constructor, which opens at once.
    EXPECT_THROW(Transaction("unknown", true), SQLerror_base);
}

TEST_F(Transactions, MisuseStopsWithTheAssertionReport) {
    // The threadsafe style runs each death statement in a newly started copy of the test binary,
    // which suits a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Builds the pattern of an assertion failure report: the escaped file and line prefix, any
    // text, then the escaped expression that failed.
    const auto report = [](int line, const char* expression) {
        return regex_escape("Transaction_sqlite:" + std::to_string(line) + ": ") + ".*Assertion `" +
               regex_escape(expression) + "' failed";
    };
    // Opening again while already the owner must abort on the !owner assertion; open_exclusive
    // must do the same below.
    EXPECT_DEATH(
        {
            Transaction t("", true);
            t.open("");
        },
        report(48, "!owner"));
    EXPECT_DEATH(
        {
            Transaction t("", true);
            t.open_exclusive("");
        },
        report(74, "!owner"));
    // Closing a transaction made on a null connection must abort on the connection check.
    EXPECT_DEATH(Transaction(Handle<Kalmora::Connection_base>(), false).close(), report(103, "!!connection"));
}

// One connection, two threads. Thread A holds a transaction and rolls it back; thread B
// writes while A's transaction is open. B's row must survive A's rollback, and B's work
// must wait for A rather than join A's transaction.
TEST_F(Transactions, AnotherThreadsWorkWaitsAndIsNotRolledBack) {
    // m guards the flags, and cv carries each change of them between the two threads.
    std::mutex m;
    std::condition_variable cv;
    bool a_open = false, b_done = false, a_closed = false;
    bool b_finished_before_a_closed = false;

    std::thread b([&] {
        {
            std::unique_lock<std::mutex> lock(m);
            // B starts only once A's transaction holds its insert.
            cv.wait(lock, [&] { return a_open; });
        }
        // Begins while A's transaction is open; the test expects this to wait until A ends rather
        // than nest into A's transaction.
        Transaction tb("", true);
        Query("insert into t values (2)");
        tb.commit();
        std::lock_guard<std::mutex> lock(m);
        b_done = true;
        // Set under m, so this reads a_closed as A last wrote it.
        b_finished_before_a_closed = !a_closed;
        cv.notify_all();
    });

    {
        Transaction ta("", true);
        Query("insert into t values (1)");
        {
            std::unique_lock<std::mutex> lock(m);
            a_open = true;
            cv.notify_all();
            // Give B every chance to slip into A's transaction; it must not finish meanwhile.
            EXPECT_FALSE(cv.wait_for(lock, std::chrono::milliseconds(300), [&] { return b_done; }));
        }
        // The rollback removes only A's row; B's wait can end after this.
        ta.rollback();
        std::lock_guard<std::mutex> lock(m);
        a_closed = true;
    }
    b.join();

    EXPECT_FALSE(b_finished_before_a_closed);
    Query q("select a from t");
    int a = 0;
    q.FetchOne() >> a;
    EXPECT_EQ(a, 2);
    EXPECT_EQ(rows(), 1);
    // Two BEGINs show that B began its own transaction instead of joining A's; the one row left
    // holds B's value 2.
    EXPECT_EQ(begins(), 2);
    EXPECT_EQ(rollbacks(), 1);
    EXPECT_EQ(commits(), 1);
}

// A plain statement of another thread also waits for the open transaction.
TEST_F(Transactions, AnotherThreadsStatementWaitsForTheTransaction) {
    std::atomic<bool> b_done{false};
    std::thread b;
    {
        Transaction ta("", true);
        Query("insert into t values (1)");
        b = std::thread([&] {
            // This insert runs outside any transaction of its own, yet it must still wait until ta
            // ends.
            Query("insert into t values (2)");
            b_done = true;
        });
        // Gives B time to run; B must still be waiting when the flag is checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(b_done);
        ta.rollback();
    }
    b.join();
    // Only B's row remains: A's row was rolled back, and B's insert ran after that.
    EXPECT_EQ(rows(), 1);
}

}  // namespace
