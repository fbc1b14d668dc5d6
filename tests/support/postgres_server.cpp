/*
 * Reads the test PostgreSQL connection from the QUELVIX_TEST_* environment variables, and reports
 * no server unless both host and port are set.
 */
#include "support/postgres_server.h"

#include <cstdlib>

namespace testsupport {

namespace {
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
}  // namespace

std::optional<PostgresServer> test_postgres_server() {
    PostgresServer server;
    server.host = env("QUELVIX_TEST_PGHOST");
    const std::string port = env("QUELVIX_TEST_PGPORT");
    if (server.host.empty() || port.empty())
        return std::nullopt;
    // atoi gives 0 for text that is not a number, so a bad port still yields a server.
    server.port = std::atoi(port.c_str());
    server.user = env("QUELVIX_TEST_PGUSER");
    server.password = env("QUELVIX_TEST_PGPASSWORD");
    server.database = env("QUELVIX_TEST_PGDATABASE");
    return server;
}

bool services_required() {
    return env("QUELVIX_REQUIRE_SERVICES") == "1";
}

}  // namespace testsupport
