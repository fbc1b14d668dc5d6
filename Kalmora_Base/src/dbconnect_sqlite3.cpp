#include <strings.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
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

// The text SQLite gives a real (fifteen significant digits, always with a decimal point or an
// exponent: 2.0, 1.0e+20), spelt by SQLite's own printf with the format its value-to-text
// conversion uses, into a buffer of kRealTextSize.
constexpr std::size_t kRealTextSize = 32;  // "-1.23456789012345e-308" and more
void real_text(double value, char* buffer) {
    sqlite3_snprintf(static_cast<int>(kRealTextSize), buffer, "%!.15g", value);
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
// Rows

// One cell of a row as SQLite holds it. An integer is spelt out only when its text is asked for;
// a real's text is SQLite's own, taken when it is asked for (or when the row is kept).
struct Cell {
    enum Kind : std::uint8_t { Null, Integer, Real, Text };
    Kind kind = Null;
    union {
        long long integer = 0;
        double real;
    };
    // Text: the characters; Real: SQLite's text once taken, else null. They point into the
    // statement's current row, or into the texts of kept rows.
    const char* text = nullptr;
};

// Reads the statement's current row; the texts stay in the statement until it steps on. Runs
// while the statement's execution holds the connection (its statement lock), so the value of a
// column may be looked at directly: its type and number are read from it as they stand,
// without any conversion.
void read_cells(sqlite3_stmt* stmt, Cell* cells, int count) {
    for (int c = 0; c < count; ++c) {
        Cell& cell = cells[c];
        cell.text = nullptr;
        sqlite3_value* value = sqlite3_column_value(stmt, c);
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL:
                cell.kind = Cell::Null;
                break;
            case SQLITE_INTEGER:
                cell.kind = Cell::Integer;
                cell.integer = sqlite3_value_int64(value);
                break;
            case SQLITE_FLOAT:
                cell.kind = Cell::Real;
                cell.real = sqlite3_value_double(value);
                break;
            default:
                cell.kind = Cell::Text;
                cell.text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                break;
        }
    }
}

// Texts that outlive the statement's row, copied into blocks that never move.
class TextStore {
public:
    // A text or blob is kept as the table interface kept it: as a C string, up to its first zero.
    const char* keep(const char* text) {
        const std::size_t size = std::strlen(text) + 1;
        if (blocks_.empty() || used_ + size > capacity_) {
            capacity_ = std::max(std::min(capacity_ * 2 + kFirstBlock, kLargestBlock), size);
            blocks_.push_back(std::make_unique<char[]>(capacity_));
            used_ = 0;
        }
        char* at = blocks_.back().get() + used_;
        std::memcpy(at, text, size);
        used_ += size;
        return at;
    }

private:
    static constexpr std::size_t kFirstBlock = 256;
    static constexpr std::size_t kLargestBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
};

// Rows kept in memory, each in cells that never move, with their texts.
class KeptRows {
public:
    explicit KeptRows(int columns) : columns_(static_cast<std::size_t>(columns)) {}

    int rows() const { return rows_; }
    Cell* row(int index) {
        std::size_t chunk = 0;
        std::size_t i = place(static_cast<std::size_t>(index), chunk);
        return chunks_[chunk].get() + i * columns_;
    }
    // Keeps the statement's current row, read into cells, its texts copied. A real keeps no
    // text: its row spells it when asked, as SQLite would.
    void keep(sqlite3_stmt* stmt) {
        Cell* cells = add_row();
        read_cells(stmt, cells, static_cast<int>(columns_));
        keep_texts(cells);
    }
    // Copies the texts of cells read from the statement's current row.
    void keep_texts(Cell* cells) {
        for (std::size_t c = 0; c < columns_; ++c) {
            Cell& cell = cells[c];
            if (cell.text != nullptr)
                cell.text = texts_.keep(cell.text);
        }
    }

private:
    // The first chunks hold a few rows, each further one twice as many, up to kLargestChunk.
    static constexpr std::size_t kFirstChunk = 16;
    static constexpr std::size_t kGrowingChunks = 6;
    static constexpr std::size_t kLargestChunk = kFirstChunk << kGrowingChunks;
    static constexpr std::size_t kRowsBeforeLargest = kLargestChunk - kFirstChunk;
    // The chunk of the row and its place in it.
    static std::size_t place(std::size_t row, std::size_t& chunk) {
        if (row >= kRowsBeforeLargest) {
            chunk = kGrowingChunks + (row - kRowsBeforeLargest) / kLargestChunk;
            return (row - kRowsBeforeLargest) % kLargestChunk;
        }
        chunk = 0;
        while (row >= (kFirstChunk << chunk)) row -= kFirstChunk << chunk++;
        return row;
    }
    static std::size_t chunkRows(std::size_t chunk) {
        return kFirstChunk << std::min<std::size_t>(chunk, kGrowingChunks);
    }
    Cell* add_row() {
        std::size_t chunk = 0;
        const std::size_t i = place(static_cast<std::size_t>(rows_), chunk);
        if (chunk == chunks_.size())
            chunks_.push_back(std::make_unique<Cell[]>(chunkRows(chunk) * columns_));
        ++rows_;
        return chunks_[chunk].get() + i * columns_;
    }

