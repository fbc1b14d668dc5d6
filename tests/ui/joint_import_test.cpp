// Joint settings read back from CSV files: the language of a header row, the column positions,
// one joint setting per data row, the import of whole files (German, English, the header set of
// earlier versions, files that are refused) and the round trip export -> import. On a store
// opened on a real SQLite file; files are real files typed as Latin-1 bytes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/FastenerSettingsProxy.h"
#include "models/mdl_FastenerSettings.h"
#include "presentation/CsvFileAccess.h"
#include "presentation/EnumTranslator.h"
#include "presentation/FileIO.h"
#include "presentation/SpreadsheetFileAccess.h"
#include "records/QXlib_Joint.h"
#include "support/model_tester.h"
#include "support/qt_print.h"
#include "support/scoped_catalogue.h"

namespace {

using QXlib::QXlib_Joint;

// The German header row of the joint table, one line per text, as exported.
const QStringList kGermanHeader = {
    "ID",
    "Name",
    "Methode",
    "Modus",
    "Drehmoment Soll",
    "Drehmomenttoleranz",
    "Drehwinkel Soll",
    "Drehwinkeltoleranz",
    "Winkelstartmoment",
    "Einheit",
    "Autor",
    "Bemerkung",
    QString::fromUtf8("Schlüsseltyp"),
    QString::fromUtf8("Kraftvervielfältiger"),
    "Festschraubenerkennung",
    "Einsteckwerkzeug",
    "Erstelldatum",
    "Zielwert",
    "Toleranz",
    "Direktschraubfall",
    "Vorwarnung",
};

// A German data row: a torque joint of 10 N·m, -1.5/+2.25 N·m, created 4 March 2021.
QStringList germanRow(const QString& name = "J1") {
    // Cells follow the column order of kGermanHeader, so the cases below replace a cell by its
    // index, for example 5 for the torque tolerance, 9 for the unit and 13 for the multiplier;
    // "Nein" in cell 13 means no torque multiplier.
    return {"7",
            name,
            "Drehmoment",
            "Peak",
            "10,00",
            QString::fromUtf8("-1,50 N·m / +2,25 N·m"),
            "-",
            "-/-",
            "-",
            QString::fromUtf8("N·m"),
            "Autor A",
            "Bemerkung B",
            "-",
            "Nein",
            "-",
            "0",
            "2021-03-04T10:20:30",
            "10 N·m",
            "-1,50 / +2,25",
            "Nein",
            "80%"};
}

// The old header set of earlier versions, German texts with their line breaks.
const QStringList kOldGermanHeader = {
    "ID",
    "Name",
    "Methode",
    "Modus",
    "Moment\nSoll",
    "Moment\nToleranz",
    "Winkel\nSoll",
    "Winkel\nToleranz",
    "Winkelstartmoment",
    "Einheit",
    "Autor",
    "Bemerkung",
    QString::fromUtf8("Schlüssel-\nTyp"),
    QString::fromUtf8("Kraft-\nVervielfältiger"),
    "Festschrauben-\nerkennung\nDrehmoment",
    "Festschrauben-\nerkennung\nDrehwinkel",
    "Einsteck-\nwerkzeug",
    "Erstelldatum",
    "Zielwert",
    "Toleranz",
    "Direktschraubfall",
    "Festschrauben-\nerkennung\nQuotient",
    QString::fromUtf8("Geräte ID"),
    "Vorwarnung",
    " ",
};

// A CSV line as the export writes it: Latin-1, ";" after every cell, cells with ';', '"' or a
// line break quoted.
QByteArray csvLine(const QStringList& cells) {
    QByteArray line;
    for (const QString& cell : cells) {
        QString text = cell;
        // Quoting doubles every inner quote, so a"b is written as "a""b"; a cell holding a line
        // break stays one CSV record because the break sits inside quotes.
        if (text.contains(';') || text.contains('"') || text.contains('\n')) {
            text = '"' + text.replace("\"", "\"\"") + '"';
        }
        // The ';' after each cell, the last one included, leaves an empty cell at the end of every
        // line, as the export does; the unit texts "·", "°" and "ü" are all Latin-1 characters.
        line += text.toLatin1() + ';';
    }
    return line + '\n';
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives a text that no export writes, so a comparison with expected bytes
    // fails instead of matching an empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The base fixture supplies the store's directory (dir), raw SQL access (raw) and count(), which
// the tests use to check the database directly.
class JointImport : public storetest::OpenedStore {
protected:
    // The German catalogue is loaded before the model is built, and the positions are taken from
    // the German header once; read() uses them for every single-row case.
    void SetUp() override {
        OpenedStore::SetUp();
        QCoreApplication::installTranslator(&ui);
        setUiLanguage(0);
        model = std::make_unique<mdl_FastenerSettings>();
        tester = std::make_unique<testsupport::AttachedModelTester>(model.get());
        QStringList header = kGermanHeader;
        positions = model->translatedHeaders(header, "de");
    }
    // The tester holds a raw pointer to the model, so it is destroyed first; removing the
    // translator keeps the next test from starting with this one's catalogue.
    void TearDown() override {
        tester.reset();
        model.reset();
        QCoreApplication::removeTranslator(&ui);
    }

    // The user-interface language as the main window sets it: the installed catalogue and
    // the index FileIO restores.
    void setUiLanguage(int index) {
        // The indexes match languageIndex(): 0 is German and 1 is English.
        const char* codes[] = {"de", "en"};
        // ASSERT_TRUE in a void helper only leaves the helper, so a failed load keeps the old
        // uiLanguage.
        ASSERT_TRUE(ui.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(codes[index])));
        uiLanguage = index;
    }
    // A text that reads differently in German and English.
    static QString yesText() { return EnumTranslator::yesNoText(true); }

    // EXPECT rather than ASSERT lets a failed open continue; the QFile closes, and so flushes,
    // when it goes out of scope at return, before any reader opens the path.
    QString writeFile(const char* name, const QByteArray& bytes) {
        const QString path = QString::fromStdString(dir.file(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A FileIO reading `path` as the open dialog leaves it.
    std::unique_ptr<FileIO> reader(const QString& path) {
        // The translator and the language index are handed over so FileIO can return to the user's
        // language after reading a file in another one.
        auto io = std::make_unique<FileIO>();
        io->path = path;
        io->access = std::make_unique<CsvFileAccess>(path, CsvFileAccess::Mode::Read);
        io->translator = &ui;
        io->languageIndex = uiLanguage;
        return io;
    }

    // Names of the undeleted joint settings in the database.
    std::vector<std::string> storedNames() {
        std::vector<std::string> names;
        for (int row = 0; row < model->rowCount(); ++row) {
            // Column 1 is the name column, as in the header row. The model only shows what it has
            // loaded, so callers reload it after changing the database.
            names.push_back(model->item(row, 1)->text().toStdString());
        }
        return names;
    }

    // The joint is returned even when reading fails; the failure message lists the row's cells
    // separated by '|'.
    QXlib_Joint read(const QStringList& row, bool oldVersion = false) {
        QXlib_Joint joint;
        EXPECT_TRUE(mdl_FastenerSettings::readFastenerSetting(row, oldVersion, positions, joint))
            << row.join('|');
        return joint;
    }

    QTranslator ui;
    int uiLanguage = 0;
    std::unique_ptr<mdl_FastenerSettings> model;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    // Maps each model column to the cell position where it stands in the file, or to -1 when the
    // header lacks it.
    QMap<int, int> positions;
};

// --- Header rows ---

TEST_F(JointImport, HeaderLanguageAndColumnPositions) {
    // One distinctive word is enough ("Auteur" gives Dutch), words shared by several languages
    // alone give "", and upper or lower case does not decide the result.
    const std::pair<QStringList, const char*> languages[] = {
        {{"Auteur"}, "nl"},
        {{"ID", "Name", "Methode", "Modus", "Drehmoment Soll"}, "de"},
        {{"ID", "Name", "Method"}, "en"},
        {{"ID", "Nom"}, "fr"},
        {{"ID", "Name", "Autor"}, ""},
        {{"id", "name", "METHODE", "Torque  multiplier"}, "en"},
        {{"Torque multiplier"}, ""},
        {{}, ""},
    };
    for (auto [headers, code] : languages) {
        EXPECT_EQ(model->headerLanguage(headers), QString(code)) << headers.join('|');
    }

    // Only exact lower-case codes are known; "xx", "" and even "EN" fall back to index 0, German.
    const std::pair<const char*, int> indexes[] = {{"de", 0}, {"en", 1}, {"fr", 2}, {"es", 3}, {"it", 4},
                                                   {"pl", 5}, {"nl", 6}, {"xx", 0}, {"", 0},   {"EN", 0}};
    for (const auto& [code, index] : indexes) {
        EXPECT_EQ(mdl_FastenerSettings::languageIndex(code), index) << code;
    }

    // The German row: every column but the id ("ID" in the file, "Id" in the list) found.
    ASSERT_EQ(positions.size(), 21);
    // "ID" in the file does not match the model's "Id", so column 0 gets -1 while columns 1 to 20
    // sit at their own positions.
    EXPECT_EQ(positions.value(0), -1);
    for (int column = 1; column <= 20; ++column) {
        EXPECT_EQ(positions.value(column), column) << column;
    }
    // Columns in another order are found where they stand; a missing one is -1.
    QStringList shuffled = kGermanHeader;
    // Worked through: moving "Drehmoment Soll" from 4 to 20 shifts cells 5 to 20 down by one;
    // removing "Bemerkung", now at 10, shifts the tail again, so column 4 ends at 19, column 5 at
    // 4 and column 11 at -1.
    shuffled.move(4, 20);
    shuffled.removeAll("Bemerkung");
    const QMap<int, int> moved = model->translatedHeaders(shuffled, "de");
    EXPECT_EQ(moved.value(4), 19);
    EXPECT_EQ(moved.value(5), 4);
    EXPECT_EQ(moved.value(11), -1);
}

TEST_F(JointImport, EveryCatalogueNamesTheColumnsInItsLanguage) {
    // The joint table shown under a language exports a header row that names that language
    // and whose columns are all found; Polish keeps the German headers, so it reads as German.
    const std::pair<const char*, const char*> languages[] = {
        {"en", "en"}, {"fr", "fr"}, {"es", "es"}, {"it", "it"}, {"nl", "nl"}, {"pl", "de"}, {"de", "de"}};
    for (const auto& [catalogue, code] : languages) {
        SCOPED_TRACE(catalogue);
        // A catalogue without any translation (Polish for now) does not load; the texts are
        // then German, as they are with it.
        QTranslator translator;
        // Each catalogue is loaded into a fresh translator, so the fixture's German one stays
        // installed underneath.
        const bool loaded = translator.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(catalogue));
        EXPECT_TRUE(loaded || QLatin1String(catalogue) == QLatin1String("pl"));
        if (loaded) {
            QCoreApplication::installTranslator(&translator);
        }
        // The model is built while the catalogue is installed, so Headers() returns the texts of
        // that language; the translator is removed right after to keep it out of the later checks.
        mdl_FastenerSettings shown;
        QStringList headers = shown.Headers();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(model->headerLanguage(headers), QString(code)) << headers.join('|');
        // The positions are looked up with the detected code, so Polish headers are matched as
        // German ones.
        const QMap<int, int> found = model->translatedHeaders(headers, code);
        for (int column = 1; column <= 20; ++column) {
            EXPECT_EQ(found.value(column), column) << column << " " << headers.value(column);
        }
    }
}

// --- One row ---

struct RowCase {
    const char* what;
    // Each pair gives a cell index of germanRow() and the text that replaces it.
    std::vector<std::pair<int, const char*>> cells;  // replaced cells of germanRow(), UTF-8
    // Expected stored integers, reached through pointers to int members of the joint.
    std::vector<std::pair<int QXlib_Joint::*, int>> stored;
    double multiplier = 0.0;  // 0: not checked
};

TEST_F(JointImport, RowCellsReadBackAsStoredValues) {
    using J = QXlib_Joint;
    // Stored units as the cases show them: torque in hundredths (10,00 gives 1000), torque
    // tolerances and angles in tenths (-1.50 gives 15, 2.25 rounds to 23), percent in tenths (10%
    // gives 100). Limits become distances from the target: target 10 with 9/12 gives 10 and 20.
    // Displayed torques and percent tolerances are divided by the multiplier: 25.00 at 2.50 gives
    // 1000.
    const RowCase cases[] = {
        {"deviations",
         {{4, "10.00"}, {5, "-1.50 N·m / +2.25 N·m"}},
         {{&J::tolerance_fun, 2}, {&J::tol_lower, 15}, {&J::tol_upper, 23}}},
        {"deviations, comma",
         {},
         {{&J::torque, 1000}, {&J::tolerance_fun, 2}, {&J::tol_lower, 15}, {&J::tol_upper, 23}}},
        {"limits",
         {{4, "10.00"}, {5, "9.00 N·m / 12.00 N·m"}},
         {{&J::tolerance_fun, 3}, {&J::tol_lower, 10}, {&J::tol_upper, 20}}},
        {"deviation above the target",
         {{4, "1.00"}, {5, "-0.50 N·m / +2.00 N·m"}},
         {{&J::tolerance_fun, 2}, {&J::tol_lower, 5}, {&J::tol_upper, 20}}},
        {"percent",
         {{5, "-5.00% / +10.00%"}},
         {{&J::tolerance_fun, 1}, {&J::tol_lower, 50}, {&J::tol_upper, 100}}},
        {"percent with multiplier",
         {{5, "-10.00% / +20.00%"}, {13, "2.00"}},
         {{&J::tolerance_fun, 1}, {&J::tol_lower, 50}, {&J::tol_upper, 100}},
         2.0},
        {"none", {{5, "-/-"}}, {{&J::tolerance_fun, 0}, {&J::tol_lower, 0}, {&J::tol_upper, 0}}},
        {"centinewton metres",
         {{5, "-1.50 cN·m / +2.25 cN·m"}, {9, "cN·m"}},
         {{&J::unit, 4}, {&J::tol_lower, 15}, {&J::tol_upper, 23}}},
        {"negative window limit",
         {{4, "1.00"}, {5, "-1.00 N·m / 3.00 N·m"}},
         {{&J::tolerance_fun, 3}, {&J::tol_lower, 20}, {&J::tol_upper, 20}}},
        {"angle limits",
         {{6, "10.00"}, {7, "-5.00° / 30.00°"}},
         {{&J::angle, 100},
          {&J::tolerance_fun_angle, 3},
          {&J::tol_lower_angle, 150},
          {&J::tol_upper_angle, 200}}},
        {"angle deviations",
         {{7, "-5,00° / +10,00°"}},
         {{&J::tolerance_fun_angle, 2}, {&J::tol_lower_angle, 50}, {&J::tol_upper_angle, 100}}},
        {"fixing detection on",
         {{14, "12.50 N·m  / 30.00 °"}},
         {{&J::fix_detection_torque, 1250}, {&J::fix_detection_angle, 300}}},
        {"fixing detection in ft·oz",
         {{9, "ft·oz"}, {14, "1,50 ft·oz  / 3,00 °"}, {5, "-/-"}},
         {{&J::unit, 3}, {&J::fix_detection_torque, 150}, {&J::fix_detection_angle, 30}}},
        {"fixing detection off", {{14, "-"}}, {{&J::fix_detection_torque, 0}, {&J::fix_detection_angle, 0}}},
        {"multiplier Nein", {{13, "Nein"}, {4, "25.00"}}, {{&J::torque, 2500}}, 1.0},
        {"multiplier 2.50",
         {{13, "2.50"}, {4, "25.00"}, {8, "5,00"}},
         {{&J::torque, 1000}, {&J::joining_torque, 200}},
         2.5},
        {"multiplier 2,50", {{13, "2,50"}, {4, "25,00"}}, {{&J::torque, 1000}}, 2.5},
        {"units", {{9, "in·lb"}}, {{&J::unit, 1}}},
        {"ft·lb", {{9, "ft·lb"}}, {{&J::unit, 2}}},
        {"in·oz", {{9, "in·oz"}}, {{&J::unit, 5}}},
        {"method and mode",
         {{2, "Drehwinkel (+ Drehmoment)"}, {3, "Auslösend"}},
         {{&J::method, 4}, {&J::mode, 3}}},
        {"unknown method text", {{2, "Torque"}}, {{&J::method, 0}}},
        {"pre-warning", {{20, "65%"}}, {{&J::attention, 65}}},
    };
    // Each case starts again from the unchanged German row, so its replaced cells are the only
    // differences checked.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList row = germanRow();
        for (const auto& [key, text] : c.cells) {
            // Texts are declared as UTF-8 so that "·" and "°" arrive as the characters the table
            // uses.
            row[key] = QString::fromUtf8(text);
        }
        const QXlib_Joint joint = read(row);
        for (const auto& [field, value] : c.stored) {
            EXPECT_EQ(joint.*field, value);
        }
        // A multiplier of 0.0 means this case does not check it.
        if (c.multiplier != 0.0) {
            EXPECT_FLOAT_EQ(joint.torque_multiplier, static_cast<float>(c.multiplier));
        }
    }

    // The unchanged row gives method 1 and mode 2, and "-" as wrench type leaves the device type
    // at -1.
    const QXlib_Joint plain = read(germanRow());
    EXPECT_EQ(plain.name, "J1");
    EXPECT_FALSE(plain.is_direct);
    EXPECT_EQ(plain.method, 1);
    EXPECT_EQ(plain.mode, 2);
    EXPECT_FALSE(plain.fixing_detection);
    EXPECT_EQ(plain.get_DeviceType(), -1);
    EXPECT_EQ(plain.get_StoreAdapter().created_by, "Autor A");
    EXPECT_EQ(plain.get_StoreAdapter().created_hint, "Bemerkung B");
    // An ISO time without zone is that moment of the local clock (the program runs in Berlin).
    const QDateTime local(QDate(2021, 3, 4), QTime(10, 20, 30), Qt::LocalTime);
    EXPECT_EQ(plain.get_StoreAdapter().created_at, local.toSecsSinceEpoch());
    EXPECT_NE(plain.get_StoreAdapter().created_at,
              QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch());

    QStringList row = germanRow("");
    // A date that is not in ISO form does not refuse the row; the creation time then stays 0.
    row[16] = "04.03.2021";
    row[14] = "12.50 N·m  / 30.00 °";
    // An empty name makes the setting direct, and a detection cell with values turns fixing
    // detection on.
    const QXlib_Joint direct = read(row);
    EXPECT_TRUE(direct.is_direct);
    EXPECT_TRUE(direct.fixing_detection);
    EXPECT_EQ(direct.get_StoreAdapter().created_at, 0);

    // A known wrench size fills what the table shows as "-" for the method from its range.
    row = germanRow();
    // The test expects angle 0 although the angle cell holds 45.00, and a joining torque taken
    // from the lower end of the wrench's torque range in hundredths.
    row[12] = "847/20";
    row[6] = "45.00";
    const QXlib_Joint sized = read(row);
    EXPECT_EQ(sized.get_DeviceType(), 6);
    EXPECT_EQ(sized.get_TypeCode(), 20);
    EXPECT_EQ(sized.angle, 0);
    EXPECT_EQ(sized.joining_torque, static_cast<int>(std::lround(sized.get_TorqueRange().first * 100)));
}

TEST_F(JointImport, TheFileLanguagesNoIsNoMultiplier) {
    QStringList row = germanRow();
    row[13] = "No";
    QXlib_Joint joint;
    // Yes and no texts are those of the installed catalogue: under German, "No" is neither a no
    // nor a number, so the row is refused.
    EXPECT_FALSE(mdl_FastenerSettings::readFastenerSetting(row, false, positions, joint));
    // With English installed for this scope, "No" reads as no multiplier, that is 1.0.
    testsupport::ScopedCatalogue english("en");
    joint = read(row);
    EXPECT_FLOAT_EQ(joint.torque_multiplier, 1.0f);
}

TEST_F(JointImport, RowsThatCannotBeReadBackAreRefused) {
    // Each case spoils one aspect of an otherwise valid row; both the reader and
    // AddFastenerSetting must refuse it.
    const std::pair<const char*, std::function<void(QStringList&)>> cases[] = {
        {"empty first cell", [](QStringList& r) { r[0] = ""; }},
        {"unknown unit", [](QStringList& r) { r[9] = "Nm"; }},
        {"multiplier abc", [](QStringList& r) { r[13] = "abc"; }},
        {"multiplier 0", [](QStringList& r) { r[13] = "0"; }},
        {"multiplier below 0", [](QStringList& r) { r[13] = "-2.00"; }},
        {"tolerance without /", [](QStringList& r) { r[5] = "1.50 N·m"; }},
        {"angle tolerance empty", [](QStringList& r) { r[7] = ""; }},
        {"no cells", [](QStringList& r) { r.clear(); }},
        {"one cell", [](QStringList& r) { r = r.mid(0, 1); }},
        {"three cells", [](QStringList& r) { r = r.mid(0, 3); }},
        {"shorter than the header", [](QStringList& r) { r = r.mid(0, 12); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        QStringList row = germanRow();
        change(row);
        QXlib_Joint joint;
        EXPECT_FALSE(mdl_FastenerSettings::readFastenerSetting(row, false, positions, joint));
        EXPECT_FALSE(model->AddFastenerSetting(row, false, positions));
    }
    // The database stays empty, so no refused row was stored partly or fully.
    EXPECT_EQ(count("select count(*) from joint_setting"), 0);

    // A huge number does not overflow the stored integer.
    QStringList row = germanRow();
    // A value far beyond the int range is clamped to the largest int instead of wrapping.
    row[4] = "1e30";
    EXPECT_EQ(read(row).torque, std::numeric_limits<int>::max());
}

TEST_F(JointImport, StoredRowsAndRefusedOnes) {
    QStringList row = germanRow("Stored");
    std::vector<std::string> inserted;
    // The signal carries the inserted joint; collecting the names checks that it is emitted once
    // per stored row.
    QObject::connect(model.get(), &mdl_FastenerSettings::fastenerSettingInserted,
                     [&](QXlib_Joint& joint) { inserted.push_back(joint.name); });
    EXPECT_TRUE(model->AddFastenerSetting(row, false, positions));
    EXPECT_EQ(inserted, std::vector<std::string>({"Stored"}));
    // The database column holds 10 for the row's "10,00", not the 1000 of the joint field.
    EXPECT_EQ(count("select count(*) from joint_setting where name='Stored' and torque=10"), 1);
    // The name is in use now.
    row = germanRow("Stored");
    // A second row with the same name is refused.
    EXPECT_FALSE(model->AddFastenerSetting(row, false, positions));

    // The store refuses: the row counts as not imported.
    raw->exec("create trigger refuse before insert on joint_setting begin select raise(abort, 'no'); end");
    row = germanRow("Refused");
    EXPECT_FALSE(model->AddFastenerSetting(row, false, positions));
    EXPECT_EQ(count("select count(*) from joint_setting"), 1);
}

// --- Whole files ---

TEST_F(JointImport, GermanFileWithGoodAndBrokenRows) {
    // The user reads English while the file is German, so the reader must switch languages to read
    // the file's words.
    setUiLanguage(1);  // the German texts of the file read back while the user reads English
    const char* const firstFields[] = {"ID", "Id", "id"};
    for (const char* first : firstFields) {
        SCOPED_TRACE(first);
        // The database is emptied and the model reloaded so each first-cell spelling starts from
        // nothing.
        raw->exec("delete from joint_setting");
        model->Reload();
        QStringList header = kGermanHeader;
        header[0] = first;
        QByteArray bytes = csvLine(header);
        bytes += csvLine(germanRow("Good 1"));
        bytes += csvLine(germanRow("Good 1"));  // duplicate name
        QStringList broken = germanRow("Bad unit");
        broken[9] = "Nm";
        bytes += csvLine(broken);
        bytes += csvLine(germanRow(""));  // empty name: a direct joint setting
        broken = germanRow("");
        broken[0] = "";
        bytes += csvLine(broken);
        broken = germanRow("Bad multiplier");
        broken[13] = "abc";
        bytes += csvLine(broken);
        // Ten cells are fewer than the header's columns, so this row is refused.
        bytes += csvLine(germanRow("Short").mid(0, 10));
        broken = germanRow("Bad tolerance");
        broken[5] = "1,50 N·m";
        bytes += csvLine(broken);
        // The name holds ';' and the remark a line break, so both cells are quoted and must come
        // back whole.
        QStringList quoted = germanRow("Good; quoted");
        quoted[11] = "two\nlines";
        bytes += csvLine(quoted);
        const QString path = writeFile("joints.csv", bytes);

        auto io = reader(path);
        QSignalSpy imported(io.get(), &FileIO::fastenerSettingsImported);
        QSignalSpy invalid(io.get(), &FileIO::invalidFile);
        EXPECT_TRUE(io->importFastenerSettings(model.get()));
        io->close();
        ASSERT_EQ(imported.size(), 1);
        // The signal's arguments are the stored count, the refused count and the path: here three
        // stored (Good 1, the empty name, Good; quoted) and six refused, the duplicate name
        // included.
        EXPECT_EQ(imported[0][0].toInt(), 3);
        EXPECT_EQ(imported[0][1].toInt(), 6);
        EXPECT_EQ(imported[0][2].toString(), path);
        EXPECT_TRUE(invalid.isEmpty());
        EXPECT_FALSE(io->oldHeaderVersion);
        // Reload shows exactly the stored rows.
        std::vector<std::string> names = storedNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, std::vector<std::string>({"", "Good 1", "Good; quoted"}));
        EXPECT_EQ(count("select count(*) from joint_setting where method=1 and mode=2"), 3);
        EXPECT_EQ(count("select count(*) from joint_setting where created_hint='two\nlines'"), 1);
        // Reading leaves the file's bytes unchanged.
        EXPECT_EQ(fileBytes(path), bytes);
        // The English user interface is back after reading German texts.
        EXPECT_EQ(yesText(), "Yes");
    }
}

TEST_F(JointImport, RefusedFilesAddNothing) {
    setUiLanguage(1);
    QStringList lacking = kGermanHeader;
    lacking.removeAll("Einheit");
    // Words of a language the header detection does not know.
    const QStringList polish =
        QString::fromUtf8(
            "ID;Nazwa;Metoda;Tryb;Moment zadany;Tolerancja momentu;Kąt zadany;Tolerancja kąta;"
            "Moment progowy;Jednostka;Autor;Uwagi;Typ klucza;Mnożnik;Wykrywanie dokręcenia;"
            "Narzędzie;Data utworzenia;Wartość docelowa;Tolerancja;Bezpośredni;Ostrzeżenie")
            .split(';');
    const QByteArray row = csvLine(germanRow("Never"));
    struct FileCase {
        const char* what;
        QByteArray bytes;
        bool result;
    };
    // An empty first line or an empty file makes the import return false; the other headers return
    // true, yet each case emits invalidFile once and imports nothing.
    const FileCase cases[] = {
        {"empty first line", "\n" + row, false},
        {"empty file", "", false},
        {"header lacking a column", csvLine(lacking) + row, true},
        {"header in Polish words", csvLine(polish) + row, true},
        {"unknown language", csvLine({"ID", "Name", "Foo", "Bar"}) + row, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile("refused.csv", c.bytes);
        auto io = reader(path);
        QSignalSpy imported(io.get(), &FileIO::fastenerSettingsImported);
        QSignalSpy invalid(io.get(), &FileIO::invalidFile);
        EXPECT_EQ(io->importFastenerSettings(model.get()), c.result);
        ASSERT_EQ(invalid.size(), 1);
        EXPECT_EQ(invalid[0][0].toString(), path);
        EXPECT_TRUE(imported.isEmpty());
        EXPECT_EQ(yesText(), "Yes");
    }
    // A spreadsheet type reads nothing.
    const QString path = writeFile("joints.xls", csvLine(kGermanHeader) + row);
    auto io = reader(path);
    // The CSV access is replaced by a spreadsheet one for the same bytes, which refuses the file.
    io->access = std::make_unique<XlsFileAccess>(path);
    QSignalSpy invalid(io.get(), &FileIO::invalidFile);
    EXPECT_FALSE(io->importFastenerSettings(model.get()));
    EXPECT_EQ(invalid.size(), 1);
    // Nor does a model-less call.
    EXPECT_FALSE(reader(path)->importFastenerSettings(nullptr));

    EXPECT_EQ(count("select count(*) from joint_setting"), 0);
    EXPECT_EQ(yesText(), "Yes");
}

TEST_F(JointImport, OldHeaderFilesImportFromTheirOldPositions) {
    // The old layout keeps the first 14 cells, then detection torque and angle, tool, creation
    // date, empty target and tolerance, direct, the quotient cell, an empty device id, pre-warning
    // and a blank last cell: 25 in all, one per old header.
    QStringList oldRow = germanRow("Old").mid(0, 14);
    oldRow << "12.5"
           << "30"
           << "0"
           << "2021-03-04T10:20:30"
           << ""
           << ""
           << "Nein"
           << "Ja"
           << ""
           << "70%"
           << " ";
    ASSERT_EQ(oldRow.size(), 25);
    QStringList flatHeader;
    for (const QString& text : kOldGermanHeader) {
        // Line breaks removed and letters upper-cased, to show that neither decides whether the
        // old set is recognised.
        flatHeader << QString(text).remove('\n').toUpper();
    }
    flatHeader.last() = " ";
    const std::pair<const char*, QStringList> headers[] = {{"as shown", kOldGermanHeader},
                                                           {"upper case on one line", flatHeader}};
    for (const auto& [what, header] : headers) {
        SCOPED_TRACE(what);
        raw->exec("delete from joint_setting");
        const QString path = writeFile("old.csv", csvLine(header) + csvLine(oldRow));
        auto io = reader(path);
        QSignalSpy imported(io.get(), &FileIO::fastenerSettingsImported);
        EXPECT_TRUE(io->importFastenerSettings(model.get()));
        EXPECT_TRUE(io->oldHeaderVersion);
        ASSERT_EQ(imported.size(), 1);
        // One stored, none refused.
        EXPECT_EQ(imported[0][0].toInt(), 1);
        EXPECT_EQ(imported[0][1].toInt(), 0);
        // The query checks the stored values in their database units: 2.25 was rounded to 2.3 as a
        // tenth, and the detection values 12.5 and 30 came from the old positions.
        EXPECT_EQ(
            count("select count(*) from joint_setting where name='Old' and round(torque,2)=10 and "
                  "round(tol_lower,2)=1.5 and round(tol_upper,2)=2.3 and fixing_detection=1 and "
                  "round(fix_detection_torque,2)=12.5 and round(fix_detection_angle,2)=30 and attention=70"),
            1)
            << raw->one(
                   "select name||' '||torque||' '||tol_lower||' '||tol_upper||' '||fixing_detection||' "
                   "'||fix_detection_torque||' '||fix_detection_angle||' '||"
                   "attention from joint_setting");
    }

    // Detection alone leaves the user-interface language in place.
    setUiLanguage(1);
    FileIO io;
    io.translator = &ui;
    io.languageIndex = 1;
    QStringList header = kOldGermanHeader;
    // The flag is set by the old set and cleared again by the current set, so detection does not
    // only ever turn it on.
    io.detectOldHeaders(header);
    EXPECT_TRUE(io.oldHeaderVersion);
    EXPECT_EQ(yesText(), "Yes");
    header = kGermanHeader;
    io.detectOldHeaders(header);
    EXPECT_FALSE(io.oldHeaderVersion);
}

// --- Export, then import into an empty database ---

// Joint settings whose values all survive the table's texts: every value the table shows as
// "-" is at the value the import gives it.
std::vector<QXlib_Joint> roundTripJoints() {
    std::vector<QXlib_Joint> joints;
    // The returned reference points into the vector and may dangle after the next push_back, so
    // each joint is filled completely before the next add call. Mode cycles through 1 to 3 and
    // pre-warning rises from 70, so neighbouring joints differ.
    auto add = [&](const char* name, int method, int unit, float multiplier) -> QXlib_Joint& {
        QXlib_Joint j;
        j.name = name;
        j.method = method;
        j.mode = 1 + static_cast<int>(joints.size()) % 3;
        j.unit = unit;
        j.torque_multiplier = multiplier;
        j.attention = 70 + static_cast<int>(joints.size());
        j.get_StoreAdapter().created_by = std::string("Author ") + name;
        j.get_StoreAdapter().created_hint = std::string("Remark ") + name;
        joints.push_back(j);
        return joints.back();
    };
    QXlib_Joint& a = add("Torque percent", 1, 0, 1.0f);
    a.torque = 1250;
    a.tolerance_fun = 1;
    a.tol_lower = 50;
    a.tol_upper = 100;
    a.tolerance_fun_angle = 0;
    QXlib_Joint& b = add("Angle window", 2, 1, 2.0f);
    b.angle = 300;
    b.joining_torque = 250;
    b.tolerance_fun = 2;
    b.tol_lower = 15;
    b.tol_upper = 25;
    b.tolerance_fun_angle = 3;
    b.tol_lower_angle = 50;
    b.tol_upper_angle = 100;
    QXlib_Joint& c = add("Torque angle", 3, 2, 2.5f);
    c.torque = 1000;
    c.angle = 450;
    c.joining_torque = 400;
    c.tolerance_fun = 3;
    c.tol_lower = 15;
    c.tol_upper = 20;
    c.tolerance_fun_angle = 2;
    c.tol_lower_angle = 50;
    c.tol_upper_angle = 50;
    c.fixing_detection = true;
    c.fix_detection_torque = 1250;
    c.fix_detection_angle = 300;
    QXlib_Joint& d = add("Angle torque", 4, 3, 1.0f);
    d.torque = 100;
    d.angle = 900;
    d.joining_torque = 50;
    d.tolerance_fun = 3;  // a window whose lower limit is below zero
    d.tol_lower = 20;
    d.tol_upper = 20;
    d.tolerance_fun_angle = 1;
    d.tol_lower_angle = 50;
    d.tol_upper_angle = 100;
    QXlib_Joint& e = add("Fixing cNm", 1, 4, 2.0f);
    e.torque = 2000;
    e.joining_torque = 300;
    e.tolerance_fun = 2;
    e.tol_lower = 10;
    e.tol_upper = 30;
    e.fixing_detection = true;
    e.fix_detection_torque = 500;
    e.fix_detection_angle = 150;
    QXlib_Joint& f = add("Sized", 1, 5, 1.0f);
    f.set_DeviceType(6);
    f.set_TypeCode(20);
    f.torque = 1500;
    // The joining torque at the lower end of the wrench's range, as the row cases expect the
    // import to fill it.
    f.joining_torque = static_cast<int>(std::lround(f.get_TorqueRange().first * 100));
    f.tolerance_fun = 2;
    f.tol_lower = 10;
    f.tol_upper = 10;
    QXlib_Joint& g = add("Sized angle", 2, 0, 1.0f);
    g.set_DeviceType(6);
    g.set_TypeCode(20);
    // The target is at the upper end of the range, in hundredths, so it equals the value the
    // import fills in.
    g.torque = static_cast<int>(std::lround(g.get_TorqueRange().second * 100));
    g.angle = 600;
    g.joining_torque = 500;
    // The table shows the target as "-" but the torque window's limits around it.
    QXlib_Joint& h = add("Sized angle window", 2, 0, 2.0f);
    h.set_DeviceType(6);
    h.set_TypeCode(20);
    h.torque = static_cast<int>(std::lround(h.get_TorqueRange().second * 100));
    h.angle = 450;
    h.joining_torque = 500;
    h.tolerance_fun = 3;
    h.tol_lower = 15;
    h.tol_upper = 25;
    h.tolerance_fun_angle = 2;
    h.tol_lower_angle = 30;
    h.tol_upper_angle = 40;
    return joints;
}

// The name is not compared since the caller matched by it; the creation time and the type code are
// not compared either.
void expectSameSetting(const QXlib_Joint& got, const QXlib_Joint& want) {
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.method, want.method);
    EXPECT_EQ(got.mode, want.mode);
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.torque, want.torque);
    EXPECT_EQ(got.angle, want.angle);
    EXPECT_EQ(got.joining_torque, want.joining_torque);
    EXPECT_EQ(got.tolerance_fun, want.tolerance_fun);
    EXPECT_EQ(got.tol_lower, want.tol_lower);
    EXPECT_EQ(got.tol_upper, want.tol_upper);
    EXPECT_EQ(got.tolerance_fun_angle, want.tolerance_fun_angle);
    EXPECT_EQ(got.tol_lower_angle, want.tol_lower_angle);
    EXPECT_EQ(got.tol_upper_angle, want.tol_upper_angle);
    EXPECT_FLOAT_EQ(got.torque_multiplier, want.torque_multiplier);
    EXPECT_EQ(got.fixing_detection, want.fixing_detection);
    EXPECT_EQ(got.fix_detection_torque, want.fix_detection_torque);
    EXPECT_EQ(got.fix_detection_angle, want.fix_detection_angle);
    EXPECT_EQ(got.attention, want.attention);
    EXPECT_EQ(got.get_DeviceType(), want.get_DeviceType());
    EXPECT_EQ(got.get_StoreAdapter().created_by, want.get_StoreAdapter().created_by);
    EXPECT_EQ(got.get_StoreAdapter().created_hint, want.get_StoreAdapter().created_hint);
}

TEST_F(JointImport, ExportedTablesComeBackAsTheSameSettings) {
    // The round trip runs once with German and once with English headers.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        raw->exec("delete from joint_setting");
        setUiLanguage(language);
        const std::vector<QXlib_Joint> joints = roundTripJoints();

        // The table as the programs tab shows it, exported with hidden columns skipped.
        const QString path = QString::fromStdString(dir.file("round.csv"));
        {
            // Settings are added to the model only, so the database stays empty until the import;
            // the scope closes the exporting FileIO and the view before the file is read.
            mdl_FastenerSettings shown;
            for (QXlib_Joint joint : joints) {
                shown.addFastenerSettingToModelOnly(joint, false);
            }
            // The proxy decides which columns the view shows, and the export writes only the
            // visible ones.
            FastenerSettingsProxy proxy;
            testsupport::AttachedModelTester proxyTester(&proxy);
            proxy.setSourceModel(&shown);
            QTableView view;
            view.setModel(&proxy);
            FileIO io;
            ASSERT_TRUE(io.open(QString::fromStdString(dir.path()), "round.csv"));
            ASSERT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, false));
        }
        ASSERT_EQ(count("select count(*) from joint_setting"), 0);

        auto io = reader(path);
        QSignalSpy imported(io.get(), &FileIO::fastenerSettingsImported);
        EXPECT_TRUE(io->importFastenerSettings(model.get()));
        ASSERT_EQ(imported.size(), 1) << fileBytes(path).constData();
        // Every exported joint must be stored and none refused; on failure the exported file is
        // printed.
        EXPECT_EQ(imported[0][0].toInt(), static_cast<int>(joints.size())) << fileBytes(path).constData();
        EXPECT_EQ(imported[0][1].toInt(), 0);
        ASSERT_EQ(model->rowCount(), static_cast<int>(joints.size()));
        for (int row = 0; row < model->rowCount(); ++row) {
            // Each stored row is fetched through its id and matched by name, because the import
            // order of rows is not assumed to match the list.
            const int id = model->item(row, 0)->data(Qt::EditRole).toInt();
            const QXlib_Joint got = model->fastenerSettingById(id);
            const auto want = std::find_if(joints.begin(), joints.end(),
                                           [&](const QXlib_Joint& j) { return j.name == got.name; });
            ASSERT_NE(want, joints.end()) << got.name;
            expectSameSetting(got, *want);
        }
    }
}

}  // namespace
