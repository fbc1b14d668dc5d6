#include <strings.h>

#include <atomic>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "Misc/AssertReport.h"
#include "Query.h"
#include "SQLOptions.h"
#include "SQLiteBackend.h"

namespace {

// Where the assertion reports of this file say they stopped. Crash reports from the field are
// read against these numbers, so they stay fixed whatever the layout of this file.
namespace report {
constexpr char kFile[] = "dbconnect_sqlite3";
constexpr unsigned kStepWithoutStatement = 241;
constexpr unsigned kParameterCountMismatch = 300;
}  // namespace report

bool tracing() {
    return SQLOptions::print_errors();
}

// "select" over the first six characters, in any case; a leading blank does not match.
bool begins_with_select(const std::string& sql) {
    return strncasecmp(sql.c_str(), "select", 6) == 0;
}

// A char argument travels escaped as a backslash and three octal digits; SQLite stores the
// character itself.
std::string char_argument_text(const std::string& text) {
    if (text.size() == 4 && text[0] == '\\') {
        int value = 0;
        for (int i = 1; i < 4; ++i) {
            if (text[i] < '0' || text[i] > '7')
                return text;
            value = value * 8 + (text[i] - '0');
        }
        return std::string(1, static_cast<char>(value));
    }
    return text;
}

bool is_text_type(int type) {
    switch (type) {
        case ARG_CHAR:
        case ARG_TEXT:
        case ARG_DATE:
        case ARG_TIME:
        case ARG_TIMESTAMP:
        case ARG_TIMESTAMPTZ:
        case ARG_INTERVAL:
        case ARG_TIMETZ:
            return true;
        default:
            return false;
    }
}

// Compiles a statement of n parameters. The connection's code becomes 0, or SQLite's
// code of a failure, which is traced and thrown.
sqlite3_stmt* compile(sqliteConnection* connection, sqlite3* db, const std::string& sql, int n) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    connection->set_sqlcode(rc);
    if (rc != SQLITE_OK) {
        const char* message = sqlite3_errmsg(db);
        if (tracing())
            std::cerr << "sqlite3_prepare_v2: error " << rc << " for " << sql << " with " << n
                      << " params\n  " << message << '\n';
        throw SQLerror_base(sql, rc, message);
    }
    return stmt;
}

// ---------------------------------------------------------------------------------------
// Plain statements: a finished table

class rowSQ : public Kalmora::Text_result_row {
public:
    char** table = nullptr;
    int column_count = 0;
    int row = 0;  // 1 for the first data row; row 0 holds the column names

    int columns() const override { return column_count; }
    int is_null(int column) const override { return cell(column) == nullptr ? -1 : 0; }
    const char* text(int column) const override { return cell(column); }
    // The header row holds the names; past the last column there is none.
    const char* column_name(int column) const override {
        return column >= 0 && column < column_count ? table[column] : "";
    }

private:
    const char* cell(int column) const { return table[row * column_count + column]; }
};

class resultsSQ : public Kalmora::Query_result_base {
public:
    resultsSQ(sqliteConnection* connection, char** table, int rows, int columns)
        : connection_(connection), table_(table), rows_(rows), columns_(columns), lines_(rows) {
        row_.table = table;
        row_.column_count = columns;
    }
    ~resultsSQ() override { sqlite3_free_table(table_); }

    void set_lines(int lines) { lines_ = lines; }
    int lines() const override { return lines_; }
    Kalmora::Query_result_row* next_row() override {
        if (handed_out_ >= rows_) {
            if (tracing())
                std::cerr << "FETCH: end\n";
            connection_->set_sqlcode(SQLERR_NO_DATA);
            return nullptr;
        }
        row_.row = ++handed_out_;
        if (tracing()) {
            std::cerr << "FETCH: ";
            for (int c = 0; c < columns_; ++c) {
                const char* cell = row_.text(c);
                std::cerr << (cell != nullptr ? cell : "NULL") << ", ";
            }
            std::cerr << '\n';
        }
        connection_->set_sqlcode(0);
        return &row_;
    }
    void bind(const ArgumentEntry&) override {}
    bool good() const override { return true; }
    long long last_insert_id() const override {
        return connection_->native() ? sqlite3_last_insert_rowid(connection_->native()) : -1;
    }

private:
    sqliteConnection* connection_;
    char** table_;
    int rows_;
    int columns_;
    int lines_;
    int handed_out_ = 0;
    rowSQ row_;
};

// ---------------------------------------------------------------------------------------
// Statements with arguments: prepared, bound and stepped

class rowSQ_step : public Kalmora::Text_result_row {
public:
    sqlite3_stmt* stmt = nullptr;

