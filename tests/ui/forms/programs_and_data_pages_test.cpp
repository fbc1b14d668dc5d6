// The programs page and the data page: starting state, retranslation, style sheets, sizes and
// the slots their widgets reach by name.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <functional>

#include "form_fixture.h"
#include "support/recording_translator.h"

namespace {

// Checks the programs page and the data page of the main window form: the starting state of their
// buttons, check boxes, date edits and views, the view settings, the exact style sheets, the fixed
// sizes and layout margins, and which texts retranslation changes. Tests that need only the shared
// fixture use this empty subclass. ConnectionByNameTest adds three item models and helpers that
// switch pages and click, then reads from the window how often each slot ran and with which
// arguments. Checks inside loops stream the widget's name, so a failure names the widget.
class ProgramsAndDataPagesTest : public MainWindowFormTest {};

// The ten tool buttons of the programs page, five for fastener settings and five for sequences.
// StartState expects only the two New buttons enabled, and Sizes expects each one fixed at 35 by
// 35.
const char* const kProgramButtons[] = {"tbtn_NewFastenerSetting",    "tbtn_EditFastenerSetting",
                                       "tbtn_CopyFastenerSetting",   "tbtn_ShowFastenerHistory",
                                       "tbtn_DeleteFastenerSetting", "tbtn_NewSequence",
                                       "tbtn_EditSequence",          "tbtn_CopySequence",
                                       "tbtn_ShowSequenceHistory",   "tbtn_DeleteSequence"};
// The nine tool buttons of the data page. All start enabled, all but the virtual keyboard button
// auto-raise, and all but tbtn_ShowOnlyConnectedFastenerData are fixed at 35 by 35.
const char* const kDataButtons[] = {
    "tbtn_ExportToXLS",       "tbtn_ExportToCSV",        "tbtn_ExportToODT",
    "tbtn_PrintFastenerData", "tbtn_ActivateDateFilter", "tbtn_ShowOnlyConnectedFastenerData",
    "tbtn_ColumnConfig",      "tbtn_virtualKeyboard",    "tbtn_DeleteFastenerData"};

TEST_F(ProgramsAndDataPagesTest, StartState) {
    for (const char* name : kProgramButtons) {
        auto* button = find<QToolButton>(name);
        // ASSERT ends the test at the first name that is not found, because the next line would
        // dereference a null button.
        ASSERT_NE(button, nullptr);
        // The expected state is read from the name: "tbtn_NewSequence" gives true and
        // "tbtn_EditSequence" gives false, so only the New buttons may start enabled.
        const bool isNew = QByteArray(name).startsWith("tbtn_New");
        EXPECT_EQ(button->isEnabled(), isNew) << name;
    }
    for (const char* name : kDataButtons) {
        auto* button = find<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << name;
        // The != comparison is false only for the virtual keyboard button, so auto-raise must be
        // off for that one button and on for the other eight.
        EXPECT_EQ(button->autoRaise(), QByteArray(name) != "tbtn_virtualKeyboard") << name;
    }
    // Both toggles start unchecked, which is why their clicked slots in ConnectionByNameTest
    // receive true on the first click.
    for (QToolButton* toggle : {ui.tbtn_ShowOnlyConnectedFastenerData, ui.tbtn_ActivateDateFilter}) {
        EXPECT_TRUE(toggle->isCheckable()) << toggle->objectName();
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName();
    }
    for (QCheckBox* box : {ui.chk_HideDirectJoints, ui.chk_ShowOnlyIO, ui.chk_ShowOnlyNIO}) {
        EXPECT_FALSE(box->isChecked()) << box->objectName();
    }
    for (QDateEdit* edit : {ui.det_DateFilterStartDate, ui.det_DateFilterEndDate}) {
        // Both date edits start on the same date and time from the form and open a calendar popup.
        EXPECT_EQ(edit->date(), QDate(2015, 6, 9)) << edit->objectName();
        EXPECT_EQ(edit->time(), QTime(22, 0)) << edit->objectName();
        EXPECT_TRUE(edit->calendarPopup()) << edit->objectName();
    }
    // The search combo starts empty. The combo case in ConnectionByNameTest fills it before it
    // changes the selection.
    EXPECT_EQ(ui.cmbSearch->count(), 0);
    // The stack starts on the data page, while the tab widget on the programs page already sits on
    // the fastener settings tab.
    EXPECT_EQ(ui.tbw_Processes->currentWidget(), ui.tab_FastenerSettings);
    // Tab texts are checked by index here. The retranslation test moves the tabs and looks them up
    // by widget instead.
    EXPECT_EQ(ui.tbw_Processes->tabText(0), QStringLiteral("Schraubfälle"));
    EXPECT_EQ(ui.tbw_Processes->tabText(1), QStringLiteral("Ablaufpläne"));
    EXPECT_EQ(ui.stk_QuelvixTabs->currentWidget(), ui.DataPage);
    // The element type is spelled out because the braced list mixes QTableView and QTreeView
    // pointers, from which no single element type can be deduced.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{
             ui.tbl_FastenerSettings, ui.tre_SequencesDB, ui.tbl_FastenerDataView}) {
        // No view has a model at the start. ConnectionByNameTest sets its own models and detaches
        // them in TearDown.
        EXPECT_EQ(view->model(), nullptr) << view->objectName();
        // With CustomContextMenu a right click emits customContextMenuRequested, which
        // RightClicksRequestTheCustomMenus depends on.
        EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu) << view->objectName();
    }
    EXPECT_EQ(ui.tbtn_virtualKeyboard->toolTip(), QStringLiteral("Virtual Keyboard"));
    EXPECT_EQ(ui.grp_Export->title(), QStringLiteral("Export"));
    EXPECT_EQ(ui.grp_Filter->title(), QStringLiteral("Filter"));
    EXPECT_EQ(ui.chk_ShowOnlyIO->text(), QStringLiteral("Nur i.O"));
    EXPECT_EQ(ui.chk_ShowOnlyNIO->text(), QStringLiteral("Nur N.i.O."));
    EXPECT_EQ(ui.chk_HideDirectJoints->text(), QStringLiteral("Direktschraubfälle ausblenden"));
}

