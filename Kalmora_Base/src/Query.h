// Statements with '?' placeholders, their typed arguments and their result rows.
//
// A Query runs exactly once: in its constructor when the SQL text has no placeholders,
// otherwise when its last argument is bound. Its rows are then read through Query_Row,
// whose extraction operators turn column texts into values. Other value types (dates,
// fixed-point numbers) add their own binders "ArgumentList& operator<<(ArgumentList&, T)"
// and extractors "Query_Row& operator>>(Query_Row&, T&)"; a Query takes every type that an
// ArgumentList takes.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "ArgumentList.h"
#include "Connection.h"
#include "Misc/Handles"
#include "Placeholders.h"
#include "PreparedQuery.h"
#include "QueryBackend.h"
#include "Query_Row.h"
#include "SQLerror.h"

class Query {
public:
    // An empty statement on the default connection; it never runs by itself.
    Query();
    explicit Query(const std::string& sql);
    explicit Query(const char* sql) : Query(std::string(sql)) {}
    Query(const Handle<Kalmora::Connection_base>& connection, const std::string& sql);
    // Runs through a cursor of that name on the default connection.
    Query(const std::string& cursor_name, const std::string& sql);
    explicit Query(PreparedQuery& prepared);
    Query(const Handle<Kalmora::Connection_base>& connection, PreparedQuery& prepared);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // The arguments bound so far.
    ArgumentList& arguments() { return arguments_; }
    Query& add_argument(const std::string& text, int type);
    // Runs the statement when every placeholder is bound and it has not run yet; returns
    // the number of placeholders still unbound.
    int Execute_if_complete();
    // Runs the statement; returns its lines.
    int Execute();

    // Requires a good result with at least one line.
    void check_result();
    Query& check100();
    // Throws unless the SQL code is 0 or 100.
    void ThrowOnBad();

    bool good() const { return sqlcode_ == 0; }
    bool executed() const { return result_ != nullptr; }
    int sqlcode() const { return sqlcode_; }
    // The result's lines (0 before execution); rows a back end hands out one by one are counted
    // when this is asked for.
    int lines() const;
    const std::string& sql() const { return sql_; }
    int placeholders() const { return placeholders_; }
    const Handle<Kalmora::Connection_base>& connection() const { return connection_; }
    long long last_insert_id() const;

    // The default connection's last SQL code.
    static int last_sqlcode();
    static void Execute_statement(const std::string& sql);
    static void Execute_on(const Handle<Kalmora::Connection_base>& connection, const std::string& sql);

    void swap(Query& other);

    // The next row into the statement's own row; at the end the SQL code becomes 100.
    Query_Row& Fetch();
    // The same into the caller's row.
    Query_Row& fetch_into(Query_Row& row);
    Query& operator>>(Query_Row& row);
    // Exactly one row: an empty result throws 100 "no lines selected"; a second row throws
    // -2 "more than one result", except on SQLite, which does not look for one.
    Query_Row& FetchOne();

private:
    void start(const std::string& sql);
    // Execute without asking for the lines.
    void run();
    std::unique_lock<std::recursive_mutex> lock_connection();
    void bind_all();

    std::string sql_;
    ArgumentList arguments_;
    int placeholders_ = 0;
    Query_Row row_;
    int sqlcode_ = -202;
    int lines_ = 0;
    PreparedQuery* prepared_ = nullptr;
    std::string cursor_;
    std::unique_ptr<Kalmora::Query_result_base> result_;
    Handle<Kalmora::Connection_base> connection_;
};

// Binds any value that an ArgumentList takes, then runs the statement when it was the last.
// Also on a temporary: Query("insert into t values (?)") << value;
template <typename Q, typename T, typename = std::enable_if_t<std::is_same<std::decay_t<Q>, Query>::value>,
          typename = decltype(std::declval<ArgumentList&>() << std::declval<const T&>())>
Query& operator<<(Q&& query, const T& value) {
    query.arguments() << value;
    query.Execute_if_complete();
    return query;
}
