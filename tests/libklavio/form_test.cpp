// The transfer dialog's form on a dialog of its own, before the view touches it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTranslator>

#include <set>
#include <string>
#include <vector>

#include "support/qt_print.h"
#include "ui_VirtualKeyboardDialog.h"

namespace {

struct Form : ::testing::Test {
    Form() { ui.setupUi(&dialog); }
    QDialog dialog;
    Ui_VirtualKeyboardDialog ui;
};

TEST_F(Form, Window) {
    EXPECT_EQ(dialog.objectName(), "VirtualKeyboardDialog");
    EXPECT_EQ(dialog.windowTitle(), "Quelvix VirtKey Interface");
    EXPECT_EQ(dialog.size(), QSize(1024, 786));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.font().pointSize(), 10);
}

TEST_F(Form, ButtonsAndSampleTextsRightAfterSetup) {
    EXPECT_FALSE(ui.pbCopy->isEnabled());
    EXPECT_FALSE(ui.pbDelete->isEnabled());
    EXPECT_TRUE(ui.pbNew->isEnabled());
    EXPECT_TRUE(ui.pbSave->isEnabled());
    EXPECT_TRUE(ui.pbTestToApp->isEnabled());
    EXPECT_FALSE(ui.pbNew->isDefault());
    EXPECT_EQ(ui.leProfileName->text(), "Application XYZ");
    EXPECT_EQ(ui.leAppWindowName->text(), "Excel");
    EXPECT_EQ(ui.leProcessName->text(), "excel.exe");
    EXPECT_EQ(ui.lbStatusLine->text(), "Status");
    EXPECT_TRUE(ui.pteShowFormatedOutput->isReadOnly());
    EXPECT_EQ(ui.groupBox->title(), "Profile");
    EXPECT_EQ(ui.pbTestToApp->text(), "Test to App");
    EXPECT_EQ(ui.pbClose->text(), "Close");
}

TEST_F(Form, ListTables) {
    // isVisibleTo(&dialog) judges visibility relative to the dialog, so hidden headers are
    // detected although the dialog itself is never shown.
    EXPECT_FALSE(ui.tblTransferProfiles->horizontalHeader()->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.tblTransferProfiles->verticalHeader()->isVisibleTo(&dialog));
    EXPECT_TRUE(ui.tblActiveApps->horizontalHeader()->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.tblActiveApps->verticalHeader()->isVisibleTo(&dialog));
    const struct {
        QTableWidget* table;
        std::vector<const char*> headers;
    } tables[] = {
        {ui.tblTransferProfiles, {"Profile Name", "Profile Id"}},
        {ui.tblActiveApps, {"Process", "Window Title", "Process ID", "Window ID"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table->objectName().toStdString());
        // ASSERT ends the whole test on a column mismatch, before horizontalHeaderItem is asked
        // for a column that may not exist.
        ASSERT_EQ(t.table->columnCount(), static_cast<int>(t.headers.size()));
        for (int c = 0; c < t.table->columnCount(); ++c)
            EXPECT_EQ(t.table->horizontalHeaderItem(c)->text(), t.headers[c]);
        // Both list tables are read-only, select one whole row at a time and use 100-pixel
        // sections as both default and minimum.
        EXPECT_EQ(t.table->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(t.table->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(t.table->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(t.table->horizontalHeader()->defaultSectionSize(), 100);
        EXPECT_EQ(t.table->horizontalHeader()->minimumSectionSize(), 100);
    }
}

// Expected contents of a two-row reference table: names fill row 0 and codes fill row 1, one
// column per entry, so both lists need the same length.
struct ReferenceTable {
    const char* name;
    std::vector<const char*> names;
    std::vector<const char*> codes;
};

// 10 + 7 + 7 columns of two rows give the 48 cells counted below; Enter is listed twice, with
// codes *c and *n, and the last table's third name differs from the value codes table's third
// name.
const ReferenceTable kReferenceTables[] = {
    {"tblKeyCodes",
     {"Enter", "Enter", "LeftKey", "RightKey", "UpKey", "DownKey", "Tab", "Home", "End", "Back"},
     {"*c", "*n", "*l", "*r", "*u", "*d", "*t", "*h", "*e", "*b"}},
    {"tblValueCodes",
     {"Target Torque", "Torque", "Tangent Angle", "Angle", "Unit", "Result", "Counter"},
     {"%tt", "%t", "%ta", "%a", "%u", "%r", "%c"}},
    {"tblTestValues",
     {"Target Torque", "Torque", "Target Angle", "Angle", "Unit", "Result", "Counter"},
     {"10.00", "8.56", "0.0", "0.0", "N*m", "n.i.O.", "1"}},
};

TEST_F(Form, ReferenceTablesHoldTheirCentredCells) {
    int cells = 0;
    for (const ReferenceTable& ref : kReferenceTables) {
        SCOPED_TRACE(ref.name);
        // Looked up by object name so that one loop serves all three tables; a missing table stops
        // the test at the next assertion.
        auto* table = dialog.findChild<QTableWidget*>(ref.name);
        ASSERT_NE(table, nullptr);
        // Exactly two rows, because the cell loop below hard-codes r < 2.
        ASSERT_EQ(table->rowCount(), 2);
        ASSERT_EQ(table->columnCount(), static_cast<int>(ref.names.size()));
        for (int c = 0; c < table->columnCount(); ++c) {
            for (int r = 0; r < 2; ++r) {
                const QTableWidgetItem* item = table->item(r, c);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), (r == 0 ? ref.names : ref.codes)[c]) << r << "," << c;
                // textAlignment() returns an int, so the flag is converted for the comparison;
                // AlignCenter covers both horizontal and vertical centring.
                EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter)) << r << "," << c;
                ++cells;
            }
        }
        EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(table->horizontalHeader()->isVisibleTo(&dialog));
        EXPECT_FALSE(table->verticalHeader()->isVisibleTo(&dialog));
    }
    // The counter proves that every expected cell was visited: 2 × (10 + 7 + 7) = 48.
    EXPECT_EQ(cells, 48);
}

