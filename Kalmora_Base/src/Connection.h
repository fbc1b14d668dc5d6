// Connection parameters, the open connection that every back end implements, and the
// process-wide registry of open connections with its default connection.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Misc/Handles"
#include "QueryBackend.h"

namespace Kalmora {

// Back ends, as the connection type numbers them.
enum ConnectionType { TYPE_POSTGRESQL = 0, TYPE_ECPG = 1, TYPE_SQLITE = 2 };

// Parameters of one connection. The environment fills what the caller leaves open:
// PGHOST and PGDATABASE an empty host or database, PGPORT (when not empty) always the port,
// PGTYPE the back end ('P'/'p' PostgreSQL, 'S'/'s' SQLite, a leading digit that number).
struct Connection {
    Connection(std::string host, std::string dbase, std::string user, std::string name, int port);

    // A copy of the connection name.
    std::string Name() const { return name; }
    // The password, or null when it is empty.
    const char* Password() const { return password.empty() ? nullptr : password.c_str(); }

    std::string host;
    std::string dbase;  // database name; for SQLite the file path
    std::string user;
    std::string name;  // the name under which the open connection is registered
    std::string password;
    int port;
    int type = TYPE_SQLITE;
};

// An open connection. Always held through a Handle.
//
// One connection is shared by the user interface and worker threads. Each statement runs
// under the connection's statement lock, and a transaction holds it from its BEGIN to its
// COMMIT or ROLLBACK, so one thread's work never lands in another thread's transaction.
class Connection_base : public HandleContent {
public:
    ~Connection_base() override = default;

    // Makes this connection the default connection.
    virtual void make_default();
    virtual void no_op();
    // Closes the native connection. Destruction alone never closes it.
    virtual void disconnect() = 0;
    virtual const std::string& Name() const = 0;
    virtual int Type() const = 0;
    // Runs a statement without result; throws SQLerror_base on failure.
    virtual void execute_statement(const std::string& sql) = 0;
    virtual std::unique_ptr<Query_result_base> execute_query(const std::string& sql) = 0;
    // A result that runs when its n-th argument is bound (at once for n = 0).
    virtual std::unique_ptr<Query_result_base> execute_params(const std::string& sql, int n) = 0;
    virtual std::unique_ptr<Query_result_base> open_cursor(const std::string& cursor, const std::string& sql,
                                                           int n) = 0;
    // name null: the back end picks one. types: PostgreSQL type numbers of the parameters,
    // null to let the server decide.
    virtual std::unique_ptr<Prepared_Statement_base> prepare(const char* name, const std::string& sql, int n,
                                                             const int* types = nullptr) = 0;
    // 0 success, 100 no data, else the back end's error code of the last operation.
    virtual int last_sqlcode() const = 0;

    std::recursive_mutex& statement_lock() { return statement_lock_; }

private:
    std::recursive_mutex statement_lock_;
};

using ConnectionHandle = Handle<Connection_base>;

}  // namespace Kalmora

// Opens a connection of the parameters' type, registers it (the first one becomes the
// default) and installs the database callbacks of the stored settings.
Handle<Kalmora::Connection_base> dbconnect(const Kalmora::Connection& parameters);
// As dbconnect; an error is printed to standard error and a null handle returned.
Handle<Kalmora::Connection_base> dbconnect_nothrow(const Kalmora::Connection& parameters);

// The back ends' own openers; they neither register nor install anything.
Handle<Kalmora::Connection_base> dbconnect_sqlite3(const Kalmora::Connection& parameters);
Handle<Kalmora::Connection_base> dbconnect_PQ(const Kalmora::Connection& parameters);
Handle<Kalmora::Connection_base> dbconnect_ECPG(const Kalmora::Connection& parameters);

void register_connection(const Handle<Kalmora::Connection_base>& connection);
void unregister_connection(const Handle<Kalmora::Connection_base>& connection);

// Empty name: the default connection (null when there is none). Otherwise the first
// registered connection of exactly that name; throws "Database not found" when none.
Handle<Kalmora::Connection_base> get_database(const std::string& name);
Handle<Kalmora::Connection_base> make_default_database(const std::string& name);

// Unregisters and closes a registered connection; the settings fall back to their default
// callbacks first.
void dbdisconnect(const std::string& name);
void dbdisconnect_nothrow(const std::string& name);
