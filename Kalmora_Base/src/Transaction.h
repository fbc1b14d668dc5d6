// A database transaction bound to a scope: rolled back on leaving the scope unless
// committed. Transactions nest: an inner Transaction on a connection whose transaction is
// already open begins and ends nothing, so only the outermost one commits or rolls back.
//
// A transaction belongs to the thread that opened it. From its BEGIN to its COMMIT or
// ROLLBACK it holds the connection's statement lock, so other threads' statements and
// transactions on that connection wait for it instead of slipping into it. While a
// transaction is open, its thread must not wait for another thread.
#pragma once

#include <mutex>
#include <string>

#include "Connection.h"

class Transaction {
public:
    // name: a registered connection, empty for the default one.
    Transaction(const std::string& connection_name, bool open_now);
    Transaction(const Handle<Kalmora::Connection_base>& connection, bool open_now);
    // Closes an owned transaction (a rollback unless committed); a failure is printed on
    // stderr, not thrown.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // A null handle keeps the connection the object holds.
    void open(const Handle<Kalmora::Connection_base>& connection);
    // An empty name keeps the connection the object holds.
    void open(const std::string& connection_name);
    // "BEGIN EXCLUSIVE TRANSACTION"; inside an open transaction it only says so on stderr.
    void open_exclusive(const Handle<Kalmora::Connection_base>& connection);
    void open_exclusive(const std::string& connection_name);

    // Marks the transaction for commit and, when this object began it, commits it.
    void commit();
    // Clears the commit mark and, when this object began it, rolls it back.
    void rollback();
    // Commits (when marked) or rolls back the connection's transaction. A failed commit is
    // rolled back before its error is thrown, so the connection is back in autocommit.
    void close();

    // This object began the database transaction and must end it.
    bool owner() const { return owner_; }
    const Handle<Kalmora::Connection_base>& connection() const { return connection_; }

private:
    // A null handle for an empty name: the connection the object holds stays.
    static Handle<Kalmora::Connection_base> named(const std::string& connection_name);
    void begin(const Handle<Kalmora::Connection_base>& connection, bool exclusive);
    // The database transaction is over: the connection leaves the list, the lock goes.
    void ended();

    bool owner_ = false;
    bool commit_ = false;
    Handle<Kalmora::Connection_base> connection_;
    // The connection's statement lock, held by the owner from BEGIN to its end.
    std::unique_lock<std::recursive_mutex> hold_;
};
