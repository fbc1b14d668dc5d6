/*
 * Tests the Formatiere family, which turns fixed-point and plain integer values into decimal text.
 * It covers the signed, unsigned and 64-bit fixed-point forms, the integer cores that take a fill
 * character and can write to a stream, the refusal of too many decimals, and the FormatiereInt and
 * TeX shortcuts. Each value is mantissa / 10^decimals, so 125 with 1 decimal is 12.5.
 */
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Misc/Formatiere.h"

TEST(Formatiere, SignedFixedPointTable) {
    struct Case {
        std::int32_t mantissa;
        std::uint64_t decimals;
        bool trim;
        unsigned width;
        const char* separator;
        const char* point;
        const char* text;
    };
    // A null or empty separator means no grouping. Groups of three run left from the point in the
    // integer part and right from it in the fraction, so 12345678 with 4 decimals is 1234.5678,
    // shown as "1.234,567.8". trim drops trailing zeros and then a bare point, so 1200/10^2 gives
    // "12". A width below the text's length leaves the text whole.
    const Case cases[] = {
        {125, 1, false, 0, nullptr, ".", "12.5"},
        {-5, 2, false, 0, nullptr, ".", "-0.05"},
        {5, 2, false, 0, "", ".", "0.05"},
        {1200, 2, true, 0, nullptr, ".", "12"},
        {1250, 2, true, 0, nullptr, ".", "12.5"},
        {1200, 2, false, 0, nullptr, ".", "12.00"},
        {0, 3, true, 0, nullptr, ".", "0"},
        {0, 3, false, 0, nullptr, ".", "0.000"},
        {0, 0, false, 0, nullptr, nullptr, "0"},
        {1234567, 0, false, 0, ".", ",", "1.234.567"},
        {123456, 0, false, 0, ".", ",", "123.456"},
        {12345678, 4, false, 0, ".", ",", "1.234,567.8"},
        {-12345678, 4, false, 0, ".", ",", "-1.234,567.8"},
        {12345, 2, false, 0, "\\,", ",", "123,45"},
        {1234567, 2, false, 0, "\\,", ",", "12\\,345,67"},
        // The "-" stands before the fill, which takes the width less the sign.
        {-125, 1, false, 8, nullptr, ".", "-   12.5"},
        {125, 1, false, 8, nullptr, ".", "    12.5"},
        {125, 1, false, 3, nullptr, ".", "12.5"},
        {125, 1, false, 4, nullptr, ".", "12.5"},
        {-125, 1, false, 5, nullptr, ".", "-12.5"},
        {1234567, 0, false, 12, ".", ",", "   1.234.567"},
        {INT32_MIN, 0, false, 0, ".", ",", "-2.147.483.648"},
        {INT32_MAX, 3, false, 0, "", ".", "2147483.647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formatiere(fixedpoint(c.mantissa, c.decimals), c.trim, c.width, c.separator, c.point),
                  c.text)
            << c.mantissa << " / 10^" << c.decimals << " width " << c.width;
    }
}

TEST(Formatiere, UnsignedAnd64BitVariants) {
    EXPECT_EQ(Formatiere(ufixedpoint(4294967295u, 2), false, 0, ".", ","), "42.949.672,95");
    EXPECT_EQ(Formatiere(ufixedpoint(500u, 2), true, 6, ".", ","), "     5");
    EXPECT_EQ(Formatiere(fixedpoint64(INT64_MIN, 0), false, 0, ".", ","), "-9.223.372.036.854.775.808");
    // Trimmed, -1.5 is "-1.5", 4 characters, so two spaces after the sign fill width 6.
    EXPECT_EQ(Formatiere(fixedpoint64(-1500, 3), true, 6, "", "."), "-  1.5");
    EXPECT_EQ(Formatiere(ufixedpoint64(UINT64_MAX, 19), false, 0, "", "."), "1.8446744073709551615");
}

TEST(Formatiere, CoresTakeTheirFillAndWriteToStreams) {
    // The cores take an unsigned mantissa and pad with the given fill; a longer number, such as
    // 1234567 in width 6, is not cut.
    EXPECT_EQ(Formatiere(std::uint32_t{42}, 0, 6, nullptr, nullptr, '0'), "000042");
    EXPECT_EQ(Formatiere(std::uint32_t{1234567}, 0, 6, nullptr, nullptr, '0'), "1234567");
    EXPECT_EQ(Formatiere(std::uint64_t{5}, 3, 8, "'", ".", '*'), "***0.005");

    std::ostringstream out;
    out << "[";
    // The stream form returns the stream, so output can continue after it; "123,4" gets two '_' to
    // reach width 7.
    Formatiere(out, std::uint32_t{1234}, 1, 7, ".", ",", '_') << "]";
    EXPECT_EQ(out.str(), "[__123,4]");
    std::ostringstream out64;
    Formatiere(out64, std::uint64_t{10000000000ull}, 0, 0, ".", ",", ' ');
    EXPECT_EQ(out64.str(), "10.000.000.000");
}

TEST(Formatiere, DecimalsBeyondTheDigitPlacesAreRefused) {
    // A 32-bit mantissa accepts 11 decimals, giving ten zeros after the point, and refuses 12 with
    // std::out_of_range; a 64-bit one refuses 20.
    EXPECT_EQ(Formatiere(std::uint32_t{1}, 11, 0, nullptr, ".", ' '), "0.00000000001");
    EXPECT_THROW(Formatiere(std::uint32_t{1}, 12, 0, nullptr, ".", ' '), std::out_of_range);
    EXPECT_THROW(Formatiere(std::uint64_t{1}, 20, 0, nullptr, ".", ' '), std::out_of_range);
}

TEST(Formatiere, FormatiereInt) {
    // FormatiereInt shows 0 as the empty string and groups other values with '.'.
    EXPECT_EQ(FormatiereInt(0), "");
    EXPECT_EQ(FormatiereInt(-1234), "-1.234");
    EXPECT_EQ(FormatiereInt(999), "999");
    EXPECT_EQ(FormatiereInt(1000), "1.000");
    EXPECT_EQ(FormatiereInt(INT32_MIN), "-2.147.483.648");
}

TEST(Formatiere, TeXForms) {
    // TeX_Formatiere2 uses two decimals, "\\," between groups and ',' as the point.
    EXPECT_EQ(TeX_Formatiere2(123456), "1\\,234,56");
    EXPECT_EQ(TeX_Formatiere2(-5), "-0,05");
    // TeX_Formatiere3 reads three decimals and sets the last one as a superscript: 12345 is
    // 12.345, shown as "12,34$^{5}$", and -17 is -0.017.
    EXPECT_EQ(TeX_Formatiere3(12345), "12,34$^{5}$");
    EXPECT_EQ(TeX_Formatiere3(-12345), "-12,34$^{5}$");
    EXPECT_EQ(TeX_Formatiere3(7), "0,00$^{7}$");
    EXPECT_EQ(TeX_Formatiere3(-7), "-0,00$^{7}$");
    EXPECT_EQ(TeX_Formatiere3(-17), "-0,01$^{7}$");
}