    std::size_t columns_;
    int rows_ = 0;
    std::vector<std::unique_ptr<Cell[]>> chunks_;
    TextStore texts_;
};

// The row a result hands out: cells read from the statement (or kept), valid until the next
// fetch. The readers get numbers as SQLite holds them and texts as SQLite spells them.
class rowSQ : public Kalmora::Text_result_row {
public:
    // stmt: the statement standing on these cells (null for kept cells); it gives a real's text.
    void show(Cell* cells, int count, sqlite3_stmt* stmt) {
        cells_ = cells;
        count_ = count;
        stmt_ = stmt;
        spelt_.assign(static_cast<std::size_t>(count), 0);
        if (integer_texts_.size() < static_cast<std::size_t>(count) * kIntegerTextSize)
            integer_texts_.resize(static_cast<std::size_t>(count) * kIntegerTextSize);
        if (stmt == nullptr && real_texts_.size() < static_cast<std::size_t>(count) * kRealTextSize)
            real_texts_.resize(static_cast<std::size_t>(count) * kRealTextSize);
    }
    // Where the column names come from: the names kept with the result, or, without them, the
    // table columns' own names from the statement (null for an expression).
    void set_names(const std::vector<std::string>* names, sqlite3_stmt* origin) {
        names_ = names;
        origin_ = origin;
    }

    int columns() const override { return count_; }
    int is_null(int column) const override {
        const Cell* c = cell(column);
        return c == nullptr || c->kind == Cell::Null ? -1 : 0;
    }
    const char* text(int column) const override {
        Cell* c = cell(column);
        if (c == nullptr || c->kind == Cell::Null)
            return nullptr;
        if (c->kind == Cell::Integer) {
            char* spelt = integer_texts_.data() + static_cast<std::size_t>(column) * kIntegerTextSize;
            if (spelt_[static_cast<std::size_t>(column)] == 0) {
                integer_text(c->integer, spelt);
                spelt_[static_cast<std::size_t>(column)] = 1;
            }
            return spelt;
        }
        if (c->text != nullptr)
            return c->text;
        if (stmt_ != nullptr) {
            c->text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
            return c->text;
        }
        // A kept real: its text is spelt here, for as long as the row is shown.
        char* spelt = real_texts_.data() + static_cast<std::size_t>(column) * kRealTextSize;
        if (spelt_[static_cast<std::size_t>(column)] == 0) {
            real_text(c->real, spelt);
            spelt_[static_cast<std::size_t>(column)] = 1;
        }
        return spelt;
    }
    const char* column_name(int column) const override {
        if (names_ != nullptr)
            return column >= 0 && column < static_cast<int>(names_->size())
                       ? (*names_)[static_cast<std::size_t>(column)].c_str()
                       : "";
        return origin_ != nullptr ? sqlite3_column_origin_name(origin_, column) : nullptr;
    }
    Kalmora::NumericCell numeric_value(int column, long long& integer, double& real) const override {
        const Cell* c = cell(column);
        if (c == nullptr || c->kind == Cell::Null)
            return Kalmora::NumericCell::Null;
        if (c->kind == Cell::Integer) {
            integer = c->integer;
            return Kalmora::NumericCell::Integer;
        }
        if (c->kind == Cell::Real) {
            if (real_reads_back_exactly(c->real)) {
                real = c->real;
                return Kalmora::NumericCell::Real;
            }
            if (read_back(column, *c, real))
                return Kalmora::NumericCell::Real;
        }
        return Kalmora::NumericCell::Text;
    }

private:
    Cell* cell(int column) const { return column >= 0 && column < count_ ? cells_ + column : nullptr; }

