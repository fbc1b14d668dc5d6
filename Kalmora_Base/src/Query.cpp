/*
 * Runs one statement and hands out its rows. Construction counts the placeholders and sizes the
 * ArgumentList; each bound argument calls Execute_if_complete, which runs the statement once the
 * last argument is in and no result exists yet. run picks the path: the prepared statement's
 * execute, execute_params or open_cursor when there are arguments or a cursor name, or plain
 * execute_query, and then binds the arguments into the result. Every call that may reach the
 * server holds the connection's recursive statement lock.
 */
#include "Query.h"

#include <mutex>

Query::Query() : arguments_(0), sqlcode_(0), connection_(get_database("")) {}

Query::Query(const std::string& sql) : connection_(get_database("")) {
    start(sql);
}

Query::Query(const Handle<Kalmora::Connection_base>& connection, const std::string& sql)
    : connection_(connection) {
    start(sql);
}

Query::Query(const std::string& cursor_name, const std::string& sql)
    : cursor_(cursor_name), connection_(get_database("")) {
    start(sql);
}

Query::Query(PreparedQuery& prepared) : Query(get_database(""), prepared) {}

// The argument list is sized from the PreparedQuery's count, which is 0 when it gave no statement,
// so such a Query runs at once and run throws.
Query::Query(const Handle<Kalmora::Connection_base>& connection, PreparedQuery& prepared)
    : sql_(prepared.sql()),
      arguments_(prepared.placeholders()),
      placeholders_(prepared.placeholders()),
      prepared_(&prepared),
      connection_(connection) {
    if (prepared.statement() != nullptr && connection_) {
        auto lock = lock_connection();
        // Prepared again on this connection: the statement lives there from now on, and its
        // release must take that connection's lock.
        if (prepared.statement()->attach(connection_) != 0)
            prepared.connection_ = connection_;
    }
    Execute_if_complete();
}

// With no placeholders the statement runs here, from within the constructor.
void Query::start(const std::string& sql) {
    sql_ = sql;
    placeholders_ = count_placeholders(sql_);
    arguments_ = ArgumentList(placeholders_);
    Execute_if_complete();
}

Query::~Query() {
    // Releasing a result may talk to the server (closing a cursor).
    if (result_ && connection_) {
        auto lock = lock_connection();
        result_.reset();
    }
}

// Without a connection the returned lock is empty and holds nothing, so callers need not test for
// one.
std::unique_lock<std::recursive_mutex> Query::lock_connection() {
    if (!connection_)
        return std::unique_lock<std::recursive_mutex>();
    return std::unique_lock<std::recursive_mutex>(connection_->statement_lock());
}

Query& Query::add_argument(const std::string& text, int type) {
    arguments_.add(text, type);
    Execute_if_complete();
    return *this;
}

// The !result_ test keeps a second call, or an argument bound after execution, from running the
// statement again.
int Query::Execute_if_complete() {
    if (arguments_.remaining() == 0 && !result_)
        run();
    return arguments_.remaining();
}

void Query::bind_all() {
    for (const ArgumentEntry& entry : arguments_.entries()) result_->bind(entry);
}

// Unlike Execute_if_complete, this runs even when a result exists, and replaces that result.
int Query::Execute() {
    run();
    return lines();
}

void Query::run() {
    if (!connection_)
        throw_SQLerror(SQLerror_base("FetchIStream_common:533", SQLERR_NO_CONNECTION, "no valid connection"));
    auto lock = lock_connection();
    // The arguments are bound into the new result after it is created, and the SQL code is read
    // only after binding, by which time a result that awaits arguments has run.
    if (prepared_ != nullptr) {
        if (prepared_->statement() != nullptr)
            result_ = prepared_->statement()->execute();
        if (!result_)
            throw_SQLerror(SQLerror_base("FetchIStream_common:539", SQLERR_NO_CONNECTION,
                                         "executing prepared statement failed"));
        bind_all();
        sqlcode_ = connection_->last_sqlcode();
    } else if (arguments_.size() > 0 || !cursor_.empty()) {
        const int n = static_cast<int>(arguments_.size());
        result_ = cursor_.empty() ? connection_->execute_params(sql_, n)
                                  : connection_->open_cursor(cursor_, sql_, n);
        if (!result_)
            throw_SQLerror(
                SQLerror_base("FetchIStream_common:560", SQLERR_NO_CONNECTION, "no valid connection"));
        bind_all();
        sqlcode_ = connection_->last_sqlcode();
        // A cursor that opens with code 100 is recorded as 0, so good() stays true.
        if (!cursor_.empty() && sqlcode_ == SQLERR_NO_DATA)
            sqlcode_ = 0;
    } else {
        result_ = connection_->execute_query(sql_);
        sqlcode_ = connection_->last_sqlcode();
        if (!result_)
            throw_SQLerror(
                SQLerror_base("FetchIStream_common:552", SQLERR_NO_CONNECTION, "no valid connection"));
    }
}

