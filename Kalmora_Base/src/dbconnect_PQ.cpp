/*
 * Implements the PostgreSQL back end over libpq. connectionPQ runs plain statements with PQexec
 * and returns resultsPQ objects. Parameterised statements and cursors are resultsPQ objects that
 * collect ArgumentEntry values in bind and send them when the last expected one arrives; their '?'
 * placeholders have already been turned into $n. Prepared statements live on the server under
 * names kept in a process-wide registry: reusing a name retires the older object, and closing a
 * connection detaches its statements. Failures set the connection's sqlcode to the libpq status
 * and throw SQLerror_base.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Misc/itos.h"
#include "PostgreSQLBackend.h"
#include "Query.h"
#include "SQLOptions.h"

namespace {

bool tracing() {
    // Checked at every trace point, so set_print_errors takes effect on the next operation.
    return SQLOptions::print_errors();
}

// libpq's messages end in a line break; the error carries the text alone.
std::string message_of(const PGresult* result, const PGconn* conn) {
    // The result's message is used when there is a result, otherwise the connection's last error;
    // a text ending in "\n " loses both characters.
    std::string text = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Rows of a result, or the rows a command changed.
int lines_of(const PGresult* result) {
    if (PQresultStatus(result) == PGRES_TUPLES_OK)
        return PQntuples(result);
    // For a command, PQcmdTuples gives the count as text, empty for commands without a count,
    // which atoi reads as 0; the cast is there because PQcmdTuples takes a non-const pointer.
    return std::atoi(PQcmdTuples(const_cast<PGresult*>(result)));
}

// The result failed: the connection keeps its status, the trace says so, the caller gets it.
[[noreturn]] void fail(connectionPQ* connection, PGresult* result, const std::string& context) {
    // The status and message are taken before PQclear frees the result, so the caller's result
    // pointer is dead afterwards; this function never returns.
    const int status = PQresultStatus(result);
    const std::string message = message_of(result, connection->native());
    PQclear(result);
    connection->set_sqlcode(status);
    if (tracing())
        std::cerr << "Error: " << status << '\t' << message << '\n';
    throw SQLerror_base(context, status, message);
}

// Prepares the statement on the server under that name; a failure is thrown.
void prepare_on_server(connectionPQ* connection, PGconn* conn, const std::string& name, const std::string& sql,
                       int n, const std::vector<int>& types) {
    // libpq takes Oid values, so the int types are copied into a new vector; type 0 lets the
    // server infer a parameter's type.
    const std::vector<Oid> oids(types.begin(), types.end());
    PGresult* result = PQprepare(conn, name.c_str(), sql.c_str(), n, oids.data());
    // A null result means libpq produced no result at all; it is reported with code 1.
    if (result == nullptr) {
        if (tracing())
            std::cerr << "PQprepare failed: " << name << '\n';
        throw SQLerror_base(sql, 1, "server error");
    }
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        fail(connection, result, sql);
    PQclear(result);
}

// Doubles go to the server with every digit they have, so they come back unchanged.
std::string full_precision(double value) {
    // to_chars without a precision writes the shortest text that reads back to the same double
    // (0.1 becomes "0.1"), and 32 bytes hold the longest such text.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

class PQ_Prepared_Statement;

// The statements prepared on the server, by name, and the counter of generated names.
struct PreparedStatements {
    // Guards by_name and counter; a null map entry reserves a name that is still being prepared.
    std::mutex mutex;
    std::map<std::string, PQ_Prepared_Statement*> by_name;
    int counter = 0;
};

PreparedStatements& PQ_prepared_statements() {
    static PreparedStatements* statements = new PreparedStatements;  // outlives every statement
    return *statements;
}

class rowPQ : public Kalmora::Text_result_row {
public:
    // Set by deliver to the owning result's current PGresult and row, and valid until that result
    // is cleared.
    PGresult* result = nullptr;
    int row = 0;

    int columns() const override { return PQnfields(result); }
    int is_null(int column) const override { return PQgetisnull(result, row, column); }
    const char* text(int column) const override { return PQgetvalue(result, row, column); }
    // Column names are not taken from libpq: every column reports "?".
    const char* column_name(int) const override { return "?"; }
};

class resultsPQ : public Kalmora::Query_result_base {
public:
    // A statement that runs when its last parameter is bound (or by execute()).
    resultsPQ(connectionPQ* connection, std::string sql, int remaining, PQ_Prepared_Statement* statement)
        : connection_(connection), statement_(statement), remaining_(remaining), sql_(std::move(sql)) {}
    // A finished plain statement.
    resultsPQ(connectionPQ* connection, PGresult* result)
        : connection_(connection), result_(result), remaining_(0), lines_(lines_of(result)) {}
    // PQclear does nothing on a null pointer, so a statement that never ran is destroyed the same
    // way.
    ~resultsPQ() override { PQclear(result_); }

    int lines() const override { return lines_; }
    Kalmora::Query_result_row* next_row() override;
    void bind(const ArgumentEntry& argument) override;
    // True once every expected parameter has been bound; a failed send sets remaining_ to -1, so a
    // failed statement is not good.
    bool good() const override { return remaining_ == 0; }
    long long last_insert_id() const override;

    // Sends the statement with its parameters and keeps the result.
    void execute();

protected:
    // The name (prepared) or the SQL text that names this statement in traces and errors.
    std::string label() const;
    // Sends the statement; a result that failed is thrown.
    PGresult* send();
    Kalmora::Query_result_row* deliver();

    connectionPQ* connection_;
    PGresult* result_ = nullptr;
    int current_ = 0;
    rowPQ row_;
    PQ_Prepared_Statement* statement_ = nullptr;
    // Parameters still to bind: 0 once ready or run, -1 after a failed send.
    int remaining_;
    std::string sql_;
    // Kept in bind order, so the i-th bind fills $i+1.
    std::vector<ArgumentEntry> params_;
    int lines_ = 0;
};

class PQ_Cursor : public resultsPQ {
public:
    // The DECLARE text is built once, with the cursor name quoted and the placeholders converted;
    // binding then runs it like any parameterised statement.
    PQ_Cursor(connectionPQ* connection, std::string name, const std::string& sql, int remaining)
        : resultsPQ(connection,
                    "DECLARE " + PQ_quote_identifier(name) + " CURSOR FOR " + PQ_convert_placeholders(sql),
                    remaining, nullptr),
          name_(std::move(name)) {}
    ~PQ_Cursor() override;

    // Each row is fetched from the server on its own.
    Kalmora::Query_result_row* next_row() override;
    void declare() {
        execute();
        declared_ = true;
    }
    void bind(const ArgumentEntry& argument) override {
        resultsPQ::bind(argument);
        // The last bind runs the DECLARE through execute, and from then on rows are fetched from
        // the cursor rather than read from the DECLARE's own result.
        declared_ = remaining_ == 0;
    }

private:
    std::string name_;
    bool declared_ = false;
};

class PQ_Prepared_Statement : public Kalmora::Prepared_Statement_base {
public:
    PQ_Prepared_Statement(std::string name, int n, connectionPQ* connection, std::string sql,
                          std::vector<int> types)
        : name_(std::move(name)),
          n_(n),
          connection_(connection),
          sql_(std::move(sql)),
          types_(std::move(types)) {}
    ~PQ_Prepared_Statement() override;

    std::unique_ptr<Kalmora::Query_result_base> execute() override;
    int attach(const Handle<Kalmora::Connection_base>& connection) override;

    const std::string& name() const { return name_; }
    int parameters() const { return n_; }
    connectionPQ* connection() const { return connection_; }
    // Called under the registry lock when the connection closes; after that execute returns null
    // until attach prepares the statement on another connection.
    void detach_from(const connectionPQ* connection) {
        if (connection_ == connection)
            connection_ = nullptr;
    }
    // Another statement took over the name: this one is deallocated and runs no more.
    void retire();

private:
    void deallocate();

    std::string name_;
    int n_;
    connectionPQ* connection_;  // null once its connection was closed
    std::string sql_;
    std::vector<int> types_;
    bool retired_ = false;
};

// ---------------------------------------------------------------------------------------

std::string resultsPQ::label() const {
    // Prepared executions appear under their statement name, all others under their SQL text.
    return statement_ != nullptr ? statement_->name() : sql_;
}

void resultsPQ::bind(const ArgumentEntry& argument) {
    // Binding the last expected parameter sends the statement at once; a further bind throws.
    if (remaining_ == 0)
        throw SQLerror_base(sql_, SQLERR_TOO_MANY_PARAMETERS, "too many parameters");
    params_.push_back(argument);
    if (--remaining_ == 0)
        execute();
}

PGresult* resultsPQ::send() {
    PGconn* conn = connection_->require_open(label());
    const int n = static_cast<int>(params_.size());
    std::vector<Oid> types(n);
    std::vector<std::string> texts(n);
    std::vector<const char*> values(n);
    // Parallel arrays for libpq: a null entry in values means SQL NULL, and format 0 sends every
    // value as text.
    std::vector<int> lengths(n), formats(n, 0);
    for (int i = 0; i < n; ++i) {
        const ArgumentEntry& p = params_[i];
        // The type is recorded even for a NULL, so the server still learns the parameter's type.
        types[i] = static_cast<Oid>(p.type);
        if (p.null)
            continue;
        switch (p.type) {
            case ARG_BOOL:
            case ARG_INT4:
            case ARG_INT8:
                // Booleans and integers are sent from their integer field, floats from their real
                // field, and every other type from its text.
                texts[i] = lltos(p.integer);
                break;
            case ARG_FLOAT4:
            case ARG_FLOAT8:
                texts[i] = full_precision(p.real);
                break;
            default:
                texts[i] = p.text;
                // An empty text stands for NULL except with ARG_TEXT, where it is sent as the
                // empty string.
                if (texts[i].empty() && p.type != ARG_TEXT)
                    continue;  // NULL
        }
        // texts has a fixed size and lives until after the call, so these c_str pointers stay
        // valid while libpq reads them.
        values[i] = texts[i].c_str();
        lengths[i] = static_cast<int>(texts[i].size());
    }
    if (tracing()) {
        std::cerr << (statement_ != nullptr ? "Executing prepared " : "Executing ") << label() << " (";
        for (int i = 0; i < n; ++i) std::cerr << (values[i] != nullptr ? values[i] : "NULL") << ",";
        std::cerr << ")\n";
    }
    // A prepared statement runs by name with its declared parameter count, and its types come from
    // the preparation; otherwise the SQL text and the collected types go along with the values.
    PGresult* result = statement_ != nullptr
                           ? PQexecPrepared(conn, statement_->name().c_str(), statement_->parameters(),
                                            values.data(), lengths.data(), formats.data(), 0)
                           : PQexecParams(conn, sql_.c_str(), n, types.data(), values.data(), lengths.data(),
                                          formats.data(), 0);
    if (result == nullptr) {
        if (tracing())
            std::cerr << "PQexec failed: " << label() << '\n';
        remaining_ = -1;
        connection_->set_sqlcode(1);
        throw SQLerror_base(label(), 1, "server error");
    }
    const ExecStatusType status = PQresultStatus(result);
    // Only tuples or command OK count as success; any other status, an empty query included, goes
    // through fail, which frees the result.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        remaining_ = -1;
        fail(connection_, result, label());
    }
    return result;
}

void resultsPQ::execute() {
    PGresult* result = send();
    // A result with rows sets sqlcode 0, and a command sets SQLERR_NO_DATA, since it has nothing
    // to fetch.
    const bool rows = PQresultStatus(result) == PGRES_TUPLES_OK;
    connection_->set_sqlcode(rows ? 0 : SQLERR_NO_DATA);
    lines_ = lines_of(result);
    if (tracing()) {
        if (rows)
            std::cerr << "Query returned " << lines_ << " lines\n";
        else
            std::cerr << "Query modified " << lines_ << " rows (" << PQcmdTuples(result) << ")\n";
    }
    // The previous result is freed only now, so a row handed out from it stays readable until the
    // statement runs again.
    PQclear(result_);
    result_ = result;
    current_ = 0;
}

Kalmora::Query_result_row* resultsPQ::deliver() {
    // A command's result has no rows, whatever it changed.
    if (result_ == nullptr || current_ >= lines_ || current_ >= PQntuples(result_)) {
        connection_->set_sqlcode(SQLERR_NO_DATA);
        return nullptr;
    }
    if (tracing()) {
        std::cerr << "PostgreSQL Result ";
        for (int c = 0; c < PQnfields(result_); ++c)
            std::cerr << (PQgetisnull(result_, current_, c) ? "NULL" : PQgetvalue(result_, current_, c))
                      << ",";
        std::cerr << '\n';
    }
    row_.result = result_;
    // current_ moves on after the row is recorded. Example: with lines_ 2, calls return rows 0 and
    // 1, then null with SQLERR_NO_DATA.
    row_.row = current_++;
    return &row_;
}

Kalmora::Query_result_row* resultsPQ::next_row() {
    return deliver();
}

long long resultsPQ::last_insert_id() const {
    // Returns -1 without a connection or when lastval fails.
    PGconn* conn = connection_->native();
    if (conn == nullptr)
        return -1;
    // lastval() fails while no sequence was used in this session; inside a transaction that
    // failure must not abort the caller's transaction.
    const bool in_transaction = PQtransactionStatus(conn) == PQTRANS_INTRANS;
    // These statements go through plain PQexec, outside this layer's tracing and sqlcode, and each
    // result is cleared unchecked.
    if (in_transaction)
        PQclear(PQexec(conn, "SAVEPOINT quelvix_lastval"));
    PGresult* result = PQexec(conn, "select lastval()");
    long long id = -1;
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
    if (ok)
        id = std::atoll(PQgetvalue(result, 0, 0));
    PQclear(result);
    if (in_transaction) {
        // Rolling back to the savepoint clears the aborted state left by lastval's failure, and
        // releasing it leaves the caller's transaction as it was.
        if (!ok)
            PQclear(PQexec(conn, "ROLLBACK TO SAVEPOINT quelvix_lastval"));
        PQclear(PQexec(conn, "RELEASE SAVEPOINT quelvix_lastval"));
    }
    return id;
}

PQ_Cursor::~PQ_Cursor() {
    // Only a declared cursor exists on the server, and only an open connection can close it; the
    // destructor lets no SQLerror_base escape.
    if (!declared_ || connection_->native() == nullptr)
        return;
    try {
        connection_->execute_statement("CLOSE " + PQ_quote_identifier(name_));
    } catch (const SQLerror_base&) {
        // Already closed with its transaction.
    }
}

Kalmora::Query_result_row* PQ_Cursor::next_row() {
    if (!declared_)
        return deliver();  // nothing to fetch from
    // The parameters belonged to the DECLARE and FETCH takes none, so the list is emptied and sql_
    // replaced before send reuses the parameterised path.
    params_.clear();
    sql_ = "FETCH NEXT FROM " + PQ_quote_identifier(name_);
    PGresult* result = send();
    lines_ = lines_of(result);
    if (tracing())
        std::cerr << "Query returned " << lines_ << " lines\n";
    if (PQntuples(result) == 0) {
        // The row handed out last stays readable until the statement goes.
        PQclear(result);
        lines_ = 0;
        connection_->set_sqlcode(SQLERR_NO_DATA);
        return nullptr;
    }
    connection_->set_sqlcode(0);
    PQclear(result_);
    result_ = result;
    // The fetched row becomes the whole result, row 0 with lines_ 1, and deliver hands it out.
    current_ = 0;
    return deliver();
}

std::unique_ptr<Kalmora::Query_result_base> PQ_Prepared_Statement::execute() {
    // A statement whose connection has closed, or one retired by a newer statement of the same
    // name, returns null.
    if (connection_ == nullptr || retired_)
        return nullptr;
    auto result = std::make_unique<resultsPQ>(connection_, sql_, n_, this);
    // Without parameters it runs at once; otherwise the last bind runs it.
    if (n_ == 0)
        result->execute();
    return result;
}

int PQ_Prepared_Statement::attach(const Handle<Kalmora::Connection_base>& connection) {
    // Returns 0 when there is nothing to do because the statement is still attached or retired.
    // Otherwise it is prepared again under the same name on the given connection, and 1 is
    // returned.
    if (connection_ != nullptr || retired_)
        return 0;
    auto* target = dynamic_cast<connectionPQ*>(connection.get());
    if (target == nullptr)
        throw SQLerror_base(sql_, SQLERR_NO_CONNECTION, "no valid connection");
    std::cerr << "Prepared statement across connections, restoring\n";
    prepare_on_server(target, target->require_open(sql_), name_, sql_, n_, types_);
    if (tracing())
        std::cerr << "Re-Prepared " << name_ << " for " << sql_ << '\n';
    connection_ = target;
    return 1;
}

void PQ_Prepared_Statement::deallocate() {
    // Nothing is sent for an unnamed statement or one without an open connection.
    if (name_.empty() || connection_ == nullptr || connection_->native() == nullptr)
        return;
    try {
        connection_->execute_statement("DEALLOCATE " + PQ_quote_identifier(name_));
    } catch (const SQLerror_base&) {
        // The server has forgotten it already.
    }
}

void PQ_Prepared_Statement::retire() {
    deallocate();
    // connection_ is cleared after deallocate, so execute and attach refuse this object from then
    // on.
    connection_ = nullptr;
    retired_ = true;
}

PQ_Prepared_Statement::~PQ_Prepared_Statement() {
    if (!retired_)
        deallocate();
    PreparedStatements& statements = PQ_prepared_statements();
    std::lock_guard<std::mutex> lock(statements.mutex);
    auto it = statements.by_name.find(name_);
    // The entry is erased only while it still points at this object; after a takeover the name
    // belongs to the newer statement.
    if (it != statements.by_name.end() && it->second == this)
        statements.by_name.erase(it);
}

// Called on disconnect and on destruction, so the remaining statements stop pointing at the
// connection.
void detach_statements(const connectionPQ* connection) {
    PreparedStatements& statements = PQ_prepared_statements();
    std::lock_guard<std::mutex> lock(statements.mutex);
    for (auto& entry : statements.by_name) {
        if (entry.second != nullptr)
            entry.second->detach_from(connection);
    }
}

}  // namespace

// -------------------------------------------------------------------------------------------

std::string PQ_convert_placeholders(const std::string& sql) {
    // Replaces each '?' outside single and double quotes with $1, $2 and so on, in order. Example:
    // "a = ? and b = '?'" becomes "a = $1 and b = '?'".
    std::string out;
    out.reserve(sql.size() + 8);
    bool in_single = false;
    bool in_double = false;
    int ordinal = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' && !in_double) {
            // A doubled quote inside a literal is copied whole and skipped, so 'it''s' does not
            // end the literal early.
            if (in_single && i + 1 < sql.size() && sql[i + 1] == '\'') {
                out += "''";  // a quote inside the literal
                ++i;
                continue;
            }
            in_single = !in_single;
        } else if (c == '"' && !in_single) {
            in_double = !in_double;
        } else if (c == '?' && !in_single && !in_double) {
            out += '$';
            out += std::to_string(++ordinal);
            continue;
        }
        out += c;
    }
    // Without any placeholder the input is returned unchanged.
    return ordinal == 0 ? sql : out;
}

std::string PQ_quote_identifier(const std::string& name) {
    // Encloses the name in double quotes and doubles any quote inside it: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

connectionPQ::connectionPQ(std::string name, PGconn* conn) : name_(std::move(name)), conn_(conn) {}

connectionPQ::~connectionPQ() {
    // Statements are detached before PQfinish, so none keeps a pointer to this connection.
    detach_statements(this);
    if (conn_ != nullptr)
        PQfinish(conn_);
}

void connectionPQ::disconnect() {
    if (tracing())
        std::cerr << "PostgreSQL: disconnect\n";
    detach_statements(this);
    if (conn_ != nullptr)
        PQfinish(conn_);
    // After this, require_open throws for every operation on the connection.
    conn_ = nullptr;
}

PGconn* connectionPQ::require_open(const std::string& sql) const {
    if (conn_ == nullptr)
        throw SQLerror_base(sql, SQLERR_NO_CONNECTION, "no valid connection");
    return conn_;
}

void connectionPQ::execute_statement(const std::string& sql) {
    PGconn* conn = require_open(sql);
    if (tracing())
        std::cerr << "QUERY: " << sql << '\n';
    PGresult* result = PQexec(conn, sql.c_str());
    // Only COMMAND_OK counts as success here; a null result has the status PGRES_FATAL_ERROR,
    // which fail reports with the connection's message.
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        fail(this, result, sql);
    if (tracing())
        std::cerr << "OK\n";
    PQclear(result);
    sqlcode_ = 0;
}

std::unique_ptr<Kalmora::Query_result_base> connectionPQ::execute_query(const std::string& sql) {
    PGconn* conn = require_open(sql);
    if (tracing())
        std::cerr << "QUERY: " << sql << '\n';
    PGresult* result = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    // An empty SQL text is not an error: sqlcode becomes SQLERR_NO_DATA and the caller gets no
    // result object.
    if (result != nullptr && status == PGRES_EMPTY_QUERY) {
        const std::string message = message_of(result, conn);
        PQclear(result);
        if (tracing())
            std::cerr << "Empty: " << SQLERR_NO_DATA << '\t' << message << '\n';
        sqlcode_ = SQLERR_NO_DATA;
        return nullptr;
    }
    if (result == nullptr || (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK))
        fail(this, result, sql);
    auto answer = std::make_unique<resultsPQ>(this, result);
    if (tracing()) {
        if (status == PGRES_TUPLES_OK)
            std::cerr << "Query returned " << answer->lines() << " lines with " << PQnfields(result)
                      << " columns\n";
        else
            std::cerr << "Query modified " << answer->lines() << " rows (" << PQcmdTuples(result) << ")\n";
    }
    sqlcode_ = 0;
    return answer;
}

std::unique_ptr<Kalmora::Query_result_base> connectionPQ::execute_params(const std::string& sql, int n) {
    // With nothing to bind the text runs at once, without placeholder conversion.
    if (n == 0)
        return execute_query(sql);
    require_open(sql);
    sqlcode_ = 0;
    // Nothing is sent yet; the result runs when its n-th parameter is bound.
    return std::make_unique<resultsPQ>(this, PQ_convert_placeholders(sql), n, nullptr);
}

std::unique_ptr<Kalmora::Query_result_base> connectionPQ::open_cursor(const std::string& cursor,
                                                                      const std::string& sql, int n) {
    require_open(sql);
    auto result = std::make_unique<PQ_Cursor>(this, cursor, sql, n);
    // A cursor without parameters is declared at once; otherwise its last bind declares it.
    if (n == 0)
        result->declare();
    sqlcode_ = 0;
    return result;
}

std::unique_ptr<Kalmora::Prepared_Statement_base> connectionPQ::prepare(const char* name,
                                                                        const std::string& sql, int n,
                                                                        const int* types) {
    PGconn* conn = require_open(sql);
    PreparedStatements& statements = PQ_prepared_statements();
    std::string statement_name;
    PQ_Prepared_Statement* replaced = nullptr;
    {
        std::lock_guard<std::mutex> lock(statements.mutex);
        // Unnamed statements are called Prep1, Prep2 and so on, drawn from the shared counter
        // under the lock, so two threads never draw the same number.
        statement_name = name != nullptr ? std::string(name) : "Prep" + std::to_string(++statements.counter);
        auto it = statements.by_name.find(statement_name);
        if (it != statements.by_name.end()) {
            replaced = it->second;
            // The name is reserved with a null entry while it is prepared, so the registry lock is
            // not held during the server round trip.
            it->second = nullptr;
        } else {
            statements.by_name.emplace(statement_name, nullptr);
        }
    }
    if (replaced != nullptr)
        replaced->retire();

    std::vector<int> type_numbers =
        types != nullptr ? std::vector<int>(types, types + n) : std::vector<int>(n, 0);
    const std::string converted = PQ_convert_placeholders(sql);
    prepare_on_server(this, conn, statement_name, converted, n, type_numbers);
    if (tracing())
        std::cerr << "Prepared " << statement_name << " for " << converted << '\n';
    sqlcode_ = 0;
    auto statement =
        std::make_unique<PQ_Prepared_Statement>(statement_name, n, this, converted, type_numbers);
    std::lock_guard<std::mutex> lock(statements.mutex);
    // The entry is filled only after the server has accepted the statement; if prepare_on_server
    // throws, the name keeps its null entry.
    statements.by_name[statement_name] = statement.get();
    return statement;
}

Handle<Kalmora::Connection_base> dbconnect_PQ(const Kalmora::Connection& parameters) {
    const std::string port = itos(parameters.port);
    // Empty strings become null pointers so that libpq applies its defaults; the pointer refers
    // into the caller's string, which must outlive the call.
    const auto or_null = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
    if (tracing())
        std::cerr << "CONNECT: " << parameters.host << ":" << port << '\t' << parameters.dbase << '\n';
    // Empty parameters are left to libpq, which then takes its own environment (PGUSER,
    // PGSSLMODE, ...) and defaults.
    PGconn* conn = PQsetdbLogin(or_null(parameters.host), port.c_str(), nullptr, nullptr,
                                or_null(parameters.dbase), or_null(parameters.user), parameters.Password());
    if (conn == nullptr) {
        if (tracing())
            std::cerr << "Connection Error\n";
        throw SQLerror_base("dbconnect_PQ", 100, "not implemented");
    }
    // A connection that failed is finished before the throw, and the error carries the libpq
    // connection status as its code.
    if (PQstatus(conn) != CONNECTION_OK) {
        const int status = PQstatus(conn);
        const std::string message = message_of(nullptr, conn);
        PQfinish(conn);
        if (tracing())
            std::cerr << "Error: " << status << '\t' << message << '\n';
        throw SQLerror_base("dbconnect_PQ", status, message);
    }
    // The handle owns the new connection, which takes its name from the parameters.
    return Handle<Kalmora::Connection_base>(new connectionPQ(parameters.name, conn));
}