    // What a real that is not whole reads as through its text, kept by the real's bits. A select
    // repeats the same few such reals over many rows (those of the joint settings), and SQLite's
    // spelling of a real into its fifteen digits is most of what reading one costs. The text of
    // a real depends on its bits alone, so a kept value is exactly what its text reads as.
    struct ReadBack {
        std::uint64_t bits = 0;
        double value = 0;
        bool known = false;
    };
    bool read_back(int column, const Cell& c, double& value) const {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &c.real, sizeof bits);
        // The reals of floats have their low 29 bits zero: the set comes from the top bits. Two
        // values per set, the one used last first, so that two reals of one set that take turns
        // are both kept.
        ReadBack* set = &read_backs_[2 * ((bits * 0x9E3779B97F4A7C15ULL) >> 57)];
        if (!set[0].known || set[0].bits != bits) {
            if (set[1].known && set[1].bits == bits) {
                std::swap(set[0], set[1]);
            } else {
                const char* spelt = text(column);
                if (spelt == nullptr)
                    return false;
                set[1] = set[0];
                set[0] = ReadBack{bits, Kalmora::decimal_text_value(spelt), true};
            }
        }
        value = set[0].value;
        return true;
    }

    Cell* cells_ = nullptr;
    int count_ = 0;
    sqlite3_stmt* stmt_ = nullptr;
    const std::vector<std::string>* names_ = nullptr;
    sqlite3_stmt* origin_ = nullptr;
    mutable std::vector<char> integer_texts_;
    mutable std::vector<char> real_texts_;
    mutable std::vector<std::uint8_t> spelt_;
    mutable std::array<ReadBack, 256> read_backs_{};  // 128 sets of two
};

// Only blanks and semicolons: nothing that SQLite would run.
bool nothing_to_run(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != ';' && *text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    }
    return true;
}

// The rows a plain statement keeps at once: a short result is read through while it runs, so
// that it holds no read of the database afterwards, as with the table interface; a long one
// hands out the rest as it steps, each row copied as it is handed out. Before the connection
// runs a statement that may write (from this thread or another), the long one keeps the rest
// of its rows: what the connection writes cannot change them, as it could not change the whole
// table the table interface read at once.
constexpr int kRowsReadAtOnce = 64;

// ---------------------------------------------------------------------------------------
// Results

// The result of one execution. A plain statement (no arguments) runs at once: its first rows
// are kept then, and a long one hands out the rest as it steps; its lines are its rows, counted
// when asked for by keeping the rest. A text of several statements, or one run while the trace
// is on, is run through to its end and its rows kept, as the table interface did. A statement
// with arguments is bound and stepped when the last one arrives and hands out its rows as it
// steps.
class resultsSQ : public Kalmora::Query_result_base, private sqliteConnection::OpenRead {
public:
    // A statement with `expected` arguments to come. leased: the statement is a kept one (of the
    // connection's cache or of a prepared statement), lent to this execution and handed back when
    // it ends; reused: it was compiled for an earlier execution. keep holds the connection of a
    // prepared statement for as long as its execution is read.
    resultsSQ(sqliteConnection* connection, std::string sql, std::shared_ptr<SharedStatement> statement,
              int expected, bool leased, bool reused, Handle<Kalmora::Connection_base> keep = {})
        : keep_(std::move(keep)),
          connection_(connection),
          sql_(std::move(sql)),
          plain_(false),
          remaining_(expected),
          expected_(expected),
          statement_(std::move(statement)),
          leased_(leased),
          reused_(reused) {
        row_.set_names(nullptr, statement_->stmt);
    }
    // A plain statement; run() runs it.
    resultsSQ(sqliteConnection* connection, std::string sql, std::shared_ptr<SharedStatement> statement,
              bool leased)
        : connection_(connection),
          sql_(std::move(sql)),
          plain_(true),
          statement_(std::move(statement)),
          leased_(leased) {
        row_.set_names(&names_, nullptr);
    }
    // A plain text whose rows are all kept at once (collect).
    resultsSQ(sqliteConnection* connection, std::string sql)
        : connection_(connection), sql_(std::move(sql)), plain_(true), done_(true) {
        row_.set_names(&names_, nullptr);
    }
    ~resultsSQ() override { release(); }
    resultsSQ(const resultsSQ&) = delete;
    resultsSQ& operator=(const resultsSQ&) = delete;