// Both tables select whole rows, allow extended selection, sort, hide the vertical header and
// stretch the last column. The tree shares the selection mode and sorting but is checked for focus
// and word wrap instead of headers.
TEST_F(ProgramsAndDataPagesTest, ViewSettings) {
    for (QTableView* table : {ui.tbl_FastenerSettings, ui.tbl_FastenerDataView}) {
        EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows) << table->objectName();
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::ExtendedSelection) << table->objectName();
        EXPECT_TRUE(table->isSortingEnabled()) << table->objectName();
        EXPECT_FALSE(table->horizontalHeader()->highlightSections()) << table->objectName();
        EXPECT_TRUE(table->horizontalHeader()->stretchLastSection()) << table->objectName();
        EXPECT_TRUE(table->verticalHeader()->isHidden()) << table->objectName();
        EXPECT_FALSE(table->verticalHeader()->highlightSections()) << table->objectName();
    }
    EXPECT_EQ(ui.tre_SequencesDB->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(ui.tre_SequencesDB->isSortingEnabled());
    EXPECT_TRUE(ui.tre_SequencesDB->allColumnsShowFocus());
    EXPECT_TRUE(ui.tre_SequencesDB->wordWrap());
}

// Retranslation must change texts only. It empties one tooltip, keeps another, and writes tab
// texts to whichever index each tab page has moved to.
TEST_F(ProgramsAndDataPagesTest, RetranslationSetsTheDeleteToolTipEmptyAndFollowsMovedTabs) {
    ui.tbtn_DeleteFastenerSetting->setToolTip(QStringLiteral("Schraubfall löschen"));
    ui.tbtn_DeleteSequence->setToolTip(QStringLiteral("Ablaufplan löschen"));
    // Moving tab 0 to index 1 swaps the two pages. The ASSERT confirms the move, so the lookups by
    // indexOf below show that the texts follow the page and not the position.
    ui.tbw_Processes->tabBar()->moveTab(0, 1);
    ASSERT_EQ(ui.tbw_Processes->indexOf(ui.tab_FastenerSettings), 1);

    // The translator lives until the end of the test. As the expectations show, each translated
    // text gets the prefix "EN ", so "Schraubfälle" becomes "EN Schraubfälle".
    testsupport::RecordingTranslator translator;
    translator.setPrefix(QStringLiteral("EN "));
    retranslateMainWindowForm(ui, &window);

    // The tooltip set above is gone, so retranslation writes an empty tooltip to this button.
    EXPECT_TRUE(ui.tbtn_DeleteFastenerSetting->toolTip().isEmpty());
    // This tooltip still holds the text set above, so retranslation leaves this button's tooltip
    // alone.
    EXPECT_EQ(ui.tbtn_DeleteSequence->toolTip(), QStringLiteral("Ablaufplan löschen"));
    EXPECT_EQ(ui.tbw_Processes->tabText(ui.tbw_Processes->indexOf(ui.tab_FastenerSettings)),
              QStringLiteral("EN Schraubfälle"));
    EXPECT_EQ(ui.tbw_Processes->tabText(ui.tbw_Processes->indexOf(ui.tab_Sequences)),
              QStringLiteral("EN Ablaufpläne"));
    EXPECT_EQ(ui.tbtn_virtualKeyboard->toolTip(), QStringLiteral("EN Virtual Keyboard"));
    // Texts only: the starting states stay as the main window left them.
    EXPECT_EQ(ui.tbw_Processes->currentWidget(), ui.tab_FastenerSettings);
    // Retranslation leaves this button disabled, as StartState found it.
    EXPECT_FALSE(ui.tbtn_EditSequence->isEnabled());
}

