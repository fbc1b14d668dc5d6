// Files written under each completed language: the joint table exported from its menu imports
// back into a fresh database with every value as stored, and the results table carries the
// result texts of the language. A Polish joint table keeps German headers and mode texts, so
// that the import reads it as a German one.


#include <algorithm>
#include <cmath>
#include <map>

#include "presentation/EnumTranslator.h"
#include "records/QXlib_Joint.h"
#include "translated_window_fixture.h"

namespace {

using namespace translatedwindow;
using QXlib::QXlib_Joint;

// The joint table's header row in German, as a German export of every column writes it.
const QStringList kGermanHeader = {
    "Id",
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
const QStringList kGermanMethods = {"Drehmoment", "Drehwinkel", "Drehmoment (+ Drehwinkel)",
                                    "Drehwinkel (+ Drehmoment)"};
const QStringList kGermanModes = {"Track", "Peak", QString::fromUtf8("Auslösend")};

// One joint setting of the table: every measurement method and function mode, each kind of
// torque and angle tolerance, torque multipliers. A value the table shows as "-" (the angle and
// joining torque of a torque joint, the torque of an angle joint) is the one the import gives.
struct JointCase {
    const char* name;
    int method;
    int mode;
    int unit;
    float multiplier;
    int torque;
    int angle;
    int joiningTorque;
    int torqueTolerance;  // 0 none, 1 percent, 2 deviations, 3 window
    int torqueLower;
    int torqueUpper;
    int angleTolerance;
    int angleLower;
    int angleUpper;
};

const JointCase kJoints[] = {
    {"Torque track percent", 1, 1, 0, 1.0f, 1250, 0, 0, 1, 50, 100, 0, 0, 0},
    {"Angle peak window", 2, 2, 1, 2.0f, 0, 300, 250, 2, 15, 25, 3, 50, 100},
    {"Torque angle releasing", 3, 3, 2, 2.5f, 1000, 450, 400, 3, 15, 20, 2, 50, 50},
    {"Angle torque track", 4, 1, 4, 1.0f, 2000, 900, 50, 3, 20, 20, 1, 50, 100},
    {"Torque peak cNm", 1, 2, 4, 4.0f, 2000, 0, 0, 2, 10, 30, 0, 0, 0},
};

QXlib_Joint jointOf(const JointCase& c) {
    QXlib_Joint j;
    j.name = c.name;
    j.method = c.method;
    j.mode = c.mode;
    j.unit = c.unit;
    j.torque_multiplier = c.multiplier;
    j.torque = c.torque;
    j.angle = c.angle;
    j.joining_torque = c.joiningTorque;
    j.tolerance_fun = c.torqueTolerance;
    j.tol_lower = c.torqueLower;
    j.tol_upper = c.torqueUpper;
    j.tolerance_fun_angle = c.angleTolerance;
    j.tol_lower_angle = c.angleLower;
    j.tol_upper_angle = c.angleUpper;
    j.attention = 75;
    j.get_StoreAdapter().created_by = std::string("Author of ") + c.name;
    j.get_StoreAdapter().created_hint = std::string("Remark on ") + c.name;
    return j;
}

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
    EXPECT_EQ(got.attention, want.attention);
    EXPECT_EQ(got.is_direct, want.is_direct);
    EXPECT_EQ(got.get_DeviceType(), want.get_DeviceType());
    EXPECT_EQ(got.get_StoreAdapter().created_by, want.get_StoreAdapter().created_by);
    EXPECT_EQ(got.get_StoreAdapter().created_hint, want.get_StoreAdapter().created_hint);
}

class ExportUnderLanguage : public TranslatedWindow {
protected:
    // The one box after an export: the notice of the rows written.
    static void expectExportNotice(const std::vector<testsupport::ModalDialogResponder::Box>& boxes,
                                   std::size_t rows) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, translated("app_Quelvix", "Daten exportiert"));
        EXPECT_TRUE(boxes[0].text.contains(QString::number(rows))) << qPrintable(boxes[0].text);
    }

    // The method that the start tab's database tree shows for the joint setting of that name.
    QString startTabMethodText(const char* name) {
        const QAbstractItemModel& tree = Access::startTabDb(*window);
        int methodColumn = -1;
        for (int column = 0; column < tree.columnCount(); ++column) {
            if (tree.headerData(column, Qt::Horizontal).toString() == "Messmethode") {
                methodColumn = column;
            }
        }
        const QModelIndex joints = tree.index(1, 0);
        for (int row = 0; row < tree.rowCount(joints); ++row) {
            if (tree.index(row, 1, joints).data().toString() == QString::fromUtf8(name)) {
                return tree.index(row, methodColumn, joints).data().toString();
            }
        }
        return "(no row)";
    }

    // The joint settings the window's model holds, by name.
    std::map<std::string, QXlib_Joint> storedJoints() {
        std::map<std::string, QXlib_Joint> joints;
        mdl_FastenerSettings& model = Access::joints(*window);
        for (int row = 0; row < model.rowCount(); ++row) {
            const int id = model.item(row, 0)->data(Qt::EditRole).toInt();
            const QXlib_Joint joint = model.fastenerSettingById(id);
            joints[joint.name] = joint;
        }
        return joints;
    }
};