    int lines() const override;
    bool has_lines() const override { return lines_ != 0 || (!counted_ && has_rows_); }
    Kalmora::Query_result_row* next_row() override;
    void bind(const ArgumentEntry& argument) override;
    bool good() const override { return remaining_ == 0; }
    long long last_insert_id() const override {
        return connection_->native() ? sqlite3_last_insert_rowid(connection_->native()) : -1;
    }

    // Runs the statement: binds the collected arguments and steps to the first row.
    void run();
    // Runs every statement of a plain text through to its end, keeping the rows they return as
    // the table interface of SQLite would: the column names of the first statement that returns
    // a row, and all rows of the same width. SQLite's code; on a failure message says why.
    int collect(sqlite3* db, std::string& message);
    // After collect: the rows kept, their width, and the lines (the changes when no rows).
    int kept_rows() const { return kept_ ? kept_->rows() : 0; }
    int column_count() const { return columns_; }
    void count_kept(sqlite3* db);

    sqlite3_stmt* statement() const { return statement_->stmt; }

private:
    void bind_all();
    // Steps to the next row into cells_; false at the end (the statement is then handed back).
    bool step();
    void run_plain();
    [[noreturn]] void fail(int rc);
    // Keeps the rows not yet stepped to, so that they can be counted, or before the connection
    // writes; the rows handed out stay valid. A row that fails is remembered for its fetch.
    void keep_the_rest() override;
    // Fails as the step of the row that failed while the rest was kept.
    [[noreturn]] void fail_late() const;
    // The plain statement's row just stepped becomes its own: its texts are copied, so that it
    // stays valid when the statement steps on before it is read.
    void hold_row();
    // Keeps the statement's rows up to its end, or up to `most` of them; false when it ended.
    bool keep_rows(sqlite3_stmt* stmt, int most);
    int collect_statement(sqlite3* db, sqlite3_stmt* stmt, std::string& message);
    void take_names(sqlite3_stmt* stmt);
    // The lines of a plain statement that returned no row: the rows changed by one that is not
    // a select; no data when there are none.
    void count_changes(sqlite3* db);
    void release();
    void trace_fetch() const;

    Handle<Kalmora::Connection_base> keep_;
    sqliteConnection* connection_;
    std::string sql_;
    bool plain_;
    int remaining_ = 0;
    int expected_ = 0;
    std::shared_ptr<SharedStatement> statement_;
    bool leased_ = false;
    bool reused_ = false;
    std::vector<ArgumentEntry> arguments_;  // they own the texts SQLite reads
    int columns_ = 0;
    std::vector<Cell> cells_;         // the statement's current row
    std::vector<std::string> names_;  // of a plain statement's columns
    bool row_pending_ = false;
    // The statement has reported SQLITE_DONE (or failed): stepping again would run it once more.
    bool done_ = false;
    bool has_rows_ = false;
    int handed_out_ = 0;
    // Rows kept, handed out before the statement steps on; the next one to hand out.
    std::unique_ptr<KeptRows> kept_;
    int kept_next_ = 0;
    // A plain statement's row handed out as it stepped: the texts of cells_, copied.
    std::vector<char> row_texts_;
    // Listed with the connection as a select still stepping.
    bool open_read_ = false;
    // Whether lines_ holds the lines: a plain statement's rows are counted when asked for.
    bool counted_ = true;
    int lines_ = 0;
    // The step that failed while the rest was kept: SQLite's code and reason, given when the
    // fetch reaches that row.
    int late_failure_ = SQLITE_OK;
    std::string late_reason_;
    rowSQ row_;
};

