// The resource bundle as a program that links only the bundle library sees it: every picture
// under its exact name and nothing else, every picture drawable, every catalogue loadable.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProcess>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <vector>

#include "QuelvixResources.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

namespace {

// Resource prefix for every picture; each listed name is appended to it.
const QString kPictureFolder = QStringLiteral(":/picture/Pictures/");

// The 111 pictures, typed from the documentation of the bundle.
const char* const kPictures[] = {
    "Ablaufplan.png",
    "aus.svg",
    "Connect.svg",
    "Copy-Hellgrau.svg",
    "Copy.svg",
    "CSV-Hellgrau.svg",
    "CSV.svg",
    "Datum2-Hellgrau.svg",
    "Datum2.svg",
    "Disconnect.svg",
    "Drucker-02.svg",
    "Drucker-Hellgrau.svg",
    "Edit-Hellgrau.svg",
    "Edit.svg",
    "ein-01.svg",
    "ein-02.svg",
    "Einstellungen-2-Hellgrau.svg",
    "Einstellungen-2.svg",
    "Einstellungen-3-Hellgrau.svg",
    "Einstellungen-3.svg",
    "Einstellungen-4-Hellgrau.svg",
    "Einstellungen-4.svg",
    "Einstellungen-5-Hellgrau.svg",
    "Einstellungen-5.svg",
    "Einstellungen-5_.svg",
    "Einstellungen.svg",
    "Flagge-China.svg",
    "Flagge-Deutschland.svg",
    "Flagge-Frankreich.svg",
    "Flagge-Grossbritanien.svg",
    "Flagge-Italien.svg",
    "Flagge-Niederlande.svg",
    "Flagge-Polen.svg",
    "Flagge-Russland.svg",
    "Flagge-Spanien.svg",
    "Frage4.svg",
    "Funk.svg",
    "gruen_pfeil_links.svg",
    "gruen_pfeil_oben.svg",
    "gruen_pfeil_rechts.svg",
    "gruen_pfeil_unten.svg",
    "Historie-Hellgrau.svg",
    "Historie.svg",
    "Load.svg",
    "Marmor.jpg",
    "Muelleimer-Hellgrau.svg",
    "Muelleimer.svg",
    "neu2.svg",
    "ODS-Hellgrau.svg",
    "ODS.svg",
    "ODT.svg",
    "oeffnen.svg",
    "pc_01.svg",
    "pc_02.svg",
    "pc_03.svg",
    "pc_04.svg",
    "Pfeil-Links-hellgrau.svg",
    "Pfeil-Links.svg",
    "Pfeil-Oben-hellgrau.svg",
    "Pfeil-Oben.svg",
    "Pfeil-Rechts-hellgrau.svg",
    "Pfeil-Rechts.svg",
    "Pfeil-unten-hellgrau.svg",
    "Pfeil-unten.svg",
    "Plus-Hellgrau.svg",
    "Plus.svg",
    "PrintLogo.png",
    "Radio-off.svg",
    "Radio-on.svg",
    "Reload3.svg",
    "Reload4-Hellgrau.svg",
    "Reload4.svg",
    "Reset.svg",
    "Reset3.svg",
    "resize.svg",
    "Save3-Hellgrau.svg",
    "Save3.svg",
    "Save4-Hellgrau.svg",
    "Save4.svg",
    "Scan.svg",
    "Schloss-auf.svg",
    "Schloss-zu.svg",
    "schluessel-drei-stueck.svg",
    "schluessel.svg",
    "schluessel_hellgrau.svg",
    "schluessel_pc_01.svg",
    "schluessel_pc_01_hellgrau.svg",
    "schluessel_pc_02.svg",
    "schluessel_pc_03.svg",
    "schluessel_pc_03_hellgrau.svg",
    "schluessel_pc_04.svg",
    "Schraube.png",
    "SplashScreen.png",
    "statistik-Hellgrau.svg",
    "statistik.svg",
    "statistik2.svg",
    "statistik_hellgrau.svg",
    "Stop.svg",
    "Update-Hellgrau.svg",
    "Update.svg",
    "USB-off.svg",
    "USB-on.svg",
    "VHT-Logo-2022-2.png",
    "VHT-Logo-2022.png",
    "VHT-Logo.svg",
    "VirtualKeyboard.svg",
    "werkseinstellung.svg",
    "Wlan-off4.svg",
    "Wlan-on4.svg",
    "XLS-Hellgrau.svg",
    "XLS.svg",
};

// Registers the bundle once for the whole suite, before any test looks up a resource.
class ResourceBundle : public testing::Test {
protected:
    static void SetUpTestSuite() { initQuelvixResources(); }
};

// Returns at the first pixel with non-zero alpha; a fully transparent image or an empty image
// gives false.
bool hasVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// The negative test below shows that lookups are case-sensitive, so each exact spelling is
// checked.
TEST_F(ResourceBundle, EveryPictureResolvesUnderItsExactName) {
    for (const char* name : kPictures) {
        EXPECT_TRUE(QFile::exists(kPictureFolder + QString::fromUtf8(name))) << name;
    }
}

TEST_F(ResourceBundle, HoldsNoPictureBeyondTheList) {
    QStringList expected;
    for (const char* name : kPictures) {
        expected << QString::fromUtf8(name);
    }
    // Both lists are sorted before comparing, because neither the listing order nor the typed
    // order is guaranteed to match the other.
    QStringList present = QDir(kPictureFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    expected.sort();
    present.sort();
    EXPECT_EQ(present, expected);
    // The picture prefix must hold nothing but the Pictures folder.
    EXPECT_EQ(QDir(QStringLiteral(":/picture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Pictures")});
}

TEST_F(ResourceBundle, LookalikeNamesDoNotResolve) {
    // Near-misses of real names by case, suffix or extension, plus one picture that is absent
    // under both prefixes.
    const char* const lookalikes[] = {
        ":/picture/Pictures/Pfeil-Unten.svg",
        ":/picture/Pictures/Pfeil-unten-Hellgrau.svg",
        ":/picture/Pictures/Muelleimer-hellgrau.svg",
        ":/picture/Pictures/statistik2-Hellgrau.svg",
        ":/picture/Pictures/Schluessel.svg",
        ":/picture/Pictures/schluessel-hellgrau.svg",
        ":/picture/Pictures/splashscreen.png",
        ":/picture/Pictures/SplashScreen.svg",
        // The page style of the form names this one on purpose; it stays missing.
        ":Pictures/Icon-Tara-01.svg",
        ":/picture/Pictures/Icon-Tara-01.svg",
    };
    for (const char* path : lookalikes) {
        EXPECT_FALSE(QFile::exists(QString::fromUtf8(path))) << path;
    }
}

TEST_F(ResourceBundle, EverySvgRendersThroughTheSvgPlugIn) {
    int drawings = 0;
    for (const char* name : kPictures) {
        const QString path = kPictureFolder + QString::fromUtf8(name);
        // Only names ending in .svg are counted: 104 of the 111 are vector files, and the 7 raster
        // pictures are checked in the next test.
        if (!path.endsWith(QLatin1String(".svg"))) {
            continue;
        }
        ++drawings;
        QImageReader reader(path);
        // A format of svg shows that an image plugin recognised the file; errorString explains a
        // miss.
        EXPECT_EQ(reader.format(), QByteArray("svg")) << name << ": " << reader.errorString().toStdString();
        // QIcon renders the vector at the requested size, so the pixmap must be exactly 32 by 32
        // and not blank.
        const QPixmap pixmap = QIcon(path).pixmap(32, 32);
        ASSERT_FALSE(pixmap.isNull()) << name;
        EXPECT_EQ(pixmap.size(), QSize(32, 32)) << name;
        EXPECT_TRUE(hasVisiblePixel(pixmap.toImage())) << name << " renders blank";
    }
    // Pins the number of vector pictures, so a list edit that changes it is caught.
    EXPECT_EQ(drawings, 104);
}

TEST_F(ResourceBundle, EveryRasterPictureLoads) {
    struct Raster {
        const char* name;
        QSize size;  // empty: any size
    };
    // Only the splash screen has a fixed size, 640 by 480; the others need only load and show a
    // visible pixel.
    const Raster rasters[] = {
        {"SplashScreen.png", QSize(640, 480)},
        {"VHT-Logo-2022.png", QSize()},
        {"VHT-Logo-2022-2.png", QSize()},
        {"PrintLogo.png", QSize()},
        {"Marmor.jpg", QSize()},
        {"Ablaufplan.png", QSize()},
        {"Schraube.png", QSize()},
    };
    for (const Raster& raster : rasters) {
        const QString path = kPictureFolder + QString::fromUtf8(raster.name);
        QImageReader reader(path);
        // Qt reports JPEG files as jpeg, so the expected format is derived from the extension.
        const QByteArray expectedFormat = path.endsWith(QLatin1String(".jpg")) ? "jpeg" : "png";
        EXPECT_EQ(reader.format(), expectedFormat) << raster.name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << raster.name << ": " << reader.errorString().toStdString();
        EXPECT_TRUE(hasVisiblePixel(image)) << raster.name;
        // A default-built QSize is invalid, which is how the table marks any size as accepted.
        if (raster.size.isValid()) {
            EXPECT_EQ(image.size(), raster.size) << raster.name;
        }
    }
}

TEST_F(ResourceBundle, OfferedCataloguesLoad) {
    // Each of the seven offered languages must load from its resource path.
    for (const char* code : {"de", "en", "fr", "es", "it", "pl", "nl"}) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(QLatin1String(code))))
            << code;
    }
}

