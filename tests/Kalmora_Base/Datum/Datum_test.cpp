/*
 * Tests the date type on its own: its one-word packed layout, the strict check and its error bits,
 * ordering, day numbers, day, month and year arithmetic, and the text and stream forms. The table
 * helpers turn each outcome into a number or a string, so that one loop covers many cases and
 * names the failing input in its message. Tests that depend on the local zone (weekday, today and
 * the cached calendar week) run under the BerlinTime fixture.
 */
#include <climits>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Datum/Datum.h"
#include "berlin_time.h"

using Kalmora::Datum;
using Kalmora::Datumsfehler;

namespace {

// The error bits a check of day.month.year raises; 0 when none.
int check_bits(int day, int month, int year) {
    // Either the constructor or the explicit check may throw. Both land in the same handler, so
    // the helper does not depend on which of them rejects the date.
    try {
        Datum d(day, month, year);
        d.check();
        return 0;
    } catch (const Datumsfehler& e) {
        return e.bits();
    }
}

// Short name for the unpadded day.month.year text the expectations use. Like text() itself, it
// throws for the empty date.
std::string dmy(const Datum& d) {
    return d.text();
}

}  // namespace

TEST(Datum, PackedFields) {
    Datum d(5, 3, 2024);
    EXPECT_EQ(d.day(), 5);
    EXPECT_EQ(d.month(), 3);
    EXPECT_EQ(d.year(), 2024);
    // The low byte of the packed word is zero for a fresh date. ChangedDatesDropTheCachedWeek
    // shows that the cached calendar week is kept there.
    EXPECT_EQ(d.packed(), (2024u << 20) | (3u << 16) | (5u << 11));
    EXPECT_EQ(Datum().packed(), 0u);
    EXPECT_FALSE(Datum().valid());
    // 31.12.2999 is also the top of the range the check accepts.
    EXPECT_EQ(dmy(Datum::latest()), "31.12.2999");
}

