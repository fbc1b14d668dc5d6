#include <strings.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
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

// A real that reads back from SQLite's text as exactly itself: a whole number of at most
// fifteen digits, which the text (fifteen significant digits) spells out in full. Other reals
// are read through their text, which may round them.
bool real_reads_back_exactly(double value) {
    return std::fabs(value) < 1e15 && value == std::trunc(value);
}

// The decimal text SQLite gives an integer, into a buffer of kIntegerTextSize.
constexpr std::size_t kIntegerTextSize = 21;  // "-9223372036854775808" and the terminator
void integer_text(long long value, char* buffer) {
    const auto end = std::to_chars(buffer, buffer + kIntegerTextSize - 1, value).ptr;
    *end = '\0';
}

// A compiled SQLite statement, finalised by its last owner: the statement cache, a prepared
// statement and the execution reading it may end in any order. One execution at a time may use
// a kept statement (in_use); binding and stepping it for a second one would take the first
// one's rows away.
struct SharedStatement {
    explicit SharedStatement(sqlite3_stmt* compiled) : stmt(compiled) {}
    ~SharedStatement() { sqlite3_finalize(stmt); }
    SharedStatement(const SharedStatement&) = delete;
    SharedStatement& operator=(const SharedStatement&) = delete;

    // Ready for the next execution: no rows pending, no read lock, no texts of the last
    // arguments (they went with that execution).
    void hand_back() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        in_use = false;
    }

    sqlite3_stmt* const stmt;
    std::atomic<bool> in_use{false};
};

}  // namespace

// The statements kept for their texts, most recently used first. A kept statement serves one
// execution at a time; an execution that finds it in use compiles one of its own. Goes with its
// connection, so no statement outlives the database it was compiled on.
class sqliteConnection::StatementCache {
public:
    // Enough for every text the program runs again and again; texts made for one use (values
    // written into them) push out the oldest.
    static constexpr std::size_t kCapacity = 100;

    // The kept statement of the text, now in use, or null (none kept, or it is in use).
    std::shared_ptr<SharedStatement> take(const std::string& sql) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(sql);
        if (it == entries_.end())
            return nullptr;
        bool free = false;
        if (!it->second.statement->in_use.compare_exchange_strong(free, true))
            return nullptr;
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.statement;
    }

    // Keeps a freshly compiled statement, in use by its caller, who hands it back. False when
    // the text has a kept statement already (in use elsewhere): this one then serves only its
    // caller.
    bool keep(const std::string& sql, const std::shared_ptr<SharedStatement>& statement) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (entries_.count(sql) != 0)
            return false;
        statement->in_use = true;
        ages_.push_front(sql);
        entries_.emplace(sql, Entry{statement, ages_.begin()});
        // The oldest ones that nobody uses go; a statement in use stays until it is handed back.
        for (auto age = std::prev(ages_.end()); entries_.size() > kCapacity && age != ages_.begin();) {
            auto entry = entries_.find(*age);
            auto older = std::prev(age);
            if (!entry->second.statement->in_use) {
                entries_.erase(entry);
                ages_.erase(age);
            }
            age = older;
        }
        return true;
    }

    // Lets every statement go (each is finalised once no execution reads it any more).
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
        ages_.clear();
    }

private:
    struct Entry {
        std::shared_ptr<SharedStatement> statement;
        std::list<std::string>::iterator age;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_;
};

namespace {

// ---------------------------------------------------------------------------------------
// Plain statements: stepped through at once, their rows kept

// One cell of a kept row. Integers are kept as numbers and spelt out only when their text is
// asked for; reals keep SQLite's own text beside the number.
struct Cell {
    enum Kind : std::uint8_t { Null, Integer, Real, Text };
    union {
        long long integer;
        double real;
    };
    std::size_t offset;  // of the text (Real, Text) in the result's text store
    Kind kind;
};

class resultsSQ;

class rowSQ : public Kalmora::Text_result_row {
public:
    explicit rowSQ(const resultsSQ& result) : result_(result) {}
    // Points at a row (0 for the first); the texts handed out for the last one are gone.
    void move_to(int row);

    int columns() const override;
    int is_null(int column) const override;
    const char* text(int column) const override;
    // The header of the column; past the last column there is none.
    const char* column_name(int column) const override;
    Kalmora::NumericCell numeric_value(int column, long long& integer, double& real) const override;

private:
    const Cell* cell(int column) const;

    const resultsSQ& result_;
    int row_ = 0;
    // The texts of this row's integers, spelt out on demand; they stay until the next row.
    mutable std::vector<char> integer_texts_;
    mutable std::vector<bool> spelt_;
};

class resultsSQ : public Kalmora::Query_result_base {
public:
    explicit resultsSQ(sqliteConnection* connection) : connection_(connection), row_(*this) {}

    // Runs every statement of the text and keeps the rows they return, as the table interface
    // of SQLite would: the column names of the first statement that returns a row, and all rows
    // of the same width. SQLite's code; on a failure message says why and nothing is kept.
    int collect(sqlite3* db, const std::string& sql, std::string& message);

