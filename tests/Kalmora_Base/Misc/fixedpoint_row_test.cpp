/*
 * Tests reading a fixed-point value from a query row with >>: a '.' decimal point, the column
 * advance, and the errors for a null column or a comma.
 */
#include <gtest/gtest.h>

#include "Misc/fixedpoint.h"
#include "Query.h"

TEST(FixedpointRow, ReadsTheColumnWithADecimalPoint) {
    Query_Row row = make_fake_row("-12.50", false);
    fixedpoint value;
    row >> value;
    EXPECT_EQ(value.mantissa, -1250);
    EXPECT_EQ(value.decimals, 2u);
    // Reading moves the row on to column 1.
    EXPECT_EQ(row.column(), 1);
}

TEST(FixedpointRow, NullColumnIsADatabaseError) {
    Query_Row row = make_fake_row("", true);
    fixedpoint value;
    EXPECT_THROW(row >> value, SQLerror_base);
}

TEST(FixedpointRow, ACommaIsNoDecimalPointHere) {
    Query_Row row = make_fake_row("12,5", false);
    fixedpoint value;
    EXPECT_THROW(row >> value, std::invalid_argument);
}
