/*
 * Tests the date-time point type. It covers parsing into a date, time fields, an offset in minutes
 * and a precision from days (0) to microseconds (5), conversion to and from time_t, clock
 * arithmetic that recomputes the offset, rounding, differences, comparison across offsets and the
 * text forms. fields() prints every member on one line, so each expectation fixes all of them at
 * once. Tests that read or compute local offsets run under the BerlinTime fixture; the
 * expectations show Berlin's 60 minutes in winter and 120 in summer.
 */
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "Datum/Zeitpunkt_new.h"
#include "berlin_time.h"

using Kalmora::Datum;
using Kalmora::Datumsfehler;

namespace {

// Parses text into a fresh point. Parse errors propagate to the calling test.
Zeitpunkt_new point(const std::string& text) {
    Zeitpunkt_new p;
    p.parse(text);
    return p;
}

// All fields in one line, for comparing against a typed expectation.
std::string fields(const Zeitpunkt_new& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d %d:%d:%d.%d offset %d precision %d", p.date().day(),
                  p.date().month(), p.date().year(), p.hour(), p.minute(), p.second(), p.microsecond(),
                  p.offset(), static_cast<int>(p.precision()));
    return buffer;
}

}  // namespace

using ZeitpunktParse = BerlinTime;

TEST_F(ZeitpunktParse, Table) {
    // Offsets are kept in minutes, and a minus sign covers the minutes too: -03:30 is -210, -00:30
    // is -30. Precision counts the fields present, from 0 for a date alone to 3 for seconds; any
    // fraction gives 5. More than six fraction digits drop the fraction, and +13 leaves offset 0.
    // An out-of-range hour, minute or second is zeroed on its own with no error: in 12:75:61 only
    // the 12 remains. Compact digits after the date read as hhmmss and then the fraction, so 789
    // gives 789000 microseconds.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05 12:30:00+01", "5.3.2024 12:30:0.0 offset 60 precision 3"},
        {"2024-03-05 12:30:00.123+05:30", "5.3.2024 12:30:0.123000 offset 330 precision 5"},
        {"2024-03-05 12:30:00.5-03:30", "5.3.2024 12:30:0.500000 offset -210 precision 5"},
        {"2024-03-05 12:30:00-00:30", "5.3.2024 12:30:0.0 offset -30 precision 3"},
        {"2024-03-05 12:30:00.123456+00", "5.3.2024 12:30:0.123456 offset 0 precision 5"},
        {"2024-03-05 12:30:00.1234567+00", "5.3.2024 12:30:0.0 offset 0 precision 5"},
        {"2024-03-05 12:30:00+13", "5.3.2024 12:30:0.0 offset 0 precision 3"},
        {"2024-03-05 12:30:00-12", "5.3.2024 12:30:0.0 offset -720 precision 3"},
        // Without an offset the local one of that day applies: CET in March,
        // CEST in July.
        {"2024-03-05", "5.3.2024 0:0:0.0 offset 60 precision 0"},
        {"2024-07-05", "5.7.2024 0:0:0.0 offset 120 precision 0"},
        {"2024-03-05 ", "5.3.2024 0:0:0.0 offset 60 precision 0"},
        {"2024-03-05 12", "5.3.2024 12:0:0.0 offset 60 precision 1"},
        {"2024-07-05 12:30", "5.7.2024 12:30:0.0 offset 120 precision 2"},
        {"2024-03-05 25:00", "5.3.2024 0:0:0.0 offset 60 precision 2"},
        {"2024-03-05 12:75:61", "5.3.2024 12:0:0.0 offset 60 precision 3"},
        {"20240305123456", "5.3.2024 12:34:56.0 offset 60 precision 3"},
        {"20240305123456789", "5.3.2024 12:34:56.789000 offset 60 precision 5"},
        {"20240305123456123456", "5.3.2024 12:34:56.123456 offset 60 precision 5"},
        {"202403051234", "5.3.2024 12:34:0.0 offset 60 precision 2"},
        {"20240305993456", "5.3.2024 0:34:56.0 offset 60 precision 3"},
        {"", "0.0.0 0:0:0.0 offset 0 precision 0"},
        {"   ", "0.0.0 0:0:0.0 offset 0 precision 0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(fields(point(text)), expected) << '"' << text << '"';
    }
}