    int columns() const override { return sqlite3_column_count(stmt); }
    int is_null(int column) const override {
        return sqlite3_column_type(stmt, column) == SQLITE_NULL ? -1 : 0;
    }
    const char* text(int column) const override {
        return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    }
    // The table column's own name (null for an expression).
    const char* column_name(int column) const override { return sqlite3_column_origin_name(stmt, column); }
};

// A compiled SQLite statement, finalised by its last owner: a prepared statement and the
// execution reading it may end in either order. One execution at a time may use the
// statement of a prepared statement (in_use); binding and stepping it for a second one would
// take the first one's rows away.
struct SharedStatement {
    explicit SharedStatement(sqlite3_stmt* compiled) : stmt(compiled) {}
    ~SharedStatement() { sqlite3_finalize(stmt); }
    SharedStatement(const SharedStatement&) = delete;
    SharedStatement& operator=(const SharedStatement&) = delete;

    sqlite3_stmt* const stmt;
    std::atomic<bool> in_use{false};
};

class resultsSQ_params : public Kalmora::Query_result_base {
public:
    // leased: the statement is a prepared statement's, lent to this execution and handed back
    // (reset, no longer in use) when the result goes. keep holds the connection of a prepared
    // statement for as long as its execution is read.
    resultsSQ_params(sqliteConnection* connection, std::string sql,
                     std::shared_ptr<SharedStatement> statement, int expected, bool leased,
                     Handle<Kalmora::Connection_base> keep = {})
        : keep_(std::move(keep)),
          connection_(connection),
          sql_(std::move(sql)),
          remaining_(expected),
          statement_(std::move(statement)),
          leased_(leased) {
        row_.stmt = statement_->stmt;
    }
    ~resultsSQ_params() override {
        if (leased_) {
            sqlite3_reset(statement_->stmt);  // a half-read select would keep its read lock
            statement_->in_use = false;
        }
    }
    resultsSQ_params(const resultsSQ_params&) = delete;
    resultsSQ_params& operator=(const resultsSQ_params&) = delete;

    int lines() const override { return lines_; }
    Kalmora::Query_result_row* next_row() override;
    void bind(const ArgumentEntry& argument) override;
    bool good() const override { return remaining_ == 0; }
    long long last_insert_id() const override {
        return connection_->native() ? sqlite3_last_insert_rowid(connection_->native()) : -1;
    }

    // Binds the collected arguments and steps to the first row.
    void run();
    sqlite3_stmt* statement() const { return statement_->stmt; }

private:
    void bind_all();
    void step();

    Handle<Kalmora::Connection_base> keep_;
    sqliteConnection* connection_;
    std::string sql_;
    int remaining_;
    std::shared_ptr<SharedStatement> statement_;
    bool leased_;
    std::vector<ArgumentEntry> arguments_;  // they own the texts SQLite reads
    bool row_pending_ = false;
    // The statement has reported SQLITE_DONE: stepping again would run it once more.
    bool done_ = false;
    rowSQ_step row_;
    int lines_ = 0;
};

void resultsSQ_params::bind(const ArgumentEntry& argument) {
    if (remaining_ == 0)
        throw SQLerror_base(sql_, SQLERR_TOO_MANY_PARAMETERS, "too many parameters");
    arguments_.push_back(argument);
    if (--remaining_ == 0)
        run();
}

void resultsSQ_params::run() {
    bind_all();
    step();
}

void resultsSQ_params::bind_all() {
    sqlite3_stmt* stmt = row_.stmt;
    const int psize = static_cast<int>(arguments_.size());
    if (sqlite3_bind_parameter_count(stmt) != psize)
        klq_assert_report("sqlite3_bind_parameter_count(step.stmt)==psize", report::kFile,
                          report::kParameterCountMismatch, __PRETTY_FUNCTION__);
    for (int i = 0; i < psize; ++i) {
        const ArgumentEntry& a = arguments_[i];
        const int p = i + 1;
        if (a.null) {
            sqlite3_bind_null(stmt, p);
        } else if (a.type == ARG_BOOL || a.type == ARG_INT4 || a.type == ARG_INT8) {
            sqlite3_bind_int64(stmt, p, a.integer);
        } else if (a.type == ARG_CHAR) {
            arguments_[i].text = char_argument_text(a.text);
            sqlite3_bind_text(stmt, p, a.text.data(), static_cast<int>(a.text.size()), SQLITE_STATIC);
        } else if (is_text_type(a.type)) {
            sqlite3_bind_text(stmt, p, a.text.data(), static_cast<int>(a.text.size()), SQLITE_STATIC);
        } else if (a.type == ARG_FLOAT4 || a.type == ARG_FLOAT8) {
            sqlite3_bind_double(stmt, p, a.real);
        } else {
            std::cerr << "Unknown parameter type " << a.type << '\n';
        }
    }
    if (tracing()) {
        std::cerr << "QUERY: " << sql_ << '\n' << "PARAM: ";
        for (const ArgumentEntry& a : arguments_) {
            if (a.null)
                std::cerr << "NULL, ";
            else if (a.type == ARG_BOOL)
                std::cerr << (a.integer != 0 ? "true, " : "false, ");
            else if (a.type == ARG_INT4 || a.type == ARG_INT8)
                std::cerr << a.integer << ", ";
            else if (is_text_type(a.type))
                std::cerr << a.text << ", ";
            else if (a.type == ARG_FLOAT4 || a.type == ARG_FLOAT8)
                std::cerr << a.real << ", ";
            else
                std::cerr << "Unknown parameter type " << a.type << '\n';
        }
        std::cerr << '\n';
    }
}