// Style sheets are compared as UTF-8 bytes, so every space, tab and newline must match.
// Reformatting a sheet in the form would fail this test even if it styled the widgets the same
// way.
TEST_F(ProgramsAndDataPagesTest, StyleSheetsByteForByte) {
    const QByteArray tableStyle =
        "QTableView::item:selected \n{    \n\tcolor: rgb(0, 0, 0);\n\tbackground-color: rgb(0, 142, 92);\n}";
    const QByteArray treeStyle =
        "QTreeView::item:selected \n{    \n\tcolor: rgb(0, 0, 0);\n\tbackground-color: rgb(0, 142, 92);\n}";
    const QByteArray groupBoxStyle =
        "QGroupBox {\n"
        "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
        "                                      stop: 0 #E0E0E0, stop: 1 #FFFFFF);\n"
        "    border: 1px solid gray;\n"
        "    border-radius: 5px;\n"
        "    margin-top: 3ex; /* leave space at the top for the title */\n"
        "}\n"
        "\n"
        "QGroupBox::title {\n"
        "    subcontrol-origin: margin;\n"
        "    left: 10px;\n"
        "    padding: 0 3px 0 3px;\n"
        "}\n";
    // The tab size comes only from this sheet: each tab is 25 pixels high and 180 pixels wide.
    EXPECT_EQ(ui.tbw_Processes->styleSheet().toUtf8(),
              QByteArray("QTabBar::tab { height: 25px; width: 180px; }"));
    EXPECT_EQ(ui.tbl_FastenerSettings->styleSheet().toUtf8(), tableStyle);
    EXPECT_EQ(ui.tbl_FastenerDataView->styleSheet().toUtf8(), tableStyle);
    EXPECT_EQ(ui.tre_SequencesDB->styleSheet().toUtf8(), treeStyle);
    // The group box rules sit on the page and cascade to every QGroupBox inside it.
    EXPECT_EQ(ui.DataPage->styleSheet().toUtf8(), groupBoxStyle);
    // The groups take the page's style; they carry none of their own.
    EXPECT_TRUE(ui.grp_Export->styleSheet().isEmpty());
    EXPECT_TRUE(ui.grp_Filter->styleSheet().isEmpty());
}

