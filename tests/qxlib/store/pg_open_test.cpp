// The record store works on SQLite only: an opening that the environment points at PostgreSQL
// is refused as a connection error, with no schema work on the server.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Query.h"
#include "store/Database.h"
#include "store_fixture.h"
#include "support/captured_stream.h"
#include "support/postgres_server.h"
#include "support/scoped_env.h"

namespace {

using namespace storetest;

// A case sets whether the registry names the server's database, instead of the default file path,
// and which error slot is set.
struct PostgresCase {
    const char* name;
    bool registry_names_database;  // else the default file path, which is no database there
    QXlib::QuelvStateMachine::ErrorSlot slot;
};

// Lets gtest print the case name in failure output instead of the struct's bytes.
void PrintTo(const PostgresCase& c, std::ostream* os) {
    *os << c.name;
}

class PostgresOpening : public StoreOpening, public ::testing::WithParamInterface<PostgresCase> {};

// With no server it fails when services are required, and otherwise skips.
TEST_P(PostgresOpening, RefusedAsConnectionError) {
    const auto server = testsupport::test_postgres_server();
    if (!server) {
        if (testsupport::services_required())
            FAIL() << "no PostgreSQL test server (QUELVIX_TEST_PGHOST/PGPORT unset): run scripts/test.sh";
        GTEST_SKIP() << "no PostgreSQL test server; scripts/test.sh starts one";
    }
    const PostgresCase& c = GetParam();
    // These variables point the store at the server; each ScopedEnv keeps its value only while it
    // is alive.
    testsupport::ScopedEnv type("PGTYPE", std::string("P"));
    testsupport::ScopedEnv host("PGHOST", server->host);
    testsupport::ScopedEnv port("PGPORT", std::to_string(server->port));
    testsupport::ScopedEnv user("PGUSER", server->user);
    testsupport::ScopedEnv password("PGPASSWORD", server->password);
    // The reset rebuilds the connection description from the variables set above.
    QXlib::ResetStoreState();  // the connection description takes the environment
    if (c.registry_names_database)
        set_registry_path(server->database);
    machine.cb_Error = c.slot;

    testsupport::CapturedStream out(1);
    testsupport::CapturedStream err(2);
    // With a slot, InitDatabase reports once and returns false; without one, it throws, and the
    // catch checks the same code and message.
    try {
        EXPECT_FALSE(QXlib::InitDatabase(&machine, false));
        EXPECT_NE(c.slot, nullptr) << "returned without a slot that takes the error";
        ASSERT_EQ(ErrorSlot::reports().size(), 1u);
        EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(ErrorSlot::reports()[0].get_Message(), "SQL-Error at connecting the database");
    } catch (const QXlib_error& error) {
        EXPECT_EQ(c.slot, nullptr);
        EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(error.get_Message(), "SQL-Error at connecting the database");
        // A named database connects, and then the first statement is refused; the default file
        // path fails at the connection itself.
        if (c.registry_names_database) {
            EXPECT_EQ(error.get_SqlText(), "PRAGMA foreign_keys=ON") << "connected, then refused";
        } else {
            EXPECT_EQ(error.get_SqlText(), "dbconnect_PQ");
        }
    }
    // The captured stderr is read only to drain it; its text is not checked.
    err.text();
    const std::string text = out.text();
    // Schema work prints "md5 calculated to:" on stdout, so its absence shows none was done.
    EXPECT_EQ(text.find("md5 calculated to:"), std::string::npos) << "no schema work: " << text;
    // The machine stays registered even though the opening was refused.
    EXPECT_EQ(QXlib::RegisteredStateMachine(), &machine);

    if (c.registry_names_database) {
        // The server got no table of the store.
        Query tables(
            "select count(*) from information_schema.tables where table_schema = current_schema() and "
            "table_name in ('global_settings', 'joint_setting', 'sequence', 'joint_data')");
        // Starting at -1 makes a fetch that fills nothing fail the check.
        int count = -1;
        tables.FetchOne() >> count;
        EXPECT_EQ(count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, PostgresOpening,
                         ::testing::Values(PostgresCase{"DatabaseNoSlot", true, nullptr},
                                           PostgresCase{"DatabaseSlotTakes", true, &ErrorSlot::take},
                                           PostgresCase{"FilePathNoSlot", false, nullptr},
                                           PostgresCase{"FilePathSlotTakes", false, &ErrorSlot::take}),
                         [](const ::testing::TestParamInfo<PostgresCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