// Date and time must be separated by one space, with no zone letter and no blank before the
// offset, and an offset sign needs digits. An impossible date part throws Datumsfehler, not
// Formatfehler.
TEST_F(ZeitpunktParse, MalformedTimePartsAreFormatErrors) {
    for (const char* text : {"2024-03-05T12:30:00", "2024-03-05 12.30", "2024-03-05 12:30:00 +01",
                             "2024-03-05 12:30:00Z", "2024-03-05 :30", "2024-03-05 12:30:00+"}) {
        EXPECT_THROW(point(text), Datum::Formatfehler) << '"' << text << '"';
    }
    EXPECT_THROW(point("2024-02-30 12:00:00+01"), Datumsfehler);
    EXPECT_THROW(point("x"), Datum::Formatfehler);
}

using ZeitpunktTime = BerlinTime;

TEST_F(ZeitpunktTime, FromTimeTTakesTheOffsetInForce) {
    // Construction from time_t gives Berlin's clock time and offset for that instant, at precision
    // seconds.
    Zeitpunkt_new winter(1709641800);  // 2024-03-05 12:30:00 UTC
    EXPECT_EQ(fields(winter), "5.3.2024 13:30:0.0 offset 60 precision 3");
    Zeitpunkt_new summer(1720182600);  // 2024-07-05 12:30:00 UTC
    EXPECT_EQ(fields(summer), "5.7.2024 14:30:0.0 offset 120 precision 3");
    EXPECT_EQ(winter.to_time_t(), 1709641800);
    EXPECT_EQ(summer.to_time_t(), 1720182600);
}

TEST_F(ZeitpunktTime, TimeTRoundTripAcrossTheYear) {
    // Every 7 hours and 13 minutes through 2024, both switches of summer time included.
    for (std::time_t t = 1704067200; t < 1735689600; t += 7 * 3600 + 13 * 60) {
        Zeitpunkt_new p(t);
        ASSERT_EQ(p.to_time_t(), t) << fields(p);
        Zeitpunkt_new reread = point(p.text());
        ASSERT_EQ(reread.to_time_t(), t) << p.text();
    }
}

TEST_F(ZeitpunktTime, ToTimeTUsesTheWrittenOffset) {
    // The written offset is subtracted: 18:00 at +5:30 and 09:00 at -3:30 are both 12:30 UTC. A
    // date alone is local midnight at +1, which is 23:00 UTC the day before.
    EXPECT_EQ(point("2024-03-05 12:30:00+00").to_time_t(), 1709641800);
    EXPECT_EQ(point("2024-03-05 18:00:00+05:30").to_time_t(), 1709641800);
    EXPECT_EQ(point("2024-03-05 09:00:00-03:30").to_time_t(), 1709641800);
    EXPECT_EQ(point("2024-03-05").to_time_t(), 1709593200);  // midnight in Berlin
}

TEST_F(ZeitpunktTime, RecomputedOffsetsFollowSummerTime) {
    Zeitpunkt_new march = point("2024-03-05 12:00:00+01");
    // plus_days moves the clock fields and then takes the offset in force: 12:00 stays 12:00 in
    // July, but the offset becomes 120.
    Zeitpunkt_new july = march.plus_days(122);
    EXPECT_EQ(fields(july), "5.7.2024 12:0:0.0 offset 120 precision 3");
    EXPECT_EQ(fields(july.plus_days(122)), "4.11.2024 12:0:0.0 offset 60 precision 3");

    // The night summer time starts: 01:59 CET plus one minute is 02:00, which
    // does not exist locally; the offset of that instant is CEST.
    Zeitpunkt_new before = point("2024-03-31 01:59:00+01");
    EXPECT_EQ(before.plus_minutes(61).offset(), 120);
    Zeitpunkt_new late = point("2024-03-30 23:50:00+01");
    // plus_minutes also works on the clock fields. 23:50 plus 1450 minutes (24 h 10 min) reads
    // 0:00 on 1.4 with the offset recomputed as 120, although only 23 h 10 min of real time pass
    // across the switch.
    EXPECT_EQ(fields(late.plus_minutes(20)), "31.3.2024 0:10:0.0 offset 60 precision 3");
    EXPECT_EQ(fields(late.plus_minutes(1450)), "1.4.2024 0:0:0.0 offset 120 precision 3");
    EXPECT_EQ(fields(late.plus_minutes(-50)), "30.3.2024 23:0:0.0 offset 60 precision 3");

    Zeitpunkt_new summer_written = point("2024-07-05 12:00:00+02");
    // recompute_offset gives the zone's offset for the point's date and time, 120 in July and 60
    // in December.
    EXPECT_EQ(summer_written.recompute_offset().offset(), 120);
    Zeitpunkt_new winter_written = point("2024-12-05 12:00:00+01");
    EXPECT_EQ(winter_written.recompute_offset().offset(), 60);
}

