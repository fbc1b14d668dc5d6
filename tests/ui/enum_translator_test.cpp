// Codes to texts and back, exact to the character; texts typed from the documentation.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <cmath>
#include <limits>

#include "presentation/EnumTranslator.h"
#include "support/qt_print.h"
#include "support/scoped_catalogue.h"

namespace {

// Google Test checks for the static EnumTranslator conversions: numeric codes and values become
// display texts, and mode texts parse back to codes. Without a catalogue the expected texts are
// German; symbols, device names and wrench size names stay untranslated. Some tests install a
// catalogue through testsupport::ScopedCatalogue inside their own scope and then expect the
// parsers to accept only that language's texts. The helper u turns UTF-8 literals into QString, so
// characters such as the middle dot, the degree sign and umlauts compare exactly to the character.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(EnumTranslatorTexts, TorqueUnits) {
    // The symbols and codes arrays are paired by index. Code 6 and the largest unsigned value both
    // expect an empty text, covering the first code past the table and the overflow edge.
    const char* const symbols[] = {"N·m", "in·lb", "ft·lb", "ft·oz", "cN·m", "in·oz", "", ""};
    const unsigned int codes[] = {0, 1, 2, 3, 4, 5, 6, 0xFFFFFFFFu};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_EQ(EnumTranslator::torqueUnitText(codes[i]), u(symbols[i])) << codes[i];
    }
    // The middle dot is U+00B7, not a full stop or a bullet.
    EXPECT_EQ(EnumTranslator::torqueUnitText(0).toUtf8(), QByteArray("\x4E\xC2\xB7\x6D"));
}

// Each Case holds a pointer to one of the static text functions, so a single table can cover
// results, measurement modes and function modes. An out-of-range code always expects an empty
// string, while code 0 gives "Ungültig", except for measurement modes, where it is empty.
TEST(EnumTranslatorTexts, ResultsAndModesInGerman) {
    struct Case {
        QString (*text)(unsigned int);
        unsigned int code;
        const char* expected;
    };
    const Case cases[] = {
        {EnumTranslator::resultText, 0, "Ungültig"},
        {EnumTranslator::resultText, 1, "i.O."},
        {EnumTranslator::resultText, 2, "n.i.O."},
        {EnumTranslator::resultText, 3, "Kein"},
        {EnumTranslator::resultText, 4, ""},
        {EnumTranslator::measurementModeText, 0, ""},
        {EnumTranslator::measurementModeText, 1, "Drehmoment"},
        {EnumTranslator::measurementModeText, 2, "Drehwinkel"},
        {EnumTranslator::measurementModeText, 3, "Drehmoment (+ Drehwinkel)"},
        {EnumTranslator::measurementModeText, 4, "Drehwinkel (+ Drehmoment)"},
        {EnumTranslator::measurementModeText, 5, ""},
        {EnumTranslator::funcModeText, 0, "Ungültig"},
        {EnumTranslator::funcModeText, 1, "Track"},
        {EnumTranslator::funcModeText, 2, "Peak"},
        {EnumTranslator::funcModeText, 3, "Auslösend"},
        {EnumTranslator::funcModeText, 4, ""},
        {EnumTranslator::funcModeText, 0x80000000u, ""},
    };
    for (const Case& c : cases) {
        // The code is streamed into the failure message so a mismatch names the failing row.
        EXPECT_EQ(c.text(c.code), u(c.expected)) << "code " << c.code;
    }
    EXPECT_EQ(EnumTranslator::yesNoText(true), u("Ja"));
    EXPECT_EQ(EnumTranslator::yesNoText(false), u("Nein"));
}