    int rows() const { return rows_; }
    int column_count() const { return columns_; }
    void set_lines(int lines) { lines_ = lines; }
    int lines() const override { return lines_; }
    Kalmora::Query_result_row* next_row() override {
        if (handed_out_ >= rows_) {
            if (tracing())
                std::cerr << "FETCH: end\n";
            connection_->set_sqlcode(SQLERR_NO_DATA);
            return nullptr;
        }
        row_.move_to(handed_out_++);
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
    friend class rowSQ;

    // Steps one compiled statement to its end, keeping its rows.
    int keep_rows(sqlite3* db, sqlite3_stmt* stmt, std::string& message);
    void keep_text(Cell& cell, const unsigned char* text);

    sqliteConnection* connection_;
    std::vector<Cell> cells_;  // row after row
    std::string texts_;        // the texts of the cells, each followed by a terminator
    std::vector<std::string> names_;
    int rows_ = 0;
    int columns_ = 0;
    int lines_ = 0;
    int handed_out_ = 0;
    rowSQ row_;
};

void rowSQ::move_to(int row) {
    row_ = row;
    spelt_.assign(static_cast<std::size_t>(result_.columns_), false);
    integer_texts_.resize(static_cast<std::size_t>(result_.columns_) * kIntegerTextSize);
}

int rowSQ::columns() const {
    return result_.columns_;
}

const Cell* rowSQ::cell(int column) const {
    if (column < 0 || column >= result_.columns_)
        return nullptr;
    return &result_.cells_[static_cast<std::size_t>(row_) * static_cast<std::size_t>(result_.columns_) +
                           static_cast<std::size_t>(column)];
}

int rowSQ::is_null(int column) const {
    const Cell* c = cell(column);
    return c == nullptr || c->kind == Cell::Null ? -1 : 0;
}

const char* rowSQ::text(int column) const {
    const Cell* c = cell(column);
    if (c == nullptr || c->kind == Cell::Null)
        return nullptr;
    if (c->kind != Cell::Integer)
        return result_.texts_.data() + c->offset;
    char* spelt = integer_texts_.data() + static_cast<std::size_t>(column) * kIntegerTextSize;
    if (!spelt_[static_cast<std::size_t>(column)]) {
        integer_text(c->integer, spelt);
        spelt_[static_cast<std::size_t>(column)] = true;
    }
    return spelt;
}

const char* rowSQ::column_name(int column) const {
    return column >= 0 && column < result_.columns_ ? result_.names_[static_cast<std::size_t>(column)].c_str()
                                                    : "";
}

Kalmora::NumericCell rowSQ::numeric_value(int column, long long& integer, double& real) const {
    const Cell* c = cell(column);
    if (c == nullptr || c->kind == Cell::Null)
        return Kalmora::NumericCell::Null;
    if (c->kind == Cell::Integer) {
        integer = c->integer;
        return Kalmora::NumericCell::Integer;
    }
    if (c->kind == Cell::Real && real_reads_back_exactly(c->real)) {
        real = c->real;
        return Kalmora::NumericCell::Real;
    }
    return Kalmora::NumericCell::Text;
}

void resultsSQ::keep_text(Cell& cell, const unsigned char* text) {
    // The table interface copies a cell as a C string: a text or blob ends at its first zero.
    const char* chars = reinterpret_cast<const char*>(text);
    cell.offset = texts_.size();
    texts_.append(chars, std::strlen(chars));
    texts_.push_back('\0');
}

int resultsSQ::keep_rows(sqlite3* db, sqlite3_stmt* stmt, std::string& message) {
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            return SQLITE_OK;
        if (rc != SQLITE_ROW) {
            message = sqlite3_errmsg(db);
            return rc;
        }
        const int width = sqlite3_column_count(stmt);
        if (rows_ == 0) {
            columns_ = width;
            for (int c = 0; c < width; ++c) {
                const char* name = sqlite3_column_name(stmt, c);
                names_.emplace_back(name != nullptr ? name : "");
            }
        } else if (width != columns_) {
            message = "sqlite3_get_table() called with two or more incompatible queries";
            return SQLITE_ERROR;
        }
        for (int c = 0; c < width; ++c) {
            Cell cell{};
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_NULL:
                    cell.kind = Cell::Null;
                    break;
                case SQLITE_INTEGER:
                    cell.kind = Cell::Integer;
                    cell.integer = sqlite3_column_int64(stmt, c);
                    break;
                case SQLITE_FLOAT:
                    cell.kind = Cell::Real;
                    cell.real = sqlite3_column_double(stmt, c);
                    keep_text(cell, sqlite3_column_text(stmt, c));
                    break;
                default:
                    cell.kind = Cell::Text;
                    keep_text(cell, sqlite3_column_text(stmt, c));
                    break;
            }
            cells_.push_back(cell);
        }
        ++rows_;
    }
}

