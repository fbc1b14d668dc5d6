// A statement that the back end prepares once; each Query built from it is one execution.
#pragma once

#include <memory>
#include <string>

#include "Connection.h"
#include "Misc/Handles"
#include "QueryBackend.h"

// A statement prepared once on the default connection and run by any number of Queries.
class PreparedQuery {
public:
    explicit PreparedQuery(const std::string& sql);
    PreparedQuery(const PreparedQuery& other);
    PreparedQuery& operator=(const PreparedQuery& other);
    ~PreparedQuery();

    const std::string& sql() const { return sql_; }
    int placeholders() const { return placeholders_; }
    const Handle<Kalmora::Connection_base>& connection() const { return connection_; }
    // Null when the back end gave no statement.
    Kalmora::Prepared_Statement_base* statement() const { return statement_.get(); }

private:
    friend class Query;

    void prepare();
    // Deletes the statement under the connection's statement lock.
    void release();

    std::string sql_;
    Handle<Kalmora::Connection_base> connection_;
    std::unique_ptr<Kalmora::Prepared_Statement_base> statement_;
    int placeholders_ = 0;
};