// Equal minimum and maximum sizes fix the export group at 178 by 67. The filter group may range
// from 510 to 550 wide and from 67 to 90 high.
TEST_F(ProgramsAndDataPagesTest, Sizes) {
    EXPECT_EQ(ui.grp_Export->minimumSize(), QSize(178, 67));
    EXPECT_EQ(ui.grp_Export->maximumSize(), QSize(178, 67));
    EXPECT_EQ(ui.grp_Filter->minimumSize(), QSize(510, 67));
    EXPECT_EQ(ui.grp_Filter->maximumSize(), QSize(550, 90));
    EXPECT_EQ(ui.tbtn_ShowOnlyConnectedFastenerData->minimumSize(), QSize(60, 35));
    EXPECT_EQ(ui.tbtn_ShowOnlyConnectedFastenerData->maximumSize(), QSize(60, 40));
    EXPECT_EQ(ui.tbtn_ShowOnlyConnectedFastenerData->iconSize(), QSize(60, 40));
    // This loop has no null check, so it relies on StartState's ASSERT having found every name.
    for (const char* name : kProgramButtons) {
        auto* button = find<QToolButton>(name);
        EXPECT_EQ(button->minimumSize(), QSize(35, 35)) << name;
        EXPECT_EQ(button->maximumSize(), QSize(35, 35)) << name;
    }
    for (const char* name : kDataButtons) {
        // This button is skipped because its own sizes, 60 by 35 to 60 by 40, are checked above.
        if (QByteArray(name) == "tbtn_ShowOnlyConnectedFastenerData") {
            continue;
        }
        auto* button = find<QToolButton>(name);
        EXPECT_EQ(button->minimumSize(), QSize(35, 35)) << name;
        EXPECT_EQ(button->maximumSize(), QSize(35, 35)) << name;
    }
    // A minimum height of 0 leaves the tab widget's height unconstrained; only its width has a
    // floor of 450.
    EXPECT_EQ(ui.tbw_Processes->minimumSize(), QSize(450, 0));
    EXPECT_EQ(ui.cmbSearch->minimumWidth(), 130);
    EXPECT_EQ(ui.lne_Search->maximumSize(), QSize(130, 20));

    // Shown: the filter group stays within its bounds in a wide window.
    window.resize(1920, 1080);
    // Layouts assign real geometry only after the window is shown, so the bounds below are checked
    // on a shown 1920 by 1080 window.
    showActive();
    EXPECT_GE(ui.grp_Filter->width(), 510);
    EXPECT_LE(ui.grp_Filter->width(), 550);
    EXPECT_GE(ui.grp_Filter->height(), 67);
    EXPECT_LE(ui.grp_Filter->height(), 90);
    // Because its minimum and maximum sizes are equal, the export group keeps exactly 178 by 67
    // however wide the window is.
    EXPECT_EQ(ui.grp_Export->size(), QSize(178, 67));
}

// Sides given as -1 take the style's margin; the others are as set.
TEST_F(ProgramsAndDataPagesTest, PageMarginsLeaveRightAndBottomToTheStyle) {
    // Right and bottom are read from the window's style, so the expected margins follow whichever
    // style the test runs under.
    const int right = window.style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int bottom = window.style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    ASSERT_NE(right, 11);
    for (QLayout* layout :
         {static_cast<QLayout*>(ui.horizontalLayout_35), static_cast<QLayout*>(ui.verticalLayout_56)}) {
        // Left 6 and top 10 are set in the form, while right and bottom must equal the style's
        // values. With a style margin of 9 the expected value is QMargins(6, 10, 9, 9).
        EXPECT_EQ(layout->contentsMargins(), QMargins(6, 10, right, bottom)) << layout->objectName();
    }
    // For these layouts only single sides or the spacing are pinned; the other sides are not
    // checked.
    EXPECT_EQ(ui.horizontalLayout_31->contentsMargins().top(), 3);
    EXPECT_EQ(ui.horizontalLayout_31->contentsMargins().bottom(), 3);
    EXPECT_EQ(ui.verticalLayout_72->contentsMargins().left(), 0);
    EXPECT_EQ(ui.verticalLayout_57->spacing(), 0);
    EXPECT_EQ(ui.horizontalLayout_33->spacing(), 6);
}

