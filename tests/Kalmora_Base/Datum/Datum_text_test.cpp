/*
 * Tests reading dates from text and writing the long form with a month abbreviation. parse accepts
 * several shapes after optional leading blanks, and parse_fixed reads fields at fixed positions. A
 * text of the wrong shape throws Formatfehler, and impossible field values throw Datumsfehler with
 * its bits. outcome_of turns a date, either error or an empty result into one short string, so
 * each table holds input and expected outcome side by side. The long-form tests also check the
 * per-thread buffer and the month looked up in a gettext catalogue.
 */
#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Datum/Datum.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using Kalmora::Datum;
using Kalmora::Datumsfehler;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

enum Outcome { date, format_error, date_error };

struct ParseCase {
    const char* text;
    Outcome outcome;
    const char* result;  // date text, or the error bits as a number
    int end;             // where the date text ends, -1 when not asked
};

std::string outcome_of(void (*parse)(Datum&, const char*), const char* text) {
    try {
        Datum d;
        parse(d, text);
        // packed() of 0 marks the empty date, whose text() would throw, so it is reported as
        // "null" before text() is called.
        return d.packed() == 0 ? "null" : d.text();
    } catch (const Datum::Formatfehler&) {
        return "format error";
    } catch (const Datumsfehler& e) {
        return "bits " + std::to_string(e.bits());
    }
}

std::string parse_outcome(const char* text) {
    return outcome_of([](Datum& d, const char* t) { d.parse(t); }, text);
}

std::string parse_fixed_outcome(const char* text) {
    return outcome_of([](Datum& d, const char* t) { d = Datum::parse_fixed(t); }, text);
}

}  // namespace

