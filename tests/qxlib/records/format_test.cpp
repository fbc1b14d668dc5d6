/*
 * Checks the numbered placeholders of StringFormat and the Format helper that fills them with
 * strings or unsigned numbers. It also checks QXlib::Translate, which looks a pattern up in the
 * library's gettext catalogue so that Format can fill a translated pattern whose placeholders are
 * reordered.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "records/StringFormat.h"
#include "records/Translate.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

struct FormatCase {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* result;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.pattern << '"';
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, FillsPlaceholdersByNumber) {
    StringFormat format(GetParam().pattern);
    for (const std::string& argument : GetParam().arguments) {
        format.Append(argument);
    }
    EXPECT_EQ(format.str(), GetParam().result);
}

// %n takes the nth appended argument and may repeat or reorder it. %0, a missing argument and an
// oversized number are all replaced by nothing. %% yields a literal percent, and a % not followed
// by a digit stays as is. Digits are read greedily, so %10 with nine arguments is empty and %1a is
// argument 1 followed by "a".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTable,
    ::testing::Values(FormatCase{"%1 and %1", {"x"}, "x and x"},  //
                      FormatCase{"%2-%1", {"a", "b"}, "b-a"},     //
                      FormatCase{"A%1B%2C", {"x"}, "AxBC"},       //
                      FormatCase{"A%0B", {"x"}, "AB"},            //
                      FormatCase{"%1", {"x", "y"}, "x"},          //
                      FormatCase{"100%% sure", {}, "100% sure"},  //
                      FormatCase{"%%1", {"x"}, "%1"},             //
                      FormatCase{"50%", {"x"}, "50%"},            //
                      FormatCase{"%x%1", {"y"}, "%xy"},           //
                      FormatCase{"%10", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, ""},
                      FormatCase{"'%1' %2", {"", "5"}, "'' 5"},  //
                      FormatCase{"", {"x"}, ""},                 //
                      FormatCase{"%1a", {"x"}, "xa"},            //
                      FormatCase{
                          "%12 %1", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, "l a"},
                      FormatCase{"no placeholder", {"x"}, "no placeholder"},
                      FormatCase{"%99999999999999999999|%1", {"x"}, "|x"}));

// Unsigned numbers are written in plain decimal, 0 included, and string arguments pass through
// unchanged.
TEST(Format, NumberArgumentsAreWrittenInPlainDecimal) {
    EXPECT_EQ(Format("Maximum allowed joints on device:'%1'", 250u),
              "Maximum allowed joints on device:'250'");
    EXPECT_EQ(Format("The sequence '%1' has to many steps. Only %2 steps allowed", std::string("Seq A"), 15u),
              "The sequence 'Seq A' has to many steps. Only 15 steps allowed");
    EXPECT_EQ(Format("unknown mem chunk %1 of length %2", std::string("8d"), std::string("12")),
              "unknown mem chunk 8d of length 12");
    EXPECT_EQ(Format("Database scheme %1 not supported by program.", std::string("1a2b3c4d")),
              "Database scheme 1a2b3c4d not supported by program.");
    EXPECT_EQ(Format("%1", 0u), "0");
}

// Writes a message catalogue with one translation in the GNU .mo layout (header entry first,
// msgids sorted).
void write_catalogue(const std::string& path, const std::string& msgid, const std::string& msgstr) {
    // The empty msgid holds the catalogue header and must come first, since gettext searches the
    // sorted table.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {msgid, msgstr}};
    const uint32_t n = static_cast<uint32_t>(entries.size());
    // The header is seven 32-bit words (28 bytes): magic, revision 0, entry count, the offsets of
    // the original and translation tables, hash size 0 and hash offset. Each table takes 8 bytes
    // per entry for its length and offset, so the strings start after both tables.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * n;
    uint32_t offset = translations + 8 * n;
    std::vector<uint32_t> header = {0x950412de, 0, n, originals, translations, 0, offset};
    std::vector<uint32_t> table;
    std::string strings;
    // Pass 0 fills the original table and pass 1 the translation table, because the two tables are
    // written back to back. The stored lengths exclude the NUL that ends each string.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& entry : entries) {
            const std::string& s = pass == 0 ? entry.first : entry.second;
            table.push_back(static_cast<uint32_t>(s.size()));
            table.push_back(offset + static_cast<uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        }
    }
    std::ofstream out(path, std::ios::binary);
    // Words are written in host byte order, and the magic number lets the reader detect which
    // order that is.
    for (uint32_t word : header) {
        out.write(reinterpret_cast<const char*>(&word), 4);
    }
    for (uint32_t word : table) {
        out.write(reinterpret_cast<const char*>(&word), 4);
    }
    out.write(strings.data(), static_cast<std::streamsize>(strings.size()));
}

TEST(Translate, LooksUpTheQuelvixCatalogue) {
    testsupport::TempDir dir;
    const std::string messages = dir.path() + "/de";
    ASSERT_EQ(mkdir(messages.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((messages + "/LC_MESSAGES").c_str(), 0700), 0);
    write_catalogue(messages + "/LC_MESSAGES/quelvix.mo", "Only %2 steps allowed for '%1'",
                    "'%1' erlaubt nur %2 Schritte");
    // LANGUAGE is unset because gettext consults it before the locale. The current locale is saved
    // so it can be restored afterwards.
    testsupport::ScopedEnv language("LANGUAGE", std::nullopt);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale is missing";
    ASSERT_NE(bindtextdomain(QXlib::kTextDomain, dir.path().c_str()), nullptr);

    const std::string pattern = QXlib::Translate("Only %2 steps allowed for '%1'");
    const std::string untranslated = QXlib::Translate("not in the catalogue");
    // The locale is restored before any expectation runs, so a failing expectation does not leave
    // the process in German.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(pattern, "'%1' erlaubt nur %2 Schritte");
    EXPECT_EQ(Format(pattern, std::string("Seq"), 15u), "'Seq' erlaubt nur 15 Schritte");
    // A msgid missing from the catalogue comes back unchanged.
    EXPECT_EQ(untranslated, "not in the catalogue");
}

}  // namespace