void resultsSQ_params::step() {
    if (row_.stmt == nullptr)
        klq_assert_report("step.stmt", report::kFile, report::kStepWithoutStatement, __PRETTY_FUNCTION__);
    // A closed database must not be stepped, nor asked for its changes: the execution fails.
    sqlite3* db = connection_->native();
    if (db == nullptr) {
        row_pending_ = false;
        remaining_ = -1;
        done_ = true;
        connection_->require_open(sql_);
    }
    const int rc = sqlite3_step(row_.stmt);
    if (rc == SQLITE_ROW) {
        connection_->set_sqlcode(0);
        lines_ = 1;
        row_pending_ = true;
        if (tracing()) {
            std::cerr << "RESULT: ";
            for (int c = 0; c < row_.columns(); ++c) {
                const char* cell = row_.text(c);
                std::cerr << (cell != nullptr ? cell : "") << ", ";
            }
            std::cerr << '\n';
        }
        return;
    }
    if (rc == SQLITE_DONE) {
        done_ = true;
        if (!begins_with_select(sql_)) {
            connection_->set_sqlcode(0);
            lines_ = sqlite3_changes(db);
            row_pending_ = true;
            if (tracing())
                std::cerr << "changed lines: " << lines_ << '\n';
        } else {
            lines_ = 0;
            row_pending_ = false;
            connection_->set_sqlcode(SQLERR_NO_DATA);
            if (tracing())
                std::cerr << "RESULT: empty\n";
        }
        return;
    }
    row_pending_ = false;
    remaining_ = -1;
    done_ = true;
    connection_->set_sqlcode(rc);
    throw SQLerror_base(sql_, rc, "step");
}

Kalmora::Query_result_row* resultsSQ_params::next_row() {
    if (!row_pending_ && !done_ && remaining_ == 0)
        step();
    if (!row_pending_) {
        connection_->set_sqlcode(SQLERR_NO_DATA);
        return nullptr;
    }
    row_pending_ = false;
    return &row_;
}

// ---------------------------------------------------------------------------------------
// Prepared statements

class SQ_Prepared_Statement : public Kalmora::Prepared_Statement_base {
public:
    SQ_Prepared_Statement(std::string name, std::string sql, int n, sqlite3_stmt* stmt,
                          sqliteConnection* connection)
        : name_(std::move(name)),
          sql_(std::move(sql)),
          n_(n),
          connection_(connection),
          handle_(connection),
          statement_(std::make_shared<SharedStatement>(stmt)) {}

    std::unique_ptr<Kalmora::Query_result_base> execute() override {
        sqlite3* db = connection_->require_open(sql_);
        std::unique_ptr<resultsSQ_params> result;
        bool free = false;
        if (statement_->in_use.compare_exchange_strong(free, true)) {
            sqlite3_reset(statement_->stmt);
            result = std::make_unique<resultsSQ_params>(
                connection_, sql_, statement_, sqlite3_bind_parameter_count(statement_->stmt), true, handle_);
        } else {
            // An earlier execution is still being read: this one gets a statement of its own.
            auto own = std::make_shared<SharedStatement>(compile(connection_, db, sql_, n_));
            const int expected = sqlite3_bind_parameter_count(own->stmt);
            result = std::make_unique<resultsSQ_params>(connection_, sql_, std::move(own), expected, false,
                                                        handle_);
        }
        connection_->set_sqlcode(0);
        // Without arguments nothing would ever run it: run it now, as binding the last
        // argument would.
        if (sqlite3_bind_parameter_count(result->statement()) == 0)
            result->run();
        return result;
    }

