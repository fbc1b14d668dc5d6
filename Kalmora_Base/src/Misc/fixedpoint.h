#pragma once

#include <cstdint>
#include <string>

class Query_Row;

// A decimal number held as an integer mantissa and a count of decimals: its value
// is mantissa / 10^decimals. Torques and angles travel as plain integers in fixed
// units and become fixed-point values to be printed or parsed.
template <typename Mantissa>
struct basic_fixedpoint {
    Mantissa mantissa = 0;
    std::uint64_t decimals = 0;

    basic_fixedpoint() = default;
    basic_fixedpoint(Mantissa m, std::uint64_t d) : mantissa(m), decimals(d) {}
};

using ufixedpoint = basic_fixedpoint<std::uint32_t>;
using fixedpoint64 = basic_fixedpoint<std::int64_t>;
using ufixedpoint64 = basic_fixedpoint<std::uint64_t>;

// The signed 32-bit form, the one that is parsed from text and read from rows.
class fixedpoint : public basic_fixedpoint<std::int32_t> {
public:
    fixedpoint() = default;
    fixedpoint(std::int32_t m, std::uint64_t d) : basic_fixedpoint(m, d) {}

    // Parses decimal text. thousands_separator and decimal_point may be null or
    // empty (none). White space is skipped anywhere and a "-" anywhere makes the
    // value negative. Digits before the point that would leave the 32-bit range
    // throw std::overflow_error with the text as message; digits after the point
    // beyond that range are dropped, and a dropped digit other than 0 is reported
    // on stderr as "precision lost parsing <text>". Any other character throws
    // std::invalid_argument.
    fixedpoint(const std::string& text, const char* thousands_separator, const char* decimal_point);
};

double fixedpoint_to_double(const fixedpoint& value);

// Reads the next column of a row as text with the decimal point "." and no
// thousands separator.
Query_Row& operator>>(Query_Row& row, fixedpoint& value);
