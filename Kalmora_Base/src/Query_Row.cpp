/*
 * Extracts the columns of a result row into C++ values one at a time. Each operator>> checks
 * through require_column that a row and a column exist, reads the cell through take_text or
 * take_number, and converts it. It advances column_ only after that, so a throw leaves the cursor
 * on the failing column. Numeric targets use the integer or real the back end already holds and
 * fall back to range-checked parsing of the column text. make_fake_row builds a cursor over a
 * one-column row it owns.
 */
#include "Query_Row.h"

#include <locale.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "ArgumentList.h"
#include "SQLerror.h"

namespace {

// Message for an extraction with no row at all, raised with SQLERR_NO_DATA.
const char kNoRow[] = "probably no lines selected";

// Decimal point conversions run in a C locale of their own, so neither the program's nor
// another thread's numeric locale is touched.
locale_t c_numeric_locale() {
    // Created once on first use by thread-safe static initialisation and never freed here, so
    // every call returns the same locale object.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

[[noreturn]] void throw_out_of_range(const char* context) {
    throw_SQLerror(SQLerror_base(context, SQLERR_OUT_OF_RANGE, "value out of range"));
}

// The leading decimal number of text (0 when there is none); one outside low..high is an
// error rather than a cut-off number.
long long signed_number(const char* text, long long low, long long high, const char* context) {
    // errno is cleared first because strtoll sets it only on overflow, and a stale ERANGE would
    // reject a valid number. On overflow strtoll clamps to LLONG_MIN or LLONG_MAX, which the errno
    // test still catches when high is LLONG_MAX. Example: "42abc" gives 42; "abc" gives 0, which
    // must then lie in low..high.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < low || value > high)
        throw_out_of_range(context);
    return value;
}

// The same for an unsigned target. The C conversion would read "-1" as the largest value:
// a negative number is out of range here.
unsigned long long unsigned_number(const char* text, unsigned long long high, const char* context) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // A minus sign after leading whitespace goes through the signed conversion with range 0..0, so
    // "-0" gives 0 while "-1" throws out of range.
    if (*p == '-')
        return static_cast<unsigned long long>(signed_number(text, 0, 0, context));
    errno = 0;
    const unsigned long long value = std::strtoull(text, nullptr, 10);
    // Example for unsigned int: "4294967296" fits unsigned long long but exceeds UINT_MAX, so it
    // throws.
    if (errno == ERANGE || value > high)
        throw_out_of_range(context);
    return value;
}

}  // namespace

bool Query_Row::good() const {
    // column_ starts at 0 and the shown code only ever increments it, so only the upper bound is
    // tested.
    return row_ != nullptr && column_ < row_->columns();
}

int Query_Row::getIndicator() const {
    // A missing row or a column past the last one throws here; it is not reported as NULL.
    require_column("getIndicator");
    return row_->is_null(column_);
}

Query_Row& Query_Row::get_int_or_default(int& target, int default_value) {
    // A NULL column takes the default and moves on; otherwise operator>>(int&) does the reading,
    // the range check and the advance.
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
    // Unlike the extractions this never throws: a missing row or column gives a marker string
    // instead.
    if (row_ == nullptr)
        return "?";
    if (column_ < 0 || column_ >= row_->columns())
        return "";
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
    // NULL is tested before the text is fetched, and a null text pointer for a non-NULL cell is
    // reported the same way as SQL NULL.
    const char* text = row_->is_null(column_) != 0 ? nullptr : row_->text(column_);
    if (text == nullptr)
        throw_SQLerror(SQLerror_base(context, SQLERR_NULL_WITHOUT_INDICATOR, "null value without indicator"));
    return text;
}

// strtod_l under the C locale always takes '.' as the decimal point, so "3.5" reads 3.5 whatever
// the program's locale; text without a number gives 0.0.
double Kalmora::decimal_text_value(const char* text) { return strtod_l(text, nullptr, c_numeric_locale()); }

Kalmora::NumericCell Query_Row::take_number(const char* context, long long& integer, double& real,
                                            const char*& text) {
    require_column(context);
    // The back end says what kind of value the cell holds and fills integer or real for the
    // numeric kinds; only a Text cell has its text fetched.
    const Kalmora::NumericCell cell = row_->numeric_value(column_, integer, real);
    text = nullptr;
    if (cell == Kalmora::NumericCell::Text)
        text = row_->text(column_);
    // A Text cell without a text pointer counts as NULL, so a Text result always comes with
    // non-null text.
    if (cell == Kalmora::NumericCell::Null || (cell == Kalmora::NumericCell::Text && text == nullptr))
        throw_SQLerror(SQLerror_base(context, SQLERR_NULL_WITHOUT_INDICATOR, "null value without indicator"));
    return cell;
}

