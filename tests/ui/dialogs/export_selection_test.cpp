// The chooser of exported columns over the column names of a fresh results model: what it
// hands the automatic export, the list edits and their buttons, and that leaving it without Ok
// loses nothing already accepted.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <vector>

#include "QuelvixResources.h"
#include "dlg_ExportSelection.h"
#include "models/mdl_FastenerData.h"
#include "support/form_warning_guard.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"

namespace {

// Resource path prefix of the bundled button pictures.
const QString kPictures = QStringLiteral(":/picture/Pictures/");

// Texts of a list in row order, for comparing whole lists at once.
QStringList textsOf(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

// The icon as drawn on the button, against the bundle's picture of that name.
bool showsPicture(const QToolButton& button, const QString& picture) {
    // Both icons are rendered at the buttons' 35 by 35 icon size and compared pixel by pixel,
    // which compares what is drawn.
    const QSize size(35, 35);
    return button.icon().pixmap(size).toImage() == QIcon(kPictures + picture).pixmap(size).toImage();
}

class ExportSelection : public ::testing::Test {
public:
    // The bundled resources are registered before the chooser loads its pictures. Lookups happen
    // here, and their checks go in SetUp, because gtest's fatal assertions cannot be used in a
    // constructor.
    ExportSelection() {
        initQuelvixResources();
        // The available names are exactly the column header texts of a freshly made results model.
        names = mdl_FastenerData().columnHeaderTexts();
        chooser.setAvailableColumns(names);
        available = chooser.findChild<QListWidget*>("lst_AvailableColumns");
        exported = chooser.findChild<QListWidget*>("lst_ExportedColumns");
        copy = chooser.findChild<QToolButton*>("tbtn_CopyToExportedColumns");
        remove = chooser.findChild<QToolButton*>("tbtn_RemoveFromExportedColumns");
        up = chooser.findChild<QToolButton*>("tbtn_MoveUp");
        down = chooser.findChild<QToolButton*>("tbtn_MoveDown");
        ok = chooser.findChild<QPushButton*>("btn_Accept");
        abort = chooser.findChild<QPushButton*>("btn_Abort");
    }

    void SetUp() override {
        // The model column indices expected below assume these 22 names in this order.
        ASSERT_EQ(names.size(), 22);
        for (QObject* object :
             std::vector<QObject*>{available, exported, copy, remove, up, down, ok, abort}) {
            ASSERT_NE(object, nullptr);
        }
    }

    // A mouse click on the entry, as the user makes it (the click slots follow clicks only).
    void clickEntry(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A valid rectangle needs the row to exist and the list to be laid out, so tests show the
        // chooser before clicking entries.
        const QRect rect = list->visualItemRect(list->item(row));
        ASSERT_TRUE(rect.isValid()) << row;
        // List views take mouse input on their viewport, not on the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    void show() {
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    }

    // Runs the chooser modally; `inside` acts on it while exec runs and must close it.
    int execWith(std::function<void()> inside) {
        // A zero-delay single shot runs `inside` once exec's loop is running. `inside` must end
        // the dialog, or exec does not return.
        QTimer::singleShot(0, &chooser, inside);
        return chooser.exec();
    }

    QStringList names;
    dlg_ExportSelection chooser;
    QListWidget* available = nullptr;
    QListWidget* exported = nullptr;
    QToolButton* copy = nullptr;
    QToolButton* remove = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* abort = nullptr;
};

// ---- what the export gets ---------------------------------------------------------------------

TEST_F(ExportSelection, ChosenColumnsGiveTheirPositionsAndLeaveOutTheRest) {
    // Three names, given in an order unlike the model's.
    chooser.setExportedColumns({"Name Ablaufplan", "Montageobjekt", "Drehmomenttoleranz"});

    // The map goes from export position to model column: position 0 is column 5, 1 is column 2, 2
    // is column 9.
    EXPECT_EQ(chooser.exportedColumnMap(), (std::map<int, int>{{0, 5}, {1, 2}, {2, 9}}));
    // The indices list every model column not chosen, ascending: 22 minus 3 gives 19 entries.
    EXPECT_EQ(chooser.exportedColumnIndices(),
              (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(chooser.exportedColumns(),
              (QStringList{"Name Ablaufplan", "Montageobjekt", "Drehmomenttoleranz"}));
}

TEST_F(ExportSelection, AnEmptyChoiceExportsEveryColumnInOrderAndStaysEmpty) {
    // Setting {"S/N"} first shows that an empty choice replaces an earlier one.
    chooser.setExportedColumns({"S/N"});
    chooser.setExportedColumns({});

    std::map<int, int> everyColumn;
    for (int column = 0; column < 22; ++column) {
        everyColumn[column] = column;
    }
    // With nothing chosen, the map falls back to the identity over all 22 columns. No column
    // counts as left out, and the chosen list stays empty.
    EXPECT_EQ(chooser.exportedColumnMap(), everyColumn);
    EXPECT_TRUE(chooser.exportedColumnIndices().empty());
    EXPECT_TRUE(chooser.exportedColumns().isEmpty());

    // The accepted list is the empty one, not the fallback: Abbrechen after an edit empties it.
    exported->addItem("ID");
    EXPECT_EQ(execWith([this] { abort->click(); }), QDialog::Rejected);
    EXPECT_TRUE(chooser.exportedColumns().isEmpty());
}

TEST_F(ExportSelection, ANameOfAnotherLanguageMapsToNoColumn) {
    // "Torque Actual" matches no name in the list, so its position maps to -1.
    chooser.setExportedColumns({"Torque Actual", "S/N"});

    EXPECT_EQ(chooser.exportedColumnMap(), (std::map<int, int>{{0, -1}, {1, 1}}));
    std::vector<int> allButSerialNumber;
    for (int column = 0; column < 22; ++column) {
        if (column != 1)
            allButSerialNumber.push_back(column);
    }
    // The unmatched name leaves out nothing; only S/N, column 1, is missing from the left-out
    // list.
    EXPECT_EQ(chooser.exportedColumnIndices(), allButSerialNumber);
}

TEST_F(ExportSelection, TheResultGettersApplyTheListAsItStands) {
    chooser.setExportedColumns({"ID"});
    // An entry added straight to the list widget, with no button and no Ok.
    exported->addItem("Zeit");

    // "Zeit" is model column 16. The map reads the list as it stands at this moment.
    EXPECT_EQ(chooser.exportedColumnMap(), (std::map<int, int>{{0, 0}, {1, 16}}));
    // ...and that list is now the accepted one.
    EXPECT_EQ(execWith([this] { chooser.close(); }), QDialog::Rejected);
    // Closing without Ok now restores the list that the getter made the accepted one.
    EXPECT_EQ(chooser.exportedColumns(), (QStringList{"ID", "Zeit"}));
}

// ---- copy, remove, moves ----------------------------------------------------------------------

TEST_F(ExportSelection, CopyAppendsOnlyMissingNamesAndLeavesTheAvailableListAlone) {
    struct Case {
        const char* how;
        std::function<void(ExportSelection&)> act;
    };
    const std::vector<Case> cases = {
        {"button", [](ExportSelection& t) { QTest::mouseClick(t.copy, Qt::LeftButton); }},
        // The double-click slot ignores the entry it is given and takes the selection.
        {"double-click",
         [](ExportSelection& t) {
             // The double-click is emitted directly on the list's signal. The index given is row
             // 7, which is not among the selected rows.
             QMetaObject::invokeMethod(t.available, "doubleClicked",
                                       Q_ARG(QModelIndex, t.available->model()->index(7, 0)));
         }},
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from {"ID"} with rows 0 and 1, ID and S/N, selected by click and
        // Ctrl+click.
        chooser.setExportedColumns({"ID"});
        available->clearSelection();
        clickEntry(available, 0);
        clickEntry(available, 1, Qt::ControlModifier);
        ASSERT_EQ(available->selectedItems().size(), 2);
        ASSERT_TRUE(copy->isEnabled());

        c.act(*this);
        c.act(*this);  // a second copy finds both exported

        // ID is already exported, so only S/N is appended. The second copy adds nothing.
        EXPECT_EQ(textsOf(*exported), (QStringList{"ID", "S/N"}));
        // Copying leaves the available list and its selection unchanged.
        EXPECT_EQ(textsOf(*available), names);
        QStringList selected;
        for (const QListWidgetItem* item : available->selectedItems()) selected << item->text();
        selected.sort();
        EXPECT_EQ(selected, (QStringList{"ID", "S/N"}));
    }
}

TEST_F(ExportSelection, MovesKeepTheMovedEntryCurrent) {
    struct Case {
        const char* name;
        int row;
        bool upwards;
        QStringList order;
        int currentRow;
    };
    // Each case gives the starting row, the direction, the order after the move, and the row
    // expected to be current afterwards.
    const std::vector<Case> cases = {
        {"up on the top entry", 0, true, {"ID", "S/N", "Zeit"}, 0},
        {"down on the bottom entry", 2, false, {"ID", "S/N", "Zeit"}, 2},
        {"down in the middle", 1, false, {"ID", "Zeit", "S/N"}, 2},
        {"up in the middle", 1, true, {"S/N", "ID", "Zeit"}, 0},
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooser.setExportedColumns({"ID", "S/N", "Zeit"});
        clickEntry(exported, c.row);
        // Any selected entry enables both move buttons, top and bottom ones included.
        ASSERT_TRUE(up->isEnabled() && down->isEnabled());

        QTest::mouseClick(c.upwards ? up : down, Qt::LeftButton);

        EXPECT_EQ(textsOf(*exported), c.order);
        EXPECT_EQ(exported->currentRow(), c.currentRow);
        ASSERT_EQ(exported->selectedItems().size(), 1);
        // The single selected entry is the moved one, at its new row.
        EXPECT_EQ(exported->selectedItems().first()->text(), c.order.at(c.currentRow));
    }
}

TEST_F(ExportSelection, WithoutASelectedEntryRemoveAndMovesDoNothingThoughEnabled) {
    chooser.setExportedColumns({"ID", "S/N", "Zeit"});
    show();
    clickEntry(exported, 1);
    ASSERT_TRUE(remove->isEnabled());
    // Abbrechen refills the list without a selection and leaves the buttons as they are.
    EXPECT_EQ(execWith([this] { QTest::mouseClick(abort, Qt::LeftButton); }), QDialog::Rejected);
    // exec hides the chooser, so it is shown again before clicking.
    show();
    ASSERT_TRUE(exported->selectedItems().isEmpty());

    for (QToolButton* button : {remove, up, down}) {
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_TRUE(button->isEnabled());
        // Without a selected entry each button does nothing, though it is enabled.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(textsOf(*exported), (QStringList{"ID", "S/N", "Zeit"}));
    }
}

// ---- button states and pictures --------------------------------------------------------------

TEST_F(ExportSelection, ButtonsStartDisabledWithTheirGreyPictures) {
    // The two pictures of each button differ, so the comparisons below can tell them apart.
    for (const char* picture : {"Pfeil-Rechts", "Pfeil-Links", "Pfeil-Oben", "Pfeil-unten"}) {
        const QSize size(35, 35);
        EXPECT_NE(QIcon(kPictures + picture + ".svg").pixmap(size).toImage(),
                  QIcon(kPictures + picture + "-hellgrau.svg").pixmap(size).toImage())
            << picture;
    }
    // Before any click all four buttons are disabled and show the light-grey variant of their
    // picture.
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(showsPicture(*copy, "Pfeil-Rechts-hellgrau.svg"));
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(showsPicture(*remove, "Pfeil-Links-hellgrau.svg"));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(showsPicture(*up, "Pfeil-Oben-hellgrau.svg"));
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(showsPicture(*down, "Pfeil-unten-hellgrau.svg"));
}

TEST_F(ExportSelection, AClickOnAnEntryEnablesItsButtonsWithTheirPictures) {
    chooser.setExportedColumns({"ID"});
    show();

    // A click in the available list enables copy only.
    clickEntry(available, 3);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(showsPicture(*copy, "Pfeil-Rechts.svg"));
    EXPECT_FALSE(remove->isEnabled());

    // A click in the exported list enables remove, up and down, each with its normal picture.
    clickEntry(exported, 0);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(showsPicture(*remove, "Pfeil-Links.svg"));
    EXPECT_TRUE(showsPicture(*up, "Pfeil-Oben.svg"));
    EXPECT_TRUE(showsPicture(*down, "Pfeil-unten.svg"));
}

TEST_F(ExportSelection, RemovingTheLastEntryGreysOutRemoveAndMovesAndOnlyThat) {
    chooser.setExportedColumns({"ID", "S/N"});
    show();
    clickEntry(exported, 0);
    QTest::mouseClick(remove, Qt::LeftButton);

    // One entry left: the buttons stay as they were.
    EXPECT_EQ(textsOf(*exported), (QStringList{"S/N"}));
    // Removing one of two entries leaves the buttons as they were, even with no entry selected.
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(showsPicture(*remove, "Pfeil-Links.svg"));
    EXPECT_TRUE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());

    clickEntry(exported, 0);
    QTest::mouseClick(remove, Qt::LeftButton);

    // Only when the list becomes empty do remove and both moves turn disabled and grey.
    EXPECT_EQ(exported->count(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(showsPicture(*remove, "Pfeil-Links-hellgrau.svg"));
    EXPECT_TRUE(showsPicture(*up, "Pfeil-Oben-hellgrau.svg"));
    EXPECT_TRUE(showsPicture(*down, "Pfeil-unten-hellgrau.svg"));
}

TEST_F(ExportSelection, ADoubleClickRemovesTheSelectedEntry) {
    chooser.setExportedColumns({"ID", "S/N", "Zeit"});
    show();
    clickEntry(exported, 2);
    // The double-click slot removes the selected entry, Zeit in row 2, and ignores the row-0 index
    // it receives.
    QMetaObject::invokeMethod(exported, "doubleClicked", Q_ARG(QModelIndex, exported->model()->index(0, 0)));
    EXPECT_EQ(textsOf(*exported), (QStringList{"ID", "S/N"}));
}

// ---- leaving the chooser ----------------------------------------------------------------------

TEST_F(ExportSelection, LeavingWithoutOkRestoresTheLastAcceptedChoice) {
    struct Case {
        const char* how;
        std::function<void(ExportSelection&)> leave;
    };
    const std::vector<Case> cases = {
        {"Abbrechen", [](ExportSelection& t) { QTest::mouseClick(t.abort, Qt::LeftButton); }},
        {"Esc", [](ExportSelection& t) { QTest::keyClick(&t.chooser, Qt::Key_Escape); }},
        {"close of the window", [](ExportSelection& t) { t.chooser.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case first empties the accepted choice, then accepts S/N (column 1) and Zeit
        // (column 16) with Ok.
        chooser.setExportedColumns({});
        // Ok with "S/N" and "Zeit", chosen in the dialog.
        const int accepted = execWith([this] {
            available->clearSelection();
            clickEntry(available, 1);
            QTest::mouseClick(copy, Qt::LeftButton);
            clickEntry(available, 16);
            QTest::mouseClick(copy, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        ASSERT_EQ(accepted, QDialog::Accepted);
        ASSERT_EQ(chooser.exportedColumns(), (QStringList{"S/N", "Zeit"}));

        // Copy, remove and moves, then leave.
        const int left = execWith([this, &c] {
            // Copying ID gives [S/N, Zeit, ID]. Two moves up on row 2 give [ID, S/N, Zeit], and
            // removing row 2 leaves [ID, S/N].
            clickEntry(available, 0);
            QTest::mouseClick(copy, Qt::LeftButton);
            clickEntry(exported, 2);
            QTest::mouseClick(up, Qt::LeftButton);
            QTest::mouseClick(up, Qt::LeftButton);
            clickEntry(exported, 2);
            QTest::mouseClick(remove, Qt::LeftButton);
            ASSERT_EQ(textsOf(*exported), (QStringList{"ID", "S/N"}));
            c.leave(*this);
        });

        EXPECT_EQ(left, QDialog::Rejected);
        EXPECT_FALSE(chooser.isVisible());
        // Every way out without Ok restores the last accepted list.
        EXPECT_EQ(chooser.exportedColumns(), (QStringList{"S/N", "Zeit"}));
        // The map and the left-out list are rebuilt from that restored list as well.
        EXPECT_EQ(chooser.exportedColumnMap(), (std::map<int, int>{{0, 1}, {1, 16}}));
        std::vector<int> leftOut;
        for (int column = 0; column < 22; ++column) {
            if (column != 1 && column != 16)
                leftOut.push_back(column);
        }
        EXPECT_EQ(chooser.exportedColumnIndices(), leftOut);
    }
}

TEST_F(ExportSelection, SetExportedColumnsAppliesWithoutClosing) {
    show();
    // Setting the columns while the chooser is shown makes them the accepted list at once and
    // keeps the chooser open.
    chooser.setExportedColumns({"Zeit", "ID"});
    EXPECT_TRUE(chooser.isVisible());
    exported->addItem("S/N");
    chooser.close();
    // The entry added afterwards is dropped when the chooser closes without Ok.
    EXPECT_EQ(chooser.exportedColumns(), (QStringList{"Zeit", "ID"}));
}

// ---- form -------------------------------------------------------------------------------------

TEST_F(ExportSelection, FormLayoutAndTexts) {
    EXPECT_EQ(chooser.windowTitle(), "Exportierte Spalten konfigurieren");
    // Equal minimum and maximum sizes fix the chooser at 640 by 480.
    EXPECT_EQ(chooser.minimumSize(), QSize(640, 480));
    EXPECT_EQ(chooser.maximumSize(), QSize(640, 480));
    EXPECT_EQ(chooser.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    // The available list allows several selected entries. The exported list allows one and can be
    // reordered by dragging within itself.
    EXPECT_EQ(available->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(exported->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(exported->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(exported->defaultDropAction(), Qt::MoveAction);
    for (QToolButton* button : {copy, remove, up, down}) {
        // Icon-only 35 by 35 buttons, the same size showsPicture renders at.
        EXPECT_EQ(button->size(), QSize(35, 35)) << button->objectName();
        EXPECT_EQ(button->iconSize(), QSize(35, 35)) << button->objectName();
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_EQ(abort->text(), "Abbrechen");
}

TEST(ExportSelectionForm, BindsEverySlotByNameAndTranslatesInItsOwnContext) {
    initQuelvixResources();
    // The guard counts failures reported while the form is built; none may occur during
    // construction.
    testsupport::FormWarningGuard guard;
    dlg_ExportSelection chooser;
    EXPECT_EQ(guard.failures(), 0);

    testsupport::RecordingTranslator translator;
    translator.setPrefix("T:");
    chooser.retranslate();
    EXPECT_EQ(chooser.windowTitle(), "T:Exportierte Spalten konfigurieren");
    EXPECT_EQ(chooser.findChild<QPushButton*>("btn_Abort")->text(), "T:Abbrechen");
    // Only form contexts, the ones starting with "dlg_", are collected and deduplicated. Exactly
    // one must remain, so every lookup of this form uses the chooser's own context.
    QStringList formContexts;
    for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
        if (lookup.context.startsWith("dlg_"))
            formContexts << lookup.context;
    }
    formContexts.removeDuplicates();
    EXPECT_EQ(formContexts, QStringList{"dlg_ExportSelection"});
}

}  // namespace
