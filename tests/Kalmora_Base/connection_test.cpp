/*
 * Tests how Kalmora::Connection takes its parameters from PGTYPE, PGPORT, PGHOST and PGDATABASE,
 * how dbconnect refuses back-end types it cannot open, and the registry of named connections. The
 * registry tests register RecordingConnection objects that append each call to log and count their
 * deletions. The fixture unregisters every connection it opened in TearDown, so none reaches the
 * next test. Errors are checked by context, code and message, and the nothrow variants by the line
 * they print to stderr.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Connection.h"
#include "SQLerror.h"
#include "recording_backend.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "sql_error_expect.h"

using testsupport::CapturedStream;
using testsupport::RecordingConnection;
using testsupport::ScopedEnv;

namespace {

using Env = std::optional<std::string>;

// One case: the four environment values (unset means the variable is removed), the host and
// database arguments, and the type, port, host and database expected.
struct Parameters {
    Env pgtype, pgport, pghost, pgdatabase;
    const char* host_argument;
    const char* dbase_argument;
    int type;
    int port;
    const char* host;
    const char* dbase;
};

Kalmora::Connection with_environment(const Parameters& p) {
    // The variables exist only while the constructor runs; the ScopedEnv objects end with this
    // function.
    ScopedEnv type("PGTYPE", p.pgtype), port("PGPORT", p.pgport), host("PGHOST", p.pghost),
        database("PGDATABASE", p.pgdatabase);
    return Kalmora::Connection(p.host_argument, p.dbase_argument, "", "", 5432);
}

TEST(Connection, EnvironmentFillsTheParameters) {
    const Env unset;
    // PGTYPE starting with p or P gives 0, and starting with s or S gives 2. Other values are read
    // as integers with C prefixes, so "0x2" is 2 and "010" is octal 8. "Q", "-1" and an empty
    // value fall back to 2, and for PGPORT, leading spaces and a plus sign are accepted.
    const Parameters cases[] = {
        // nothing set: SQLite on port 5432, empty texts
        {unset, unset, unset, unset, "", "", 2, 5432, "", ""},
        // PGTYPE by its first character
        {"p", unset, unset, unset, "", "", 0, 5432, "", ""},
        {"P", unset, unset, unset, "", "", 0, 5432, "", ""},
        {"S", unset, unset, unset, "", "", 2, 5432, "", ""},
        {"s", unset, unset, unset, "", "", 2, 5432, "", ""},
        {"postgres", unset, unset, unset, "", "", 0, 5432, "", ""},
        {"1", unset, unset, unset, "", "", 1, 5432, "", ""},
        {"0x2", unset, unset, unset, "", "", 2, 5432, "", ""},
        {"010", unset, unset, unset, "", "", 8, 5432, "", ""},
        {"3", unset, unset, unset, "", "", 3, 5432, "", ""},
        {"0", unset, unset, unset, "", "", 0, 5432, "", ""},
        {"Q", unset, unset, unset, "", "", 2, 5432, "", ""},
        {"-1", unset, unset, unset, "", "", 2, 5432, "", ""},
        {"", unset, unset, unset, "", "", 2, 5432, "", ""},
        // PGPORT: its leading decimal number, whatever the argument was
        {unset, "", unset, unset, "", "", 2, 5432, "", ""},
        {unset, "6543", unset, unset, "", "", 2, 6543, "", ""},
        {unset, "12ab", unset, unset, "", "", 2, 12, "", ""},
        {unset, "abc", unset, unset, "", "", 2, 0, "", ""},
        {unset, "  +77", unset, unset, "", "", 2, 77, "", ""},
        {unset, "-5", unset, unset, "", "", 2, -5, "", ""},
        // PGHOST and PGDATABASE only where the argument is empty
        {unset, unset, "dbhost", "quelvix", "", "", 2, 5432, "dbhost", "quelvix"},
        {unset, unset, "dbhost", "quelvix", "given", "file.db", 2, 5432, "given", "file.db"},
    };
    for (const Parameters& p : cases) {
        const Kalmora::Connection c = with_environment(p);
        SCOPED_TRACE(std::string("PGTYPE=") + p.pgtype.value_or("(unset)") +
                     " PGPORT=" + p.pgport.value_or("(unset)"));
        EXPECT_EQ(c.type, p.type);
        EXPECT_EQ(c.port, p.port);
        EXPECT_EQ(c.host, p.host);
        EXPECT_EQ(c.dbase, p.dbase);
        EXPECT_EQ(c.user, "");
        EXPECT_EQ(c.Name(), "");
        EXPECT_EQ(c.Password(), nullptr);
    }
}

TEST(Connection, PasswordIsNullOnlyWhenEmpty) {
    // The arguments are host, database, user, name and port, judged by the fields checked above;
    // the password starts empty.
    Kalmora::Connection c("h", "d", "u", "n", 1);
    EXPECT_EQ(c.Password(), nullptr);
    c.password = "secret";
    EXPECT_STREQ(c.Password(), "secret");
}

TEST(Connection, UnknownAndUnavailableBackEndsAreRefused) {
    struct Case {
        int type;
        const char* context;
        const char* message;
    };
    const Case cases[] = {
        {1, "dbconnect_ECPG", "not implemented"},
        {3, "dbconnect", "Database type unknown"},
        {-1, "dbconnect", "Database type unknown"},
        {1000, "dbconnect", "Database type unknown"},
    };
    for (const Case& c : cases) {
        Kalmora::Connection parameters("", "x.db", "", "main", 5432);
        parameters.type = c.type;
        try {
            dbconnect(parameters);
            ADD_FAILURE() << "type " << c.type << " connected";
        } catch (const SQLerror_base& error) {
            expect_error(error, c.context, 100, c.message);
        }
        // A refused connect registers nothing, so there is still no default connection.
        EXPECT_FALSE(get_database(""));
    }
}

TEST(Connection, NothrowConnectPrintsTheErrorAndGivesNull) {
    Kalmora::Connection parameters("", "x.db", "", "main", 5432);
    parameters.type = 7;
    CapturedStream err(2);
    EXPECT_FALSE(dbconnect_nothrow(parameters));
    // The error is printed as one line with code, message and context, and a null handle is
    // returned instead of an exception.
    EXPECT_EQ(err.text(), "SQLerror Code100 Msg Database type unknown Ctx dbconnect\n");
}

// ---------------------------------------------------------------------------------------
// Registry

class Registry : public ::testing::Test {
protected:
    Handle<Kalmora::Connection_base> open(const std::string& name) {
        // Each connection writes to the fixture's log and deletions, which therefore must outlive
        // it.
        Handle<Kalmora::Connection_base> connection(new RecordingConnection(name, 2, &log, &deletions));
        register_connection(connection);
        opened.push_back(connection);
        return connection;
    }
    void TearDown() override {
        // Unregistering drops the registry's reference, and clear drops the fixture's own.
        for (auto& connection : opened) unregister_connection(connection);
        opened.clear();
    }
    std::vector<std::string> log;
    int deletions = 0;
    std::vector<Handle<Kalmora::Connection_base>> opened;
};

TEST_F(Registry, FirstConnectionBecomesTheDefault) {
    EXPECT_FALSE(get_database(""));
    auto first = open("first");
    auto second = open("second");
    // The first registered connection becomes the default; make_default_database and make_default
    // both move the default to another one.
    EXPECT_TRUE(get_database("") == first);
    EXPECT_TRUE(get_database("second") == second);
    EXPECT_TRUE(make_default_database("second") == second);
    EXPECT_TRUE(get_database("") == second);
    first->make_default();
    EXPECT_TRUE(get_database("") == first);
}

TEST_F(Registry, LookupIsExactAndCaseSensitive) {
    open("Main");
    try {
        get_database("main");
        ADD_FAILURE() << "found by another case";
    } catch (const SQLerror_base& error) {
        expect_error(error, "get_database", 100, "Database not found");
    }
    EXPECT_THROW(get_database("Mai"), SQLerror_base);
    EXPECT_THROW(get_database("Main "), SQLerror_base);
    EXPECT_EQ(get_database("Main")->Name(), "Main");
}

// A second connection with the same name doesn't replace the first, and lookup finds the earlier
// one.
TEST_F(Registry, SameNameFindsTheFirstRegistered) {
    auto first = open("dup");
    open("dup");
    EXPECT_TRUE(get_database("dup") == first);
}

TEST_F(Registry, UnregisteringTheDefaultLeavesNone) {
    auto first = open("first");
    open("second");
    // Removing the default doesn't promote "second"; get_database("") then gives an empty handle
    // instead of throwing.
    unregister_connection(first);
    EXPECT_FALSE(get_database(""));
    EXPECT_THROW(get_database("first"), SQLerror_base);
    EXPECT_TRUE(get_database("second"));
}

TEST_F(Registry, DisconnectClosesUnregistersAndReleases) {
    {
        Handle<Kalmora::Connection_base> connection(new RecordingConnection("db", 2, &log, &deletions));
        register_connection(connection);
    }
    // The local handle is gone, so only the registry's reference keeps the connection alive.
    EXPECT_EQ(deletions, 0);  // the registry holds it
    // dbdisconnect calls disconnect once, unregisters the connection and drops the last reference,
    // so the object is deleted.
    dbdisconnect("db");
    EXPECT_EQ(log, std::vector<std::string>{"disconnect"});
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(get_database(""));

    try {
        // The second call fails in the lookup, so the error carries get_database's context.
        dbdisconnect("db");
        ADD_FAILURE() << "disconnected twice";
    } catch (const SQLerror_base& error) {
        expect_error(error, "get_database", 100, "Database not found");
    }
    CapturedStream err(2);
    dbdisconnect_nothrow("db");
    EXPECT_EQ(err.text(), "SQLerror Code100 Msg Database not found Ctx get_database\n");
}

TEST_F(Registry, DisconnectWithoutDefaultDoesNothing) {
    // An empty name with no default connection raises no error and touches no connection.
    dbdisconnect("");
    EXPECT_TRUE(log.empty());
}

}  // namespace
