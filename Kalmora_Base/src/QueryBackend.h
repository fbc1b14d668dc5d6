// What a database back end implements for the statement layer: the result of one
// execution, a row of it, and a prepared statement.
#pragma once

#include <memory>

#include "Misc/Handles"

struct ArgumentEntry;

namespace Kalmora {

class Connection_base;

// How a cell is held, for a reader that wants a number (see Query_result_row::numeric_value).
enum class NumericCell { Null, Integer, Real, Text };

// The double a decimal text reads as for the readers: in a C locale of its own, whatever the
// program's or another thread's locale.
double decimal_text_value(const char* text);

// One row of a result; owned by its result and valid until the next fetch.
class Query_result_row {
public:
    virtual ~Query_result_row() = default;
    virtual int columns() const = 0;
    // Non-zero for SQL NULL.
    virtual int is_null(int column) const = 0;
    // The value as text; back ends may give null for an SQL NULL.
    virtual const char* text(int column) const = 0;
    // A cell for a reader that wants a number, without the round trip through its text where
    // the back end holds the number itself: Integer with the value in integer; Real with the
    // value in real, only where that is exactly the double its text reads as; Null; or Text,
    // where the reader takes the text. Either way the reader gets what the text would give.
    virtual NumericCell numeric_value(int column, long long& integer, double& real) const;
    virtual const char* column_name(int column) const = 0;
    // PostgreSQL type number of the column.
    virtual int type(int column) const = 0;
    virtual double number(int column) const = 0;
    virtual long long integer(int column) const = 0;
};

// A back end's row that holds every cell as text: type 25 for every column, and the
// numeric accessors throw ("rowSQ::number" / "rowSQ::integer", 1, "not implemented").
class Text_result_row : public Query_result_row {
public:
    int type(int column) const override;
    double number(int column) const override;
    long long integer(int column) const override;
};

// The result of one execution. A result that expects arguments runs when the last one is
// bound; the first row of a parameterised statement is fetched right then.
class Query_result_base {
public:
    virtual ~Query_result_base() = default;
    // Rows returned, or rows changed by a statement that is not a select. A back end may count
    // the rows only when asked.
    virtual int lines() const = 0;
    // Whether lines() is other than 0, without counting.
    virtual bool has_lines() const { return lines() != 0; }
    // The next row, or null at the end (the connection's SQL code then becomes 100).
    virtual Query_result_row* next_row() = 0;
    virtual void bind(const ArgumentEntry& argument) = 0;
    virtual bool good() const = 0;
    // Row id of the last insert on the connection; -1 where the result cannot tell.
    virtual long long last_insert_id() const = 0;
};

class Prepared_Statement_base {
public:
    // A new result that awaits the arguments of one execution.
    virtual std::unique_ptr<Query_result_base> execute() = 0;
    virtual ~Prepared_Statement_base() = default;
    // Makes the statement usable on that connection; non-zero when it had to be prepared
    // again there.
    virtual int attach(const Handle<Connection_base>& connection) = 0;
};

}  // namespace Kalmora
