// The PostgreSQL back end over libpq. Everything crosses the wire as text: statements as
// SQL text with '?' placeholders rewritten to $1, $2, ..., parameters as text with their
// PostgreSQL type numbers, every column read back as text. With SQL printing on, every
// operation is traced on stderr.
#pragma once

#include <libpq-fe.h>

#include <string>

#include "Connection.h"

class connectionPQ : public Kalmora::Connection_base {
public:
    connectionPQ(std::string name, PGconn* conn);
    // Closes the server connection if it is still open: nothing can reach it once the last
    // handle has gone.
    ~connectionPQ() override;

    void disconnect() override;
    const std::string& Name() const override { return name_; }
    int Type() const override { return Kalmora::TYPE_POSTGRESQL; }
    void execute_statement(const std::string& sql) override;
    std::unique_ptr<Kalmora::Query_result_base> execute_query(const std::string& sql) override;
    std::unique_ptr<Kalmora::Query_result_base> execute_params(const std::string& sql, int n) override;
    std::unique_ptr<Kalmora::Query_result_base> open_cursor(const std::string& cursor, const std::string& sql,
                                                            int n) override;
    // A null name gets the next generated one: Prep1, Prep2, ...
    std::unique_ptr<Kalmora::Prepared_Statement_base> prepare(const char* name, const std::string& sql, int n,
                                                              const int* types = nullptr) override;
    int last_sqlcode() const override { return sqlcode_; }

    // The server connection; null after disconnect.
    PGconn* native() const { return conn_; }
    void set_sqlcode(int code) { sqlcode_ = code; }
    // Throws when the connection was closed.
    PGconn* require_open(const std::string& sql) const;

private:
    std::string name_;
    PGconn* conn_;
    int sqlcode_ = 0;
};

// The SQL text with every '?' outside single- and double-quoted sections replaced by $1,
// $2, ... in order; unchanged when there is none.
std::string PQ_convert_placeholders(const std::string& sql);

// An identifier as a double-quoted SQL name.
std::string PQ_quote_identifier(const std::string& name);
