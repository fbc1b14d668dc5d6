// The SQLite back end, the default one. Plain statements keep their first rows at once and
// hand out the rest as they step, until the connection is about to run a statement that may
// write: then they keep the rest first, so that their rows are those of their execution.
// Statements with arguments are bound and stepped one row at a time. Compiled statements are
// kept per connection and SQL text and used again. With SQL printing on, every operation is
// traced on stderr.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "Connection.h"

class sqliteConnection : public Kalmora::Connection_base {
public:
    sqliteConnection(std::string name, sqlite3* db);
    // Closes the database if it is still open: nothing can reach it once the last handle
    // has gone.
    ~sqliteConnection() override;

    void disconnect() override;
    const std::string& Name() const override { return name_; }
    int Type() const override { return Kalmora::TYPE_SQLITE; }
    void execute_statement(const std::string& sql) override;
    std::unique_ptr<Kalmora::Query_result_base> execute_query(const std::string& sql) override;
    std::unique_ptr<Kalmora::Query_result_base> execute_params(const std::string& sql, int n) override;
    // SQLite has no server-side cursors: the cursor name is not used.
    std::unique_ptr<Kalmora::Query_result_base> open_cursor(const std::string& cursor, const std::string& sql,
                                                            int n) override;
    std::unique_ptr<Kalmora::Prepared_Statement_base> prepare(const char* name, const std::string& sql, int n,
                                                              const int* types = nullptr) override;
    int last_sqlcode() const override { return sqlcode_; }

    // The open database; null after disconnect.
    sqlite3* native() const { return db_; }
    void set_sqlcode(int code) { sqlcode_ = code; }
    // Throws when the connection was closed.
    sqlite3* require_open(const std::string& sql) const;

    // The compiled statements kept for their SQL texts (defined with the back end).
    class StatementCache;
    StatementCache& statement_cache() { return *cache_; }

    // A select still stepping its statement for its rows.
    class OpenRead {
    public:
        // Keeps every row still to come, without failing: a row that fails fails where it is
        // fetched.
        virtual void keep_the_rest() = 0;

    protected:
        ~OpenRead() = default;
    };
    void reading(OpenRead* read);
    void done_reading(OpenRead* read);
    // The connection is about to run a statement that may write: every select still stepping
    // keeps the rest of its rows first. Like everything on the connection, under its statement
    // lock.
    void settle_reads();

private:
    std::string name_;
    sqlite3* db_;
    int sqlcode_ = 0;
    std::vector<OpenRead*> open_reads_;
    // Goes with the connection: closing the database drops it first.
    std::unique_ptr<StatementCache> cache_;
};