long long Query_Row::take_signed(const char* context, long long low, long long high) {
    long long integer = 0;
    double real = 0;
    const char* text = nullptr;
    // An integer is what its decimal text reads as; a real goes through its text, which the
    // conversion cuts at the decimal point or reads as the digits before an exponent.
    if (take_number(context, integer, real, text) != Kalmora::NumericCell::Integer)
        return signed_number(text != nullptr ? text : row_->text(column_), low, high, context);
    // An Integer cell is range-checked directly. Example for int: 3000000000 is above INT_MAX and
    // throws -204.
    if (integer < low || integer > high)
        throw_out_of_range(context);
    return integer;
}

unsigned long long Query_Row::take_unsigned(const char* context, unsigned long long high) {
    long long integer = 0;
    double real = 0;
    const char* text = nullptr;
    if (take_number(context, integer, real, text) != Kalmora::NumericCell::Integer)
        return unsigned_number(text != nullptr ? text : row_->text(column_), high, context);
    // A negative integer is rejected before the cast, which would wrap -1 to the largest value.
    if (integer < 0 || static_cast<unsigned long long>(integer) > high)
        throw_out_of_range(context);
    return static_cast<unsigned long long>(integer);
}

double Query_Row::take_double(const char* context) {
    long long integer = 0;
    double real = 0;
    const char* text = nullptr;
    switch (take_number(context, integer, real, text)) {
        case Kalmora::NumericCell::Integer:
            // Rounded to nearest as the conversion of its decimal text is.
            return static_cast<double>(integer);
        case Kalmora::NumericCell::Real:
            return real;
        default:
            // For a Text cell take_number has already ensured that text is non-null.
            return Kalmora::decimal_text_value(text);
    }
}

Query_Row& Query_Row::operator>>(std::string& target) {
    target = take_text("Query_Row>>std::string&");
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(int& target) {
    // take_signed has kept the value within INT_MIN..INT_MAX, so the narrowing cast cannot change
    // it.
    target = static_cast<int>(take_signed("Query_Row>>int&", INT_MIN, INT_MAX));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(long& target) {
    target = static_cast<long>(take_signed("Query_Row>>long&", LONG_MIN, LONG_MAX));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(unsigned int& target) {
    target = static_cast<unsigned int>(take_unsigned("Query_Row>>unsigned&", UINT_MAX));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(unsigned long& target) {
    target = static_cast<unsigned long>(take_unsigned("Query_Row>>unsigned long&", ULONG_MAX));
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(bool& target) {
    const char* context = "Query_Row>>bool&";
    long long integer = 0;
    double real = 0;
    const char* text = nullptr;
    if (take_number(context, integer, real, text) == Kalmora::NumericCell::Integer) {
        // True when the decimal text would begin with 1: 1, 10, 123, but not -1 or 2.
        while (integer >= 10) integer /= 10;
        target = integer == 1;
    } else {
        // A Text cell's own text is used, and any other cell's text is read from the row. Example:
        // "True", "t" and "1abc" give true; "yes" and "" give false, since an empty text's first
        // character is its terminator.
        const char first = (text != nullptr ? text : row_->text(column_))[0];
        target = first == 'T' || first == 't' || first == '1';
    }
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(char& target) {
    const char* text = take_text("Query_Row>>char&");
    // An empty text passes and yields '\0'; "ab" throws -215.
    if (std::strlen(text) > 1)
        throw_SQLerror(SQLerror_base("Query_Row>>char&", SQLERR_DATA_TOO_LONG, "data too long"));
    target = text[0];
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(double& target) {
    target = take_double("Query_Row>>double&");
    ++column_;
    return *this;
}

Query_Row& Query_Row::operator>>(float& target) {
    const char* context = "Query_Row>>float&";
    const double value = take_double(context);
    // Infinities and NaN pass through unchanged; a finite 1e39 exceeds FLT_MAX and throws instead
    // of becoming infinity.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        throw_out_of_range(context);
    target = static_cast<float>(value);
    ++column_;
    return *this;
}

double FakeDatabaseRow::number(int) const {
    // A fake row holds only text, so numeric access throws at once. This is a plain throw rather
    // than throw_SQLerror, so nothing is printed.
    throw SQLerror_base("FakeDatabaseRow::number", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

long long FakeDatabaseRow::integer(int) const {
    throw SQLerror_base("FakeDatabaseRow::integer", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

Query_Row make_fake_row(const std::string& text, bool null) {
    Query_Row row;
    // owned_ keeps the FakeDatabaseRow alive while any copy of the cursor exists; row_ points into
    // it, and copies share both.
    row.owned_ = std::make_shared<FakeDatabaseRow>(text, null);
    row.row_ = row.owned_.get();
    return row;
}
