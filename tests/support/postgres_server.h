#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Where the throw-away PostgreSQL server of scripts/test.sh listens. It is handed over as
// QUELVIX_TEST_PGHOST, _PGPORT, _PGUSER, _PGPASSWORD and _PGDATABASE, never as PG*
// variables, which would change the program's own database defaults.
struct PostgresServer {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    std::string database;
};

// The server, or nullopt when none was started.
std::optional<PostgresServer> test_postgres_server();

// QUELVIX_REQUIRE_SERVICES=1: a missing service is a failure, not a reason to skip.
bool services_required();

}  // namespace testsupport
