/*
 * Checks two text helpers of the PostgreSQL back end: PQ_convert_placeholders rewrites each ?
 * outside single- and double-quoted text into $1, $2 and onward in order, and PQ_quote_identifier
 * wraps a name in double quotes, doubling any inside.
 */
#include <string>

#include <gtest/gtest.h>

#include "PostgreSQLBackend.h"

namespace {

TEST(PQ_convert_placeholders, NumbersQuestionMarksOutsideQuotes) {
    struct Case {
        const char* sql;
        const char* converted;
    };
    // Unlike count_placeholders, double-quoted text hides a ?; a doubled single quote stays inside
    // its literal, and a quote of the other kind inside a literal does not end it; the ten-mark
    // case shows numbering past one digit.
    const Case cases[] = {
        {"select ? , '?', \"?\", ?", "select $1 , '?', \"?\", $2"},
        {"select 'a''?', ?", "select 'a''?', $1"},
        {"select '', ?", "select '', $1"},
        {"select \"a'b\", ?", "select \"a'b\", $1"},
        {"select 'a\"b', ?", "select 'a\"b', $1"},
        {"update t set a=?, b=? where c=?", "update t set a=$1, b=$2 where c=$3"},
        {"?,?,?,?,?,?,?,?,?,?", "$1,$2,$3,$4,$5,$6,$7,$8,$9,$10"},
        {"select 1", "select 1"},
        {"select '?'", "select '?'"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PQ_convert_placeholders(c.sql), c.converted) << c.sql;
}

TEST(PQ_quote_identifier, QuotesAndDoublesInnerQuotes) {
    EXPECT_EQ(PQ_quote_identifier("c1"), "\"c1\"");
    EXPECT_EQ(PQ_quote_identifier("a\"b"), "\"a\"\"b\"");
    // Text that looks like a second SQL statement stays part of one quoted identifier.
    EXPECT_EQ(PQ_quote_identifier("x; drop table t"), "\"x; drop table t\"");
}

}  // namespace
