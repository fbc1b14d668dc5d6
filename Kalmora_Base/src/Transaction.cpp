#include "Transaction.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "Misc/AssertReport.h"
#include "SQLerror.h"

namespace {

// Connections with a transaction begun by an owning Transaction, in the order of beginning.
// An entry exists only while its owner holds the connection's statement lock, so a thread
// that holds that lock and finds its connection here is inside its own transaction.
struct OpenTransactions {
    std::mutex mutex;
    std::vector<Handle<Kalmora::Connection_base>> connections;

    bool contains(const Handle<Kalmora::Connection_base>& connection) {
        std::lock_guard<std::mutex> lock(mutex);
        return std::find(connections.begin(), connections.end(), connection) != connections.end();
    }
    void add(const Handle<Kalmora::Connection_base>& connection) {
        std::lock_guard<std::mutex> lock(mutex);
        connections.push_back(connection);
    }
    void remove(const Handle<Kalmora::Connection_base>& connection) {
        std::lock_guard<std::mutex> lock(mutex);
        connections.erase(std::remove(connections.begin(), connections.end(), connection), connections.end());
    }
};

OpenTransactions& open_transactions() {
    static OpenTransactions list;
    return list;
}

// Where the assertion reports of this file say they stopped. Crash reports from the field are
// read against these numbers, so they stay fixed whatever the layout of this file.
namespace report {
constexpr char kFile[] = "Transaction_sqlite";
constexpr unsigned kOpenWhileOwner = 48;
constexpr unsigned kOpenExclusiveWhileOwner = 74;
constexpr unsigned kCloseWithoutConnection = 103;
}  // namespace report

}  // namespace

Transaction::Transaction(const std::string& connection_name, bool open_now)
    : connection_(get_database(connection_name)) {
    if (open_now)
        open(Handle<Kalmora::Connection_base>());
}

Transaction::Transaction(const Handle<Kalmora::Connection_base>& connection, bool open_now)
    : connection_(connection) {
    if (open_now)
        open(Handle<Kalmora::Connection_base>());
}

Transaction::~Transaction() {
    if (owner_) {
        try {
            close();
        } catch (const SQLerror_base& error) {
            std::cerr << error << '\n';
            // Nothing can end this transaction after this object: leaving the connection
            // listed would make every later Transaction on it a silent no-op.
            open_transactions().remove(connection_);
        }
    }
}

void Transaction::open(const Handle<Kalmora::Connection_base>& connection) {
    begin(connection, false);
}

void Transaction::open(const std::string& connection_name) {
    begin(named(connection_name), false);
}

void Transaction::open_exclusive(const Handle<Kalmora::Connection_base>& connection) {
    begin(connection, true);
}

void Transaction::open_exclusive(const std::string& connection_name) {
    begin(named(connection_name), true);
}

Handle<Kalmora::Connection_base> Transaction::named(const std::string& connection_name) {
    return connection_name.empty() ? Handle<Kalmora::Connection_base>() : get_database(connection_name);
}

void Transaction::begin(const Handle<Kalmora::Connection_base>& connection, bool exclusive) {
    if (owner_)
        klq_assert_report("!owner", report::kFile,
                          exclusive ? report::kOpenExclusiveWhileOwner : report::kOpenWhileOwner,
                          __PRETTY_FUNCTION__);
    if (connection)
        connection_ = connection;
    if (!connection_)
        throw SQLerror_base("Transaction", SQLERR_NO_CONNECTION, "no valid connection");

    // Waits here while another thread's transaction is open on this connection.
    std::unique_lock<std::recursive_mutex> hold(connection_->statement_lock());
    commit_ = false;
    if (open_transactions().contains(connection_)) {
        // Our own thread's transaction is open: this one joins it.
        if (exclusive)
            std::cerr << "open exclusive transaction within transaction\n";
        return;
    }
    connection_->execute_statement(exclusive ? "BEGIN EXCLUSIVE TRANSACTION" : "BEGIN TRANSACTION");
    open_transactions().add(connection_);
    owner_ = true;
    hold_ = std::move(hold);
}

void Transaction::commit() {
    commit_ = true;
    if (owner_)
        close();
}

void Transaction::rollback() {
    commit_ = false;
    if (owner_)
        close();
}

void Transaction::close() {
    if (!connection_)
        klq_assert_report("!!connection", report::kFile, report::kCloseWithoutConnection,
                          __PRETTY_FUNCTION__);
    {
        std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
        if (commit_) {
            try {
                connection_->execute_statement("commit transaction");
            } catch (const SQLerror_base&) {
                // SQLite stays inside the transaction when COMMIT fails (a deferred foreign
                // key, for one): every later statement on the connection would run in it and
                // be lost. The work of this transaction is undone and the failure reported.
                commit_ = false;
                try {
                    connection_->execute_statement("rollback transaction");
                    ended();
                } catch (const SQLerror_base&) {
                    // Still owner: the destructor tries the rollback once more.
                }
                throw;
            }
        } else {
            connection_->execute_statement("rollback transaction");
        }
    }
    ended();
}

void Transaction::ended() {
    open_transactions().remove(connection_);
    owner_ = false;
    if (hold_.owns_lock())
        hold_.unlock();
}