TEST_P(ExportUnderLanguage, TheJointTableComesBackIntoAFreshDatabase) {
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    for (const JointCase& c : kJoints) {
        QXlib_Joint joint = jointOf(c);
        emit Access::jointEditor(*window).fastenerSettingCreated(joint);
    }
    const std::map<std::string, QXlib_Joint> stored = storedJoints();
    ASSERT_EQ(stored.size(), std::size(kJoints));

    QTest::mouseClick(widget<QPushButton>("btn_ProgramsTab"), Qt::LeftButton);
    const QString file = folder() + "/joints.csv";
    expectExportNotice(choose("tbl_FastenerSettings", "Nach .csv", file), std::size(kJoints));
    const QStringList lines = fileLines(file);
    ASSERT_EQ(lines.size(), static_cast<int>(std::size(kJoints)) + 1) << qPrintable(lines.join('\n'));

    if (isPolish()) {
        // Read as German: German headers, German method and mode texts, German "Nein".
        const QStringList header = csvCells(lines[0]);
        EXPECT_EQ(header, kGermanHeader) << qPrintable(lines[0]);
        const int method = header.indexOf("Methode");
        const int mode = header.indexOf("Modus");
        const int multiplier = header.indexOf(QString::fromUtf8("Kraftvervielfältiger"));
        ASSERT_GE(std::min({method, mode, multiplier}), 0);
        QStringList methods;
        QStringList modes;
        QStringList multipliers;
        for (int line = 1; line < lines.size(); ++line) {
            const QStringList cells = csvCells(lines[line]);
            methods << cells.value(method);
            modes << cells.value(mode);
            multipliers << cells.value(multiplier);
        }
        for (const QString& text : kGermanMethods) {
            EXPECT_TRUE(methods.contains(text)) << qPrintable(text) << " in " << qPrintable(methods.join('|'));
        }
        for (const QString& text : kGermanModes) {
            EXPECT_TRUE(modes.contains(text)) << qPrintable(text) << " in " << qPrintable(modes.join('|'));
        }
        EXPECT_TRUE(multipliers.contains("Nein")) << qPrintable(multipliers.join('|'));
    }

    // Each time a fresh database in a folder of its own: imported by a user of the window's
    // first language (German, that of the system), and by one who picked the file's language.
    struct Importer {
        const char* folder;
        bool picksLanguage;
    };
    for (const Importer importer : {Importer{"german", false}, Importer{"same", true}}) {
        SCOPED_TRACE(importer.folder);
        ASSERT_NO_FATAL_FAILURE(restartInFolder(importer.folder));
        ASSERT_NO_FATAL_FAILURE(showWindow());
        ASSERT_TRUE(storedJoints().empty());
        if (importer.picksLanguage) {
            ASSERT_NO_FATAL_FAILURE(switchToLanguage());
        }
        QTest::mouseClick(widget<QPushButton>("btn_ProgramsTab"), Qt::LeftButton);
        const auto boxes = choose("tbl_FastenerSettings", "Von .csv", file);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, translated("app_Quelvix", "Daten importiert"));
        EXPECT_TRUE(boxes[0].text.contains(QString::number(std::size(kJoints)))) << boxes[0].text;

        const std::map<std::string, QXlib_Joint> imported = storedJoints();
        ASSERT_EQ(imported.size(), stored.size());
        for (const auto& [name, joint] : stored) {
            const auto found = imported.find(name);
            ASSERT_NE(found, imported.end()) << name;
            expectSameSetting(found->second, joint);
        }
        if (!importer.picksLanguage) {
            // The start tab's database tree shows the imported rows in the user's language, not
            // in the file's, which the import had loaded while it placed them.
            for (const JointCase& c : kJoints) {
                EXPECT_EQ(startTabMethodText(c.name), kGermanMethods.value(c.method - 1)) << c.name;
            }
        }
    }
}

TEST_P(ExportUnderLanguage, TheResultsTableCarriesTheResultTextsOfTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(restartWithResults({1, 2, 1}));
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
    // The results menu writes the selected rows.
    widget<QTableView>("tbl_FastenerDataView")->selectAll();
    const QString file = folder() + "/results.csv";
    expectExportNotice(choose("tbl_FastenerDataView", "Nach .csv", file), 3);
    const QStringList lines = fileLines(file);
    ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join('\n'));

    const QString resultHeader = Access::results(*window).headerData(3, Qt::Horizontal).toString();
    const QString headerCell = QString(resultHeader).remove("-\n").replace('\n', ' ');
    const int column = csvCells(lines[0]).indexOf(QString::fromLatin1(headerCell.toLatin1()));
    ASSERT_GE(column, 0) << qPrintable(lines[0]);
    QStringList results;
    for (int line = 1; line < lines.size(); ++line) {
        results << csvCells(lines[line]).value(column);
    }
    results.sort();
    // The file is ISO 8859-1: a character it has not is written as "?".
    const QString ok = QString::fromLatin1(EnumTranslator::resultText(1).toLatin1());
    const QString notOk = QString::fromLatin1(EnumTranslator::resultText(2).toLatin1());
    QStringList expected = {ok, ok, notOk};
    expected.sort();
    EXPECT_EQ(results, expected);
    if (isPolish()) {
        // Unlike the joint table's, the result texts are Polish.
        EXPECT_NE(ok, QString("i.O."));
        EXPECT_NE(notOk, QString("n.i.O."));
    }
}

INSTANTIATE_TEST_SUITE_P(CompletedLanguages, ExportUnderLanguage,
                         ::testing::ValuesIn(translations::completedLanguages()), languageName);

}  // namespace