TEST(Zeitpunkt, SetPrecisionZeroesFinerFields) {
    const std::pair<Zeitpunkt_new::Precision, const char*> cases[] = {
        {Zeitpunkt_new::days, "5.3.2024 0:0:0.0 offset 60 precision 0"},
        {Zeitpunkt_new::hours, "5.3.2024 12:0:0.0 offset 60 precision 1"},
        {Zeitpunkt_new::minutes, "5.3.2024 12:34:0.0 offset 60 precision 2"},
        {Zeitpunkt_new::seconds, "5.3.2024 12:34:56.0 offset 60 precision 3"},
        {Zeitpunkt_new::milliseconds, "5.3.2024 12:34:56.789000 offset 60 precision 4"},
        {Zeitpunkt_new::microseconds, "5.3.2024 12:34:56.789654 offset 60 precision 5"},
    };
    // Fields finer than the precision are zeroed. At milliseconds, 789654 microseconds keep
    // 789000. The offset is left as written.
    for (const auto& [precision, expected] : cases) {
        Zeitpunkt_new p = point("2024-03-05 12:34:56.789654+01");
        EXPECT_EQ(fields(p.set_precision(precision)), expected);
    }
}

TEST(Zeitpunkt, ToNearest) {
    struct Case {
        const char* text;
        Zeitpunkt_new::Precision precision;
        const char* expected;
    };
    // Rounds half up at the chosen field and carries into coarser fields and the date: 23:45 to
    // hours becomes 0:00 on 1.1.2025, and 12:00:00 to days becomes the next day. fields() prints
    // microseconds, so 2 ms shows as 2000.
    const Case cases[] = {
        {"2024-12-31 23:45:00+01", Zeitpunkt_new::hours, "1.1.2025 0:0:0.0 offset 60 precision 1"},
        {"2024-03-05 12:29:59+01", Zeitpunkt_new::hours, "5.3.2024 12:0:0.0 offset 60 precision 1"},
        {"2024-03-05 12:00:00+01", Zeitpunkt_new::days, "6.3.2024 0:0:0.0 offset 60 precision 0"},
        {"2024-03-05 11:59:59+01", Zeitpunkt_new::days, "5.3.2024 0:0:0.0 offset 60 precision 0"},
        {"2024-03-05 12:59:30+01", Zeitpunkt_new::minutes, "5.3.2024 13:0:0.0 offset 60 precision 2"},
        {"2024-03-05 12:59:59.5+01", Zeitpunkt_new::seconds, "5.3.2024 13:0:0.0 offset 60 precision 3"},
        {"2024-03-05 12:00:00.499999+01", Zeitpunkt_new::seconds, "5.3.2024 12:0:0.0 offset 60 precision 3"},
        {"2024-03-05 12:00:00.0015+01", Zeitpunkt_new::milliseconds,
         "5.3.2024 12:0:0.2000 offset 60 precision 4"},
        {"2024-03-05 12:00:00.0014+01", Zeitpunkt_new::milliseconds,
         "5.3.2024 12:0:0.1000 offset 60 precision 4"},
        {"2024-03-05 12:00:59.9995+01", Zeitpunkt_new::milliseconds,
         "5.3.2024 12:1:0.0 offset 60 precision 4"},
        {"2024-03-05 12:00:00.25+01", Zeitpunkt_new::microseconds,
         "5.3.2024 12:0:0.250000 offset 60 precision 5"},
    };
    for (const Case& c : cases) {
        Zeitpunkt_new p = point(c.text);
        EXPECT_EQ(fields(p.to_nearest(c.precision)), c.expected) << c.text;
    }
}

