/*
 * Fake rows, results and prepared statements that write each call into the owning
 * RecordingConnection's log instead of running SQL. make_result copies the connection's rows and
 * changed count into a RecordingResult, together with the number of arguments it still expects.
 * Each bind counts that number down. When it reaches zero the result logs "run" and sets the
 * connection's sqlcode to 100 for an empty outcome or 0 otherwise, unless forced_code replaces it.
 * Fetching then sets sqlcode per row and sets 100 once the rows run out, while a prepared
 * statement passes its argument count to make_result on every execute.
 */
#include "recording_backend.h"

namespace testsupport {

namespace {

class RecordingRow : public Kalmora::Query_result_row {
public:
    const std::vector<Cell>* cells = nullptr;
    int columns() const override { return static_cast<int>(cells->size()); }
    // A cell holding a string gives 0 and a nullopt cell, SQL NULL, gives -1.
    int is_null(int column) const override { return (*cells)[column] ? 0 : -1; }
    const char* text(int column) const override {
        return (*cells)[column] ? (*cells)[column]->c_str() : nullptr;
    }
    // Every column reports the same name, the text type and zero for numeric reads, so only text()
    // carries data.
    const char* column_name(int) const override { return "col"; }
    int type(int) const override { return ARG_TEXT; }
    double number(int) const override { return 0; }
    long long integer(int) const override { return 0; }
};

class RecordingResult : public Kalmora::Query_result_base {
public:
    RecordingResult(RecordingConnection* connection, Rows rows, int changed, int expected)
        : connection_(connection), rows_(std::move(rows)), changed_(changed), expected_(expected) {}
    ~RecordingResult() override { connection_->record("result deleted"); }

    // Two rows give 2, while no rows with changed 5 give 5.
    int lines() const override { return rows_.empty() ? changed_ : static_cast<int>(rows_.size()); }
    Kalmora::Query_result_row* next_row() override {
        connection_->record("next_row");
        // Past the end, each further call again gives 100 and null.
        if (next_ >= rows_.size()) {
            connection_->sqlcode = 100;
            return nullptr;
        }
        // The one RecordingRow is repointed on each call, so a row pointer kept from an earlier
        // call then shows the newer cells.
        row_.cells = &rows_[next_++];
        connection_->sqlcode = 0;
        return &row_;
    }
    void bind(const ArgumentEntry& entry) override {
        connection_->record(describe(entry));
        // With expected 2, the first bind leaves 1 and the second reaches 0 and runs. Extra binds
        // take the count below zero, so it never runs again and good() turns false.
        if (--expected_ == 0) {
            connection_->record("run");
            connection_->sqlcode = rows_.empty() && changed_ == 0 ? 100 : 0;
            if (connection_->forced_code)
                connection_->sqlcode = *connection_->forced_code;
        }
    }
    bool good() const override { return expected_ == 0; }
    // Fixed value, whatever was bound.
    long long last_insert_id() const override { return 77; }

private:
    RecordingConnection* connection_;
    Rows rows_;
    int changed_;
    int expected_;
    std::size_t next_ = 0;
    RecordingRow row_;
};

class RecordingStatement : public Kalmora::Prepared_Statement_base {
public:
    RecordingStatement(RecordingConnection* connection, int n) : connection_(connection), n_(n) {}
    ~RecordingStatement() override { connection_->record("statement deleted"); }
    std::unique_ptr<Kalmora::Query_result_base> execute() override {
        connection_->record("statement execute");
        // The flag is read on every execute and is never reset here.
        if (connection_->statement_gives_no_result)
            return nullptr;
        // Each execute builds a fresh result from the connection's current rows, waiting for n_
        // binds.
        return connection_->make_result(n_);
    }
    int attach(const Handle<Kalmora::Connection_base>& connection) override {
        // Logs the name of the connection passed in, not the one this statement records to, and
        // always reports 0.
        connection_->record("attach " + connection->Name());
        return 0;
    }

private:
    RecordingConnection* connection_;
    int n_;
};

}  // namespace

std::string describe(const ArgumentEntry& entry) {
    std::string value;
    // NULL is checked before the type, so a null integer still shows as "NULL".
    if (entry.null)
        value = "NULL";
    else if (entry.type == ARG_INT4 || entry.type == ARG_INT8 || entry.type == ARG_BOOL)
        value = std::to_string(entry.integer);
    else if (entry.type == ARG_FLOAT8 || entry.type == ARG_FLOAT4)
        value = std::to_string(entry.real);
    else
        value = entry.text;
    return "bind " + std::to_string(entry.type) + ":" + value;
}

std::unique_ptr<Kalmora::Query_result_base> RecordingConnection::make_result(int expected) {
    // Nothing is logged and sqlcode keeps its old value.
    if (give_no_result)
        return nullptr;
    // A result without arguments is complete at once.
    if (expected == 0)
        sqlcode = forced_code ? *forced_code : rows.empty() && changed == 0 ? 100 : 0;
    // Rows are copied here, so later changes to the connection's rows do not reach this result.
    // The result keeps a raw pointer back to this connection, so the connection must outlive it.
    return std::make_unique<RecordingResult>(this, rows, changed, expected);
}

std::unique_ptr<Kalmora::Query_result_base> RecordingConnection::execute_query(const std::string& sql) {
    record("execute_query " + sql);
    return make_result(0);
}

std::unique_ptr<Kalmora::Query_result_base> RecordingConnection::execute_params(const std::string& sql,
                                                                                int n) {
    record("execute_params " + sql + " #" + std::to_string(n));
    return make_result(n);
}

std::unique_ptr<Kalmora::Query_result_base> RecordingConnection::open_cursor(const std::string& cursor,
                                                                             const std::string& sql, int n) {
    record("open_cursor " + cursor + " " + sql + " #" + std::to_string(n));
    return make_result(n);
}

std::unique_ptr<Kalmora::Prepared_Statement_base> RecordingConnection::prepare(const char* name,
                                                                               const std::string& sql, int n,
                                                                               const int*) {
    // A null name is logged as "(auto)", and the argument types are not used.
    record(std::string("prepare ") + (name != nullptr ? name : "(auto)") + " " + sql + " #" +
           std::to_string(n));
    // The prepare call is logged even when no statement is given.
    if (give_no_statement)
        return nullptr;
    return std::make_unique<RecordingStatement>(this, n);
}

}  // namespace testsupport
