/*
 * Checks the database layer's error type: its printed form is "SQLerror Code<code> Msg <message>
 * Ctx <context>", its what() text is always "SQLerror", and a copy prints the same. Errors go
 * through throw_SQLerror, which writes that form plus a newline only while printing is switched
 * on. SQLOptions switches printing on only for the exact value "-E".
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "SQLOptions.h"
#include "SQLerror.h"
#include "support/captured_stream.h"

namespace {

// The whole stream output is built as one string, so every case is checked against a single
// expected text, separators included.
std::string printed(const SQLerror_base& error) {
    std::ostringstream out;
    out << error;
    return out.str();
}

TEST(SQLerror, PrintsCodeMessageAndContext) {
    struct Case {
        SQLerror_base error;
        const char* text;
    };
    // Empty context and message still print their labels. In the second case this leaves two
    // blanks after "Msg" and a trailing blank after "Ctx".
    const Case cases[] = {
        {SQLerror_base("", -201, "too many arguments"), "SQLerror Code-201 Msg too many arguments Ctx "},
        {SQLerror_base("", 0, ""), "SQLerror Code0 Msg  Ctx "},
        {SQLerror_base("get_database", 100, "Database not found"),
         "SQLerror Code100 Msg Database not found Ctx get_database"},
        {SQLerror_base("select x from y", 1, "no such table: y"),
         "SQLerror Code1 Msg no such table: y Ctx select x from y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printed(c.error), c.text);
        EXPECT_STREQ(c.error.what(), "SQLerror");
        // The copy must print identically, so the copy constructor must keep code, message and
        // context.
        const SQLerror_base copy(c.error);
        EXPECT_EQ(printed(copy), c.text);
    }
}

TEST(SQLerror, ReportingThrowPrintsOnlyWhenSwitchedOn) {
    const SQLerror_base error("ctx", -2, "more than one result");
    for (bool on : {false, true}) {
        SQLOptions::set_print_errors(on);
        // Capture starts only after the option is set, so the text compared is only what the throw
        // writes.
        testsupport::CapturedStream err(2);
        try {
            throw_SQLerror(error);
            ADD_FAILURE() << "no throw";
        } catch (const SQLerror_base& thrown) {
            EXPECT_EQ(thrown.code(), -2);
            EXPECT_EQ(thrown.context(), "ctx");
            EXPECT_EQ(thrown.message(), "more than one result");
        }
        // With printing off nothing may be written, but the error is still thrown with all three
        // fields.
        EXPECT_EQ(err.text(), on ? "SQLerror Code-2 Msg more than one result Ctx ctx\n" : "");
    }
    // The option is shared state that outlives the test, so it is put back to off for later tests.
    SQLOptions::set_print_errors(false);
}

TEST(SQLOptions, OnlyMinusEOfExactlyTwoCharactersSwitchesPrintingOn) {
    struct Case {
        const char* value;
        bool print;
    };
    const Case cases[] = {
        {nullptr, false}, {"-E", true}, {"-T", false}, {"-C", false},  {"-e", false},
        {"-EE", false},   {"E", false}, {"", false},   {" -E", false},
    };
    // A null value, shown as "(unset)", leaves printing off. So do lower case, extra characters
    // and a leading blank.
    for (const Case& c : cases)
        EXPECT_EQ(SQLOptions(c.value).print(), c.print) << (c.value ? c.value : "(unset)");
}

}  // namespace
