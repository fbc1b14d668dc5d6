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
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Connection.h"
#include "Misc/Handles"
#include "QueryBackend.h"
#include "SQLerror.h"

// PostgreSQL type numbers of bound arguments.
enum ArgumentType {
    ARG_BOOL = 16,
    ARG_CHAR = 18,
    ARG_INT8 = 20,
    ARG_INT4 = 23,
    ARG_TEXT = 25,
    ARG_FLOAT4 = 700,
    ARG_FLOAT8 = 701,
    ARG_DATE = 1082,
    ARG_TIME = 1083,
    ARG_TIMESTAMP = 1114,
    ARG_TIMESTAMPTZ = 1184,
    ARG_INTERVAL = 1186,
    ARG_TIMETZ = 1266,
};

// One bound argument. Which of text, integer and real carries the value depends on the type.
struct ArgumentEntry {
    int type = ARG_TEXT;
    bool null = false;
    std::string text;
    long long integer = 0;
    double real = 0.0;
};

// Arguments in binding order. A list that belongs to a statement takes exactly as many
// arguments as the statement has placeholders; a free-standing list takes any number.
class ArgumentList {
public:
    ArgumentList() = default;
    explicit ArgumentList(int remaining) : remaining_(remaining) {}

    ArgumentList& add(const std::string& text, int type);
    ArgumentList& add(const ArgumentEntry& entry);
    ArgumentList& add_null(int type);

    // Placeholders still unbound; -1 for a free-standing list.
    int remaining() const { return remaining_; }
    const std::vector<ArgumentEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    int remaining_ = -1;
    std::vector<ArgumentEntry> entries_;
};

ArgumentList& operator<<(ArgumentList& list, const std::string& text);
ArgumentList& operator<<(ArgumentList& list, const char* text);
// A control character, DEL and the backslash travel as a backslash and three octal digits.
ArgumentList& operator<<(ArgumentList& list, char c);
ArgumentList& operator<<(ArgumentList& list, int value);
ArgumentList& operator<<(ArgumentList& list, long value);
ArgumentList& operator<<(ArgumentList& list, long long value);
ArgumentList& operator<<(ArgumentList& list, double value);
// Binds 0 or 1.
ArgumentList& operator<<(ArgumentList& list, bool value);
ArgumentList& operator<<(ArgumentList& list, const ArgumentList& more);

// A text that is bound as NULL when it is empty.
struct NullIfEmpty {
    explicit NullIfEmpty(std::string text_) : text(std::move(text_)), null(text.empty()) {}
    std::string text;
    bool null;
};
ArgumentList& operator<<(ArgumentList& list, const NullIfEmpty& value);

// A cursor on the current row of a result: the row and the next column to extract. Copies
// share the row, which belongs to the statement and lives until its next fetch.
class Query_Row {
public:
    Query_Row() = default;
    explicit Query_Row(Kalmora::Query_result_row* row) : row_(row) {}

    // A row is present and the column index is below its column count.
    bool good() const;
    // Non-zero when the current column is NULL; does not advance.
    int getIndicator() const;
    // The default for a NULL column, else the column as int; advances either way.
    Query_Row& get_int_or_default(int& target, int default_value);
    // Passes over the current column.
    Query_Row& skip();
    // End-of-row marker in an extraction chain; it checks nothing.
    Query_Row& check_eol() { return *this; }
    // The current column's name, "?" without a row.
    std::string column_name() const;

    int column() const { return column_; }
    Kalmora::Query_result_row* row() const { return row_; }

    // Each extraction reads the current column's text and advances by one column. A missing
    // row, a column past the last one or an SQL NULL throws SQLerror_base: test
    // getIndicator first where NULL is possible.
    Query_Row& operator>>(std::string& target);
    Query_Row& operator>>(int& target);
    Query_Row& operator>>(long& target);
    Query_Row& operator>>(unsigned int& target);
    Query_Row& operator>>(unsigned long& target);
    // True when the text begins with T, t or 1.
    Query_Row& operator>>(bool& target);
    // The single character; a longer text throws -215 "data too long".
    Query_Row& operator>>(char& target);
    // Read with a decimal point whatever the program's numeric locale is.
    Query_Row& operator>>(double& target);
    Query_Row& operator>>(float& target);

private:
    friend Query_Row make_fake_row(const std::string& text, bool null);
    // Throws, naming context, unless a row is present and the column lies within it.
    void require_column(const char* context) const;
    const char* take_text(const char* context);

    Kalmora::Query_result_row* row_ = nullptr;
    int column_ = 0;
    // Keeps a stand-alone row alive (make_fake_row); statement rows belong to their result.
    std::shared_ptr<Kalmora::Query_result_row> owned_;
};

// A row of one text column that is not read from a database.
class FakeDatabaseRow : public Kalmora::Query_result_row {
public:
    FakeDatabaseRow(std::string text, bool null) : text_(std::move(text)), null_(null) {}
    int columns() const override { return 1; }
    int is_null(int) const override { return null_ ? -1 : 0; }
    const char* text(int) const override { return text_.c_str(); }
    const char* column_name(int) const override { return "fake"; }
    int type(int) const override { return ARG_TEXT; }
    double number(int) const override;
    long long integer(int) const override;

private:
    std::string text_;
    bool null_;
};

// A row over one FakeDatabaseRow, at column 0.
Query_Row make_fake_row(const std::string& text, bool null);

// The position of the next '?' placeholder at or after from (npos when none). A backslash
// hides the character after it; a '?' between single quotes does not count; double quotes
// are not special.
std::size_t next_placeholder(const std::string& sql, std::size_t from = 0);
int count_placeholders(const std::string& sql);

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
    void prepare();

    std::string sql_;
    Handle<Kalmora::Connection_base> connection_;
    std::unique_ptr<Kalmora::Prepared_Statement_base> statement_;
    int placeholders_ = 0;
};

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
    int lines() const { return lines_; }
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
