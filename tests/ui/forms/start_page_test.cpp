// The start page: the two trees with their settings and slots, the seven tool buttons that
// start disabled.

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include "form_fixture.h"

namespace {

class StartPageTest : public MainWindowFormTest {
protected:
    // Makes the start page the stack's current widget, so its trees and buttons are on the visible
    // page when each test shows the window and clicks them.
    StartPageTest() { ui.stk_QuelvixTabs->setCurrentWidget(ui.StartPage); }

    // Three rows in the tree, shown.
    void fillAndShow(QTreeView* tree, QStandardItemModel& model) {
        // Three rows let a click on row 0 and a Shift-click on row 2 span three rows, with row 1
        // in between.
        for (const char* text : {"Schraubfall 1", "Schraubfall 2", "Ablaufplan 1"}) {
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
        }
        // The view does not own the model, so the caller keeps it alive and must set the tree's
        // model back to nullptr before the model goes out of scope.
        tree->setModel(&model);
        // The window is shown only after the model is set, so the view lays out the rows that
        // rowCentre then measures.
        showActive();
    }

    // visualRect is in viewport coordinates, so the point fits clicks sent to the viewport; only
    // column 0 is used.
    QPoint rowCentre(QTreeView* tree, int row) {
        return tree->visualRect(tree->model()->index(row, 0)).center();
    }
};

// Each button with the slot it reaches once enabled (none for the database delete button).
const struct {
    // Object name passed to find; the lookup must succeed or the test stops at the ASSERT.
    const char* button;
    // A nullptr here means a click must reach no counted slot at all, not just a different one.
    const char* slot;
} kButtons[] = {
    {"tbtn_CopyFromDBToWrench", "on_tbtn_CopyFromDBToWrench_clicked"},
    {"tbtn_DeleteFastenerOrSequenceFromDB", nullptr},
    {"tbtn_CopyFromWrenchToDB", "on_tbtn_CopyFromWrenchToDB_clicked"},
    {"tbtn_MoveUpInWrench", "on_tbtn_MoveUpInWrench_clicked"},
    {"tbtn_MoveDownInWrench", "on_tbtn_MoveDownInWrench_clicked"},
    {"tbtn_UpdateOldVersionsInWrench", "on_tbtn_UpdateOldVersionsInWrench_clicked"},
    {"tbtn_DeleteFromWrench", "on_tbtn_DeleteFromWrench_clicked"},
};

TEST_F(StartPageTest, ButtonsStartDisabledSoClicksReachNoSlot) {
    // The window must be shown before QTest can deliver the clicks below.
    showActive();
    for (const auto& c : kButtons) {
        auto* button = find<QToolButton>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled()) << c.button;
        EXPECT_EQ(button->size(), QSize(35, 35)) << c.button;
        EXPECT_TRUE(button->autoRaise()) << c.button;
        // A disabled button ignores the click and emits no clicked signal, so no slot runs.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Zero across all seven clicks together, so any one button wrongly enabled fails this.
    EXPECT_EQ(window.totalCalls(), 0);

    // Once the main window enables them, each reaches its own slot.
    for (const auto& c : kButtons) {
        auto* button = find<QToolButton>(c.button);
        // Each button is enabled here by hand, because the form leaves all seven disabled.
        button->setEnabled(true);
        // The count is cleared before each click, so the checks below see only this button's
        // calls; the second check also catches one click reaching two slots.
        window.reset();
        QTest::mouseClick(button, Qt::LeftButton);
        if (c.slot == nullptr) {
            EXPECT_EQ(window.totalCalls(), 0) << c.button;
        } else {
            EXPECT_EQ(window.calls(QString::fromLatin1(c.slot)), 1) << c.button;
            EXPECT_EQ(window.totalCalls(), 1) << c.button;
        }
    }
}

TEST_F(StartPageTest, TreeSettings) {
    QTreeView* db = ui.tre_SequencesAndFastenersInDB;
    QTreeView* wrench = ui.tre_WrenchSequencesAndFasteners;
    // The database tree keeps one row and takes no drops, while the wrench tree takes several rows
    // and copied drops.
    EXPECT_EQ(db->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(wrench->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(db->acceptDrops());
    EXPECT_TRUE(wrench->acceptDrops());
    EXPECT_EQ(db->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_EQ(wrench->dragDropMode(), QAbstractItemView::DropOnly);
    EXPECT_EQ(db->defaultDropAction(), Qt::IgnoreAction);
    EXPECT_EQ(wrench->defaultDropAction(), Qt::CopyAction);
    EXPECT_FALSE(db->isAnimated());
    for (QTreeView* tree : {db, wrench}) {
        // A custom context-menu policy makes a right click emit customContextMenuRequested, which
        // RightClickRequestsTheCustomMenu relies on.
        EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu) << tree->objectName();
        EXPECT_TRUE(tree->allColumnsShowFocus()) << tree->objectName();
    }
    EXPECT_EQ(ui.frame->lineWidth(), 0);
    EXPECT_EQ(ui.frame_2->lineWidth(), 3);
    EXPECT_EQ(ui.frame->frameShape(), QFrame::WinPanel);
    EXPECT_EQ(ui.verticalLayout_16->spacing(), 10);
}

// Shift extends a selection in the wrench tree; the database tree keeps one row.
TEST_F(StartPageTest, OnlyTheWrenchTreeSelectsSeveralRows) {
    const struct {
        QTreeView* tree;
        int selectedAfterShiftClick;
    } cases[] = {{ui.tre_SequencesAndFastenersInDB, 1}, {ui.tre_WrenchSequencesAndFasteners, 3}};
    for (const auto& c : cases) {
        // Each tree gets a fresh model, created anew on every loop pass.
        QStandardItemModel model;
        fillAndShow(c.tree, model);
        // The first click sets the anchor on row 0. The Shift-click on row 2 then selects rows 0
        // to 2 (3 rows) in extended mode, but only row 2 (1 row) in single mode.
        QTest::mouseClick(c.tree->viewport(), Qt::LeftButton, {}, rowCentre(c.tree, 0));
        QTest::mouseClick(c.tree->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(c.tree, 2));
        EXPECT_EQ(c.tree->selectionModel()->selectedRows().size(), c.selectedAfterShiftClick)
            << c.tree->objectName();
        // Detaches the model before it is destroyed at the end of the pass, so the tree holds no
        // pointer to a dead model.
        c.tree->setModel(nullptr);
    }
}

// A right click on the tree goes through the window as a user's would and reaches the slot
// named after the tree, with the point.
TEST_F(StartPageTest, RightClickRequestsTheCustomMenu) {
    const struct {
        QTreeView* tree;
        const char* slot;
    } cases[] = {
        {ui.tre_SequencesAndFastenersInDB, "on_tre_SequencesAndFastenersInDB_customContextMenuRequested"},
        {ui.tre_WrenchSequencesAndFasteners, "on_tre_WrenchSequencesAndFasteners_customContextMenuRequested"},
    };
    for (const auto& c : cases) {
        QStandardItemModel model;
        fillAndShow(c.tree, model);
        window.reset();
        const QPoint inViewport = rowCentre(c.tree, 1);
        // The click goes to the window handle, so the point is mapped into window coordinates and
        // Qt routes it down to the viewport.
        const QPoint inWindow = c.tree->viewport()->mapTo(&window, inViewport);
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow);
        ASSERT_EQ(window.calls(QString::fromLatin1(c.slot)), 1) << c.slot;
        // The signal reports the position in viewport coordinates, so the argument must equal the
        // row-1 centre as measured before mapping.
        EXPECT_EQ(window.lastArguments(QString::fromLatin1(c.slot)).value(0).toPoint(), inViewport);
        c.tree->setModel(nullptr);
    }
}

// The tree slots bind with their argument kinds; the wrench tree's double-click slot takes none.
TEST_F(StartPageTest, TreeSlotsBindWithTheirArguments) {
    QStandardItemModel dbModel;
    QStandardItemModel wrenchModel;
    fillAndShow(ui.tre_SequencesAndFastenersInDB, dbModel);
    fillAndShow(ui.tre_WrenchSequencesAndFasteners, wrenchModel);
    const struct {
        QTreeView* tree;
        const char* clickedSlot;
        const char* doubleClickedSlot;
        bool doubleClickCarriesIndex;
    } cases[] = {
        {ui.tre_SequencesAndFastenersInDB, "on_tre_SequencesAndFastenersInDB_clicked",
         "on_tre_SequencesAndFastenersInDB_doubleClicked", true},
        {ui.tre_WrenchSequencesAndFasteners, "on_tre_WrenchSequencesAndFasteners_clicked",
         "on_tre_WrenchSequencesAndFasteners_doubleClicked", false},
    };
    for (const auto& c : cases) {
        window.reset();
        // The index of row 2 is taken from the model, to compare with the index each slot
        // receives.
        const QModelIndex row2 = c.tree->model()->index(2, 0);
        QTest::mouseClick(c.tree->viewport(), Qt::LeftButton, {}, rowCentre(c.tree, 2));
        ASSERT_EQ(window.calls(QString::fromLatin1(c.clickedSlot)), 1) << c.clickedSlot;
        EXPECT_EQ(window.lastArguments(QString::fromLatin1(c.clickedSlot)).value(0).value<QModelIndex>(),
                  row2);

        // The double click is emitted directly, so only the slot's binding and argument count are
        // tested, not mouse timing.
        emit c.tree->doubleClicked(row2);
        ASSERT_EQ(window.calls(QString::fromLatin1(c.doubleClickedSlot)), 1) << c.doubleClickedSlot;
        const QVariantList arguments = window.lastArguments(QString::fromLatin1(c.doubleClickedSlot));
        // With the index, the database slot receives exactly that one argument; the wrench slot
        // receives none.
        if (c.doubleClickCarriesIndex) {
            ASSERT_EQ(arguments.size(), 1);
            EXPECT_EQ(arguments[0].value<QModelIndex>(), row2);
        } else {
            EXPECT_TRUE(arguments.isEmpty());
        }
    }
    ui.tre_SequencesAndFastenersInDB->setModel(nullptr);
    ui.tre_WrenchSequencesAndFasteners->setModel(nullptr);
}

}  // namespace
