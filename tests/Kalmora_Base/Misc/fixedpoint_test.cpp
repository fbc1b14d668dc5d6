/*
 * Tests parsing text into fixedpoint with a given group separator and decimal point. It also
 * covers the overflow and precision-loss limits, refused characters, and fixedpoint_to_double.
 * Messages about dropped digits go to standard error, which CapturedStream(2) collects.
 */
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Misc/fixedpoint.h"
#include "support/captured_stream.h"

using testsupport::CapturedStream;

TEST(FixedpointParse, Table) {
    struct Case {
        const char* text;
        const char* separator;
        const char* point;
        std::int32_t mantissa;
        std::uint64_t decimals;
    };
    // Whitespace is skipped anywhere, and a '-' anywhere makes the value negative, with two of
    // them not cancelling. Empty text gives 0, and a null point means no decimals.
    const Case cases[] = {
        {"", ".", ",", 0, 0},
        {"1.234,5", ".", ",", 12345, 1},
        {"-0.50", nullptr, ".", -50, 2},
        {"-0.50", "", ".", -50, 2},
        {"1 234", nullptr, ".", 1234, 0},
        {"\t12 \n", nullptr, ".", 12, 0},
        {"12-3", nullptr, ".", -123, 0},
        {"--5", nullptr, ".", -5, 0},
        {"15", nullptr, nullptr, 15, 0},
        {",5", ".", ",", 5, 1},
        {"1\\,234,56", "\\,", ",", 123456, 2},
        // The separator is looked for before the point.
        {"1.5", ".", ".", 15, 0},
        {"2147483639", nullptr, ".", 2147483639, 0},
        {"-2147483639", nullptr, ".", -2147483639, 0},
    };
    for (const Case& c : cases) {
        fixedpoint value(c.text, c.separator, c.point);
        EXPECT_EQ(value.mantissa, c.mantissa) << '"' << c.text << '"';
        EXPECT_EQ(value.decimals, c.decimals) << '"' << c.text << '"';
    }
}

TEST(FixedpointParse, DigitBeforeThePointPastTheLimitOverflows) {
    // 2147483639 still parses while 2147483640 overflows, so the limit lies between them; the
    // exception's message is the input text.
    for (const char* text : {"2147483647", "2147483640", "99999999999", "-2147483640"}) {
        try {
            fixedpoint value(text, nullptr, ".");
            ADD_FAILURE() << text << " parsed to " << value.mantissa;
        } catch (const std::overflow_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

TEST(FixedpointParse, DigitsAfterThePointPastTheLimitAreDroppedAndReported) {
    CapturedStream err(2);
    // The mantissa fills up at 214748364 with one decimal; the test expects the message twice, for
    // the two dropped digits 7 and 9.
    fixedpoint value("21474836.479", nullptr, ".");
    EXPECT_EQ(value.mantissa, 214748364);
    EXPECT_EQ(value.decimals, 1u);
    EXPECT_EQ(err.text(),
              "precision lost parsing 21474836.479\n"
              "precision lost parsing 21474836.479\n");
}

TEST(FixedpointParse, DroppedZerosAreNotReported) {
    CapturedStream err(2);
    // Dropping the zeros of .400 loses no value and prints nothing.
    fixedpoint value("21474836.400", nullptr, ".");
    EXPECT_EQ(value.mantissa, 214748364);
    EXPECT_EQ(value.decimals, 1u);
    EXPECT_EQ(err.text(), "");
}

TEST(FixedpointParse, OtherCharactersAreRefused) {
    // A '+', a point other than the given one, and letters each throw std::invalid_argument.
    EXPECT_THROW(fixedpoint("+5", nullptr, "."), std::invalid_argument);
    EXPECT_THROW(fixedpoint("1.5", nullptr, ","), std::invalid_argument);
    EXPECT_THROW(fixedpoint("12a", nullptr, "."), std::invalid_argument);
}

TEST(Fixedpoint, ToDouble) {
    // The result is mantissa / 10^decimals.
    EXPECT_DOUBLE_EQ(fixedpoint_to_double(fixedpoint(125, 1)), 12.5);
    EXPECT_DOUBLE_EQ(fixedpoint_to_double(fixedpoint(-5, 2)), -0.05);
    EXPECT_DOUBLE_EQ(fixedpoint_to_double(fixedpoint(7, 0)), 7.0);
}
