#include <string>

#include <gtest/gtest.h>

#include "Misc/text_escape.h"

TEST(EscapeQuotes, BackslashBeforeEverySingleQuote) {
    EXPECT_EQ(escape_quotes("it's 'x'"), "it\\'s \\'x\\'");
    EXPECT_EQ(escape_quotes("Maß \"x\""), "Maß \"x\"");
    EXPECT_EQ(escape_quotes(""), "");
}

TEST(TeXEscape, Table) {
    struct Case {
        const char* text;
        int flags;
        const char* tex;
    };
    const Case cases[] = {
        {"50% & [x]", 0, "50\\% \\& {[}x{]}"},
        {"a b", 0, "a b"},
        {"a b", TeX_space_is_tie, "a~b"},
        {"\"q\"", 0, "\\dq{}q\\dq{}"},
        {"#_{}", 0, "\\#\\_\\{\\}"},
        {"a*b<c>d", 0, "a$*$b$<$c$>$d"},
        {"C:\\x", 0, "C:$\\backslash$x"},
        {"a|b", 0, "a|b"},
        {"a|b", TeX_bar_breaks_line, "a\\\\\nb"},
        {"|", TeX_no_empty_lines | TeX_bar_breaks_line, "~\\\\\n~"},
        {"a||b", TeX_no_empty_lines | TeX_bar_breaks_line, "a\\\\\n~\\\\\nb"},
        {"", TeX_no_empty_lines, "~"},
        {"", 0, ""},
        {"x", TeX_no_empty_lines, "x"},
        {"1\xC2\xA0kg", 0, "1 kg"},
        {"\xC2\xA7 3", 0, "\\S 3"},
        {"X\xC2\xAE", 0, "X\\textsuperscript{\\textregistered}"},
        {"5 \xC2\xB5m", 0, "5 $\\mu$m"},
        {"9 \xE2\x82\xAC", 0, "9 \\euro{}"},
        // The text macros are no content of their own: the line still counts as empty.
        {"\xE2\x82\xAC", TeX_no_empty_lines, "\\euro{}~"},
        {"\xC2\xA7|a", TeX_no_empty_lines | TeX_bar_breaks_line, "\\S~\\\\\na"},
        // Other characters pass through in their own bytes.
        {"Grüße 20°", 0, "Grüße 20°"},
        // A four-byte character whose last byte is 0xA7, the section sign's code.
        {"\xF0\x9F\x94\xA7 ok", 0, "\xF0\x9F\x94\xA7 ok"},
        // Bytes that form no character stand for their Latin-1 signs.
        {"\xA7 \xE2\x82", 0, "\\S \xE2\x82"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeX_escape(c.text, c.flags), c.tex) << '"' << c.text << "\" flags " << c.flags;
    }
}

TEST(TeXEscape, Latin1BytesWhenInputIsNotUtf8) {
    ASSERT_TRUE(utf8_input);
    utf8_input = false;
    // 0xA7 is the section sign in Latin-1; the UTF-8 form now reads as two characters.
    EXPECT_EQ(TeX_escape("\xA7", 0), "\\S");
    EXPECT_EQ(TeX_escape("\xC2\xA7", 0), "\xC2\\S");
    utf8_input = true;
    EXPECT_EQ(TeX_escape("\xC2\xA7", 0), "\\S");
}