// Clicking and double-clicking a cell neither selects it nor opens an editor.
TEST_F(Form, ReferenceCellsCannotBeSelectedOrEdited) {
    // The dialog is shown and exposed so that visualItemRect and the synthesized clicks work on
    // laid-out geometry.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const ReferenceTable& ref : kReferenceTables) {
        SCOPED_TRACE(ref.name);
        auto* table = dialog.findChild<QTableWidget*>(ref.name);
        // Cell (1, 1) holds the second code of each table: *n, %t and 8.56; its text is checked
        // again after the attempts.
        const QRect cell = table->visualItemRect(table->item(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // F2 is the usual edit key of item views; it is tried after the clicks so that no way of
        // opening an editor is left out.
        QTest::keyClick(table->viewport(), Qt::Key_F2);
        EXPECT_TRUE(table->selectedItems().isEmpty());
        // An open editor would appear as a QLineEdit child of the viewport.
        EXPECT_TRUE(table->viewport()->findChildren<QLineEdit*>().isEmpty());
        EXPECT_EQ(table->item(1, 1)->text(), ref.codes[1]);
    }
}

// A mix of flags is set so that a retranslation forcing one fixed sorting value on all tables
// would fail; the item(0, 2) check shows the texts still sit in their columns afterwards.
TEST_F(Form, SecondRetranslationKeepsTheSortingFlags) {
    ui.tblKeyCodes->setSortingEnabled(true);
    ui.tblValueCodes->setSortingEnabled(false);
    ui.tblTestValues->setSortingEnabled(true);
    ui.retranslateUi(&dialog);
    EXPECT_TRUE(ui.tblKeyCodes->isSortingEnabled());
    EXPECT_FALSE(ui.tblValueCodes->isSortingEnabled());
    EXPECT_TRUE(ui.tblTestValues->isSortingEnabled());
    EXPECT_EQ(ui.tblValueCodes->item(0, 2)->text(), "Tangent Angle");
}

// Every text goes through the translator in the form's own context, which the application's
// catalogues leave alone.
class RecordingTranslator : public QTranslator {
public:
    // Records each context it is asked about and translates only "Save"; returning a null QString
    // tells Qt there is no translation, so every other text keeps its source.
    QString translate(const char* context, const char* source, const char*, int) const override {
        contexts.insert(context);
        return QString::fromUtf8(source) == "Save" ? QStringLiteral("Sichern") : QString();
    }
    mutable std::set<std::string> contexts;
};

TEST_F(Form, TextsAreTranslatedInTheirOwnContext) {
    RecordingTranslator translator;
    // retranslateUi is called directly, so the texts are set at once instead of waiting for a
    // language-change event; the translator is removed before the checks because it is a local
    // object.
    QCoreApplication::installTranslator(&translator);
    ui.retranslateUi(&dialog);
    QCoreApplication::removeTranslator(&translator);
    // A one-element set proves that no text used any other context.
    EXPECT_EQ(translator.contexts, std::set<std::string>{"VirtualKeyboardDialog"});
    EXPECT_EQ(ui.pbSave->text(), "Sichern");
}

}  // namespace
