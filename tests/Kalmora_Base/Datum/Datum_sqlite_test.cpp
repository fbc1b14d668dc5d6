// Dates and date-time points through a real SQLite table: bound, stored, selected back
// and parsed again.

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "Datum/Datum.h"
#include "Datum/Zeitpunkt_new.h"
#include "Kalmora_Base/sqlite_fixture.h"
#include "Query.h"

using Kalmora::Datum;

namespace {

// Test fixture on top of the shared SQLite database fixture. After the base set-up, each test
// creates the joint_times table with one date column and one timestamp column.
class DatesInSQLite : public testsupport::SQLiteDatabase {
protected:
    // The zone is set once for the whole suite, so that points read without an offset get Berlin's
    // offsets, as the 60 and 120 expectations below assume. tzset makes the C library pick up the
    // changed TZ.
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void SetUp() override {
        SQLiteDatabase::SetUp();
        Query::Execute_statement(
            "create table joint_times (id integer primary key, day date, moment timestamp)");
    }

    Zeitpunkt_new point(const std::string& text) {
        Zeitpunkt_new p;
        p.parse(text);
        return p;
    }
};

}  // namespace

TEST_F(DatesInSQLite, BindStoreSelectAndParseAgain) {
    const struct {
        Datum day;
        std::string moment;
    } rows[] = {
        {Datum(5, 3, 2024), "2024-03-05 12:30:00+01"},
        {Datum(5, 7, 2024), "2024-07-05 14:30:00.25+02"},
        {Datum(31, 12, 1999), "1999-12-31 23:59:59.999999+05:30"},
        {Datum(29, 2, 2100), "2100-02-28 00:00:00-03:30"},
    };
    for (const auto& row : rows) {
        Query("insert into joint_times (day, moment) values (?, ?)") << row.day << point(row.moment);
    }
    // A final row with a null date and a null point, inserted after the four rows so that the id
    // order fetches it last.
    Query("insert into joint_times (day, moment) values (?, ?)") << Datum() << Zeitpunkt_new();

    Query select("select day, moment from joint_times order by id");
    for (const auto& row : rows) {
        Query_Row r = select.Fetch();
        ASSERT_TRUE(r.good());
        Datum day;
        Zeitpunkt_new moment;
        // Each extraction takes the next column of the row, so the date must be read before the
        // moment.
        r >> day >> moment;
        EXPECT_TRUE(day == row.day) << day.text();
        Zeitpunkt_new expected = point(row.moment);
        EXPECT_TRUE(moment == expected) << moment.text() << " for " << row.moment;
        EXPECT_EQ(moment.offset(), expected.offset()) << row.moment;
        EXPECT_EQ(moment.microsecond(), expected.microsecond()) << row.moment;
        // Equality alone compares only down to the coarser precision of the two, so the offset,
        // the microseconds and the instant are each required to survive the round trip as well.
        EXPECT_EQ(moment.to_time_t(), expected.to_time_t()) << row.moment;
    }
    Query_Row last = select.Fetch();
    ASSERT_TRUE(last.good());
    EXPECT_NE(last.getIndicator(), 0);
    // Seeded with non-null values, so the read of the null columns has to clear them rather than
    // merely leave them untouched.
    Datum day(1, 1, 2000);
    Zeitpunkt_new moment = point("2024-03-05 12:30:00+01");
    last >> day >> moment;
    EXPECT_EQ(day.packed(), 0u);
    EXPECT_FALSE(moment.date().valid());
    EXPECT_FALSE(select.Fetch().good());
}

// What SQLite's own date functions write reads as dates and local times.
TEST_F(DatesInSQLite, ReadsTheFormsSQLiteWrites) {
    Query q(
        "select date('2024-03-05', '+1 month'), datetime('2024-07-05 12:30:00'), "
        "strftime('%Y%m%d%H%M%S', '2024-03-05 12:34:56')");
    // SQLite's date() gives year-month-day, datetime() a date and time without offset, and the
    // strftime pattern fourteen bare digits. The point reader takes the last as the compact form
    // and gives both points Berlin's offset for their day.
    Query_Row& r = q.FetchOne();
    Datum day;
    Zeitpunkt_new summer;
    Zeitpunkt_new compact;
    r >> day >> summer >> compact;
    EXPECT_EQ(day.text(), "5.4.2024");
    EXPECT_EQ(summer.datetime_text(), "2024-07-05 12:30:00");
    EXPECT_EQ(summer.offset(), 120);
    EXPECT_EQ(compact.datetime_text(), "2024-03-05 12:34:56");
    EXPECT_EQ(compact.offset(), 60);
}

// A date stored as its SQL literal compares in SQL like the dates themselves.
TEST_F(DatesInSQLite, SqlLiteralsAndBoundDatesMeet) {
    // The literal carries its own quotes and surrounding spaces, so it is spliced into the
    // statement as is.
    Query::Execute_statement("insert into joint_times (day) values (" + Datum(5, 3, 2024).sql_literal() +
                             ")");
    Query q("select count(*) from joint_times where day = ?");
    q << Datum(5, 3, 2024);
    int count = 0;
    q.FetchOne() >> count;
    EXPECT_EQ(count, 1);
}