// Only blanks and semicolons: nothing that SQLite would run.
bool nothing_to_run(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != ';' && *text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    }
    return true;
}

int resultsSQ::collect(sqlite3* db, const std::string& sql, std::string& message) {
    sqliteConnection::StatementCache& cache = connection_->statement_cache();
    if (std::shared_ptr<SharedStatement> kept = cache.take(sql)) {
        const int rc = keep_rows(db, kept->stmt, message);
        kept->hand_back();
        return rc;
    }
    const char* next = sql.c_str();
    bool first = true;
    while (*next != '\0') {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, next, -1, &stmt, &tail);
        if (rc != SQLITE_OK) {
            message = sqlite3_errmsg(db);
            return rc;
        }
        if (stmt == nullptr) {  // blanks or a comment
            next = tail;
            continue;
        }
        auto statement = std::make_shared<SharedStatement>(stmt);
        // A text of exactly one statement is kept for its next run.
        if (first && nothing_to_run(tail) && cache.keep(sql, statement)) {
            rc = keep_rows(db, stmt, message);
            statement->hand_back();
        } else {
            rc = keep_rows(db, stmt, message);
        }
        if (rc != SQLITE_OK)
            return rc;
        first = false;
        next = tail;
    }
    return SQLITE_OK;
}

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
    Kalmora::NumericCell numeric_value(int column, long long& integer, double& real) const override {
        switch (sqlite3_column_type(stmt, column)) {
            case SQLITE_NULL:
                return Kalmora::NumericCell::Null;
            case SQLITE_INTEGER:
                integer = sqlite3_column_int64(stmt, column);
                return Kalmora::NumericCell::Integer;
            case SQLITE_FLOAT:
                real = sqlite3_column_double(stmt, column);
                return real_reads_back_exactly(real) ? Kalmora::NumericCell::Real
                                                     : Kalmora::NumericCell::Text;
            default:
                return Kalmora::NumericCell::Text;
        }
    }
};

class resultsSQ_params : public Kalmora::Query_result_base {
public:
    // leased: the statement is a kept one (of the connection's cache or of a prepared
    // statement), lent to this execution and handed back when the result goes. keep holds the
    // connection of a prepared statement for as long as its execution is read.
    // reused: the kept statement was compiled for an earlier execution.
    resultsSQ_params(sqliteConnection* connection, std::string sql,
                     std::shared_ptr<SharedStatement> statement, int expected, bool leased,
                     Handle<Kalmora::Connection_base> keep = {}, bool reused = false)
        : keep_(std::move(keep)),
          connection_(connection),
          sql_(std::move(sql)),
          remaining_(expected),
          expected_(expected),
          statement_(std::move(statement)),
          leased_(leased),
          reused_(reused) {
        row_.stmt = statement_->stmt;
    }
    ~resultsSQ_params() override {
        if (leased_)
            statement_->hand_back();  // a half-read select would keep its read lock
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
    int expected_;
    std::shared_ptr<SharedStatement> statement_;
    bool leased_;
    bool reused_;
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
    // A statement compiled for an earlier execution is compiled again by SQLite when the schema
    // has changed since; when that fails, the text no longer compiles and fails as a fresh
    // compilation would have, with SQLite's reason.
    if (reused_) {
        sqlite3_stmt* fresh = compile(connection_, db, sql_, expected_);
        sqlite3_finalize(fresh);
        connection_->set_sqlcode(rc);
    }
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

sqliteConnection::sqliteConnection(std::string name, sqlite3* db)
    : name_(std::move(name)), db_(db), cache_(std::make_unique<StatementCache>()) {}

sqliteConnection::~sqliteConnection() {
    cache_->clear();
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
}

void sqliteConnection::disconnect() {
    // The kept statements go with the database. close_v2: statements that an execution or a
    // prepared statement still holds keep it until they are finalised.
    cache_->clear();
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
    auto result = std::make_unique<resultsSQ>(this);
    std::string message;
    const int rc = result->collect(db, sql, message);
    sqlcode_ = rc;
    const int rows = rc == SQLITE_OK ? result->rows() : 0;
    if (tracing())
        std::cerr << "RESULT: error " << rc << ":" << message << ", " << rows << "x"
                  << (rc == SQLITE_OK ? result->column_count() : 0) << '\n';
    if (rc != SQLITE_OK)
        throw SQLerror_base(sql, rc, message);
    result->set_lines(rows);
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
    sqlite3* db = require_open(sql);
    std::shared_ptr<SharedStatement> statement = cache_->take(sql);
    const bool reused = statement != nullptr;
    bool leased = reused;
    if (!statement) {
        statement = std::make_shared<SharedStatement>(compile(this, db, sql, n));
        leased = cache_->keep(sql, statement);
    }
    sqlcode_ = 0;
    if (tracing())
        std::cerr << "sqlite3_prepare_v2: " << sql << " with " << n << " params\n";
    return std::make_unique<resultsSQ_params>(this, sql, std::move(statement), n, leased,
                                              Handle<Kalmora::Connection_base>(), reused);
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