TEST(Datum, CheckBitsTable) {
    struct Case {
        int day, month, year, bits;
    };
    // The bits are 1 for the day, 2 for the month and 4 for the year, combined by OR, so 0.13.1799
    // gives 1|2|4 = 7. Years from 1800 to 2999 inclusive pass.
    const Case cases[] = {
        {29, 2, 1900, 0},  // every fourth year is a leap year, centuries included
        {29, 2, 2100, 0}, {29, 2, 2024, 0},  {29, 2, 2023, 1}, {30, 2, 2024, 1}, {31, 4, 2024, 1},
        {31, 5, 2024, 0}, {30, 4, 2024, 0},  {31, 8, 2024, 0}, {31, 9, 2024, 1}, {31, 12, 2024, 0},
        {1, 1, 1800, 0},  {31, 12, 2999, 0}, {1, 1, 1799, 4},  {1, 1, 3000, 4},  {0, 13, 1799, 7},
        {1, 0, 2024, 2},  {32, 1, 2024, 1},  {37, 3, 2024, 1}, {-1, 3, 2024, 1}, {5, 19, 2024, 2},
        {5, 3, 5000, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_bits(c.day, c.month, c.year), c.bits) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(Datum, ErrorTextAndStreamForm) {
    try {
        Datum(0, 13, 1799);
        FAIL() << "no error";
    } catch (const Datumsfehler& e) {
        EXPECT_EQ(e.bits(), 7);
        // what() is the class name, a space and the detail text, which is empty here. The stream
        // form lists the failing fields as the letters d, m and y in that order.
        EXPECT_STREQ(e.what(), "Kalmora::Datumsfehler ");
        std::ostringstream out;
        out << e;
        EXPECT_EQ(out.str(), "dmy");
    }
    std::ostringstream month_only;
    month_only << Datumsfehler(2, "x");
    EXPECT_EQ(month_only.str(), "m");
    EXPECT_STREQ(Datumsfehler(1, "detail").what(), "Kalmora::Datumsfehler detail");
}

// 31.2.2024 passes the lenient test but not the check: the lenient one does not
// hold the day against the month.
TEST(Datum, ValidIsLenientCheckIsStrict) {
    // The constructor would refuse 31.2.2024, so the test writes the packed word straight into the
    // object's storage. The static_assert makes sure the memcpy covers the whole object.
    Datum fake;
    // Pack 31.2.2024 the way a stored word would carry it.
    const std::uint32_t word = (2024u << 20) | (2u << 16) | (31u << 11);
    static_assert(sizeof(Datum) == sizeof(word), "a date is one word");
    std::memcpy(static_cast<void*>(&fake), &word, sizeof word);
    EXPECT_TRUE(fake.valid());
    EXPECT_THROW(fake.check(), Datumsfehler);
    // The literal comes out as null, the same as for the empty date, even though valid() accepted
    // this one.
    EXPECT_EQ(fake.sql_literal(), " null ");
}

TEST(Datum, SetExpandsTwoDigitYears) {
    Datum d;
    // With the flag set, two-digit years 0 to 69 become 20xx and 70 to 99 become 19xx: 24 gives
    // 2024, 70 gives 1970.
    d.set(5, 3, 24, true);
    EXPECT_EQ(d.year(), 2024);
    d.set(5, 3, 69, true);
    EXPECT_EQ(d.year(), 2069);
    d.set(5, 3, 70, true);
    EXPECT_EQ(d.year(), 1970);
    d.set(5, 3, 99, true);
    EXPECT_EQ(d.year(), 1999);
    // Without the flag, 24 stays year 24, which lies below 1800 and throws.
    EXPECT_THROW(d.set(5, 3, 24, false), Datumsfehler);
    // A refused date leaves the previous one in place.
    EXPECT_EQ(dmy(d), "5.3.1999");
}

TEST(Datum, Ordering) {
    EXPECT_TRUE(Datum(31, 12, 2023) < Datum(1, 1, 2024));
    EXPECT_TRUE(Datum(1, 2, 2024) < Datum(2, 2, 2024));
    EXPECT_TRUE(Datum(31, 1, 2024) < Datum(1, 2, 2024));
    EXPECT_FALSE(Datum(1, 2, 2024) < Datum(1, 2, 2024));
    // Comparing against the empty date throws rather than ordering it first.
    EXPECT_THROW((void)(Datum() < Datum(1, 2, 2024)), Datumsfehler);
    EXPECT_TRUE(Datum(1, 2, 2024) == Datum(1, 2, 2024));
}

TEST(Datum, DayNumbersCountConsecutively) {
    // Between 1.1.1900 (-1) and 1.1.2000 (36524) lie 36525 days: 100 × 365 plus 25 leap days,
    // since 1900 counts as a leap year here.
    EXPECT_EQ(Datum(1, 1, 2000).day_number(), 36524);
    EXPECT_EQ(Datum(1, 1, 1900).day_number(), -1);
    EXPECT_EQ(Datum(31, 12, 1899).day_number(), -2);
    EXPECT_EQ(Datum(1, 1, 2025).day_number() - Datum(31, 12, 2024).day_number(), 1);
    EXPECT_EQ(Datum(1, 1, 2025) - Datum(31, 12, 2024), 1);
    EXPECT_EQ(Datum(1, 1, 2024) - Datum(1, 1, 2025), -366);
    EXPECT_EQ(Datum(1, 3, 2100) - Datum(28, 2, 2100), 2);  // 29.2.2100 in between
    EXPECT_EQ(Datum(31, 12, 2024).day_of_year(), 366);
    // 1.3.2023 is day 60: 31 + 28 + 1.
    EXPECT_EQ(Datum(1, 3, 2023).day_of_year(), 60);
    EXPECT_EQ(Datum(5, 3, 2024).as_yyyymmdd(), 20240305);

    // Every day of 1800-2999 is one more than the day before it.
    Datum d(1, 1, 1800);
    int n = d.day_number();
    // Stops at 31.12.2999, the last date in range, so the step past it (which throws) is never
    // taken. That makes about 438,000 steps.
    while (d.year() < 2999 || d.month() < 12 || d.day() < 31) {
        ++d;
        ASSERT_EQ(d.day_number(), ++n) << dmy(d);
    }
}

TEST(Datum, DayArithmetic) {
    EXPECT_EQ(dmy(Datum(31, 12, 2024) + 1), "1.1.2025");
    EXPECT_EQ(dmy(Datum(1, 1, 2025) - 1), "31.12.2024");
    EXPECT_EQ(dmy(Datum(28, 2, 2023) + 1), "1.3.2023");
    EXPECT_EQ(dmy(Datum(28, 2, 2024) + 1), "29.2.2024");
    EXPECT_EQ(dmy(Datum(1, 3, 2024) - 1), "29.2.2024");
    EXPECT_EQ(dmy(Datum(5, 3, 2024) + 0), "5.3.2024");
    EXPECT_EQ(dmy(Datum(5, 3, 2024) + 365), "5.3.2025");
    EXPECT_EQ(dmy(Datum(5, 3, 2024) - 366), "5.3.2023");
    // Adding a negative count goes backwards: five days before 5.3.2024 crosses the leap day and
    // lands on 29.2.2024.
    EXPECT_EQ(dmy(Datum(5, 3, 2024) + -5), "29.2.2024");
    EXPECT_EQ(dmy(Datum(5, 3, 2024) - -27), "1.4.2024");

    Datum d(31, 12, 2024);
    // Post-increment returns the old date and pre-decrement the new one, across year and month
    // ends alike.
    EXPECT_EQ(dmy(d++), "31.12.2024");
    EXPECT_EQ(dmy(d), "1.1.2025");
    EXPECT_EQ(dmy(--d), "31.12.2024");
    d = Datum(1, 5, 2024);
    EXPECT_EQ(dmy(d--), "1.5.2024");
    EXPECT_EQ(dmy(d), "30.4.2024");
    EXPECT_EQ(dmy(++d), "1.5.2024");
}

TEST(Datum, AddMonthsTable) {
    struct Case {
        Datum from;
        int months;
        const char* to;
    };
    // The month count is added while the day is kept. A day past the new month's end becomes the
    // 1st of the following month instead of being clamped: 31.1.2024 + 1 is 1.3.2024, and
    // 31.12.2024 + 11 is 1.12.2025 because November has 30 days.
    const Case cases[] = {
        {Datum(31, 1, 2024), 1, "1.3.2024"},    {Datum(31, 3, 2024), 1, "1.5.2024"},
        {Datum(30, 1, 2023), 1, "1.3.2023"},    {Datum(30, 1, 2024), 1, "1.3.2024"},
        {Datum(29, 1, 2024), 1, "29.2.2024"},   {Datum(29, 1, 2023), 1, "1.3.2023"},
        {Datum(15, 11, 2024), 2, "15.1.2025"},  {Datum(31, 12, 2024), 12, "31.12.2025"},
        {Datum(15, 6, 2024), 30, "15.12.2026"}, {Datum(31, 5, 2024), 0, "31.5.2024"},
        {Datum(31, 12, 2024), 11, "1.12.2025"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dmy(c.from.add_months(c.months)), c.to) << dmy(c.from) << " + " << c.months;
    }
    // A negative month count throws invalid_argument, not a date error.
    EXPECT_THROW(Datum(1, 1, 2024).add_months(-1), std::invalid_argument);
}

TEST(Datum, AddYearsAndFirstOfYear) {
    // 29 February becomes 28 February in the target year, even in a leap year like 2028.
    // add_months, by contrast, moves on to the 1st of the next month.
    EXPECT_EQ(dmy(Datum(29, 2, 2024).add_years(1)), "28.2.2025");
    EXPECT_EQ(dmy(Datum(29, 2, 2024).add_years(4)), "28.2.2028");
    EXPECT_EQ(dmy(Datum(29, 3, 2024).add_years(1)), "29.3.2025");
    EXPECT_EQ(dmy(Datum(28, 2, 2023).add_years(1)), "28.2.2024");
    EXPECT_EQ(dmy(Datum(5, 3, 2024).first_of_year()), "1.1.2024");
    EXPECT_THROW(Datum(1, 1, 2024).add_years(-1), std::invalid_argument);
}

// The year has twelve bits: a result past them would wrap into another valid date.
TEST(Datum, ResultsOutsideTheYearRangeAreDateErrors) {
    struct Case {
        const char* what;
        std::function<Datum()> result;
    };
    // Each case would leave the 1800 to 2999 range. 976 years is the first step past 2999 from
    // 2024. The INT_MAX cases have to end in the same year error rather than wrapping back into
    // range.
    const Case cases[] = {
        {"5.3.2024 plus 4096 years", [] { return Datum(5, 3, 2024).add_years(4096); }},
        {"5.3.2024 plus 976 years", [] { return Datum(5, 3, 2024).add_years(976); }},
        {"5.3.2024 plus 12000 months", [] { return Datum(5, 3, 2024).add_months(12000); }},
        {"5.3.2024 plus 1500000 days", [] { return Datum(5, 3, 2024) + 1500000; }},
        {"5.3.2024 plus the most days", [] { return Datum(5, 3, 2024) + INT_MAX; }},
        {"5.3.2024 minus the most days", [] { return Datum(5, 3, 2024) - INT_MAX; }},
        {"31.12.2999 plus one day", [] { return Datum(31, 12, 2999) + 1; }},
        {"1.1.1800 minus one day", [] { return Datum(1, 1, 1800) - 1; }},
        {"the day after 31.12.2999", [] { return ++Datum(31, 12, 2999); }},
        {"the day before 1.1.1800", [] { return --Datum(1, 1, 1800); }},
    };
    for (const Case& c : cases) {
        try {
            const Datum d = c.result();
            ADD_FAILURE() << c.what << " gave " << d;
        } catch (const Datumsfehler& e) {
            // Only the year bit is expected, never the day or month bits.
            EXPECT_EQ(e.bits(), Datumsfehler::year_bit) << c.what;
        }
    }
    EXPECT_EQ(dmy(Datum(5, 3, 2024).add_years(975)), "5.3.2999");
    EXPECT_EQ(dmy(Datum(31, 12, 2998) + 365), "31.12.2999");
    EXPECT_EQ(dmy(Datum(1, 1, 1801) - 366), "1.1.1800");  // 1800 is a leap year here
}

// Changed dates carry no cached week of the date they came from.
TEST_F(BerlinTime, ChangedDatesDropTheCachedWeek) {
    Datum d(31, 12, 2024);
    d.calendar_week();
    // After calendar_week has been asked, the low byte is non-zero.
    ASSERT_NE(d.packed() & 0xFF, 0u);
    EXPECT_EQ((d + 1).packed() & 0xFF, 0u);
    EXPECT_EQ((d - 1).packed() & 0xFF, 0u);
    EXPECT_EQ(d.add_months(1).packed() & 0xFF, 0u);
    EXPECT_EQ(d.add_years(1).packed() & 0xFF, 0u);
    EXPECT_EQ(d.first_of_year().packed() & 0xFF, 0u);
    Datum e = d;
    EXPECT_EQ((++e).packed() & 0xFF, 0u);
    EXPECT_EQ((--e).packed() & 0xFF, 0u);
    // 1.1.2025 (Wednesday) lies in week 1 of 2025 like 31.12.2024, but is asked anew.
    EXPECT_EQ((d + 1).calendar_week(), Kalenderwoche(2025, 1));
}

TEST_F(BerlinTime, Weekday) {
    // Weekdays run from 0 for Monday to 6 for Sunday.
    EXPECT_EQ(Datum(1, 1, 2024).weekday(), 0);   // Monday
    EXPECT_EQ(Datum(7, 1, 2024).weekday(), 6);   // Sunday
    EXPECT_EQ(Datum(31, 3, 2024).weekday(), 6);  // the Sunday summer time starts
    EXPECT_EQ(Datum(1, 1, 1970).weekday(), 3);   // Thursday
    EXPECT_EQ(Datum(1, 1, 2038).weekday(), 4);   // Friday
}

TEST_F(BerlinTime, TodayAndFromTimeT) {
    Datum d;
    d.from_time_t(1709636400);  // 2024-03-05 11:00 UTC
    EXPECT_EQ(dmy(d), "5.3.2024");
    d.from_time_t(1709679600 - 1);  // 2024-03-05 22:59:59 UTC, 23:59:59 in Berlin
    EXPECT_EQ(dmy(d), "5.3.2024");
    d.from_time_t(1709679600);  // midnight in Berlin
    EXPECT_EQ(dmy(d), "6.3.2024");
    // Five seconds before the epoch is 00:59:55 on 1.1.1970 in Berlin, so the local date is still
    // 1.1.1970.
    d.from_time_t(-5);
    EXPECT_EQ(dmy(d), "1.1.1970");

    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    Datum today = Datum::today();
    // Around midnight the two readings may straddle it.
    if (today.day() == tm.tm_mday) {
        EXPECT_EQ(today.month(), tm.tm_mon + 1);
        EXPECT_EQ(today.year(), tm.tm_year + 1900);
    }
}

TEST(Datum, TextForms) {
    Datum d(5, 3, 2024);
    // c_str pads day and month to two digits, while text and iso_text do not. sql_literal wraps
    // the ISO text in quotes and spaces.
    EXPECT_STREQ(d.c_str(), "05.03.2024");
    EXPECT_EQ(d.text(), "5.3.2024");
    EXPECT_EQ(d.day_month_text(), "5.3.");
    EXPECT_EQ(d.iso_text(), "2024-3-5");
    EXPECT_EQ(d.iso_text_padded(), "2024-03-05");
    EXPECT_EQ(d.sql_literal(), " '2024-3-5' ");
    EXPECT_EQ(Datum().sql_literal(), " null ");
    EXPECT_EQ(Datum(1, 1, 1800).iso_text_padded(), "1800-01-01");

    char buffer[6];
    // write returns the full length, 8 for 5.3.2024, while storing only size - 1 characters plus
    // the terminator: "5.3.2" in six bytes.
    EXPECT_EQ(d.write(buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "5.3.2");
    char wide[16];
    EXPECT_EQ(Datum(25, 12, 2024).write(wide, sizeof wide), 10);
    EXPECT_STREQ(wide, "25.12.2024");

    EXPECT_THROW(Datum().c_str(), Datumsfehler);
    EXPECT_THROW(Datum().text(), Datumsfehler);
    EXPECT_THROW(Datum().iso_text(), Datumsfehler);
}

TEST(Datum, CStrBufferBelongsToTheThread) {
    // Each thread has its own c_str buffer, so the pointer taken here still reads 05.03.2024 after
    // the other thread has formatted its own date.
    const char* mine = Datum(5, 3, 2024).c_str();
    std::string other;
    std::thread t([&] { other = Datum(24, 12, 1999).c_str(); });
    t.join();
    EXPECT_STREQ(mine, "05.03.2024");
    EXPECT_EQ(other, "24.12.1999");
}

TEST(Datum, StreamOutputAppliesWidthToDayAndMonth) {
    std::ostringstream out;
    out.width(2);
    out.fill('0');
    out << Datum(5, 3, 2024);
    EXPECT_EQ(out.str(), "05.03.2024");
    std::ostringstream plain;
    plain << Datum(5, 3, 2024);
    EXPECT_EQ(plain.str(), "5.3.2024");
    std::ostringstream unchecked;
    // The empty date is streamed field by field without the check, whereas text() would throw for
    // it.
    unchecked << Datum();
    EXPECT_EQ(unchecked.str(), "0.0.0");
}