void resultsSQ::release() {
    if (open_read_) {
        connection_->done_reading(this);
        open_read_ = false;
    }
    if (leased_ && statement_) {
        statement_->hand_back();  // a half-read select would keep its read lock
        leased_ = false;
    }
}

void resultsSQ::bind(const ArgumentEntry& argument) {
    if (remaining_ == 0)
        throw SQLerror_base(sql_, SQLERR_TOO_MANY_PARAMETERS, "too many parameters");
    arguments_.push_back(argument);
    if (--remaining_ == 0)
        run();
}

void resultsSQ::run() {
    // What the connection writes must not change the rows of a select still stepping.
    if (!sqlite3_stmt_readonly(statement_->stmt))
        connection_->settle_reads();
    if (plain_) {
        run_plain();
        return;
    }
    bind_all();
    step();
}

void resultsSQ::bind_all() {
    sqlite3_stmt* stmt = statement_->stmt;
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

void resultsSQ::fail(int rc) {
    row_pending_ = false;
    remaining_ = -1;
    done_ = true;
    connection_->set_sqlcode(rc);
    if (plain_) {
        // As the table interface reported it: SQLite's own reason.
        const std::string message = sqlite3_errmsg(connection_->native());
        release();
        throw SQLerror_base(sql_, rc, message);
    }
    release();
    // A statement compiled for an earlier execution is compiled again by SQLite when the schema
    // has changed since; when that fails, the text no longer compiles and fails as a fresh
    // compilation would have, with SQLite's reason.
    if (reused_) {
        sqlite3_finalize(compile(connection_, connection_->native(), sql_, expected_));
        connection_->set_sqlcode(rc);
    }
    throw SQLerror_base(sql_, rc, "step");
}

bool resultsSQ::step() {
    sqlite3_stmt* stmt = statement_ ? statement_->stmt : nullptr;
    if (stmt == nullptr)
        klq_assert_report("step.stmt", report::kFile, report::kStepWithoutStatement, __PRETTY_FUNCTION__);
    // A closed database must not be stepped, nor asked for its changes: the execution fails.
    sqlite3* db = connection_->native();
    if (db == nullptr) {
        row_pending_ = false;
        remaining_ = -1;
        done_ = true;
        connection_->require_open(sql_);
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (cells_.empty()) {
            columns_ = sqlite3_column_count(stmt);
            cells_.resize(static_cast<std::size_t>(columns_));
        }
        read_cells(stmt, cells_.data(), columns_);
        row_pending_ = true;
        if (plain_)
            hold_row();
        if (!plain_) {
            connection_->set_sqlcode(0);
            lines_ = 1;
            if (tracing()) {
                row_.show(cells_.data(), columns_, stmt);
                std::cerr << "RESULT: ";
                for (int c = 0; c < columns_; ++c) {
                    const char* cell = row_.text(c);
                    std::cerr << (cell != nullptr ? cell : "") << ", ";
                }
                std::cerr << '\n';
            }
        }
        return true;
    }
    if (rc != SQLITE_DONE)
        fail(rc);
    done_ = true;
    row_pending_ = false;
    if (!plain_) {
        if (!begins_with_select(sql_)) {
            connection_->set_sqlcode(0);
            lines_ = sqlite3_changes(db);
            // A statement that is not a select reports a row without columns.
            row_pending_ = true;
            columns_ = 0;
            if (tracing())
                std::cerr << "changed lines: " << lines_ << '\n';
        } else {
            lines_ = 0;
            connection_->set_sqlcode(SQLERR_NO_DATA);
            if (tracing())
                std::cerr << "RESULT: empty\n";
        }
    }
    release();
    return false;
}

void resultsSQ::take_names(sqlite3_stmt* stmt) {
    for (int c = 0; c < columns_; ++c) {
        const char* name = sqlite3_column_name(stmt, c);
        names_.emplace_back(name != nullptr ? name : "");
    }
}

bool resultsSQ::keep_rows(sqlite3_stmt* stmt, int most) {
    for (int kept = 0; kept < most; ++kept) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            return false;
        if (rc != SQLITE_ROW)
            fail(rc);
        kept_->keep(stmt);
    }
    return true;
}

