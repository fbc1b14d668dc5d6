#include "Query.h"

#include <locale.h>
#include <stdlib.h>

#include <cstring>

namespace {

const char kNoRow[] = "probably no lines selected";

// Decimal point conversions run in a C locale of their own, so neither the program's nor
// another thread's numeric locale is touched.
locale_t c_numeric_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Arguments

ArgumentList& ArgumentList::add(const ArgumentEntry& entry) {
    if (remaining_ == 0)
        throw_SQLerror(SQLerror_base("", SQLERR_TOO_MANY_ARGUMENTS, "too many arguments"));
    entries_.push_back(entry);
    if (remaining_ > 0)
        --remaining_;
    return *this;
}

ArgumentList& ArgumentList::add(const std::string& text, int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.text = text;
    return add(entry);
}

ArgumentList& ArgumentList::add_null(int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.null = true;
    return add(entry);
}

namespace {

ArgumentList& add_integer(ArgumentList& list, long long value, int type) {
    ArgumentEntry entry;
    entry.type = type;
    entry.integer = value;
    return list.add(entry);
}

}  // namespace

ArgumentList& operator<<(ArgumentList& list, const std::string& text) {
    return list.add(text, ARG_TEXT);
}

ArgumentList& operator<<(ArgumentList& list, const char* text) {
    return list.add(text, ARG_TEXT);
}

ArgumentList& operator<<(ArgumentList& list, char c) {
    const auto byte = static_cast<unsigned char>(c);
    std::string text;
    if (byte < 32 || byte == 127 || byte == '\\') {
        text = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                static_cast<char>('0' + (byte & 7))};
    } else {
        text = std::string(1, c);
    }
    return list.add(text, ARG_CHAR);
}

ArgumentList& operator<<(ArgumentList& list, int value) {
    return add_integer(list, value, ARG_INT4);
}

ArgumentList& operator<<(ArgumentList& list, long value) {
    return add_integer(list, value, ARG_INT4);
}

ArgumentList& operator<<(ArgumentList& list, long long value) {
    return add_integer(list, value, ARG_INT8);
}

ArgumentList& operator<<(ArgumentList& list, bool value) {
    return add_integer(list, value ? 1 : 0, ARG_BOOL);
}

ArgumentList& operator<<(ArgumentList& list, double value) {
    ArgumentEntry entry;
    entry.type = ARG_FLOAT8;
    entry.real = value;
    return list.add(entry);
}

ArgumentList& operator<<(ArgumentList& list, const ArgumentList& more) {
    // Copied first: a list may be appended to itself.
    const std::vector<ArgumentEntry> entries = more.entries();
    for (const ArgumentEntry& entry : entries) list.add(entry);
    return list;
}

ArgumentList& operator<<(ArgumentList& list, const NullIfEmpty& value) {
    return value.null ? list.add_null(ARG_TEXT) : list.add(value.text, ARG_TEXT);
}

// ---------------------------------------------------------------------------------------
// Rows

bool Query_Row::good() const {
    return row_ != nullptr && column_ < row_->columns();
}

int Query_Row::getIndicator() const {
    require_column("getIndicator");
    return row_->is_null(column_);
}

Query_Row& Query_Row::get_int_or_default(int& target, int default_value) {
    if (getIndicator() != 0) {
        target = default_value;
        ++column_;
        return *this;
    }
    return *this >> target;
}

Query_Row& Query_Row::skip() {
    ++column_;
    return *this;
}

std::string Query_Row::column_name() const {
    if (row_ == nullptr)
        return "?";
    const char* name = row_->column_name(column_);
    return name != nullptr ? name : "";
}

void Query_Row::require_column(const char* context) const {
    if (row_ == nullptr)
        throw_SQLerror(SQLerror_base(context, SQLERR_NO_DATA, kNoRow));
    if (column_ >= row_->columns())
        throw_SQLerror(SQLerror_base(context, SQLERR_NO_DATA, "no such column"));
}

// The current column's text, checked; the caller advances once it has used it.
const char* Query_Row::take_text(const char* context) {
    require_column(context);
    const char* text = row_->is_null(column_) != 0 ? nullptr : row_->text(column_);
    if (text == nullptr)
        throw_SQLerror(SQLerror_base(context, SQLERR_NULL_WITHOUT_INDICATOR, "null value without indicator"));
    return text;
}

