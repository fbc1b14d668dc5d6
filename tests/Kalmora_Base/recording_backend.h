// A connection that runs nothing: it records every call the statement layer makes and
// answers from rows the test gives it. Only for showing the order of those calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Connection.h"
#include "Query.h"

namespace testsupport {

using Cell = std::optional<std::string>;  // nullopt is SQL NULL
using Rows = std::vector<std::vector<Cell>>;

class RecordingConnection : public Kalmora::Connection_base {
public:
    RecordingConnection(std::string name, int type, std::vector<std::string>* log, int* deletions = nullptr)
        : name_(std::move(name)), type_(type), log_(log), deletions_(deletions) {}
    ~RecordingConnection() override {
        if (deletions_ != nullptr)
            ++*deletions_;
    }

    // What the next result delivers.
    Rows rows;
    // Lines of a statement that returns no rows.
    int changed = 0;
    // The next execute call gives no result object.
    bool give_no_result = false;
    // The next prepare call gives no statement.
    bool give_no_statement = false;
    // The next prepared statement's execute gives no result.
    bool statement_gives_no_result = false;
    int sqlcode = 0;
    // The code every execution leaves instead of 0 or 100 (a failing back end).
    std::optional<int> forced_code;

    void disconnect() override { log_->push_back("disconnect"); }
    const std::string& Name() const override { return name_; }
    int Type() const override { return type_; }
    void execute_statement(const std::string& sql) override { log_->push_back("execute_statement " + sql); }
    std::unique_ptr<Kalmora::Query_result_base> execute_query(const std::string& sql) override;
    std::unique_ptr<Kalmora::Query_result_base> execute_params(const std::string& sql, int n) override;
    std::unique_ptr<Kalmora::Query_result_base> open_cursor(const std::string& cursor, const std::string& sql,
                                                            int n) override;
    std::unique_ptr<Kalmora::Prepared_Statement_base> prepare(const char* name, const std::string& sql, int n,
                                                              const int* types) override;
    int last_sqlcode() const override { return sqlcode; }

    std::unique_ptr<Kalmora::Query_result_base> make_result(int expected);
    void record(const std::string& line) { log_->push_back(line); }

private:
    std::string name_;
    int type_;
    std::vector<std::string>* log_;
    int* deletions_;
};

// "bind <type>:<value>" as the recording shows an argument.
std::string describe(const ArgumentEntry& entry);

}  // namespace testsupport