    // The statement runs on the database it was prepared on while that is open. Once that
    // one is closed, it is prepared again on the open connection a query brings.
    int attach(const Handle<Kalmora::Connection_base>& connection) override {
        if (connection_->native() != nullptr)
            return 0;
        auto* target = dynamic_cast<sqliteConnection*>(connection.get());
        if (target == nullptr || target->native() == nullptr)
            return 0;  // execute() reports the closed connection
        statement_ = std::make_shared<SharedStatement>(compile(target, target->native(), sql_, n_));
        connection_ = target;
        handle_ = connection;
        return 1;
    }

private:
    std::string name_;
    std::string sql_;
    int n_;
    sqliteConnection* connection_;
    // Keeps the connection object (not its database) alive while the statement may run.
    Handle<Kalmora::Connection_base> handle_;
    std::shared_ptr<SharedStatement> statement_;
};

}  // namespace

// -------------------------------------------------------------------------------------------
// The connection

sqliteConnection::sqliteConnection(std::string name, sqlite3* db) : name_(std::move(name)), db_(db) {}

sqliteConnection::~sqliteConnection() {
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
}

void sqliteConnection::disconnect() {
    // close_v2: statements still prepared keep the database until they are finalised.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3* sqliteConnection::require_open(const std::string& sql) const {
    if (db_ == nullptr)
        throw SQLerror_base(sql, SQLERR_NO_CONNECTION, "no valid connection");
    return db_;
}

void sqliteConnection::execute_statement(const std::string& sql) {
    sqlite3* db = require_open(sql);
    if (tracing())
        std::cerr << "QUERY: " << sql << '\n';
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    sqlcode_ = rc;
    const std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    if (tracing())
        std::cerr << "RESULT: " << rc << ":" << text << '\n';
    if (rc != SQLITE_OK)
        throw SQLerror_base(sql, rc, text);
}

std::unique_ptr<Kalmora::Query_result_base> sqliteConnection::execute_query(const std::string& sql) {
    sqlite3* db = require_open(sql);
    if (tracing())
        std::cerr << "QUERY: " << sql << '\n';
    char** table = nullptr;
    int rows = 0;
    int columns = 0;
    char* message = nullptr;
    const int rc = sqlite3_get_table(db, sql.c_str(), &table, &rows, &columns, &message);
    sqlcode_ = rc;
    const std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    if (tracing())
        std::cerr << "RESULT: error " << rc << ":" << text << ", " << rows << "x" << columns << '\n';
    if (rc != SQLITE_OK) {
        sqlite3_free_table(table);
        throw SQLerror_base(sql, rc, text);
    }
    auto result = std::make_unique<resultsSQ>(this, table, rows, columns);
    if (rows == 0) {
        int lines = 0;
        if (!begins_with_select(sql))
            lines = sqlite3_changes(db);
        result->set_lines(lines);
        if (lines == 0)
            sqlcode_ = SQLERR_NO_DATA;
    }
    return result;
}

std::unique_ptr<Kalmora::Query_result_base> sqliteConnection::execute_params(const std::string& sql, int n) {
    if (n == 0)
        return execute_query(sql);
    sqlite3_stmt* stmt = compile(this, require_open(sql), sql, n);
    if (tracing())
        std::cerr << "sqlite3_prepare_v2: " << sql << " with " << n << " params\n";
    return std::make_unique<resultsSQ_params>(this, sql, std::make_shared<SharedStatement>(stmt), n, false);
}

std::unique_ptr<Kalmora::Query_result_base> sqliteConnection::open_cursor(const std::string&,
                                                                          const std::string& sql, int n) {
    return execute_params(sql, n);
}

std::unique_ptr<Kalmora::Prepared_Statement_base> sqliteConnection::prepare(const char* name,
                                                                            const std::string& sql, int n,
                                                                            const int*) {
    sqlite3* db = require_open(sql);
    if (tracing())
        std::cerr << "prepare(" << (name != nullptr ? name : "") << "," << sql << "," << n << ")\n";
    sqlite3_stmt* stmt = compile(this, db, sql, n);
    return std::make_unique<SQ_Prepared_Statement>(name != nullptr ? name : "", sql, n, stmt, this);
}

Handle<Kalmora::Connection_base> dbconnect_sqlite3(const Kalmora::Connection& parameters) {
    if (tracing())
        std::cerr << "SQLite3 connect: " << parameters.name << " " << parameters.dbase << '\n';
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(parameters.dbase.c_str(), &db);
    if (rc != SQLITE_OK) {
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw SQLerror_base("dbconnect", rc, message);
    }
    return Handle<Kalmora::Connection_base>(new sqliteConnection(parameters.name, db));
}
