/*
 * Pins the text that the integer, bool and double formatters produce. It covers the extreme value
 * of each integer width, zero padding capped at twenty characters, and right-hand space padding
 * for negative widths. It also covers the signed and empty forms of itos_nullable, and the
 * six-significant-digit output of dtos, which keeps a decimal point while the C and C++ global
 * locales use a decimal comma.
 */
#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "Misc/itos.h"

TEST(NumberText, IntegersToText) {
    EXPECT_EQ(itos(-5), "-5");
    EXPECT_EQ(itos(0), "0");
    EXPECT_EQ(utos(4294967295u), "4294967295");
    EXPECT_EQ(ulltos(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(lltos(-9223372036854775807ll - 1), "-9223372036854775808");
    EXPECT_EQ(btos(true), "true");
    EXPECT_EQ(btos(false), "false");
}

// A positive width pads with zeros after any minus sign, and a negative width pads with spaces on
// the right; the width is capped at 20, so 25 gives the same text as 20, and -25 gives "7"
// followed by 19 spaces.
TEST(NumberText, Itos0PadsToTheCappedWidth) {
    struct Case {
        int value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {7, 3, "007"},
        {-7, 3, "-07"},
        {12345, 2, "12345"},
        {7, 25, "00000000000000000007"},
        {7, 20, "00000000000000000007"},
        {7, 0, "7"},
        {7, -3, "7  "},
        {-7, -4, "-7  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itos0(c.value, c.width), c.text) << c.value << " width " << c.width;
    }
    EXPECT_EQ(itos0(7, -25), "7" + std::string(19, ' '));
}

TEST(NumberText, ItosNullable) {
    // Judged by these cases, the value equal to the second argument prints as empty, and the third
    // argument adds a plus sign to zero and positive values.
    EXPECT_EQ(itos_nullable(-1, -1, true), "");
    EXPECT_EQ(itos_nullable(0, -1, true), "+0");
    EXPECT_EQ(itos_nullable(5, -1, true), "+5");
    EXPECT_EQ(itos_nullable(-5, -1, true), "-5");
    EXPECT_EQ(itos_nullable(5, -1, false), "5");
    EXPECT_EQ(itos_nullable(0, 0, false), "");
}

TEST(NumberText, DtosWritesSixSignificantDigits) {
    EXPECT_EQ(dtos(0.5), "0.5");
    EXPECT_EQ(dtos(3.14159265), "3.14159");
    EXPECT_EQ(dtos(1e6), "1e+06");
    EXPECT_EQ(dtos(123456.0), "123456");
    EXPECT_EQ(dtos(-0.0001), "-0.0001");
    EXPECT_EQ(dtos(0.00001), "1e-05");
}

// The process's numeric locale may use a decimal comma (the program runs in German);
// dtos keeps the point and leaves that locale in force.
TEST(NumberText, DtosKeepsThePointUnderADecimalCommaLocale) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    ASSERT_NE(german, nullptr) << "the de_DE.UTF-8 locale is needed (scripts/setup.sh makes it)";
    std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    char probe[16];
    // The probe shows that snprintf really writes a comma under this locale, so the dtos checks
    // below prove something.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");

    EXPECT_EQ(dtos(1.5), "1.5");
    EXPECT_EQ(dtos(1234567.0), "1.23457e+06");

    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
    // Both the C++ global locale and the C locale are put back, so later tests format with a
    // decimal point again.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}