TEST_F(ResourceBundle, EnglishCatalogueTranslatesTheFrame) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/Translations/quelvix_en.qm")));
    // The context and the source text together select the entry, and the embedded newline is part
    // of the key.
    EXPECT_EQ(translator.translate("MainWindow", "Schlüssel"), QStringLiteral("Wrench"));
    EXPECT_EQ(translator.translate("MainWindow", "Schraub-\nProgramme"),
              QStringLiteral("Fastening\nprograms"));
    // Another context does not share the frame's texts.
    EXPECT_TRUE(translator.translate("app_Quelvix", "Schlüssel").isEmpty());
}

TEST_F(ResourceBundle, ChineseAndRussianCataloguesAreEmpty) {
    for (const char* code : {"cn", "ru"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(QLatin1String(code))))
            << code;
        // Both catalogues exist and load but carry no messages.
        EXPECT_TRUE(translator.isEmpty()) << code;
    }
    // The Chinese catalogue is named cn; no zh file is present.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/Translations/quelvix_zh.qm")));
}

// The catalogue build stops the configure step when lrelease is missing, and names it.
TEST(CatalogueBuild, MissingLreleaseFailsTheConfigureStepClearly) {
    struct Case {
        QString lrelease;
        bool configures;
    };
    // An lrelease path that does not exist must fail configuration, while leaving the path unset
    // lets the build find the tool itself.
    const Case cases[] = {
        {QStringLiteral("/nonexistent/bin/lrelease"), false},
        {QString(), true},  // found through Qt 5 LinguistTools
    };
    for (const Case& c : cases) {
        testsupport::TempDir build;
        QProcess cmake;
        // Standard error is merged into standard output, so the message checks see all the output.
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // The source directory, the catalogues module and the cmake command come from compile
        // definitions, and each case configures into a fresh temporary build directory.
        QStringList args{QStringLiteral("-S"), QStringLiteral(QUELVIX_LRELEASE_CHECK_DIR),
                         QStringLiteral("-B"), QString::fromStdString(build.path()),
                         QStringLiteral("-DQUELVIX_CATALOGUES_MODULE=" QUELVIX_CATALOGUES_MODULE)};
        if (!c.lrelease.isEmpty()) {
            args << QStringLiteral("-DQUELVIX_LRELEASE=") + c.lrelease;
        }
        cmake.start(QStringLiteral(QUELVIX_CMAKE_COMMAND), args);
        // Allows two minutes for the configure run; a run that does not finish fails the test.
        ASSERT_TRUE(cmake.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(cmake.readAll());
        if (c.configures) {
            EXPECT_EQ(cmake.exitCode(), 0) << output.toStdString();
        } else {
            EXPECT_NE(cmake.exitCode(), 0) << output.toStdString();
            // The failure output must name both the missing tool and the package that provides it.
            EXPECT_TRUE(output.contains(QStringLiteral("lrelease of Qt 5 LinguistTools not found")))
                << output.toStdString();
            EXPECT_TRUE(output.contains(QStringLiteral("qttools5-dev-tools"))) << output.toStdString();
        }
    }
}

}  // namespace
