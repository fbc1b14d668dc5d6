// A connection to the throw-away PostgreSQL server of the test run, registered as "pg" (the
// default connection), working in a schema of its own that is dropped afterwards.
#pragma once

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "Connection.h"
#include "Query.h"
#include "SQLOptions.h"
#include "support/postgres_server.h"

namespace testsupport {

class PostgreSQLDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        const auto server = test_postgres_server();
        if (!server) {
            if (services_required())
                FAIL() << "no PostgreSQL test server (QUELVIX_TEST_PGHOST/PGPORT unset): run scripts/test.sh";
            GTEST_SKIP() << "no PostgreSQL test server; scripts/test.sh starts one";
        }
        server_ = *server;
        schema_ = "quelvix_test_" + std::to_string(getpid());
        db = connect("pg");
        Query::Execute_on(db, "drop schema if exists " + schema_ + " cascade");
        Query::Execute_on(db, "create schema " + schema_);
    }
    void TearDown() override {
        SQLOptions::set_print_errors(false);
        if (!db)
            return;
        try {
            Query::Execute_on(db, "rollback");
        } catch (const SQLerror_base&) {
        }
        Query::Execute_on(db, "drop schema if exists " + schema_ + " cascade");
        dbdisconnect_nothrow(name_);
    }

    // Opens (and registers) a connection to the test server that works in the test's schema.
    Handle<Kalmora::Connection_base> connect(const std::string& name) {
        Kalmora::Connection parameters(server_.host, server_.database, server_.user, name, server_.port);
        parameters.type = Kalmora::TYPE_POSTGRESQL;
        parameters.password = server_.password;
        Handle<Kalmora::Connection_base> connection = dbconnect(parameters);
        Query::Execute_on(connection, "set client_min_messages to error");
        Query::Execute_on(connection, "set search_path to " + schema_);
        return connection;
    }
    // The connection the fixture cleans up with.
    void use(const Handle<Kalmora::Connection_base>& connection) {
        db = connection;
        name_ = connection->Name();
    }

    Handle<Kalmora::Connection_base> db;

private:
    PostgresServer server_;
    std::string schema_;
    std::string name_ = "pg";
};

}  // namespace testsupport