// One row per slot: what the user does, the slot it reaches, the arguments it carries.
class ConnectionByNameTest : public ProgramsAndDataPagesTest {
protected:
    // Each model gets two rows whose first column reads "Schraubfall 1" and "Schraubfall 2". The
    // joint and result models have a second column and the sequence model has one. The window is
    // shown so that the rows have on-screen rectangles to click.
    void SetUp() override {
        for (const char* text : {"Schraubfall 1", "Schraubfall 2"}) {
            // The model takes ownership of the new items, so nothing here deletes them.
            jointModel.appendRow(
                {new QStandardItem(QString::fromLatin1(text)), new QStandardItem(QStringLiteral("x"))});
            sequenceModel.appendRow(new QStandardItem(QString::fromLatin1(text)));
            resultModel.appendRow(
                {new QStandardItem(QString::fromLatin1(text)), new QStandardItem(QStringLiteral("y"))});
        }
        ui.tbl_FastenerSettings->setModel(&jointModel);
        ui.tre_SequencesDB->setModel(&sequenceModel);
        ui.tbl_FastenerDataView->setModel(&resultModel);
        window.resize(1600, 1000);
        showActive();
    }

    // The models are members of this subclass and are destroyed before the base fixture's window,
    // so the views are detached from them first.
    void TearDown() override {
        ui.tbl_FastenerSettings->setModel(nullptr);
        ui.tre_SequencesDB->setModel(nullptr);
        ui.tbl_FastenerDataView->setModel(nullptr);
    }

    // Both levels are set, because the tab widget lives on the programs page inside the stack.
    void showJoints() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.ProcessPage);
        ui.tbw_Processes->setCurrentWidget(ui.tab_FastenerSettings);
    }
    void showSequences() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.ProcessPage);
        ui.tbw_Processes->setCurrentWidget(ui.tab_Sequences);
    }
    void showData() { ui.stk_QuelvixTabs->setCurrentWidget(ui.DataPage); }

    // The button is enabled first because most program buttons start disabled, and a disabled
    // button ignores the click and emits nothing.
    void click(QAbstractButton* button) {
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // visualRect is in viewport coordinates, so the result is the centre of column 0 of that row
    // in the viewport's coordinate system.
    QPoint cellCentre(QAbstractItemView* view, int row) {
        return view->visualRect(view->model()->index(row, 0)).center();
    }
    void clickRow(QAbstractItemView* view, int row) {
        // The click goes to the viewport, where the view handles its mouse input.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, row));
    }
    void rightClickRow(QAbstractItemView* view, int row) {
        // The click goes through the window's handle, with the point mapped from viewport to
        // window coordinates, so it arrives like a real right click at that screen position.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          view->viewport()->mapTo(&window, cellCentre(view, row)));
    }

    QStandardItemModel jointModel;
    QStandardItemModel sequenceModel;
    QStandardItemModel resultModel;
};

