/*
 * Fills connection parameters from the environment, opens connections by back-end type and keeps
 * them in a process-wide registry with one default connection. dbconnect() opens through a
 * back-end opener, registers the result and installs the settings' database callbacks.
 * get_database() and make_default_database() look connections up by name, with the empty name
 * meaning the default. dbdisconnect() runs these steps in reverse: callbacks first, then
 * unregistering, then closing under the connection's statement lock. The _nothrow variants print
 * SQLerror_base to standard error instead of passing it on.
 */
#include "Connection.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "Global_Settings.h"
#include "SQLerror.h"

namespace {

// A null result means the variable is not set; callers treat that as "leave the value as it is".
const char* env(const char* name) {
    return std::getenv(name);
}

// PGTYPE is judged by its first character.
void apply_pgtype(const char* value, int& type) {
    // An unset PGTYPE keeps the type as it was, TYPE_SQLITE unless changed. An empty or
    // unrecognised value falls through every branch and also leaves it unchanged.
    if (value == nullptr)
        return;
    const char first = value[0];
    // Base 0 lets strtol read the prefix: "2" and "0x2" both give 2, and "010" gives 8.
    if (first >= '0' && first <= '9')
        type = static_cast<int>(std::strtol(value, nullptr, 0));  // decimal, 0x hex, 0 octal
    else if (first == 'P' || first == 'p')
        type = Kalmora::TYPE_POSTGRESQL;
    else if (first == 'S' || first == 's')
        type = Kalmora::TYPE_SQLITE;
}

// The registry: open connections in registration order, and the default one. Released at
// exit, the default first.
struct Registry {
    // The default handle is cleared before the list is emptied front to back, so connections go in
    // registration order.
    ~Registry() {
        default_connection = Handle<Kalmora::Connection_base>();
        while (!connections.empty()) connections.erase(connections.begin());
    }
    std::vector<Handle<Kalmora::Connection_base>> connections;
    Handle<Kalmora::Connection_base> default_connection;
};

Registry& registry() {
    // A function-local static, created on the first call from any of the functions below.
    static Registry r;
    return r;
}

}  // namespace

namespace Kalmora {

Connection::Connection(std::string host_, std::string dbase_, std::string user_, std::string name_, int port_)
    : host(std::move(host_)),
      dbase(std::move(dbase_)),
      user(std::move(user_)),
      name(std::move(name_)),
      port(port_) {
    // PGTYPE is applied over the member's default TYPE_SQLITE; the constructor takes no type
    // argument.
    apply_pgtype(env("PGTYPE"), type);
    const char* pghost = env("PGHOST");
    if (host.empty() && pghost != nullptr)
        host = pghost;
    const char* pgdatabase = env("PGDATABASE");
    if (dbase.empty() && pgdatabase != nullptr)
        dbase = pgdatabase;
    const char* pgport = env("PGPORT");
    // Unlike host and database, a non-empty PGPORT overrides the port the caller passed. strtol
    // stops at the first non-digit ("5432x" gives 5432), and text with no leading digit gives 0.
    if (pgport != nullptr && pgport[0] != '\0')
        port = static_cast<int>(std::strtol(pgport, nullptr, 10));
}

void Connection_base::make_default() {
    // Only the default slot is set; a connection that was never registered does not join the list
    // of connections here.
    Handle<Connection_base> self(this);
    registry().default_connection = self;
}

void Connection_base::no_op() {}

}  // namespace Kalmora

Handle<Kalmora::Connection_base> dbconnect_ECPG(const Kalmora::Connection&) {
    throw SQLerror_base("dbconnect_ECPG", 100, "not implemented");
}

Handle<Kalmora::Connection_base> dbconnect(const Kalmora::Connection& parameters) {
    Handle<Kalmora::Connection_base> connection;
    // Compared unsigned: a negative type is unknown too.
    switch (static_cast<unsigned>(parameters.type)) {
        case Kalmora::TYPE_SQLITE:
            connection = dbconnect_sqlite3(parameters);
            break;
        case Kalmora::TYPE_POSTGRESQL:
            connection = dbconnect_PQ(parameters);
            break;
        case Kalmora::TYPE_ECPG:
            connection = dbconnect_ECPG(parameters);
            break;
        default:
            // Nothing is registered when the type is unknown or an opener throws; registration
            // happens only after an opener returns.
            throw SQLerror_base("dbconnect", 100, "Database type unknown");
    }
    // The first connection registered becomes the default (see register_connection).
    register_connection(connection);
    Global_Settings_db_install(true);
    return connection;
}

Handle<Kalmora::Connection_base> dbconnect_nothrow(const Kalmora::Connection& parameters) {
    try {
        return dbconnect(parameters);
    } catch (const SQLerror_base& error) {
        std::cerr << error << '\n';
    }
    return Handle<Kalmora::Connection_base>();
}

void register_connection(const Handle<Kalmora::Connection_base>& connection) {
    Registry& r = registry();
    // The list is not checked for duplicates: registering one handle twice stores it twice.
    r.connections.push_back(connection);
    if (!r.default_connection)
        r.default_connection = connection;
}

void unregister_connection(const Handle<Kalmora::Connection_base>& connection) {
    Registry& r = registry();
    // The default is cleared without promoting another connection; get_database("") then returns a
    // null handle until a new default is set.
    if (r.default_connection == connection)
        r.default_connection = Handle<Kalmora::Connection_base>();
    for (auto it = r.connections.begin(); it != r.connections.end(); ++it) {
        if (*it == connection) {
            // Only the first matching entry is removed.
            r.connections.erase(it);
            return;
        }
    }
}

Handle<Kalmora::Connection_base> get_database(const std::string& name) {
    Registry& r = registry();
    // May return a null handle when no default exists; this case never throws.
    if (name.empty())
        return r.default_connection;
    for (const auto& connection : r.connections) {
        // Names are compared exactly, and the first match in registration order wins.
        if (connection->Name() == name)
            return connection;
    }
    throw SQLerror_base("get_database", 100, "Database not found");
}

Handle<Kalmora::Connection_base> make_default_database(const std::string& name) {
    // An empty name looks up the current default, so the default stays as it is.
    Handle<Kalmora::Connection_base> connection = get_database(name);
    registry().default_connection = connection;
    return connection;
}

void dbdisconnect(const std::string& name) {
    // Runs before the lookup, so the callbacks are uninstalled even when the name is not found and
    // get_database throws.
    Global_Settings_db_install(false);
    Handle<Kalmora::Connection_base> connection = get_database(name);
    if (!connection)
        return;
    unregister_connection(connection);
    // Taken after unregistering: the lock waits for a statement or transaction running on another
    // thread before the native connection closes.
    std::lock_guard<std::recursive_mutex> lock(connection->statement_lock());
    connection->disconnect();
}

void dbdisconnect_nothrow(const std::string& name) {
    try {
        dbdisconnect(name);
    } catch (const SQLerror_base& error) {
        std::cerr << error << '\n';
    }
}
