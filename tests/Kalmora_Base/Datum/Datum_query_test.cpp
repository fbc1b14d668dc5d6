/*
 * Tests how dates and date-time points pass through the query layer without a database. Streamed
 * into an ArgumentList, they become typed text arguments; read from a fake result row, they are
 * parsed back. A default-constructed value binds as a null argument of the same type code, and a
 * null column yields an empty value. Each read moves the row's column position on by one. The
 * point tests run under the BerlinTime fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "Datum/Datum.h"
#include "Datum/Zeitpunkt_new.h"
#include "Query.h"
#include "berlin_time.h"

using Kalmora::Datum;
using Kalmora::Datumsfehler;

TEST(DatumArgument, BindsYearMonthDayAsADate) {
    ArgumentList args;
    args << Datum(5, 3, 2024) << Datum();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args.entries()[0].type, 1082);
    EXPECT_FALSE(args.entries()[0].null);
    // The bound text is the unpadded year-month-day form, although the column text read back below
    // is zero-padded.
    EXPECT_EQ(args.entries()[0].text, "2024-3-5");
    EXPECT_EQ(args.entries()[1].type, 1082);
    EXPECT_TRUE(args.entries()[1].null);
}

TEST(DatumColumn, ReadsTheDatabaseForms) {
    Datum d;
    Query_Row row = make_fake_row("2024-03-05", false);
    row >> d;
    EXPECT_EQ(d.text(), "5.3.2024");
    EXPECT_EQ(row.column(), 1);

    Query_Row null_row = make_fake_row("", true);
    null_row >> d;
    EXPECT_EQ(d.packed(), 0u);
    EXPECT_EQ(null_row.column(), 1);

    // A well-shaped but impossible date throws the date error; a text of no date shape throws the
    // format error instead.
    Query_Row bad = make_fake_row("2024-02-30", false);
    EXPECT_THROW(bad >> d, Datumsfehler);
    Query_Row shapeless = make_fake_row("morgen", false);
    EXPECT_THROW(shapeless >> d, Datum::Formatfehler);
}

using ZeitpunktColumn = BerlinTime;

TEST_F(ZeitpunktColumn, BindsTheTextAsTimestampWithTimeZone) {
    Zeitpunkt_new p;
    p.parse("2024-03-05 12:30:00.5+05:30");
    ArgumentList args;
    args << p << Zeitpunkt_new();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args.entries()[0].type, 1184);
    EXPECT_EQ(args.entries()[0].text, "2024-3-5 12:30:00.5+5:30");
    EXPECT_EQ(args.entries()[1].type, 1184);
    EXPECT_TRUE(args.entries()[1].null);
}

TEST_F(ZeitpunktColumn, ReadsTheColumnText) {
    Zeitpunkt_new p;
    Query_Row row = make_fake_row("2024-07-05 12:30:00+02", false);
    row >> p;
    EXPECT_EQ(p.datetime_text(), "2024-07-05 12:30:00");
    EXPECT_EQ(p.offset(), 120);
    EXPECT_EQ(row.column(), 1);

    Query_Row null_row = make_fake_row("", true);
    null_row >> p;
    EXPECT_FALSE(p.date().valid());
    EXPECT_EQ(p.hour(), 0);
    EXPECT_EQ(p.offset(), 0);
    EXPECT_EQ(p.precision(), Zeitpunkt_new::days);
    EXPECT_EQ(null_row.column(), 1);
}
