#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <exception>
#include <ostream>
#include <string>

#include "Datum/Kalenderwoche.h"

class ArgumentList;
class Query_Row;

namespace Kalmora {

// An impossible date. The bits name the broken fields: 1 day, 2 month, 4 year.
class Datumsfehler : public std::exception {
public:
    enum { day_bit = 1, month_bit = 2, year_bit = 4 };

    Datumsfehler(int bits, const std::string& detail);
    const char* what() const noexcept override;

    int bits() const { return bits_; }
    const std::string& detail() const { return detail_; }

private:
    int bits_;
    std::string detail_;
    std::string what_;
};

// Writes "d", "m" and "y" for the broken fields.
std::ostream& operator<<(std::ostream& out, const Datumsfehler& error);

// A calendar date packed into 32 bits. From the least significant bit:
//   0-5   calendar week cached by calendar_week() (0 = none)
//   6-7   week year minus year for the cached week (-1, 0, +1; two's complement)
//   8-10  spare, written as 0
//   11-15 day, 16-19 month, 20-31 year
// The all-zero word is the null date. Every fourth year is a leap year (no
// century rule), which the stored data and the wrench clocks agree on.
//
// Operations that read the fields as a date run check() first and may throw
// Datumsfehler; valid(), from_time_t(), today(), the week constructor and stream
// output do not.
class Datum {
public:
    // Text without the shape of a date.
    class Formatfehler : public std::exception {
    public:
        const char* what() const noexcept override;
    };

    Datum() = default;
    // set(day, month, year, false).
    Datum(int day, int month, int year);
    // The Friday of that week, with the week cached.
    explicit Datum(const Kalenderwoche& week);

    static Datum today();
    static Datum latest();  // 31.12.2999

    // Local date of a time; a negative time counts as 0.
    void from_time_t(std::time_t t);
    // Stores the fields and checks them. With expand, a year of 0-99 is 2000-2069
    // below 70 and 1970-1999 from 70.
    void set(int day, int month, int year, bool expand);
    void check() const;
    // Day not 0, month 1-12, year 1800-2999; the day is not held against the month.
    bool valid() const;

    int day() const { return static_cast<int>((bits_ >> 11) & 0x1F); }
    int month() const { return static_cast<int>((bits_ >> 16) & 0x0F); }
    int year() const { return static_cast<int>(bits_ >> 20); }
    std::uint32_t packed() const { return bits_; }

    bool operator<(const Datum& other) const;
    // Same day, month and year (the cached week does not count).
    bool operator==(const Datum& other) const;
    bool operator!=(const Datum& other) const { return !(*this == other); }
    // Days from other to this.
    int operator-(const Datum& other) const;

    int day_of_year() const;
    // Consecutive day count: 1.1.1900 is -1, 1.1.2000 is 36524.
    int day_number() const;
    int as_yyyymmdd() const;

    Datum& operator++();
    Datum operator++(int);
    Datum& operator--();
    Datum operator--(int);
    // A negative count goes the other way.
    Datum operator+(int days) const;
    Datum operator-(int days) const;
    // A day the target month lacks gives the 1st of the month after it
    // (31.1. plus one month is 1.3.). Negative counts throw std::invalid_argument.
    Datum add_months(int months) const;
    // 29.2. becomes 28.2. Negative counts throw std::invalid_argument.
    Datum add_years(int years) const;
    Datum first_of_year() const;

    // 0 Monday .. 6 Sunday.
    int weekday() const;
    // ISO 8601 week, for dates of 1970-2037 (others throw Datumsfehler with the
    // year bit); the week is cached in the date.
    Kalenderwoche calendar_week();

    // "05.03.2024" in a buffer of the calling thread, valid until its next call.
    const char* c_str() const;
    // "5.3.2024" into buffer (cut to size, always terminated); returns the length
    // of the whole text.
    int write(char* buffer, std::size_t size) const;
    std::string text() const;             // 5.3.2024
    std::string day_month_text() const;   // 5.3.
    std::string iso_text() const;         // 2024-3-5
    std::string iso_text_padded() const;  // 2024-03-05
    // " '2024-3-5' " for SQL text; " null " for a date that fails check().
    std::string sql_literal() const;

    // Reads the date forms that databases deliver: YYYYMMDD, DDMMYY, YYYY-M-D and
    // D.M.Y (two-digit years are 1950-2049). Leading white space is skipped; blank
    // text gives the null date. When end is given it receives the position after
    // the date text. Throws Formatfehler or Datumsfehler.
    void parse(const char* text, const char** end = nullptr);
    void parse(const std::string& text) { parse(text.c_str()); }
    // DD.MM.YYYY or MM/DD/YY (two-digit years are 1970-2069); empty text or
    // "01/01/00" gives the null date.
    static Datum parse_fixed(const char* text);
    static Datum parse_fixed(const std::string& text) { return parse_fixed(text.c_str()); }

    // "5 Mar 2024", the month's abbreviation translated (domain "Kalmora_Base",
    // context "shortcut"); cut to size and terminated, returns the whole length.
    int long_text(char* buffer, std::size_t size) const;
    // The long form in a buffer of the calling thread, valid until its next call.
    const char* long_c_str() const;

private:
    // Error bits of a day, month and year taken as plain numbers, before packing.
    static int error_bits(int day, int month, int year);
    void store(int day, int month, int year);
    // A date computed from this one: a year outside the date range is a date error (the
    // twelve bits of the year would wrap into another valid date).
    static Datum computed(int day, int month, long long year);
    Datum later_by(long long days) const;
    Datum earlier_by(long long days) const;
    int cached_week() const { return static_cast<int>(bits_ & 0x3F); }
    int cached_week_year_offset() const;
    void cache_week(int week, int week_year_offset);

    std::uint32_t bits_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Datum& date);

}  // namespace Kalmora

// The number in the first `width` characters of text: leading blanks shorten the
// field, other characters that are no digits are passed over, a terminating zero
// ends it early.
int digits_value(const char* text, int width);

// A NULL column gives the null date.
Query_Row& operator>>(Query_Row& row, Kalmora::Datum& date);
// Binds "year-month-day" as a date (type 1082), or NULL for a date that is not valid().
ArgumentList& operator<<(ArgumentList& args, const Kalmora::Datum& date);
