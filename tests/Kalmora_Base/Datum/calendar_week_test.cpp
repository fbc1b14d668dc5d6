/*
 * Checks Datum's ISO calendar week against GNU date for every day from 1970 to 2037. It also
 * checks the low byte of packed() where a computed week is cached, the errors for dates outside
 * that range, the date a Datum gets from a Kalenderwoche, and Kalenderwoche's own year rules. The
 * fixture suites run under BerlinTime, so local time is Europe/Berlin.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Datum/Datum.h"
#include "berlin_time.h"

using Kalmora::Datum;
using Kalmora::Datumsfehler;

namespace {

// One line of the date command: the calendar day, then its ISO week year and week, which can
// differ from the calendar year around New Year.
struct IsoWeek {
    int day, month, year, week_year, week;
};

// Every day of 1970-2037 with its ISO week year and week as GNU date computes them
// (%G%V), noon UTC of each day.
std::vector<IsoWeek> iso_weeks_from_date_command() {
    std::vector<IsoWeek> weeks;
    // The pipeline prints noon of days 0 to 24836 as epoch seconds, and noon keeps each time well
    // inside its UTC day. The 68 years with 17 leap days give 68*365+17 = 24837 days, ending on
    // 31.12.2037.
    std::FILE* p =
        popen("seq 0 24836 | awk '{print \"@\" ($1*86400+43200)}' | TZ=UTC date -f - '+%d %m %Y %G %V'", "r");
    // If popen fails, the vector stays empty and the size check in the test fails.
    if (!p) {
        return weeks;
    }
    IsoWeek w;
    // Reading stops at the first line that does not yield all five numbers.
    while (std::fscanf(p, "%d %d %d %d %d", &w.day, &w.month, &w.year, &w.week_year, &w.week) == 5) {
        weeks.push_back(w);
    }
    pclose(p);
    return weeks;
}

}  // namespace

using CalendarWeek = BerlinTime;

TEST_F(CalendarWeek, EveryDayOf1970To2037MatchesTheDateCommand) {
    std::vector<IsoWeek> weeks = iso_weeks_from_date_command();
    ASSERT_EQ(weeks.size(), 24837u);
    ASSERT_EQ(weeks.back().year, 2037);
    ASSERT_EQ(weeks.back().day, 31);
    int mismatches = 0;
    for (const IsoWeek& w : weeks) {
        Datum d(w.day, w.month, w.year);
        Kalenderwoche first = d.calendar_week();
        Kalenderwoche again = d.calendar_week();  // from the cache where it was stored
        // A mismatch is a wrong first answer, or a second answer from the cache that differs from
        // the first.
        if (first != Kalenderwoche(w.week_year, w.week) || again != first) {
            ADD_FAILURE() << w.day << "." << w.month << "." << w.year << ": " << first.value() << " then "
                          << again.value() << ", expected " << w.week_year * 100 + w.week;
            // Stops after 21 reported failures, so a systematic error does not flood the output.
            if (++mismatches > 20) {
                break;
            }
        }
    }
}

TEST_F(CalendarWeek, WorkedExamplesAndTheCache) {
    Datum end_of_2024(31, 12, 2024);
    EXPECT_EQ(end_of_2024.calendar_week(), Kalenderwoche(2025, 1));
    // Cached: week 1 and week year = year + 1.
    EXPECT_EQ(end_of_2024.packed() & 0x3F, 1u);
    // The low 6 bits hold the week and bits 6 and 7 the week year's offset from the calendar year:
    // 1 for +1, 3 for -1, 0 for the same year.
    EXPECT_EQ((end_of_2024.packed() >> 6) & 3, 1u);
    EXPECT_EQ(end_of_2024.calendar_week(), Kalenderwoche(2025, 1));

    Datum new_year_2021(1, 1, 2021);
    EXPECT_EQ(new_year_2021.calendar_week(), Kalenderwoche(2020, 53));
    EXPECT_EQ(new_year_2021.packed() & 0xFF, 0u);  // this week 53 is not cached
    EXPECT_EQ(new_year_2021.calendar_week(), Kalenderwoche(2020, 53));

    Datum monday(4, 1, 2021);
    EXPECT_EQ(monday.calendar_week(), Kalenderwoche(2021, 1));
    // Week 1 of the same year, with offset bits 0, so the whole low byte is 1.
    EXPECT_EQ(monday.packed() & 0xFF, 1u);
    EXPECT_EQ(monday.calendar_week(), Kalenderwoche(2021, 1));

    Datum saturday(1, 1, 2022);
    EXPECT_EQ(saturday.calendar_week(), Kalenderwoche(2021, 52));
    EXPECT_EQ((saturday.packed() >> 6) & 3, 3u);  // week year = year - 1
    EXPECT_EQ(saturday.calendar_week(), Kalenderwoche(2021, 52));
}

TEST_F(CalendarWeek, OutsideTheWeekRangeIsAYearError) {
    // The first two dates lie one day past each end of the range, and 1850 lies far outside. Each
    // must throw Datumsfehler with only year_bit set.
    for (Datum d : {Datum(31, 12, 1969), Datum(1, 1, 2038), Datum(1, 6, 1850)}) {
        try {
            d.calendar_week();
            ADD_FAILURE() << d.text();
        } catch (const Datumsfehler& e) {
            EXPECT_EQ(e.bits(), Datumsfehler::year_bit) << d.text();
        }
    }
    // A default-constructed Datum has no week either.
    EXPECT_THROW(Datum().calendar_week(), Datumsfehler);
}

TEST_F(CalendarWeek, DateOfAWeekIsItsFriday) {
    // A Datum built from a week lands on that week's Friday and keeps the week, here 53, in
    // packed(). The Datum built from the day 1.1.2021 above does not.
    Datum d{Kalenderwoche(2020, 53)};
    EXPECT_EQ(d.text(), "1.1.2021");
    EXPECT_EQ(d.calendar_week(), Kalenderwoche(2020, 53));
    EXPECT_EQ(d.packed() & 0x3F, 53u);

    EXPECT_EQ(Datum(Kalenderwoche(2024, 1)).text(), "5.1.2024");
    EXPECT_EQ(Datum(Kalenderwoche(2025, 1)).text(), "3.1.2025");
    EXPECT_EQ(Datum(Kalenderwoche(2021, 1)).text(), "8.1.2021");   // 1.1.2021 is a Friday
    EXPECT_EQ(Datum(Kalenderwoche(2023, 1)).text(), "6.1.2023");   // 1.1.2023 is a Sunday
    EXPECT_EQ(Datum(Kalenderwoche(2024, 27)).text(), "5.7.2024");  // in summer time
    // Friday counts as 4, so the weekday count starts at 0 on Monday.
    EXPECT_EQ(Datum(Kalenderwoche(2024, 27)).weekday(), 4);
}

TEST(Kalenderwoche, YearsAndLimits) {
    // value() is year*100+week: 2024*100+9 = 202409.
    EXPECT_EQ(Kalenderwoche(2024, 9).value(), 202409);
    EXPECT_EQ(Kalenderwoche(2024, 9).year(), 2024);
    EXPECT_EQ(Kalenderwoche(2024, 9).week(), 9);
    // Years below 1900 get 1900 added, and results still below 1970 another 100: 99 gives 1999, 5
    // gives 1905 then 2005, 124 gives 2024.
    EXPECT_EQ(Kalenderwoche(99, 1).year(), 1999);
    EXPECT_EQ(Kalenderwoche(5, 1).year(), 2005);
    EXPECT_EQ(Kalenderwoche(124, 1).year(), 2024);
    EXPECT_EQ(Kalenderwoche(2100, 53).value(), 210053);
    // Years past 2100 and weeks outside 1 to 53 throw Kalenderwoche::error.
    EXPECT_THROW(Kalenderwoche(2101, 1), Kalenderwoche::error);
    EXPECT_THROW(Kalenderwoche(2024, 0), Kalenderwoche::error);
    EXPECT_THROW(Kalenderwoche(2024, 54), Kalenderwoche::error);
    EXPECT_EQ(Kalenderwoche(1969, 1).year(), 2069);  // below 1970 after the 1900 step: +100
    EXPECT_THROW(Kalenderwoche(1899, 1), Kalenderwoche::error);
    EXPECT_STREQ(Kalenderwoche::error().what(), "Kalenderwoche::error");
}
