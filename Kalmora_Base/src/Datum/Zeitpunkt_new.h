#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "Datum/Datum.h"

class ArgumentList;
class Query_Row;

// A point in time: a date with hour, minute, second and microsecond, the offset
// from UTC the fields are expressed in, and a precision that says which fields
// mean something (finer ones are 0 or ignored). All fields zero is the value of an
// empty or NULL timestamp.
class Zeitpunkt_new {
public:
    enum Precision { days = 0, hours = 1, minutes = 2, seconds = 3, milliseconds = 4, microseconds = 5 };

    Zeitpunkt_new() = default;
    // The local time of t with the offset in force at that instant, precision seconds.
    explicit Zeitpunkt_new(std::time_t t);

    // Reads a timestamp as databases deliver it: a date (see Kalmora::Datum::parse),
    // then either the compact "HHMMSS[ffffff]" or " H[:M[:S[.f]]]" and an offset
    // "+H" or "+HH:MM". Without an offset the local one of that time is taken. An
    // out-of-range hour, minute, second, fraction or offset becomes 0. A time part
    // with other separators throws Kalmora::Datum::Formatfehler.
    void parse(const std::string& text);

    std::time_t to_time_t() const;

    // Zeroes the fields finer than p (milliseconds cut the microseconds to thousands).
    Zeitpunkt_new& set_precision(Precision p);
    // Carries overflowing microseconds, seconds, minutes and hours upward.
    Zeitpunkt_new& normalize();
    // Rounds to the nearest value of precision p.
    Zeitpunkt_new& to_nearest(Precision p);

    // This minus other, counted in units of p, both offsets taken into account.
    std::int32_t difference(const Zeitpunkt_new& other, Precision p) const;
    // difference() in the coarser of the two precisions.
    std::int32_t operator-(const Zeitpunkt_new& other) const;
    // Compare the instants down to the coarser of the two precisions (milliseconds
    // compare the whole microsecond field). At precision days the dates compare as
    // they are written.
    // Equality never throws: points whose dates fail the date check (the unset point of
    // a NULL column) compare field by field.
    bool operator<(const Zeitpunkt_new& other) const;
    bool operator==(const Zeitpunkt_new& other) const;

    const Kalmora::Datum& date() const { return date_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }
    int microsecond() const { return microsecond_; }
    // Minutes east of UTC (60 for UTC+1).
    int offset() const { return offset_; }
    Precision precision() const { return precision_; }

    // Copies moved on in local time, with the offset in force at the new time.
    Zeitpunkt_new plus_days(int n) const;
    Zeitpunkt_new plus_minutes(int n) const;

    // Sets the offset to the one in force at the local time of the fields; the
    // flag tells mktime whether daylight saving is meant (-1: let it decide).
    Zeitpunkt_new& recompute_offset(int daylight_saving);
    // The same, with daylight saving meant when the offset is not the standard one.
    Zeitpunkt_new& recompute_offset();

    // "2024-3-5 12:30:00.5+1" (the offset in hours, "+5:30" with minutes) into
    // buffer, cut to size and terminated; returns the whole length.
    int write(char* buffer, std::size_t size) const;
    // write() as a string; empty for a date that is not valid.
    std::string text() const;
    // "2024-03-05 12:30:00".
    std::string datetime_text() const;
    // "2024-03-05T12:30:00+01:00"; an offset of 0 is written "-00:00".
    std::string iso8601() const;
    // "5 Mar 2024 12:30", seconds and microseconds only when not 0; empty for a
    // date that is not valid.
    std::string long_text() const;
    // "12:30", behind "5.3. " when the date is not the reference date.
    std::string short_text(const Kalmora::Datum& reference) const;

private:
    std::tm broken_down(int daylight_saving) const;
    // this minus other in microseconds (or in units of p up to seconds), 64 bits wide.
    long long difference64(const Zeitpunkt_new& other, Precision p) const;
    std::string time_part() const;

    Kalmora::Datum date_;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int microsecond_ = 0;
    int offset_ = 0;
    Precision precision_ = days;
};

// A NULL column gives the all-zero point.
Query_Row& operator>>(Query_Row& row, Zeitpunkt_new& point);
// Binds text() as a timestamp with time zone (type 1184), or NULL for a date that is
// not valid.
ArgumentList& operator<<(ArgumentList& args, const Zeitpunkt_new& point);