// Each case names a slot, performs one user action, and lists the arguments the slot should
// record. An empty list means no arguments are expected.
TEST_F(ConnectionByNameTest, EverySlotIsReachedWithItsArguments) {
    const struct {
        const char* slot;
        std::function<void()> act;
        QVariantList arguments;
    } cases[] = {
        {"on_tbtn_NewFastenerSetting_clicked",
         [&] {
             showJoints();
             click(ui.tbtn_NewFastenerSetting);
         },
         {}},
        {"on_tbtn_EditFastenerSetting_clicked",
         [&] {
             showJoints();
             click(ui.tbtn_EditFastenerSetting);
         },
         {}},
        {"on_tbtn_CopyFastenerSetting_clicked",
         [&] {
             showJoints();
             click(ui.tbtn_CopyFastenerSetting);
         },
         {}},
        {"on_tbtn_ShowFastenerHistory_clicked",
         [&] {
             showJoints();
             click(ui.tbtn_ShowFastenerHistory);
         },
         {}},
        {"on_tbtn_DeleteFastenerSetting_clicked",
         [&] {
             showJoints();
             click(ui.tbtn_DeleteFastenerSetting);
         },
         {}},
        {"on_tbtn_NewSequence_clicked",
         [&] {
             showSequences();
             click(ui.tbtn_NewSequence);
         },
         {}},
        {"on_tbtn_EditSequence_clicked",
         [&] {
             showSequences();
             click(ui.tbtn_EditSequence);
         },
         {}},
        {"on_tbtn_CopySequence_clicked",
         [&] {
             showSequences();
             click(ui.tbtn_CopySequence);
         },
         {}},
        {"on_tbtn_ShowSequenceHistory_clicked",
         [&] {
             showSequences();
             click(ui.tbtn_ShowSequenceHistory);
         },
         {}},
        {"on_tbtn_DeleteSequence_clicked",
         [&] {
             showSequences();
             click(ui.tbtn_DeleteSequence);
         },
         {}},
        {"on_tbtn_ExportToXLS_clicked",
         [&] {
             showData();
             click(ui.tbtn_ExportToXLS);
         },
         {}},
        {"on_tbtn_ExportToCSV_clicked",
         [&] {
             showData();
             click(ui.tbtn_ExportToCSV);
         },
         {}},
        {"on_tbtn_ExportToODT_clicked",
         [&] {
             showData();
             click(ui.tbtn_ExportToODT);
         },
         {}},
        {"on_tbtn_PrintFastenerData_clicked",
         [&] {
             showData();
             click(ui.tbtn_PrintFastenerData);
         },
         {}},
        {"on_tbtn_ColumnConfig_clicked",
         [&] {
             showData();
             click(ui.tbtn_ColumnConfig);
         },
         {}},
        {"on_tbtn_DeleteFastenerData_clicked",
         [&] {
             showData();
             click(ui.tbtn_DeleteFastenerData);
         },
         {}},
        {"on_tbtn_ShowOnlyConnectedFastenerData_clicked",
         [&] {
             showData();
             // A click on a checkable toggle that starts unchecked checks it, so its clicked slot
             // receives true.
             click(ui.tbtn_ShowOnlyConnectedFastenerData);
         },
         {true}},
        {"on_tbtn_ActivateDateFilter_clicked",
         [&] {
             showData();
             click(ui.tbtn_ActivateDateFilter);
         },
         {true}},
        {"on_tbtn_virtualKeyboard_clicked",
         [&] {
             showData();
             // This button is not checkable, so its clicked slot receives false.
             click(ui.tbtn_virtualKeyboard);
         },
         {false}},
        {"on_chk_HideDirectJoints_clicked",
         [&] {
             showJoints();
             click(ui.chk_HideDirectJoints);
         },
         {true}},
        {"on_chk_ShowOnlyIO_toggled",
         [&] {
             showData();
             click(ui.chk_ShowOnlyIO);
         },
         {true}},
        {"on_chk_ShowOnlyNIO_toggled",
         [&] {
             showData();
             // setChecked emits toggled without any mouse input, so the slot is reached by a
             // programmatic change as well.
             ui.chk_ShowOnlyNIO->setChecked(true);
         },
         {true}},
        {"on_lne_SearchFastenerSettings_textChanged",
         [&] {
             showJoints();
             // Key_M without modifiers types a lowercase "m", which is the text the slot receives.
             QTest::keyClick(ui.lne_SearchFastenerSettings, Qt::Key_M);
         },
         {QStringLiteral("m")}},
        {"on_lne_SearchSequences_textChanged",
         [&] {
             showSequences();
             QTest::keyClick(ui.lne_SearchSequences, Qt::Key_A);
         },
         {QStringLiteral("a")}},
        {"on_lne_Search_textChanged",
         [&] {
             showData();
             QTest::keyClick(ui.lne_Search, Qt::Key_7);
         },
         {QStringLiteral("7")}},
        {"on_det_DateFilterStartDate_dateChanged",
         [&] {
             showData();
             ui.det_DateFilterStartDate->setDate(QDate(2020, 1, 2));
         },
         {}},
        {"on_det_DateFilterEndDate_dateChanged",
         [&] {
             showData();
             ui.det_DateFilterEndDate->setDate(QDate(2021, 3, 4));
         },
         {}},
        {"on_cmbSearch_currentIndexChanged",
         [&] {
             showData();
             ui.cmbSearch->addItems({QStringLiteral("ID"), QStringLiteral("Seriennummer")});
             // Adding the first items to an empty combo moves its current index from -1 to 0 and
             // calls the slot once. The reset clears that call, so only the change to index 1 is
             // counted.
             window.reset();
             ui.cmbSearch->setCurrentIndex(1);
         },
         {1}},
        {"on_tbl_FastenerSettings_clicked",
         [&] {
             showJoints();
             clickRow(ui.tbl_FastenerSettings, 1);
         },
         {QVariant::fromValue(jointModel.index(1, 0))}},
        {"on_tbl_FastenerSettings_doubleClicked",
         [&] {
             showJoints();
             // The double click is emitted directly rather than simulated with the mouse, and the
             // slot must receive the same index.
             emit ui.tbl_FastenerSettings->doubleClicked(jointModel.index(1, 0));
         },
         {QVariant::fromValue(jointModel.index(1, 0))}},
        {"on_tre_SequencesDB_clicked",
         [&] {
             showSequences();
             // Row 0 of the tree is clicked here, while the table cases click row 1.
             clickRow(ui.tre_SequencesDB, 0);
         },
         {QVariant::fromValue(sequenceModel.index(0, 0))}},
        {"on_tre_SequencesDB_doubleClicked",
         [&] {
             showSequences();
             emit ui.tre_SequencesDB->doubleClicked(sequenceModel.index(1, 0));
         },
         {QVariant::fromValue(sequenceModel.index(1, 0))}},
        {"on_tbl_FastenerDataView_clicked",
         [&] {
             showData();
             clickRow(ui.tbl_FastenerDataView, 1);
         },
         {}},
    };
    for (const auto& c : cases) {
        // The recorded calls are cleared before each case, so counts from setup and from earlier
        // cases do not carry over.
        window.reset();
        c.act();
        const QString slot = QString::fromLatin1(c.slot);
        // Each action must reach its slot exactly once. A second connection, or a second emission
        // from one action, would give 2.
        EXPECT_EQ(window.calls(slot), 1) << c.slot;
        EXPECT_EQ(window.lastArguments(slot), c.arguments) << c.slot;
    }
}