Query_Row& Query_Row::operator>>(std::string& target) {
    target = take_text("Query_Row>>std::string&");
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(int& target) {
    target = static_cast<int>(std::strtol(take_text("Query_Row>>int&"), nullptr, 10));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(long& target) {
    target = std::strtol(take_text("Query_Row>>long&"), nullptr, 10);
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(unsigned int& target) {
    target = static_cast<unsigned int>(std::strtoul(take_text("Query_Row>>unsigned&"), nullptr, 10));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(unsigned long& target) {
    target = std::strtoul(take_text("Query_Row>>unsigned long&"), nullptr, 10);
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(bool& target) {
    const char first = take_text("Query_Row>>bool&")[0];
    target = first == 'T' || first == 't' || first == '1';
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(char& target) {
    const char* text = take_text("Query_Row>>char&");
    if (std::strlen(text) > 1)
        throw_SQLerror(SQLerror_base("Query_Row>>char&", SQLERR_DATA_TOO_LONG, "data too long"));
    target = text[0];
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(double& target) {
    target = strtod_l(take_text("Query_Row>>double&"), nullptr, c_numeric_locale());
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(float& target) {
    double value = 0.0;
    *this >> value;
    target = static_cast<float>(value);
    return *this;
}

int Kalmora::Text_result_row::type(int) const {
    return ARG_TEXT;
}

double Kalmora::Text_result_row::number(int) const {
    throw SQLerror_base("rowSQ::number", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

long long Kalmora::Text_result_row::integer(int) const {
    throw SQLerror_base("rowSQ::integer", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

double FakeDatabaseRow::number(int) const {
    throw SQLerror_base("FakeDatabaseRow::number", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

long long FakeDatabaseRow::integer(int) const {
    throw SQLerror_base("FakeDatabaseRow::integer", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

Query_Row make_fake_row(const std::string& text, bool null) {
    Query_Row row;
    row.owned_ = std::make_shared<FakeDatabaseRow>(text, null);
    row.row_ = row.owned_.get();
    return row;
}

// ---------------------------------------------------------------------------------------
// Placeholders

std::size_t next_placeholder(const std::string& sql, std::size_t from) {
    bool quoted = false;
    // The quote state depends on everything before from, so the scan starts at the
    // beginning.
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'') {
            quoted = !quoted;
        } else if (c == '?' && !quoted && i >= from) {
            return i;
        }
    }
    return std::string::npos;
}

int count_placeholders(const std::string& sql) {
    int count = 0;
    for (std::size_t at = next_placeholder(sql); at != std::string::npos; at = next_placeholder(sql, at + 1))
        ++count;
    return count;
}

// ---------------------------------------------------------------------------------------
// Prepared statements

PreparedQuery::PreparedQuery(const std::string& sql) : sql_(sql), connection_(get_database("")) {
    prepare();
}

PreparedQuery::PreparedQuery(const PreparedQuery& other) : sql_(other.sql_), connection_(other.connection_) {
    prepare();
}

PreparedQuery& PreparedQuery::operator=(const PreparedQuery& other) {
    if (this == &other)
        return *this;
    statement_.reset();
    sql_ = other.sql_;
    connection_ = other.connection_;
    placeholders_ = 0;
    prepare();
    return *this;
}

PreparedQuery::~PreparedQuery() {
    if (statement_ && connection_) {
        std::lock_guard<std::recursive_mutex> lock(connection_->statement_lock());
        statement_.reset();
    }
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

// ---------------------------------------------------------------------------------------
// Statements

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

Query::Query(const Handle<Kalmora::Connection_base>& connection, PreparedQuery& prepared)
    : sql_(prepared.sql()),
      arguments_(prepared.placeholders()),
      placeholders_(prepared.placeholders()),
      prepared_(&prepared),
      connection_(connection) {
    if (prepared.statement() != nullptr && connection_) {
        auto lock = lock_connection();
        prepared.statement()->attach(connection_);
    }
    Execute_if_complete();
}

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

int Query::Execute_if_complete() {
    if (arguments_.remaining() == 0 && !result_)
        Execute();
    return arguments_.remaining();
}

void Query::bind_all() {
    for (const ArgumentEntry& entry : arguments_.entries()) result_->bind(entry);
}

int Query::Execute() {
    if (!connection_)
        throw_SQLerror(SQLerror_base("FetchIStream_common:533", SQLERR_NO_CONNECTION, "no valid connection"));
    auto lock = lock_connection();
    if (prepared_ != nullptr) {
        if (prepared_->statement() != nullptr)
            result_ = prepared_->statement()->execute();
        if (!result_)
            throw_SQLerror(SQLerror_base("FetchIStream_common:539", SQLERR_NO_CONNECTION,
                                         "executing prepared statement failed"));
        bind_all();
        sqlcode_ = connection_->last_sqlcode();
        lines_ = result_->lines();
    } else if (arguments_.size() > 0 || !cursor_.empty()) {
        const int n = static_cast<int>(arguments_.size());
        result_ = cursor_.empty() ? connection_->execute_params(sql_, n)
                                  : connection_->open_cursor(cursor_, sql_, n);
        if (!result_)
            throw_SQLerror(
                SQLerror_base("FetchIStream_common:560", SQLERR_NO_CONNECTION, "no valid connection"));
        bind_all();
        sqlcode_ = connection_->last_sqlcode();
        if (!cursor_.empty() && sqlcode_ == SQLERR_NO_DATA)
            sqlcode_ = 0;
        lines_ = result_->lines();
    } else {
        result_ = connection_->execute_query(sql_);
        sqlcode_ = connection_->last_sqlcode();
        if (!result_)
            throw_SQLerror(
                SQLerror_base("FetchIStream_common:552", SQLERR_NO_CONNECTION, "no valid connection"));
        lines_ = result_->lines();
    }
    return lines_;
}

void Query::check_result() {
    if (!connection_ || !result_ || !result_->good())
        throw_SQLerror(SQLerror_base(sql_, SQLERR_TOO_FEW_PARAMETERS, "to few input parameter"));
    if (result_->lines() == 0)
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

Query_Row& Query::FetchOne() {
    ThrowOnBad();
    if (cursor_.empty())
        check_result();
    Fetch();
    if (connection_->Type() == Kalmora::TYPE_SQLITE)
        return row_;
    Query_Row further;
    fetch_into(further);
    if (further.row() != nullptr && sqlcode_ == 0)
        throw_SQLerror(SQLerror_base("FetchOne", SQLERR_MORE_THAN_ONE_RESULT, "more than one result"));
    return row_;
}