TEST(Zeitpunkt, DifferenceAcrossOffsets) {
    Zeitpunkt_new berlin = point("2024-03-05 12:00:00+01");
    Zeitpunkt_new london = point("2024-03-05 11:00:00+00");
    // Both points are taken to the same zone first: 12:00 at +1 and 11:00 at +0 are the same
    // instant.
    EXPECT_EQ(berlin.difference(london, Zeitpunkt_new::minutes), 0);
    EXPECT_EQ(berlin.difference(london, Zeitpunkt_new::hours), 0);
    EXPECT_EQ(berlin.difference(london, Zeitpunkt_new::seconds), 0);
    EXPECT_EQ(berlin - london, 0);

    Zeitpunkt_new delhi = point("2024-03-05 17:00:00+05:30");  // 11:30 UTC
    EXPECT_EQ(delhi.difference(london, Zeitpunkt_new::minutes), 30);
    EXPECT_EQ(london.difference(delhi, Zeitpunkt_new::minutes), -30);
    // 17:00 at +5:30 is 11:30 UTC, and 12:00 at +1 is 11:00 UTC: 1800 seconds apart.
    EXPECT_EQ(delhi.difference(berlin, Zeitpunkt_new::seconds), 1800);

    Zeitpunkt_new later = point("2024-03-07 10:15:30.250+01");
    // At days precision the dates are subtracted (7 - 5 = 2), although only 46 hours have passed.
    // Finer units drop the remainder, so hours gives 46, not 46 h 15 min.
    EXPECT_EQ(later.difference(berlin, Zeitpunkt_new::days), 2);
    EXPECT_EQ(later.difference(berlin, Zeitpunkt_new::hours), 46);
    EXPECT_EQ(later.difference(berlin, Zeitpunkt_new::minutes), 46 * 60 + 15);
    EXPECT_EQ(later.difference(berlin, Zeitpunkt_new::seconds), (46 * 60 + 15) * 60 + 30);
    EXPECT_EQ(later.difference(berlin, Zeitpunkt_new::milliseconds), ((46 * 60 + 15) * 60 + 30) * 1000 + 250);
    // 46 hours in microseconds do not fit 32 bits; one minute does.
    Zeitpunkt_new minute_on = point("2024-03-05 12:01:00.000250+01");
    EXPECT_EQ(minute_on.difference(berlin, Zeitpunkt_new::microseconds), 60000250);
    // The coarser precision of the two: seconds.
    EXPECT_EQ(later - berlin, (46 * 60 + 15) * 60 + 30);
}

TEST(Zeitpunkt, ComparisonTakesTheOffsetsIntoAccount) {
    Zeitpunkt_new berlin = point("2024-03-05 12:00:00+01");
    Zeitpunkt_new london = point("2024-03-05 11:00:00+00");
    EXPECT_TRUE(berlin == london);
    EXPECT_FALSE(berlin < london);
    EXPECT_FALSE(london < berlin);

    Zeitpunkt_new minute_later = point("2024-03-05 11:01:00+00");
    EXPECT_TRUE(berlin < minute_later);
    EXPECT_FALSE(minute_later < berlin);
    EXPECT_FALSE(berlin == minute_later);

    // At precision hours only the hours count.
    Zeitpunkt_new hour_only = point("2024-03-05 12");
    ASSERT_EQ(hour_only.precision(), Zeitpunkt_new::hours);
    // hour_only is 12:00 at +1, that is 11 UTC, the same hour as 11:01 UTC.
    EXPECT_TRUE(hour_only == minute_later);
    EXPECT_FALSE(hour_only < minute_later);

    // Dates are compared after the offsets: 00:30 at UTC+1 is 23:30 UTC the day before.
    Zeitpunkt_new after_midnight = point("2024-03-06 00:30:00+01");
    EXPECT_TRUE(after_midnight == point("2024-03-05 23:30:00+00"));
    EXPECT_TRUE(after_midnight < point("2024-03-05 23:45:00+00"));
    EXPECT_FALSE(point("2024-03-05 23:45:00+00") < after_midnight);

    // Half-hour zones compare by their minutes.
    EXPECT_TRUE(point("2024-03-05 17:00:00+05:30") == point("2024-03-05 12:30:00+01"));
    EXPECT_TRUE(point("2024-03-05 17:00:00+05:30") < point("2024-03-05 12:31:00+01"));

    // Fractions compare down to the microsecond.
    EXPECT_TRUE(point("2024-03-05 12:00:00.000001+01") < point("2024-03-05 12:00:00.000002+01"));
    EXPECT_TRUE(point("2024-03-05 12:00:00.5+01") == point("2024-03-05 12:00:00.500+01"));

    // At precision days the dates count as written.
    Zeitpunkt_new day_only;
    day_only.parse("2024-03-06");
    day_only.set_precision(Zeitpunkt_new::days);
    // after_midnight is written as 6.3 although its UTC date is 5.3, so it equals day_only.
    // 23:59:59 UTC on the 5th still sorts before the 6th.
    EXPECT_TRUE(day_only == after_midnight);
    EXPECT_TRUE(point("2024-03-05 23:59:59+00") < day_only);
}