TEST(DatumParse, Table) {
    // Here two-digit years switch at 50 (49 gives 2049, 50 gives 1950), unlike set(), which
    // switches at 70. Eight digits read as yyyymmdd and six as ddmmyy. Digits after the eighth are
    // left for a time parser. An empty day field, as in ".3.2024", counts as day 0.
    const std::pair<const char*, const char*> cases[] = {
        {"20240305", "5.3.2024"},
        {"050324", "5.3.2024"},
        {"2024-3-5", "5.3.2024"},
        {"2024-03-05", "5.3.2024"},
        {"5.3.2024", "5.3.2024"},
        {"05.03.2024", "5.3.2024"},
        {"5.3.24", "5.3.2024"},
        {"5.3.75", "5.3.1975"},
        {"5.3.49", "5.3.2049"},
        {"5.3.50", "5.3.1950"},
        {"  \t20240305", "5.3.2024"},
        {"20240305123456", "5.3.2024"},
        {"   ", "null"},
        {"", "null"},
        {"12345", "format error"},
        {"2024/03/05", "format error"},
        {"2024-3.5", "format error"},
        {"5-3-2024", "format error"},
        {"123.4.2024", "format error"},
        {"5.3-2024", "format error"},
        {"heute", "format error"},
        {"31.2.2024", "bits 1"},
        {".3.2024", "bits 1"},
        {"29.2.2100", "29.2.2100"},
        {"0.13.1799", "bits 7"},
        // Fields beyond what the packed date holds are refused, not wrapped into
        // another date (37 would come back as 5, 2024-19 as 2024-3).
        {"37.3.2024", "bits 1"},
        {"2024-19-5", "bits 2"},
        {"2024-3-37", "bits 1"},
        {"5.3.6120", "bits 4"},
        {"99999999", "bits 7"},
        {"5.-3.2024", "bits 2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parse_outcome(text), expected) << '"' << text << '"';
    }
}

TEST(DatumParse, ReportsWhereTheDateTextEnds) {
    const char* text = "2024-03-05 12:30:00";
    const char* end = nullptr;
    Datum d;
    d.parse(text, &end);
    EXPECT_EQ(d.text(), "5.3.2024");
    // end points at the first character after the date, so a time parser can continue from there.
    // For blank text it points past the blanks.
    EXPECT_EQ(end, text + 10);
    EXPECT_EQ(*end, ' ');

    const char* compact = "20240305123456";
    d.parse(compact, &end);
    EXPECT_EQ(end, compact + 8);

    const char* blank = "  ";
    d.parse(blank, &end);
    EXPECT_EQ(end, blank + 2);
    EXPECT_EQ(d.packed(), 0u);
}

TEST(DatumParse, FixedPositionForms) {
    // The slash form puts the month first and uses the 70 switch for two-digit years. A blank
    // inside a field is skipped, as in " 5.03.2024". In "05.03.2x24" the x is skipped as well,
    // leaving 2, 2, 4 = year 224, below the range.
    const std::pair<const char*, const char*> cases[] = {
        {"05.03.2024", "5.3.2024"},
        {"03/05/24", "5.3.2024"},
        {"03/05/69", "5.3.2069"},
        {"03/05/70", "5.3.1970"},
        {" 5.03.2024", "5.3.2024"},
        {"05. 3.2024", "5.3.2024"},
        {"", "null"},
        {"01/01/00", "null"},
        {"01/01/001999", "null"},
        {"05.03.24", "format error"},
        {"05.03.2x24", "bits 4"},  // year 224
        {"5.3.2024", "format error"},
        {"05-03-2024", "format error"},
        {"03/05-24", "format error"},
        {"0503", "format error"},
        {"30.02.2024", "bits 1"},
        {"99.03.2024", "bits 1"},
        {"13/05/24", "bits 2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parse_fixed_outcome(text), expected) << '"' << text << '"';
    }
}

TEST(DatumParse, DigitsValue) {
    // Reads at most n characters, skipping anything that is not a digit and stopping at the
    // terminator: "1x2" gives 12, "12" with n = 6 gives 12, and "123456" with n = 2 gives 12.
    EXPECT_EQ(digits_value("2024", 4), 2024);
    EXPECT_EQ(digits_value("  7", 3), 7);
    EXPECT_EQ(digits_value("   ", 3), 0);
    EXPECT_EQ(digits_value("1x2", 3), 12);
    EXPECT_EQ(digits_value("12", 6), 12);
    EXPECT_EQ(digits_value("123456", 2), 12);
    EXPECT_EQ(digits_value(" 1 2", 4), 12);
}

TEST(DatumParse, ErrorTexts) {
    EXPECT_STREQ(Datum::Formatfehler().what(), "Kalmora::Datum::Formatfehler");
}

TEST(DatumLongForm, EnglishAbbreviationWithoutTranslation) {
    Datum d(5, 3, 2024);
    // Without a translation the month is the English three-letter abbreviation. long_text returns
    // the full length, 10, like write, but fills only 7 characters into the 8-byte buffer.
    EXPECT_STREQ(d.long_c_str(), "5 Mar 2024");
    char buffer[8];
    EXPECT_EQ(d.long_text(buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "5 Mar 2");
    EXPECT_STREQ(Datum(24, 12, 1999).long_c_str(), "24 Dec 1999");
    EXPECT_THROW(Datum().long_c_str(), Datumsfehler);

    std::string other;
    const char* mine = d.long_c_str();
    std::thread t([&] { other = Datum(1, 1, 2000).long_c_str(); });
    t.join();
    EXPECT_STREQ(mine, "5 Mar 2024");
    EXPECT_EQ(other, "1 Jan 2000");
}

// The month comes from the message catalogue of the library's domain, looked up in
// the context "shortcut": a catalogue that also has an entry without that context
// shows which one is used.
TEST(DatumLongForm, MonthFromTheCatalogueInItsContext) {
    // Builds a German catalogue in a temporary directory with msgfmt. The test needs msgfmt on the
    // path and the de_DE.UTF-8 locale installed.
    TempDir dir;
    const std::string po = dir.file("de.po");
    std::FILE* f = std::fopen(po.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgctxt \"shortcut\"\nmsgid \"Mar\"\nmsgstr \"M\xC3\xA4r\"\n\n"
        "msgid \"Mar\"\nmsgstr \"M\xC3\xA4rz\"\n\n"
        "msgctxt \"shortcut\"\nmsgid \"Dec\"\nmsgstr \"Dez\"\n",
        f);
    std::fclose(f);
    const std::string messages = dir.path() + "/de/LC_MESSAGES";
    ASSERT_EQ(std::system(
                  ("mkdir -p '" + messages + "' && msgfmt -o '" + messages + "/Kalmora_Base.mo' '" + po + "'")
                      .c_str()),
              0);

    // gettext ignores LANGUAGE while the locale is C, so both the variable and the locale are set
    // before the domain is bound to the temporary directory.
    ScopedEnv language("LANGUAGE", "de");
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is needed";
    bindtextdomain("Kalmora_Base", dir.path().c_str());
    bind_textdomain_codeset("Kalmora_Base", "UTF-8");

    EXPECT_STREQ(Datum(5, 3, 2024).long_c_str(), "5 M\xC3\xA4r 2024");
    EXPECT_STREQ(Datum(24, 12, 2024).long_c_str(), "24 Dez 2024");
    EXPECT_STREQ(Datum(1, 1, 2024).long_c_str(), "1 Jan 2024");  // no entry: the id itself

    // Restores the C locale so that later tests in the process see untranslated months.
    std::setlocale(LC_ALL, "C");
}
