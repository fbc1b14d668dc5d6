// Reading a result row column by column, and a stand-alone row of one text column.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ArgumentList.h"
#include "QueryBackend.h"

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
    // The current column's name, "?" without a row, "" past the last column.
    std::string column_name() const;

    int column() const { return column_; }
    Kalmora::Query_result_row* row() const { return row_; }

    // Each extraction reads the current column's text and advances by one column. A missing
    // row, a column past the last one or an SQL NULL throws SQLerror_base: test
    // getIndicator first where NULL is possible.
    Query_Row& operator>>(std::string& target);
    // The leading decimal number, 0 when there is none. A number that does not fit the
    // target (a negative one for the unsigned targets) throws -204 "value out of range".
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
    // Beyond the float range throws -204 "value out of range".
    Query_Row& operator>>(float& target);

private:
    friend Query_Row make_fake_row(const std::string& text, bool null);
    // Throws, naming context, unless a row is present and the column lies within it.
    void require_column(const char* context) const;
    const char* take_text(const char* context);
    // The current column for a numeric target: the number the back end holds, or its text
    // (in text) where it holds none; checked like take_text.
    Kalmora::NumericCell take_number(const char* context, long long& integer, double& real,
                                     const char*& text);
    // The signed value the current column's text reads as; low..high or -204.
    long long take_signed(const char* context, long long low, long long high);
    unsigned long long take_unsigned(const char* context, unsigned long long high);
    double take_double(const char* context);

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
