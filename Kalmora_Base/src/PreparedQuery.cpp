/*
 * Prepares its SQL on a connection when built, copied or assigned, so no two objects share a
 * statement, and records the placeholder count only when the back end gave a statement. Both
 * preparing and deleting run under the connection's recursive statement lock.
 */
#include "PreparedQuery.h"

#include <mutex>

#include "Placeholders.h"

PreparedQuery::PreparedQuery(const std::string& sql) : sql_(sql), connection_(get_database("")) {
    prepare();
}

PreparedQuery::PreparedQuery(const PreparedQuery& other) : sql_(other.sql_), connection_(other.connection_) {
    prepare();
}

PreparedQuery& PreparedQuery::operator=(const PreparedQuery& other) {
    if (this == &other)
        return *this;
    // The old statement is released under its own connection's lock before the connection is
    // replaced.
    release();
    sql_ = other.sql_;
    connection_ = other.connection_;
    placeholders_ = 0;
    prepare();
    return *this;
}

PreparedQuery::~PreparedQuery() {
    release();
}

void PreparedQuery::release() {
    // Releasing may talk to the database (DEALLOCATE on PostgreSQL): not in the middle of
    // another thread's transaction.
    if (statement_ && connection_) {
        std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
        statement_.reset();
    }
    statement_.reset();
}

void PreparedQuery::prepare() {
    placeholders_ = 0;
    if (!connection_)
        return;
    const int count = count_placeholders(sql_);
    std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
    statement_ = connection_->prepare(nullptr, sql_, count);
    if (statement_)
        placeholders_ = count;
}
