// The export file-name template: placeholders, preview and back, and the automatic export's name.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "presentation/ExportFileNameTemplate.h"
#include "support/qt_print.h"
#include "support/scoped_catalogue.h"

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Each case applies one insert function to a pattern in place. From the table, the placeholder
// goes before the last dot with an underscore ("a.b.csv" gives "a.b_%3.csv"). It is not added
// twice. A pattern without a dot stays as it is, unless it is empty and becomes the bare
// placeholder.
TEST(ExportFileNameTemplate, InsertingPlaceholders) {
    const struct {
        const char* pattern;
        void (*insert)(QString&);
        const char* expected;
    } cases[] = {
        {"export.csv", addSerialNumberPlaceholder, "export_%1.csv"},
        {"export_%1.csv", addTimestampPlaceholder, "export_%1_%2.csv"},
        {"export_%1.csv", addSerialNumberPlaceholder, "export_%1.csv"},
        {"%1.csv", addSerialNumberPlaceholder, "%1.csv"},
        {"export", addSerialNumberPlaceholder, "export"},
        {"", addSerialNumberPlaceholder, "%1"},
        {"", addTimestampPlaceholder, "%2"},
        {"a.b.csv", addInputPlaceholder1, "a.b_%3.csv"},
        {"a.csv", addInputPlaceholder2, "a_%4.csv"},
        {"a.csv", addInputPlaceholder3, "a_%5.csv"},
        {"a.csv", addInputPlaceholder4, "a_%6.csv"},
        {".csv", addInputPlaceholder4, "_%6.csv"},
    };
    for (const auto& c : cases) {
        QString pattern = s(c.pattern);
        // Streaming the input pattern names the failing case in the test output.
        c.insert(pattern);
        EXPECT_EQ(pattern, s(c.expected)) << c.pattern;
    }
}

// Only an input placeholder preceded by an underscore is removed: "_%3" and "_%4" go, the bare
// "%5" stays, and "%1" is never touched.
TEST(ExportFileNameTemplate, RemovingAndClearing) {
    QString pattern = s("a_%3_%4%5.csv");
    removeInputPlaceholders(pattern);
    EXPECT_EQ(pattern, s("a%5.csv"));
    pattern = s("x_%5_%6_%3_%1.csv");
    removeInputPlaceholders(pattern);
    EXPECT_EQ(pattern, s("x_%1.csv"));

    // The check is isNull, not isEmpty, so the pattern must be left as a null string.
    clearFileNamePattern(pattern);
    EXPECT_TRUE(pattern.isNull());
}

// preview shows %1 as "SN" and %3 to %6 as userText1 to userText4, but leaves a placeholder
// visible while its text is empty.
TEST(ExportFileNameTemplate, PreviewAndBack) {
    ExportFileNameTemplate record;
    EXPECT_TRUE(record.pattern.isEmpty());
    EXPECT_TRUE(record.userText1.isEmpty() && record.userText2.isEmpty() && record.userText3.isEmpty() &&
                record.userText4.isEmpty());

    record.pattern = s("data_%1_%3.csv");
    // userText1 is still empty here, so %3 appears unchanged in the preview.
    EXPECT_EQ(record.preview(), s("data_SN_%3.csv"));
    record.userText1 = s("line7");
    EXPECT_EQ(record.preview(), s("data_SN_line7.csv"));
    // The round trip works because "line7" in the preview equals userText1 and maps back to %3.
    record.setPatternFromPreview(record.preview());
    EXPECT_EQ(record.pattern, s("data_%1_%3.csv"));

    record.pattern = s("%3-%4-%5-%6");
    record.userText2 = s("B");
    record.userText4 = s("D");
    // userText3 is empty, so %5 is the one placeholder left raw.
    EXPECT_EQ(record.preview(), s("line7-B-%5-D"));

    // Any "SN" the user types becomes the serial number, also inside a word.
    record = ExportFileNameTemplate();
    // The fresh record has empty user texts, so only "SN" is mapped back, and it is replaced
    // wherever it occurs.
    record.setPatternFromPreview(s("SNAP_SN.csv"));
    EXPECT_EQ(record.pattern, s("%1AP_%1.csv"));
}

// The timestamp word comes from the translation catalogue: German without one, English while the
// scoped catalogue lives.
TEST(ExportFileNameTemplate, TimestampWordFollowsTheLanguage) {
    ExportFileNameTemplate record;
    record.pattern = s("x_%2.csv");
    EXPECT_EQ(record.preview(), s("x_Zeitstempel.csv"));
    {
        // The catalogue is installed for this block only and removed when the object is destroyed.
        testsupport::ScopedCatalogue english(QStringLiteral("en"));
        EXPECT_EQ(record.preview(), s("x_Timestamp.csv"));
        record.setPatternFromPreview(s("y_Timestamp_SN.csv"));
        EXPECT_EQ(record.pattern, s("y_%2_%1.csv"));
    }
    // Outside the block the German word maps back to %2 again.
    record.setPatternFromPreview(s("z_Zeitstempel.csv"));
    EXPECT_EQ(record.pattern, s("z_%2.csv"));
}

// The fixed time shared by all automatic-name cases; %2 renders it as "07.03.2024_09.05", so the
// seconds are dropped.
const QDateTime kExportTime(QDate(2024, 3, 7), QTime(9, 5, 42));

// %1 becomes the decimal serial across the whole quint32 range, including 0. %3 to %6 stay
// literal, and every slash, backslash and control character becomes "_".
TEST(AutomaticExportFileName, FillsSerialNumberAndTime) {
    const struct {
        const char* pattern;
        quint32 serial;
        const char* expected;
    } cases[] = {
        {"Daten_%1_%2.csv", 4711, "Daten_4711_07.03.2024_09.05.csv"},
        {"%1_%1.csv", 4711, "4711_4711.csv"},
        {"a_%3_%4_%5_%6.csv", 4711, "a_%3_%4_%5_%6.csv"},
        {"fixed.csv", 4711, "fixed.csv"},
        {"%1.csv", 4294967295u, "4294967295.csv"},
        {"%1.csv", 0, "0.csv"},
        // Separators and control characters never reach the file system.
        {"../%1.csv", 4711, ".._4711.csv"},
        {"a/b\\c.csv", 1, "a_b_c.csv"},
        {"a\nb\tc\x7f.csv", 1, "a_b_c_.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(automaticExportFileName(s(c.pattern), c.serial, kExportTime), s(c.expected)) << c.pattern;
    }
}

// Filled by captureWarning and cleared before each call, so each pattern's count starts at zero.
QStringList capturedWarnings;
// Only warnings are kept; debug, info and other messages are dropped.
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        capturedWarnings << message;
    }
}

TEST(AutomaticExportFileName, RefusesNamesThatAreNoFile) {
    for (const char* pattern : {"", ".", ".."}) {
        capturedWarnings.clear();
        // The handler is active only around the one call and the previous handler is restored at
        // once, so no other output is counted.
        const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
        const QString name = automaticExportFileName(s(pattern), 4711, kExportTime);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(name.isEmpty()) << '"' << pattern << "\" gave " << name.toStdString();
        // ASSERT ends the test at the first pattern that does not yield exactly one warning.
        ASSERT_EQ(capturedWarnings.size(), 1) << pattern;
        EXPECT_TRUE(capturedWarnings.first().startsWith(s("Automatic export: the file name pattern")));
    }
}

}  // namespace