// A missing connection, a missing result or a bad result all throw as too few parameters; only a
// good result with no lines throws 100.
void Query::check_result() {
    if (!connection_ || !result_ || !result_->good())
        throw_SQLerror(SQLerror_base(sql_, SQLERR_TOO_FEW_PARAMETERS, "to few input parameter"));
    if (!result_->has_lines())
        throw_SQLerror(SQLerror_base(sql_, SQLERR_NO_DATA, "no lines selected"));
}

Query& Query::check100() {
    check_result();
    return *this;
}

void Query::ThrowOnBad() {
    if (sqlcode_ != 0 && sqlcode_ != SQLERR_NO_DATA)
        throw_SQLerror(SQLerror_base("ThrowOnBad", sqlcode_, "unspecific bad result"));
}

int Query::lines() const {
    if (!result_ || !connection_)
        return lines_;
    // Counting may step the statement on.
    std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
    return result_->lines();
}

long long Query::last_insert_id() const {
    if (!result_ || !connection_)
        return -1;
    // PostgreSQL asks the server for it.
    std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
    return result_->last_insert_id();
}

int Query::last_sqlcode() {
    Handle<Kalmora::Connection_base> connection = get_database("");
    return connection ? connection->last_sqlcode() : SQLERR_NO_CONNECTION;
}

void Query::Execute_statement(const std::string& sql) {
    Execute_on(get_database(""), sql);
}

void Query::Execute_on(const Handle<Kalmora::Connection_base>& connection, const std::string& sql) {
    if (!connection)
        throw_SQLerror(SQLerror_base(sql, SQLERR_NO_CONNECTION, "no valid connection"));
    std::lock_guard<std::recursive_mutex> lock(connection->statement_lock());
    connection->execute_statement(sql);
}

// Every member is exchanged, the result and the prepared pointer included, so each Query keeps the
// connection its result came from.
void Query::swap(Query& other) {
    std::swap(sql_, other.sql_);
    std::swap(arguments_, other.arguments_);
    std::swap(placeholders_, other.placeholders_);
    std::swap(row_, other.row_);
    std::swap(sqlcode_, other.sqlcode_);
    std::swap(lines_, other.lines_);
    std::swap(prepared_, other.prepared_);
    std::swap(cursor_, other.cursor_);
    std::swap(result_, other.result_);
    Handle<Kalmora::Connection_base> connection = connection_;
    connection_ = other.connection_;
    other.connection_ = connection;
}

Query_Row& Query::fetch_into(Query_Row& row) {
    // A statement that has not run throws instead of fetching.
    if (!result_)
        throw_SQLerror(SQLerror_base(sql_, SQLERR_TOO_FEW_PARAMETERS, "to few input parameter"));
    auto lock = lock_connection();
    row = Query_Row(result_->next_row());
    if (row.row() == nullptr)
        sqlcode_ = SQLERR_NO_DATA;
    return row;
}

Query_Row& Query::Fetch() {
    return fetch_into(row_);
}

Query& Query::operator>>(Query_Row& row) {
    fetch_into(row);
    return *this;
}

// On a cursor the lines are not checked first, so an empty cursor returns a row holding null with
// code 100 instead of throwing.
Query_Row& Query::FetchOne() {
    ThrowOnBad();
    if (cursor_.empty())
        check_result();
    Fetch();
    if (connection_->Type() == Kalmora::TYPE_SQLITE)
        return row_;
    // A second fetch into a local row looks for an extra row; it throws only when that fetch found
    // one and the code is still 0.
    Query_Row further;
    fetch_into(further);
    if (further.row() != nullptr && sqlcode_ == 0)
        throw_SQLerror(SQLerror_base("FetchOne", SQLERR_MORE_THAN_ONE_RESULT, "more than one result"));
    return row_;
}