TEST(EnumTranslatorTexts, NumbersWithTwoDecimalsAndPoint) {
    // Only an exact factor of 1.0 gives the "no" text: 1.0001f falls through to number formatting
    // and rounds to "1.00".
    EXPECT_EQ(EnumTranslator::extensionFactorText(1.0f), u("Nein"));
    EXPECT_EQ(EnumTranslator::extensionFactorText(1.25f), u("1.25"));
    EXPECT_EQ(EnumTranslator::extensionFactorText(1.0001f), u("1.00"));
    // NaN is compared with Qt's own two-decimal rendering of NaN rather than a fixed literal.
    EXPECT_EQ(EnumTranslator::extensionFactorText(std::nanf("")), QString::number(std::nan(""), 'f', 2));
    EXPECT_EQ(EnumTranslator::torqueValueText(true, 12.5, u("N·m")), u("12.50N·m"));
    EXPECT_EQ(EnumTranslator::torqueValueText(false, 12.5, u("N·m")), u("-"));
    // -0.004 rounds to zero but keeps its sign, giving "-0.00". The unit is appended with no
    // space.
    EXPECT_EQ(EnumTranslator::torqueValueText(true, -0.004, u("ft·lb")), u("-0.00ft·lb"));
    EXPECT_EQ(EnumTranslator::angleValueText(true, 90), u("90.00°"));
    EXPECT_EQ(EnumTranslator::angleValueText(false, 90), u("-"));
}

// Tolerance mode 0 gives "-/-" whatever the limits are. Mode 1 shows percentages, and mode 2 shows
// absolute limits with "-" and "+" signs. Mode 3 shows plain lower and upper values without signs.
// Mode 4 and above give empty texts. Torque puts a space before the unit, while the angle form
// attaches ° directly.
TEST(EnumTranslatorTexts, ToleranceTexts) {
    const QString nm = u("N·m");
    struct Case {
        unsigned int mode;
        float lower;
        float upper;
        const char* torque;
        const char* angle;
    };
    const Case cases[] = {
        {0, 1.5f, 2.25f, "-/-", "-/-"},
        {0, -7.0f, 1e9f, "-/-", "-/-"},
        {1, 5.0f, 10.0f, "-5.00% / +10.00%", "-5.00% / +10.00%"},
        {2, 1.5f, 2.25f, "-1.50 N·m / +2.25 N·m", "-1.50° / +2.25°"},
        {2, 1.0f, 2.0f, "-1.00 N·m / +2.00 N·m", "-1.00° / +2.00°"},
        {3, 9.0f, 12.0f, "9.00 N·m / 12.00 N·m", "9.00° / 12.00°"},
        {3, 30.0f, 45.0f, "30.00 N·m / 45.00 N·m", "30.00° / 45.00°"},
        {4, 1.0f, 2.0f, "", ""},
        {0xFFFFFFFFu, 1.0f, 2.0f, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumTranslator::torqueToleranceText(c.mode, c.lower, c.upper, nm), u(c.torque)) << c.mode;
        EXPECT_EQ(EnumTranslator::angleToleranceText(c.mode, c.lower, c.upper), u(c.angle)) << c.mode;
    }
}

// Codes not in the mapping, such as 0, 23, 96, 255 and the largest unsigned value, all fall back
// to "Unknown".
TEST(EnumTranslatorTexts, DeviceTypes) {
    struct Case {
        unsigned int code;
        const char* name;
    };
    const Case cases[] = {
        {3, "874D"},      {4, "874D Angle module"}, {18, "845"},
        {19, "846"},      {20, "847 Basic"},        {21, "Orban"},
        {22, "847i"},     {24, "35QK/2"},           {25, "847 Radio module"},
        {0, "Unknown"},   {23, "Unknown"},          {96, "Unknown"},
        {255, "Unknown"}, {0xFFFFFFFFu, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumTranslator::deviceTypeText(c.code), u(c.name)) << c.code;
    }
}