// A right click on each view reaches the slot named after the view, with the point.
TEST_F(ConnectionByNameTest, RightClicksRequestTheCustomMenus) {
    const struct {
        const char* slot;
        QAbstractItemView* view;
        std::function<void()> show;
    } cases[] = {
        {"on_tbl_FastenerSettings_customContextMenuRequested", ui.tbl_FastenerSettings,
         [&] { showJoints(); }},
        {"on_tre_SequencesDB_customContextMenuRequested", ui.tre_SequencesDB, [&] { showSequences(); }},
        {"on_tbl_FastenerDataView_customContextMenuRequested", ui.tbl_FastenerDataView, [&] { showData(); }},
    };
    for (const auto& c : cases) {
        // The page is switched before the reset, so any slot calls caused by the switch are not
        // counted.
        c.show();
        window.reset();
        rightClickRow(c.view, 1);
        const QString slot = QString::fromLatin1(c.slot);
        // ASSERT stops the test when the slot was not reached, instead of going on to compare a
        // point that was never recorded.
        ASSERT_EQ(window.calls(slot), 1) << c.slot;
        // The slot receives the viewport position, although the click was sent in window
        // coordinates, so it is compared with the cell centre in viewport coordinates.
        EXPECT_EQ(window.lastArguments(slot).value(0).toPoint(), cellCentre(c.view, 1)) << c.slot;
    }
}

}  // namespace