// The point of a NULL column has no date to check: it compares by its fields.
TEST(Zeitpunkt, UnsetPointsCompareByTheirFields) {
    EXPECT_TRUE(Zeitpunkt_new() == Zeitpunkt_new());
    EXPECT_FALSE(Zeitpunkt_new() == point("2024-03-05 12:00:00+01"));
    EXPECT_FALSE(point("2024-03-05 12:00:00+01") == Zeitpunkt_new());
}

TEST(Zeitpunkt, WriteForms) {
    // The offset is written as unpadded hours, with :mm only when its minutes are non-zero.
    // Trailing zeros of the fraction go, and a zero fraction goes together with its point. -0:30
    // keeps its sign although its hours are zero.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05 12:30:00.5+01", "2024-3-5 12:30:00.5+1"},
        {"2024-03-05 12:30:00.123456+01", "2024-3-5 12:30:00.123456+1"},
        {"2024-03-05 12:30:00.1+01", "2024-3-5 12:30:00.1+1"},
        {"2024-03-05 12:30:00.000+01", "2024-3-5 12:30:00+1"},
        {"2024-03-05 12:30:00+00", "2024-3-5 12:30:00+0"},
        {"2024-03-05 12:30:00-05", "2024-3-5 12:30:00-5"},
        // Zones with minutes keep them.
        {"2024-03-05 12:30:00+05:30", "2024-3-5 12:30:00+5:30"},
        {"2024-03-05 12:30:00-01:30", "2024-3-5 12:30:00-1:30"},
        {"2024-03-05 12:30:00-00:30", "2024-3-5 12:30:00-0:30"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(point(text).text(), written) << text;
    }

    Zeitpunkt_new p = point("2024-03-05 12:34:56+01");
    p.set_precision(Zeitpunkt_new::minutes);
    // The text always carries seconds: a point cut to minutes shows :00, and one cut to days shows
    // 0:00:00.
    EXPECT_EQ(p.text(), "2024-3-5 12:34:00+1");
    p.set_precision(Zeitpunkt_new::days);
    EXPECT_EQ(p.text(), "2024-3-5 0:00:00+1");

    char small[10];
    Zeitpunkt_new q = point("2024-03-05 12:30:00+01");
    // write returns the full length, 19, while storing only 9 characters and the terminator.
    EXPECT_EQ(q.write(small, sizeof small), 19);
    EXPECT_STREQ(small, "2024-3-5 ");

    EXPECT_EQ(Zeitpunkt_new().text(), "");
}

TEST(Zeitpunkt, ReadableForms) {
    Zeitpunkt_new p = point("2024-03-05 08:05:09+00");
    // datetime_text is zero-padded and has no offset. iso8601 writes offset 0 as -00:00 and pads
    // both halves of the offset.
    EXPECT_EQ(p.datetime_text(), "2024-03-05 08:05:09");
    EXPECT_EQ(p.iso8601(), "2024-03-05T08:05:09-00:00");
    EXPECT_EQ(point("2024-03-05 08:05:09+01").iso8601(), "2024-03-05T08:05:09+01:00");
    EXPECT_EQ(point("2024-03-05 08:05:09+05:30").iso8601(), "2024-03-05T08:05:09+05:30");
    EXPECT_EQ(point("2024-03-05 08:05:09-03:30").iso8601(), "2024-03-05T08:05:09-03:30");

    // The long form drops zero seconds, and it writes any fraction with a comma and all six
    // digits.
    EXPECT_EQ(p.long_text(), "5 Mar 2024 8:05:09");
    EXPECT_EQ(point("2024-03-05 08:05:00+01").long_text(), "5 Mar 2024 8:05");
    EXPECT_EQ(point("2024-03-05 18:05:00.25+01").long_text(), "5 Mar 2024 18:05:00,250000");
    EXPECT_EQ(Zeitpunkt_new().long_text(), "");

    // short_text leaves out the date when it equals the given day; otherwise it puts day.month. in
    // front.
    EXPECT_EQ(p.short_text(Datum(5, 3, 2024)), "8:05:09");
    EXPECT_EQ(p.short_text(Datum(6, 3, 2024)), "5.3. 8:05:09");
    EXPECT_EQ(point("2024-03-05 08:05:00.000007+01").short_text(Datum(5, 3, 2024)), "8:05:00,000007");
}