// The wrench size table: size code = row, name, family.
struct SizeRow {
    const char* name;
    int family;
};
// The row index is the size code, so reordering or inserting rows changes every code after that
// point. Family 255 is also the value expected for sizes outside the table.
const SizeRow kSizes[] = {
    {"847/1", 20},         {"847/2", 20},         {"847/4", 20},
    {"847/4.5", 20},       {"847/6", 20},         {"847/10", 20},
    {"847/20", 20},        {"847/25", 20},        {"847/40", 20},
    {"847/65", 20},        {"847/80", 20},        {"847/100", 20},
    {"Orban/3", 20},       {"Orban/12", 20},      {"Orban/20", 20},
    {"Orban/40", 20},      {"356", 24},           {"847i/1", 22},
    {"847i/2", 22},        {"847i/4", 22},        {"847i/4.5", 22},
    {"847i/6", 22},        {"847i/10", 22},       {"847i/20", 22},
    {"847i/25", 22},       {"847i/40", 22},       {"847i/65", 22},
    {"847i/80", 22},       {"847i/100", 22},      {"RAVENQUILL1,2", 255},
    {"RAVENQUILL 3", 255}, {"RAVENQUILL 6", 255}, {"RAVENQUILL 10", 255},
    {"846/6", 19},         {"846/20", 19},        {"846/40", 19},
    {"845/6", 18},         {"845/20", 18},        {"845/40", 18},
    {"874D/10", 3},        {"874D/20", 3},        {"874D/40", 3},
    {"874D/46", 3},        {"874D/65", 3},        {"874D/80", 3},
    {"874D/100", 3},
};

TEST(EnumTranslatorSizes, TableRoundTrip) {
    // The count is asserted first so that the loop below cannot index past the table if a row is
    // removed.
    ASSERT_EQ(std::size(kSizes), 46u);
    for (unsigned int size = 0; size < 46; ++size) {
        EXPECT_EQ(EnumTranslator::wrenchSizeText(size), u(kSizes[size].name)) << size;
        EXPECT_EQ(EnumTranslator::wrenchSizeFamily(size), kSizes[size].family) << size;
        // Converting a name back must return its own index, which requires every name in the table
        // to be unique.
        EXPECT_EQ(EnumTranslator::wrenchSizeCode(EnumTranslator::wrenchSizeText(size)),
                  static_cast<int>(size));
    }
}

