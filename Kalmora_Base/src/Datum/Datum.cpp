/*
 * Packs calendar dates into one 32-bit word and provides date arithmetic, validation, ISO week
 * lookup and text output. Fields enter through store(), which rewrites the whole word and so drops
 * any cached week. set() and computed() check their input before storing, while from_time_t()
 * stores the platform's local date without a check. Operations that read the date run check()
 * first, so a null or broken word throws Datumsfehler. Day arithmetic walks month by month with
 * days_in_month, and week work goes through local noon with mktime and localtime_r.
 */
#include "Datum/Datum.h"

#include <cstdio>
#include <stdexcept>

#include "Misc/itos.h"

namespace Kalmora {

namespace {

constexpr int kFirstYear = 1800;
constexpr int kLastYear = 2999;
// The weeks are computed through the platform's time functions, which the dates of
// this range fit into on every platform the data came from.
constexpr int kFirstWeekYear = 1970;
constexpr int kLastWeekYear = 2037;
constexpr std::time_t kDay = 86400;
constexpr std::time_t kWeek = 7 * kDay;

bool is_leap(int year) {
    return year % 4 == 0;
}

int days_in_month(int month, int year) {
    if (month == 2) {
        return is_leap(year) ? 29 : 28;
    }
    // Gives 31 for January, March, May, July, August, October and December. The month/8 term flips
    // parity from August on: April gives 31 - (4+0+1)%2 = 30, and August gives 31 - (8+1+1)%2 =
    // 31.
    return 31 - (month + month / 8 + 1) % 2;
}

int days_before_month(int month, int year) {
    // Indexed by month 1-12; entry 0 only pads the array. Callers check the month first.
    static const int before[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int days = before[month];
    return month > 2 && is_leap(year) ? days + 1 : days;
}

std::time_t local_noon(int day, int month, int year) {
    std::tm tm{};
    tm.tm_mday = day;
    tm.tm_mon = month - 1;
    tm.tm_year = year - 1900;
    // Noon keeps a one-hour daylight-saving shift from moving the time into the day before or
    // after, and tm_isdst = -1 lets mktime decide whether DST applies.
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

int tm_weekday(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_wday;
}

// Monday (12:00 local) of week 1 of a year: the week that holds its first Thursday.
std::time_t week_one_monday(int year) {
    std::time_t s = local_noon(1, 1, year);
    int w = tm_weekday(s);
    if (w == 0) {
        // January 1 is a Sunday: that week's Thursday is in the year before, so week 1 starts on
        // January 2.
        return s + kDay;
    }
    if (w >= 5) {
        // Friday (5) or Saturday (6): the first Thursday is in the following week. A Friday
        // January 1 gives +3 days, so week 1 starts Monday January 4.
        return s + (8 - w) * kDay;
    }
    // Monday to Thursday: the Monday of that same week, perhaps in the year before. A Wednesday
    // January 1 gives December 30.
    return s - (w - 1) * kDay;
}

}  // namespace

Datumsfehler::Datumsfehler(int bits, const std::string& detail)
    : bits_(bits), detail_(detail), what_("Kalmora::Datumsfehler " + detail) {}

const char* Datumsfehler::what() const noexcept {
    return what_.c_str();
}

std::ostream& operator<<(std::ostream& out, const Datumsfehler& error) {
    if (error.bits() & Datumsfehler::day_bit) {
        out << 'd';
    }
    if (error.bits() & Datumsfehler::month_bit) {
        out << 'm';
    }
    if (error.bits() & Datumsfehler::year_bit) {
        out << 'y';
    }
    return out;
}

int Datum::error_bits(int day, int month, int year) {
    int bits = 0;
    if (day < 1 || day > 31 || day > days_in_month(month, year)) {
        bits |= Datumsfehler::day_bit;
    }
    if (month < 1 || month > 12) {
        bits |= Datumsfehler::month_bit;
    }
    if (year < kFirstYear || year > kLastYear) {
        bits |= Datumsfehler::year_bit;
    }
    return bits;
}

const char* Datum::Formatfehler::what() const noexcept {
    return "Kalmora::Datum::Formatfehler";
}

Datum::Datum(int day, int month, int year) {
    set(day, month, year, false);
}

Datum::Datum(const Kalenderwoche& week) {
    // The value is split as year * 100 + week, so 202053 gives year 2020, week 53.
    int year = week.value() / 100;
    int number = week.value() % 100;
    // The Friday of week 1, then whole weeks on.
    std::time_t s = local_noon(1, 1, year);
    int w = tm_weekday(s);
    if (w == 0) {
        // Same case split as week_one_monday, but landing on Friday. A Sunday January 1 gives
        // January 6; a Monday gives +4, January 5; a Saturday gives +6, January 7.
        s += 5 * kDay;
    } else if (w <= 4) {
        s += (5 - w) * kDay;
    } else {
        s += (12 - w) * kDay;
    }
    std::time_t t = s + (number - 1) * kWeek;
    from_time_t(t < 0 ? 0 : t);
    // The offset is the week year minus the date's year. Week 53 of 2020 has its Friday on
    // 1.1.2021, so the offset stored is -1.
    cache_week(number, year - this->year());
}

Datum Datum::today() {
    Datum d;
    d.from_time_t(std::time(nullptr));
    return d;
}

Datum Datum::latest() {
    // Goes through set(), so this date is checked like any other.
    return Datum(31, 12, 2999);
}

void Datum::from_time_t(std::time_t t) {
    if (t < 0) {
        t = 0;
    }
    std::tm tm{};
    localtime_r(&t, &tm);
    // store() is called without error_bits, so the platform's local date is taken as it is.
    store(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}

void Datum::set(int day, int month, int year, bool expand) {
    if (expand && year >= 0 && year <= 99) {
        // Example: 24 becomes 2024 and 85 becomes 1985.
        year += year < 70 ? 2000 : 1900;
    }
    // Checked before packing: the fields keep only their low bits, and a day of 37
    // would otherwise come back as the 5th.
    int bits = error_bits(day, month, year);
    if (bits != 0) {
        throw Datumsfehler(bits, "");
    }
    store(day, month, year);
}

void Datum::store(int day, int month, int year) {
    // The assignment rewrites all 32 bits, so bits 0-10 become 0 and any cached week is dropped.
    bits_ = (static_cast<std::uint32_t>(year) & 0xFFF) << 20 |
            (static_cast<std::uint32_t>(month) & 0x0F) << 16 | (static_cast<std::uint32_t>(day) & 0x1F) << 11;
}

Datum Datum::computed(int day, int month, long long year) {
    // Only the year is checked here; callers pass day and month already fitted to the calendar.
    if (year < kFirstYear || year > kLastYear) {
        throw Datumsfehler(Datumsfehler::year_bit, "");
    }
    Datum result;
    result.store(day, month, static_cast<int>(year));
    return result;
}

void Datum::check() const {
    int bits = error_bits(day(), month(), year());
    if (bits != 0) {
        throw Datumsfehler(bits, "");
    }
}

bool Datum::valid() const {
    // A day of 31 in April still counts as valid here; check() rejects it.
    return day() != 0 && month() >= 1 && month() <= 12 && year() >= kFirstYear && year() <= kLastYear;
}

bool Datum::operator<(const Datum& other) const {
    // Both sides are checked, so comparing with the null date throws Datumsfehler.
    check();
    other.check();
    if (year() != other.year()) {
        return year() < other.year();
    }
    if (month() != other.month()) {
        return month() < other.month();
    }
    return day() < other.day();
}

bool Datum::operator==(const Datum& other) const {
    // Reads the packed fields without check(), so two null dates compare equal.
    return day() == other.day() && month() == other.month() && year() == other.year();
}

int Datum::operator-(const Datum& other) const {
    return day_number() - other.day_number();
}

int Datum::day_of_year() const {
    check();
    return day() + days_before_month(month(), year());
}

int Datum::day_number() const {
    check();
    // Days before 1 January of the year, every fourth year (1904, 1908, ...) a leap
    // year; C++ division rounds toward zero, which is the ceiling for years before 1900.
    int years = year() - 1900;
    int leap_days = years >= 0 ? (years + 3) / 4 : years / 4;
    // Example: 1.1.2000 has years 100 and leap days (100+3)/4 = 25 (1900 through 1996), giving
    // 36500 + 25 + 1 - 2 = 36524.
    return 365 * years + leap_days + day_of_year() - 2;
}

int Datum::as_yyyymmdd() const {
    check();
    // Example: 5.3.2024 gives 20240305.
    return year() * 10000 + month() * 100 + day();
}

Datum& Datum::operator++() {
    check();
    int d = day(), m = month(), y = year();
    if (d < days_in_month(m, y)) {
        ++d;
    } else if (m < 12) {
        d = 1;
        ++m;
    } else {
        d = 1;
        m = 1;
        ++y;
    }
    *this = computed(d, m, y);
    return *this;
}

Datum Datum::operator++(int) {
    Datum before = *this;
    ++*this;
    return before;
}

Datum& Datum::operator--() {
    check();
    int d = day(), m = month(), y = year();
    if (d > 1) {
        --d;
    } else if (m > 1) {
        --m;
        d = days_in_month(m, y);
    } else {
        m = 12;
        d = 31;
        --y;
    }
    *this = computed(d, m, y);
    return *this;
}

Datum Datum::operator--(int) {
    Datum before = *this;
    --*this;
    return before;
}

Datum Datum::operator+(int days) const {
    check();
    // Negating in long long keeps the most negative int from overflowing.
    return days >= 0 ? later_by(days) : earlier_by(-static_cast<long long>(days));
}

Datum Datum::operator-(int days) const {
    check();
    return days >= 0 ? earlier_by(days) : later_by(-static_cast<long long>(days));
}

Datum Datum::later_by(long long days) const {
    long long n = day() + days;
    int m = month(), y = year();
    // Example: 30.1.2024 + 3 gives n = 33, which exceeds 31, so n becomes 2 in February: 2.2.2024.
    // The year limit ends the loop for huge counts, and computed() then throws for the year.
    while (n > days_in_month(m, y) && y <= kLastYear) {
        n -= days_in_month(m, y);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return computed(static_cast<int>(n), m, y);
}

Datum Datum::earlier_by(long long days) const {
    long long e = day() - days;
    int m = month(), y = year();
    // Example: 2.3.2024 - 3 gives e = -1; stepping back to February (29 days in 2024) makes e 28:
    // 28.2.2024.
    while (e <= 0 && y >= kFirstYear) {
        if (--m < 1) {
            m = 12;
            --y;
        }
        e += days_in_month(m, y);
    }
    return computed(static_cast<int>(e), m, y);
}

Datum Datum::add_months(int months) const {
    check();
    if (months < 0) {
        throw std::invalid_argument("Datum::add_months: negative count");
    }
    int y = year() + months / 12;
    int m = month() + months % 12;
    // Example: 15.11.2024 plus 3 months gives month 14, which becomes February 2025.
    if (m > 12) {
        m -= 12;
        ++y;
    }
    int d = day();
    // Example: 31.1. plus one month lacks a February 31st, so the result is 1.3.
    if (d > days_in_month(m, y)) {
        d = 1;
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return computed(d, m, y);
}

Datum Datum::add_years(int years) const {
    check();
    if (years < 0) {
        throw std::invalid_argument("Datum::add_years: negative count");
    }
    int d = day();
    if (d == 29 && month() == 2 && is_leap(year())) {
        // The 28th is taken whatever the target year, so 29.2.2024 plus 4 years gives 28.2.2028.
        d = 28;
    }
    // The sum is formed in long long, so a huge count reaches computed() as an out-of-range year
    // instead of overflowing.
    return computed(d, month(), static_cast<long long>(year()) + years);
}

Datum Datum::first_of_year() const {
    check();
    Datum result;
    result.store(1, 1, year());
    return result;
}

int Datum::weekday() const {
    check();
    int w = tm_weekday(local_noon(day(), month(), year()));
    // tm_wday counts from Sunday = 0. Monday (1) becomes 0 and Sunday becomes 6.
    return w == 0 ? 6 : w - 1;
}

int Datum::cached_week_year_offset() const {
    int raw = static_cast<int>((bits_ >> 6) & 3);
    // Two's complement in two bits: raw 3 reads as -1.
    return raw >= 2 ? raw - 4 : raw;
}

void Datum::cache_week(int week, int week_year_offset) {
    // -1 & 3 stores 3. The spare bits 8-10 are written as 0.
    bits_ = (bits_ & ~std::uint32_t{0xFF}) | (static_cast<std::uint32_t>(week) & 0x3F) |
            (static_cast<std::uint32_t>(week_year_offset) & 3) << 6;
}

Kalenderwoche Datum::calendar_week() {
    check();
    // The platform time functions are only used within 1970-2037.
    if (year() < kFirstWeekYear || year() > kLastWeekYear) {
        throw Datumsfehler(Datumsfehler::year_bit, "");
    }
    if (cached_week() != 0) {
        return Kalenderwoche(year() + cached_week_year_offset(), cached_week());
    }
    std::time_t t = local_noon(day(), month(), year());
    int candidate = year();
    bool moved_forward = false;
    for (;;) {
        std::time_t s = week_one_monday(candidate);
        // If the date lies before week 1 of its own year, it belongs to the year before.
        if (t < s) {
            if (moved_forward) {
                // Past the last week of the year before: its week 53, left uncached.
                return Kalenderwoche(candidate - 1, 53);
            }
            --candidate;
            continue;
        }
        // The extra hour absorbs a daylight-saving hour between s and t.
        int week = static_cast<int>((t - s + 3600) / kWeek + 1);
        // A week above 52 may really be week 1 of the next year. Example: 31.12.2024 is 365 days
        // after Monday 1.1.2024, giving week 53. The next year's week 1 starts Monday 30.12.2024,
        // so the answer becomes 2025 week 1.
        if (week > 52 && !moved_forward) {
            moved_forward = true;
            ++candidate;
            continue;
        }
        cache_week(week, candidate - year());
        return Kalenderwoche(candidate, week);
    }
}

const char* Datum::c_str() const {
    check();
    // Ten characters of "dd.mm.yyyy" plus the terminating zero.
    thread_local char buffer[11];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", day(), month(), year());
    return buffer;
}

int Datum::write(char* buffer, std::size_t size) const {
    check();
    return std::snprintf(buffer, size, "%d.%d.%04d", day(), month(), year());
}

std::string Datum::text() const {
    char buffer[16];
    // Sixteen bytes hold the longest unpadded form, "31.12.2999", with room to spare.
    write(buffer, sizeof buffer);
    return buffer;
}

std::string Datum::day_month_text() const {
    check();
    return itos(day()) + "." + itos(month()) + ".";
}

std::string Datum::iso_text() const {
    check();
    return itos(year()) + "-" + itos(month()) + "-" + itos(day());
}

std::string Datum::iso_text_padded() const {
    check();
    return itos0(year(), 4) + "-" + itos0(month(), 2) + "-" + itos0(day(), 2);
}

std::string Datum::sql_literal() const {
    try {
        // A failing check() inside iso_text() is what selects the null branch.
        return " '" + iso_text() + "' ";
    } catch (const Datumsfehler&) {
        return " null ";
    }
}

std::ostream& operator<<(std::ostream& out, const Datum& date) {
    std::streamsize width = out.width();
    out << date.day() << '.';
    // The caller's field width is restored before the month, so with a width of 2 the output is "
    // 5. 3.2024". Nothing here runs check().
    out.width(width);
    out << date.month() << '.' << date.year();
    return out;
}

}  // namespace Kalmora