void resultsSQ::run_plain() {
    remaining_ = 0;
    sqlite3_stmt* stmt = statement_->stmt;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        done_ = true;
        release();
        count_changes(connection_->native());
        return;
    }
    if (rc != SQLITE_ROW)
        fail(rc);
    columns_ = sqlite3_column_count(stmt);
    take_names(stmt);
    kept_ = std::make_unique<KeptRows>(columns_);
    kept_->keep(stmt);
    has_rows_ = true;
    if (keep_rows(stmt, kRowsReadAtOnce - 1)) {
        counted_ = false;  // more to come, counted when asked for
        cells_.resize(static_cast<std::size_t>(columns_));
        connection_->reading(this);
        open_read_ = true;
    } else {
        done_ = true;
        release();
        lines_ = kept_->rows();
    }
    connection_->set_sqlcode(0);
}

void resultsSQ::hold_row() {
    std::size_t size = 0;
    for (const Cell& cell : cells_)
        if (cell.text != nullptr)
            size += std::strlen(cell.text) + 1;
    row_texts_.resize(size);
    char* at = row_texts_.data();
    for (Cell& cell : cells_) {
        if (cell.text == nullptr)
            continue;
        const std::size_t length = std::strlen(cell.text) + 1;
        std::memcpy(at, cell.text, length);
        cell.text = at;
        at += length;
    }
}

void resultsSQ::fail_late() const {
    connection_->set_sqlcode(late_failure_);
    throw SQLerror_base(sql_, late_failure_, late_reason_);
}

void resultsSQ::count_changes(sqlite3* db) {
    counted_ = true;
    lines_ = begins_with_select(sql_) ? 0 : sqlite3_changes(db);
    connection_->set_sqlcode(lines_ != 0 ? 0 : SQLERR_NO_DATA);
}

void resultsSQ::count_kept(sqlite3* db) {
    lines_ = kept_rows();
    has_rows_ = lines_ != 0;
    if (lines_ == 0)
        count_changes(db);
}

int resultsSQ::lines() const {
    if (!counted_)
        const_cast<resultsSQ*>(this)->keep_the_rest();
    // The rows cannot be counted past the one that failed: counting fails as fetching it would.
    if (late_failure_ != SQLITE_OK)
        fail_late();
    return lines_;
}

void resultsSQ::keep_the_rest() {
    counted_ = true;
    int waiting = kept_->rows() - kept_next_;
    if (!done_) {
        sqlite3_stmt* stmt = statement_->stmt;
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                kept_->keep(stmt);
                ++waiting;
                continue;
            }
            if (rc != SQLITE_DONE) {
                late_failure_ = rc;
                late_reason_ = sqlite3_errmsg(connection_->native());
            }
            break;
        }
        done_ = true;
        release();
    }
    lines_ = handed_out_ + waiting;
}

int resultsSQ::collect_statement(sqlite3* db, sqlite3_stmt* stmt, std::string& message) {
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            return SQLITE_OK;
        if (rc != SQLITE_ROW) {
            message = sqlite3_errmsg(db);
            return rc;
        }
        const int width = sqlite3_column_count(stmt);
        if (!kept_) {
            columns_ = width;
            take_names(stmt);
            kept_ = std::make_unique<KeptRows>(width);
        } else if (width != columns_) {
            message = "sqlite3_get_table() called with two or more incompatible queries";
            return SQLITE_ERROR;
        }
        kept_->keep(stmt);
    }
}

int resultsSQ::collect(sqlite3* db, std::string& message) {
    sqliteConnection::StatementCache& cache = connection_->statement_cache();
    if (std::shared_ptr<SharedStatement> kept = cache.take(sql_)) {
        const int rc = collect_statement(db, kept->stmt, message);
        kept->hand_back();
        return rc;
    }
    const char* next = sql_.c_str();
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
        const bool kept = first && nothing_to_run(tail) && cache.keep(sql_, statement);
        rc = collect_statement(db, stmt, message);
        if (kept)
            statement->hand_back();
        if (rc != SQLITE_OK)
            return rc;
        first = false;
        next = tail;
    }
    return SQLITE_OK;
}