TEST(EnumTranslatorSizes, NamesAndCodesOutsideTheTable) {
    EXPECT_EQ(EnumTranslator::wrenchSizeCode(u("846/20")), 34);
    // Lookup is exact: a trailing or leading space, a different case, a changed comma spacing, an
    // empty string, the "-" placeholder or a decimal comma each give -1.
    for (const char* name : {"Orban/3 ", "orban/3", " 847/1", "RAVENQUILL 1,2", "", "-", "847/4,5"}) {
        EXPECT_EQ(EnumTranslator::wrenchSizeCode(u(name)), -1) << '"' << name << '"';
    }
    // 46 is the first code past the table, and the other three values probe the high bits, so all
    // of them must give "-" and family 255.
    for (unsigned int size : {46u, 255u, 0x80000000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(EnumTranslator::wrenchSizeText(size), u("-")) << size;
        EXPECT_EQ(EnumTranslator::wrenchSizeFamily(size), 255) << size;
    }
    // A size of -1 (no wrench identified) arrives as the largest code.
    EXPECT_EQ(EnumTranslator::wrenchSizeText(static_cast<unsigned int>(-1)), u("-"));
}

// Both parsers return 0 for text they do not recognise, so "Ungültig" and unknown text give the
// same result. Matching is case- and whitespace-sensitive.
TEST(EnumTranslatorParsers, GermanTextsParseWithoutCatalogue) {
    const struct {
        const char* text;
        int measurement;
        int function;
    } cases[] = {
        {"Drehmoment", 1, 0},
        {"Drehwinkel", 2, 0},
        {"Drehmoment (+ Drehwinkel)", 3, 0},
        {"Drehwinkel (+ Drehmoment)", 4, 0},
        {"Track", 0, 1},
        {"Peak", 0, 2},
        {"Auslösend", 0, 3},
        {"Ungültig", 0, 0},
        {"", 0, 0},
        {"drehmoment", 0, 0},
        {"Track ", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnumTranslator::measurementModeFromText(u(c.text)), c.measurement) << c.text;
        EXPECT_EQ(EnumTranslator::funcModeFromText(u(c.text)), c.function) << c.text;
    }
}

TEST(EnumTranslatorParsers, EnglishTextsParseUnderTheEnglishCatalogue) {
    // The catalogue object lives until the end of the test. The assertion stops the test if
    // English could not be installed, because every expectation below depends on it.
    testsupport::ScopedCatalogue english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    const struct {
        const char* text;
        int measurement;
        int function;
    } cases[] = {
        {"Torque", 1, 0},
        {"Angle", 2, 0},
        {"Torque (+ Angle)", 3, 0},
        {"Angle (+ Torque)", 4, 0},
        {"Track", 0, 1},
        {"Peak", 0, 2},
        {"Releasing", 0, 3},
        {"Invalid", 0, 0},
        {"Ungültig", 0, 0},
        {"", 0, 0},
        // German texts that the English catalogue translates differently no longer parse.
        {"Drehmoment", 0, 0},
        {"Auslösend", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnumTranslator::measurementModeFromText(u(c.text)), c.measurement) << c.text;
        EXPECT_EQ(EnumTranslator::funcModeFromText(u(c.text)), c.function) << c.text;
    }
    // The translated texts for results, yes/no and the factor of 1.0 are checked alongside the
    // parsers to show that display and parsing use the same catalogue.
    EXPECT_EQ(EnumTranslator::resultText(2), u("NOK"));
    EXPECT_EQ(EnumTranslator::yesNoText(true), u("Yes"));
    EXPECT_EQ(EnumTranslator::extensionFactorText(1.0f), u("No"));
    // Symbols and names are never translated.
    EXPECT_EQ(EnumTranslator::torqueUnitText(0), u("N·m"));
    EXPECT_EQ(EnumTranslator::deviceTypeText(20), u("847 Basic"));
}

// Every language that imports files carries all "EnumTranslator" texts, each mode text unique,
// so a file written in that language parses back; German needs none.
TEST(EnumTranslatorCatalogues, EachImportLanguageTranslatesAndParsesBack) {
    // These German strings are the source keys looked up in the "EnumTranslator" context. Each
    // must have a non-empty translation in every import catalogue.
    const char* const sources[] = {"Ungültig",
                                   "i.O.",
                                   "n.i.O.",
                                   "Kein",
                                   "Drehmoment",
                                   "Drehwinkel",
                                   "Drehmoment (+ Drehwinkel)",
                                   "Drehwinkel (+ Drehmoment)",
                                   "Track",
                                   "Peak",
                                   "Auslösend",
                                   "Ja",
                                   "Nein"};
    for (const char* code : {"en", "fr", "es", "it", "nl"}) {
        // A fresh QTranslator is created for each language, so a failed load cannot leave strings
        // from the previous language behind.
        QTranslator catalogue;
        // Catalogues are loaded from Qt resource paths; the language code fills the %1
        // placeholder.
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(QLatin1String(code))));
        for (const char* source : sources) {
            EXPECT_FALSE(catalogue.translate("EnumTranslator", source).isEmpty()) << code << ": " << source;
        }
        EXPECT_FALSE(catalogue.translate("QObject", "Zeitstempel").isEmpty()) << code;

        // Each mode is converted to text in this language and parsed back. The round trip only
        // succeeds if every mode text is distinct within the language.
        testsupport::ScopedCatalogue installed(QString::fromLatin1(code));
        for (unsigned int mode = 1; mode <= 4; ++mode) {
            EXPECT_EQ(EnumTranslator::measurementModeFromText(EnumTranslator::measurementModeText(mode)),
                      static_cast<int>(mode))
                << code;
        }
        for (unsigned int mode = 1; mode <= 3; ++mode) {
            EXPECT_EQ(EnumTranslator::funcModeFromText(EnumTranslator::funcModeText(mode)),
                      static_cast<int>(mode))
                << code;
        }
    }
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/Translations/quelvix_de.qm")));
    // An empty result from translate means the German catalogue has no entry for this key, so the
    // source text is shown unchanged.
    EXPECT_TRUE(german.translate("EnumTranslator", "Drehmoment").isEmpty());
}

}  // namespace
