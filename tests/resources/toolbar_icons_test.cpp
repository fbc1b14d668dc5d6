// The toolbar icons and the other process-wide objects of the main window.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include "ProcessWide.h"
#include "QuelvixResources.h"

namespace {

// One table row: the name used in failure messages, the process-wide icon under test, and the
// resource path whose picture that icon must show.
struct IconRow {
    const char* name;
    QIcon* icon;
    const char* path;
};

// Typed from the icon table of the documentation: icon -> resource path.
const IconRow kIcons[] = {
    {"iconWrench", &iconWrench, ":/picture/Pictures/schluessel.svg"},
    {"iconWrenchGrey", &iconWrenchGrey, ":/picture/Pictures/schluessel_hellgrau.svg"},
    {"iconTrash", &iconTrash, ":/picture/Pictures/Muelleimer.svg"},
    {"iconTrashGrey", &iconTrashGrey, ":/picture/Pictures/Muelleimer-Hellgrau.svg"},
    {"iconEdit", &iconEdit, ":/picture/Pictures/Edit.svg"},
    {"iconEditGrey", &iconEditGrey, ":/picture/Pictures/Edit-Hellgrau.svg"},
    {"iconCopy", &iconCopy, ":/picture/Pictures/Copy.svg"},
    {"iconCopyGrey", &iconCopyGrey, ":/picture/Pictures/Copy-Hellgrau.svg"},
    {"iconHistory", &iconHistory, ":/picture/Pictures/Historie.svg"},
    {"iconHistoryGrey", &iconHistoryGrey, ":/picture/Pictures/Historie-Hellgrau.svg"},
    {"iconUpdate", &iconUpdate, ":/picture/Pictures/Update.svg"},
    {"iconUpdateGrey", &iconUpdateGrey, ":/picture/Pictures/Update-Hellgrau.svg"},
    {"iconReload", &iconReload, ":/picture/Pictures/Reload4.svg"},
    {"iconReloadGrey", &iconReloadGrey, ":/picture/Pictures/Reload4-Hellgrau.svg"},
    {"iconSave", &iconSave, ":/picture/Pictures/Save4.svg"},
    {"iconSaveGrey", &iconSaveGrey, ":/picture/Pictures/Save4-Hellgrau.svg"},
    {"iconSettings", &iconSettings, ":/picture/Pictures/Einstellungen-2.svg"},
    {"iconSettingsGrey", &iconSettingsGrey, ":/picture/Pictures/Einstellungen-2-Hellgrau.svg"},
    {"iconDate", &iconDate, ":/picture/Pictures/Datum2.svg"},
    {"iconDateGrey", &iconDateGrey, ":/picture/Pictures/Datum2-Hellgrau.svg"},
    {"iconPrint", &iconPrint, ":/picture/Pictures/Drucker-02.svg"},
    {"iconPrintGrey", &iconPrintGrey, ":/picture/Pictures/Drucker-Hellgrau.svg"},
    {"iconOds", &iconOds, ":/picture/Pictures/ODS.svg"},
    {"iconOdsGrey", &iconOdsGrey, ":/picture/Pictures/ODS-Hellgrau.svg"},
    {"iconXls", &iconXls, ":/picture/Pictures/XLS.svg"},
    {"iconXlsGrey", &iconXlsGrey, ":/picture/Pictures/XLS-Hellgrau.svg"},
    {"iconCsv", &iconCsv, ":/picture/Pictures/CSV.svg"},
    {"iconCsvGrey", &iconCsvGrey, ":/picture/Pictures/CSV-Hellgrau.svg"},
    {"iconStatistics", &iconStatistics, ":/picture/Pictures/statistik2.svg"},
    {"iconStatisticsGrey", &iconStatisticsGrey, ":/picture/Pictures/statistik-Hellgrau.svg"},
    {"iconArrowLeft", &iconArrowLeft, ":/picture/Pictures/Pfeil-Links.svg"},
    {"iconArrowLeftGrey", &iconArrowLeftGrey, ":/picture/Pictures/Pfeil-Links-hellgrau.svg"},
    {"iconArrowDown", &iconArrowDown, ":/picture/Pictures/Pfeil-unten.svg"},
    {"iconArrowDownGrey", &iconArrowDownGrey, ":/picture/Pictures/Pfeil-unten-hellgrau.svg"},
    {"iconArrowUp", &iconArrowUp, ":/picture/Pictures/Pfeil-Oben.svg"},
    {"iconArrowUpGrey", &iconArrowUpGrey, ":/picture/Pictures/Pfeil-Oben-hellgrau.svg"},
    {"iconArrowRight", &iconArrowRight, ":/picture/Pictures/Pfeil-Rechts.svg"},
    {"iconArrowRightGrey", &iconArrowRightGrey, ":/picture/Pictures/Pfeil-Rechts-hellgrau.svg"},
};

// Draws an icon at 32 by 32 pixels in one pixel format, so two renderings compare equal by their
// pixels rather than by how they are stored; a null icon gives a null image.
QImage rendered(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Registers the resources before each test so the ":/" paths resolve, and clears the process-wide
// objects after each test so no test leaves loaded icons behind for the next.
class ProcessWideObjects : public testing::Test {
protected:
    void SetUp() override { initQuelvixResources(); }
    void TearDown() override { clearProcessWideObjects(); }
};

TEST_F(ProcessWideObjects, IconsAreEmptyUntilLoadedThenHoldTheirPictures) {
    // Ties the table to the 38 icons the exit probe reports drawing; a row added on one side only
    // fails here.
    ASSERT_EQ(std::size(kIcons), 38u);
    for (const IconRow& row : kIcons) {
        // Checked before loading, which relies on the previous test's TearDown having cleared the
        // icons.
        EXPECT_TRUE(row.icon->isNull()) << row.name << " holds a picture before loading";
    }

    loadToolbarIcons();

    for (const IconRow& row : kIcons) {
        ASSERT_FALSE(row.icon->isNull()) << row.name;
        // The reference picture is built straight from the row's path, independent of what
        // loadToolbarIcons did.
        const QImage expected = rendered(QIcon(QString::fromUtf8(row.path)));
        // A path that resolves to nothing gives a null reference, and two null images compare
        // equal, so without this a wrong path could pass unnoticed.
        ASSERT_FALSE(expected.isNull()) << row.path;
        EXPECT_EQ(rendered(*row.icon), expected) << row.name << " does not show " << row.path;
    }

    // Cleared here as well as in TearDown so the test itself can check that clearing empties every
    // icon.
    clearProcessWideObjects();
    for (const IconRow& row : kIcons) {
        EXPECT_TRUE(row.icon->isNull()) << row.name << " still holds a picture after clearing";
    }
}

// The normal and the grey picture of a pair differ, so a swapped pair would show.
TEST_F(ProcessWideObjects, NormalAndGreyPicturesOfAPairDiffer) {
    loadToolbarIcons();
    // Steps by two because each normal icon sits directly before its grey one: rows 0 and 1 are
    // the wrench pair, rows 2 and 3 the trash pair, and so on up to rows 36 and 37.
    for (std::size_t i = 0; i < std::size(kIcons); i += 2) {
        EXPECT_NE(rendered(*kIcons[i].icon), rendered(*kIcons[i + 1].icon)) << kIcons[i].name;
    }
}

// Checks the values the objects hold at the start, then that clearing empties the containers and
// resets the window pointer.
TEST_F(ProcessWideObjects, StartStateAndClearing) {
    EXPECT_EQ(connectionColourDisconnected, QStringLiteral("red"));
    EXPECT_EQ(connectionColourConnected, QStringLiteral("green"));
    EXPECT_EQ(connectionPictureDisconnected, QStringLiteral("pc_01"));
    EXPECT_EQ(connectionPictureDongle, QStringLiteral("pc_02"));
    EXPECT_EQ(connectionPictureConnected, QStringLiteral("pc_04"));
    EXPECT_TRUE(unitNames.isEmpty());
    EXPECT_TRUE(fastenerDataColumnNames.isEmpty());
    EXPECT_EQ(mainWindowInstance, nullptr);

    // Both containers are filled and the pointer set, so the checks after clearing cannot pass on
    // values that were empty all along.
    unitNames.insert(0, QStringLiteral("N·m"));
    fastenerDataColumnNames.insert(1, QStringLiteral("S/N"));
    // Any non-null pointer will do; this test only compares it.
    mainWindowInstance = reinterpret_cast<app_Quelvix*>(&unitNames);
    clearProcessWideObjects();
    EXPECT_TRUE(unitNames.isEmpty());
    EXPECT_TRUE(fastenerDataColumnNames.isEmpty());
    EXPECT_EQ(mainWindowInstance, nullptr);
}

// A program that loads and draws the icons, empties them before its application object goes
// and exits: nothing for AddressSanitizer to report.
TEST(IconLifetime, ProgramThatLoadsTheIconsExitsClean) {
    QProcess probe;
    // Runs the probe program, whose path the build supplies in the macro, with no arguments.
    probe.start(QStringLiteral(QUELVIX_ICON_EXIT_PROBE), QStringList());
    // Waits up to 60 seconds. Asserting here ends the test on a hang, so no output is read from an
    // unfinished process.
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    // The probe's error output is attached to each failure, so a crash or a sanitizer report shows
    // in the test log.
    EXPECT_EQ(probe.exitCode(), 0) << errors.toStdString();
    // The error text is searched as well as the exit code checked, because a report does not
    // always change the exit code.
    EXPECT_FALSE(errors.contains(QStringLiteral("AddressSanitizer"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("runtime error"))) << errors.toStdString();
    // The count the probe prints must match the 38 rows of the table.
    EXPECT_TRUE(
        QString::fromLocal8Bit(probe.readAllStandardOutput()).contains(QStringLiteral("38 icons drawn")));
}

}  // namespace