void resultsSQ::trace_fetch() const {
    std::cerr << "FETCH: ";
    for (int c = 0; c < columns_; ++c) {
        const char* cell = row_.text(c);
        std::cerr << (cell != nullptr ? cell : "NULL") << ", ";
    }
    std::cerr << '\n';
}

Kalmora::Query_result_row* resultsSQ::next_row() {
    if (kept_ && kept_next_ < kept_->rows()) {
        row_.show(kept_->row(kept_next_++), columns_, nullptr);
    } else {
        if (late_failure_ != SQLITE_OK)
            fail_late();
        if (!row_pending_ && !done_ && remaining_ == 0)
            step();
        if (!row_pending_) {
            if (plain_ && tracing())
                std::cerr << "FETCH: end\n";
            connection_->set_sqlcode(SQLERR_NO_DATA);
            return nullptr;
        }
        row_pending_ = false;
        // A plain statement's row is its own copy; another one's stands in the statement.
        row_.show(cells_.data(), columns_, plain_ || done_ ? nullptr : statement_->stmt);
    }
    ++handed_out_;
    if (plain_) {
        if (tracing())
            trace_fetch();
        connection_->set_sqlcode(0);
    }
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
        std::unique_ptr<resultsSQ> result;
        bool free = false;
        if (statement_->in_use.compare_exchange_strong(free, true)) {
            sqlite3_reset(statement_->stmt);
            result = std::make_unique<resultsSQ>(connection_, sql_, statement_,
                                                 sqlite3_bind_parameter_count(statement_->stmt), true, false,
                                                 handle_);
        } else {
            // An earlier execution is still being read: this one gets a statement of its own.
            auto own = std::make_shared<SharedStatement>(compile(connection_, db, sql_, n_));
            const int expected = sqlite3_bind_parameter_count(own->stmt);
            result = std::make_unique<resultsSQ>(connection_, sql_, std::move(own), expected, false, false,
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

void sqliteConnection::reading(OpenRead* read) {
    open_reads_.push_back(read);
}

void sqliteConnection::done_reading(OpenRead* read) {
    open_reads_.erase(std::remove(open_reads_.begin(), open_reads_.end(), read), open_reads_.end());
}

void sqliteConnection::settle_reads() {
    std::vector<OpenRead*> reads;
    reads.swap(open_reads_);
    for (OpenRead* read : reads) read->keep_the_rest();
}

void sqliteConnection::execute_statement(const std::string& sql) {
    sqlite3* db = require_open(sql);
    settle_reads();  // any text may write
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
    // A single statement, run while the trace is off, hands out its rows as it steps.
    if (!tracing()) {
        std::shared_ptr<SharedStatement> statement = cache_->take(sql);
        bool leased = statement != nullptr;
        if (!statement) {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, &tail);
            sqlcode_ = rc;
            if (rc != SQLITE_OK)
                throw SQLerror_base(sql, rc, sqlite3_errmsg(db));
            if (stmt != nullptr && nothing_to_run(tail)) {
                statement = std::make_shared<SharedStatement>(stmt);
                leased = cache_->keep(sql, statement);
            } else {
                sqlite3_finalize(stmt);  // several statements, or none: run through below
            }
        }
        if (statement) {
            auto result = std::make_unique<resultsSQ>(this, sql, std::move(statement), leased);
            result->run();
            return result;
        }
    }
    if (tracing())
        std::cerr << "QUERY: " << sql << '\n';
    settle_reads();  // any of the statements may write
    auto result = std::make_unique<resultsSQ>(this, sql);
    std::string message;
    const int rc = result->collect(db, message);
    sqlcode_ = rc;
    if (tracing())
        std::cerr << "RESULT: error " << rc << ":" << message << ", "
                  << (rc == SQLITE_OK ? result->kept_rows() : 0) << "x"
                  << (rc == SQLITE_OK ? result->column_count() : 0) << '\n';
    if (rc != SQLITE_OK)
        throw SQLerror_base(sql, rc, message);
    result->count_kept(db);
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
    return std::make_unique<resultsSQ>(this, sql, std::move(statement), n, leased, reused);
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
