// The programs tab of the real main window (offscreen) on a fresh SQLite database of its own:
// joint settings and sequences created, edited and copied through the real editors (driven
// from inside their runs, each run guarded against a hang), their histories, deletion,
// selection and filters. Boxes are answered as a user would answer them.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <unistd.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../qxlib/store/store_fixture.h"
#include "window_database.h"
#include "QuelvixResources.h"
#include "ToolbarIcons.h"
#include "app/shell/editor_script.h"
#include "app_Quelvix.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"

// What the tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    // Each accessor returns a reference to a member object of the window itself, so the tests
    // drive and inspect the very editor, history dialogs, models, proxy and settings dialog that
    // the window's own buttons and slots use.
    static dlg_FastenerSettingCreation& jointEditor(app_Quelvix& w) { return w.fastenerSettingDialog; }
    static dlg_SequenceCreation& sequenceEditor(app_Quelvix& w) { return w.sequenceDialog; }
    static dlg_FastenerSettingHistory& jointHistory(app_Quelvix& w) { return w.fastenerSettingHistoryDialog; }
    static dlg_SequenceHistory& sequenceHistory(app_Quelvix& w) { return w.sequenceHistoryDialog; }
    static mdl_FastenerSettings& joints(app_Quelvix& w) { return w.fastenerSettingsModel; }
    static mdl_Sequences& sequences(app_Quelvix& w) { return w.sequencesModel; }
    static FastenerSettingsProxy& jointsProxy(app_Quelvix& w) { return w.fastenerSettingsProxy; }
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    // Returned by value, so it is a snapshot of the flag; the tests that wait for the pending
    // layout save poll it again and again through QTest::qWaitFor.
    static bool headerSavePending(app_Quelvix& w) { return w.headerSavePending; }
};

namespace {

using Access = app_QuelvixTestAccess;
using editorscript::EditorScript;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// View section where the joint table shows its creation time ("Erstelldatum") while no column is
// hidden; sortTableNewestFirst checks that header text, and the sort indicator test shows hidden
// columns before it moving it left.
constexpr int kJointTimeColumn = 16;

// Answers message boxes by the text of the button to press, one answer per box in order;
// records every box. An empty answer, or none left, takes the box's escape button.
class BoxAnswers : public QObject {
public:
    // Title and text are taken when the box is first seen, before it is answered, so the record
    // still holds them after the box is gone.
    struct Seen {
        QString title;
        QString text;
    };
    // The 5 ms timer only fires while an event loop runs, which includes the local loop of a modal
    // box, so boxes opened from inside a click are seen and answered from within their own loop;
    // answers are used up one per box in the order the boxes appear.
    explicit BoxAnswers(QStringList answers = {}) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswers::poll);
        timer_.start(5);
    }
    // Every box seen, in order, including those answered with the escape button because no answer
    // was left.
    const std::vector<Seen>& boxes() const { return boxes_; }
    // Only the titles, so a test can compare the whole sequence of boxes with one QStringList.
    QStringList titles() const {
        QStringList list;
        for (const Seen& seen : boxes_) {
            list << seen.title;
        }
        return list;
    }

private:
    // Looks only at the active modal widget: anything that is not a QMessageBox, or a box not yet
    // visible, is left alone and checked again on the next tick.
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // Recorded before a button is chosen, so a box whose wanted button is missing still
        // appears in boxes().
        boxes_.push_back({box->windowTitle(), box->text()});
        QAbstractButton* press = nullptr;
        // One answer is taken per box even if it is empty: with {"", "Ja"} the first box gets its
        // escape button and the second the button labelled "Ja".
        const QString wanted = answers_.isEmpty() ? QString() : answers_.takeFirst();
        if (!wanted.isEmpty()) {
            // If several buttons carry the wanted text, the last one in the box's button list
            // wins.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == wanted) {
                    press = button;
                }
            }
            // The test is marked failed but the code falls through to the escape button, so the
            // box still closes and the run does not stay blocked in its loop.
            if (press == nullptr) {
                ADD_FAILURE() << "no button " << wanted.toStdString() << " on " << box->text().toStdString();
            }
        }
        if (press == nullptr) {
            // Escape button first; otherwise the first button, where QList::value(0) yields
            // nullptr on an empty list and leads to the reject below.
            press = box->escapeButton() != nullptr ? box->escapeButton() : box->buttons().value(0);
        }
        if (press != nullptr) {
            press->click();
        } else {
            // A box without any button is closed by reject, so the modal loop ends in every case.
            box->reject();
        }
    }

    // Queue of button texts still to use, front first.
    QStringList answers_;
    // Member timer: it stops with the object, so no poll runs after a test's BoxAnswers goes out
    // of scope.
    QTimer timer_;
    std::vector<Seen> boxes_;
};

// Each test gets its own temporary folder as working folder, a window built there on a new
// database, and a raw handle on the same database file for direct SQL.
class ProgramsTab : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        // The current folder is saved so TearDown can return to it after the test has worked
        // inside the temporary one.
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        // The window opens the database of its working folder: a fresh one per test.
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        // Answers any box the window opens while it starts; the assertion below that it saw none
        // fails the test when startup showed a box.
        testsupport::ModalDialogResponder startBoxes;
        {
            // Captures stream 1 only while the window is constructed, so its start-up output stays
            // out of the test log.
            testsupport::CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        ASSERT_TRUE(startBoxes.boxes().empty());
        // Opened on the database file in the temporary folder, the one the window opened through
        // its working folder, so tests can backdate rows, count and rename tables behind the
        // window.
        raw = std::make_unique<storetest::RawDatabase>(dir.file("quelvix4.db"));
        // Deletion asks by default, so the delete tests see the question box;
        // WithoutConfirmationTheDeletionAsksNothing turns it off again.
        Access::settings(*window).setConfirmDelete(true);
        // The window must be shown and exposed before the mouse clicks below, which aim at
        // visualRect positions inside viewports.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(widget<QPushButton>("btn_ProgramsTab"), Qt::LeftButton);
    }
    void TearDown() override {
        // The history dialogs a test may have opened are closed before the raw handle and the
        // window go away.
        Access::jointHistory(*window).close();
        Access::sequenceHistory(*window).close();
        raw.reset();
        {
            testsupport::CapturedStream quiet(1);
            // The window is destroyed with stream 1 captured, like its construction, before the
            // working folder is changed back.
            window.reset();
        }
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions returning
    // void; a missing widget fails the test and nullptr is returned to the caller.
    template <typename T>
    T* widget(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Same lookup inside the joint editor, which the window owns; its widgets exist whether a run
    // is open or not.
    template <typename T>
    T* jointEditorWidget(const char* name) {
        T* found = jointEditor().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Same lookup inside the sequence editor.
    template <typename T>
    T* sequenceEditorWidget(const char* name) {
        T* found = sequenceEditor().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    dlg_FastenerSettingCreation& jointEditor() { return Access::jointEditor(*window); }
    dlg_SequenceCreation& sequenceEditor() { return Access::sequenceEditor(*window); }
    mdl_FastenerSettings& joints() { return Access::joints(*window); }
    mdl_Sequences& sequences() { return Access::sequences(*window); }
    QTableView* table() { return widget<QTableView>("tbl_FastenerSettings"); }
    QTreeView* tree() { return widget<QTreeView>("tre_SequencesDB"); }
    // Clicks a tool button of the window by object name with the left mouse button.
    void click(const char* button) { QTest::mouseClick(widget<QToolButton>(button), Qt::LeftButton); }

    // Joint settings stored as a user stored them some minutes ago, so that every one made by
    // a test is newer; the table shows them.
    void storeJoints(const std::vector<std::string>& names, bool direct = false) {
        // Joint settings are inserted straight through the store, not through the editor, with
        // fixed unit, method, mode and torque; only the name and the direct flag differ.
        for (const std::string& name : names) {
            QXlib_Joint j;
            j.name = name;
            j.unit = 0;
            j.method = 1;
            j.mode = 2;
            j.torque = 1000;
            j.is_direct = direct;
            // An 847 of the smallest size, so the editor opens it on its 847 page.
            const QXlib::TypeRangeMap ranges = window->machine().get_TypeRanges(false);
            QXlib::QXlib_Device device;
            device.InitFromTypeCode(20);
            j.set_TypeCode(20);
            j.set_ModelFamily(device.get_ModelFamily());
            j.set_DeviceType(ranges.at(20).begin()->first);
            // Inserted one by one; the ids grow in the order of the names given.
            QXlib::InsertJointSetting(j, false);
        }
        // Backdates every joint_setting row, earlier ones too, so anything created through the
        // editor during the test is newer and comes first when the table sorts newest first.
        raw->exec("update joint_setting set created_at=datetime('now','-10 minutes')");
        // The model does not see rows inserted behind it until it reloads.
        joints().Reload();
    }
    // Takes the highest id among rows of that name not flagged deleted, so after an edit has
    // stored a new version it returns the newest one.
    int jointId(const std::string& name) {
        return std::atoi(
            raw->one("select max(id) from joint_setting where name='" + name + "' and coalesce(deleted,0)=0")
                .c_str());
    }
    // A sequence of the named joint settings, stored some minutes ago; the tree shows it.
    int storeSequence(const std::string& name, const std::vector<std::string>& steps) {
        // Steps are resolved to the current ids of the named joint settings, so a sequence built
        // after an edit refers to the newest versions.
        QXlib_Seq s;
        s.seq_name = name;
        std::vector<int32_t> ids;
        for (const std::string& step : steps) {
            ids.push_back(jointId(step));
        }
        s.set_JointIds(ids);
        QXlib::QXlib_SeqStoreAdapter::Insert(s);
        // Backdates all sequence rows, as storeJoints does for joint settings, so sequences stored
        // by the editor later sort before them.
        raw->exec("update sequence set created_at=datetime('now','-10 minutes')");
        sequences().reload();
        // The id the store adapter holds after the insert, which the result test uses to point a
        // joint_data row at this sequence.
        return s.get_StoreAdapter().id;
    }

    // Names in column 1 of the joint table, in view order.
    QStringList tableNames() {
        // Reads the view's model, not the window's source model, so filters, hidden rows and the
        // current sort order show in the result.
        QStringList list;
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            list << table()->model()->index(row, 1).data().toString();
        }
        return list;
    }
    // -1 when the name is not shown, which selectTableRows turns into a failed assertion.
    int tableRow(const QString& name) { return tableNames().indexOf(name); }
    // Sorted so the comparison does not depend on the order in which rows were selected.
    QList<int> selectedTableRows() {
        QList<int> rows;
        for (const QModelIndex& index : table()->selectionModel()->selectedRows()) {
            rows << index.row();
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Clicks a row of a view as the user does, the first without, later ones with Ctrl.
    static void clickRow(QAbstractItemView* view, const QModelIndex& index, bool add) {
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                          view->visualRect(index).center());
    }
    // The first click replaces any selection and the later ones add with Ctrl; a failed ASSERT
    // here only leaves this helper, not the calling test.
    void selectTableRows(const QStringList& names) {
        bool add = false;
        for (const QString& name : names) {
            const int row = tableRow(name);
            ASSERT_GE(row, 0) << name.toStdString();
            clickRow(table(), table()->model()->index(row, 1), add);
            add = true;
        }
    }
    // Sorts the joint table by a click on the creation time header until it shows the newest first.
    void sortTableNewestFirst() {
        // Clicks at most twice: once to put the indicator on the section, once more to turn its
        // order; the loop stops as soon as the header already shows the creation time descending.
        QHeaderView* header = table()->horizontalHeader();
        const int section = kJointTimeColumn;
        for (int click = 0; click < 2 && !(header->sortIndicatorSection() == section &&
                                           header->sortIndicatorOrder() == Qt::DescendingOrder);
             ++click) {
            // Five pixels past the section's left edge, halfway down the header, is a point inside
            // that section.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        }
        // Confirms that section 16 really is the creation time column before the order is checked.
        ASSERT_EQ(header->model()->headerData(section, Qt::Horizontal).toString(), "Erstelldatum");
        ASSERT_EQ(header->sortIndicatorSection(), section);
        ASSERT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // Stored rows of joint settings with this name: "id|deleted".
    std::vector<std::string> storedRows(const std::string& name) {
        // Ordered by id, so the oldest version comes first; deleted rows are included, with 0 for
        // a missing flag.
        return raw->rows("select id, coalesce(deleted,0) from joint_setting where name='" + name +
                         "' order by id");
    }

    // Steps for the joint editor: a new joint setting named so on an 847, ended by a button.
    std::function<void()> fillJoint(const QString& name, const char* button) {
        // The closure captures the name and the button pointer by value and runs later inside the
        // editor's run; it picks the 847 device and a size before pressing the ending button.
        return [this, name, button] {
            jointEditorWidget<QLineEdit>("lne_FastenerName")->setText(name);
            jointEditorWidget<QComboBox>("cmb_DeviceType")->setCurrentText("847");
            jointEditorWidget<QComboBox>("cmb_WrenchSize")->setCurrentText("6-60Nm");
            QTest::mouseClick(jointEditorWidget<QPushButton>(button), Qt::LeftButton);
        };
    }
    // A new target torque in the open joint editor's 847 page.
    void changeTorque() {
        // Lowers the target torque on the 847 page by one, so the stored version differs from the
        // one it replaces.
        QDoubleSpinBox* torque = jointEditorWidget<QDoubleSpinBox>("dspn_TargetTorque847");
        torque->setValue(torque->value() - 1.0);
    }
    // Names the joint setting and ends the run, keeping the wrench model the editor shows.
    std::function<void()> nameJoint(const QString& name, const char* button) {
        // Leaves the device and size combos as the editor was prepared, which the wrench tests
        // rely on.
        return [this, name, button] {
            jointEditorWidget<QLineEdit>("lne_FastenerName")->setText(name);
            QTest::mouseClick(jointEditorWidget<QPushButton>(button), Qt::LeftButton);
        };
    }
    std::function<void()> pressInJointEditor(const char* button) {
        // Ends the run with only a button press, used for Abort and for the last run of a series.
        return [this, button] { QTest::mouseClick(jointEditorWidget<QPushButton>(button), Qt::LeftButton); };
    }

    // Tree rows: top-level names in view order.
    QStringList treeNames() {
        // Top-level rows only, so the steps under each sequence are not counted; column 1 holds
        // the name while the ID column is shown.
        QStringList list;
        for (int row = 0; row < tree()->model()->rowCount(); ++row) {
            list << tree()->model()->index(row, 1).data().toString();
        }
        return list;
    }
    QModelIndex treeRow(const QString& name) {
        const int row = treeNames().indexOf(name);
        // Returns the column 0 index of the row, or an invalid index when the name is not shown.
        return row < 0 ? QModelIndex() : tree()->model()->index(row, 0);
    }
    QStringList selectedSequenceNames() {
        QStringList list;
        // selectedRows() reports column 0 indexes, so the name is read from the sibling in column
        // 1; the list is sorted for comparison.
        for (const QModelIndex& index : tree()->selectionModel()->selectedRows()) {
            list << index.sibling(index.row(), 1).data().toString();
        }
        list.sort();
        return list;
    }
    std::vector<std::string> storedSequences() {
        // All sequence rows in id order, deleted ones included, as "name|deleted".
        return raw->rows("select name, coalesce(deleted,0) from sequence order by id");
    }

    // Declared first so it is built before the members that use its files and destroyed after
    // them.
    testsupport::TempDir dir;
    // Built from a file in the same temporary folder before the window exists.
    WindowDatabase database{dir.file("registry.ini")};
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
    std::unique_ptr<storetest::RawDatabase> raw;
};

// ---- new joint settings ----------------------------------------------------------------------

TEST_F(ProgramsTab, NewJointSettingIsStoredShownFirstAndSelected) {
    // The rows are backdated, so the one created below is the newest and must come first once the
    // table sorts by creation time descending.
    storeJoints({"A1", "B2", "C3"});
    sortTableNewestFirst();
    selectTableRows({"B2"});
    // Counts the window's signal for the editor closing for good; one per editor series is
    // expected.
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    BoxAnswers boxes;
    {
        // The script runs its steps one per editor run, while the editor's run is open, and
        // collects each run's window title.
        EditorScript script(jointEditor(), {fillJoint("M8", "btn_Accept")});
        click("tbtn_NewFastenerSetting");
        EXPECT_EQ(script.titles(), QStringList{"Schraubfall erstellen"});
    }
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(storedRows("M8").size(), 1u);
    EXPECT_EQ(tableNames().value(0), "M8");
    EXPECT_EQ(selectedTableRows(), QList<int>{0});
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), kJointTimeColumn);
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // One signal for the single run, which ended with Accept.
    EXPECT_EQ(closed.count(), 1);
    // The layout save was requested; the button pass shortly after carries it out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Access::headerSavePending(*window); }, 10000));
}

TEST_F(ProgramsTab, SortIndicatorStandsOnTheCreationTimeAsTheTableShowsIt) {
    // Hidden columns before the creation time move it to the left; later ones do not.
    struct Case {
        std::vector<int> hidden;
        int section;
    };
    // Hiding column 0 moves the creation time from 16 to 15, hiding 0 and 3 to 14, and hiding 18,
    // after it, leaves it at 16.
    const Case cases[] = {{{}, 16}, {{0}, 15}, {{0, 3}, 14}, {{18}, 16}};
    storeJoints({"A1"});
    for (const Case& c : cases) {
        for (int column : c.hidden) {
            // Columns are hidden in the proxy, so the view's sections shift left rather than only
            // being hidden in the header.
            Access::jointsProxy(*window).hideColumn(column);
        }
        Access::jointsProxy(*window).invalidate();
        // The indicator is put on column 2 ascending before each New, so the checks below see New
        // moving it.
        table()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        {
            EditorScript script(jointEditor(), {pressInJointEditor("btn_Abort")});
            click("tbtn_NewFastenerSetting");
        }
        const int section = table()->horizontalHeader()->sortIndicatorSection();
        // The streamed count of hidden columns tells which case failed.
        EXPECT_EQ(section, c.section) << c.hidden.size();
        EXPECT_EQ(table()->model()->headerData(section, Qt::Horizontal).toString(), "Erstelldatum");
        EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The hidden columns come back so the next case starts from the full set.
        for (int column : c.hidden) {
            Access::jointsProxy(*window).showColumn(column);
        }
    }
}

TEST_F(ProgramsTab, AbortedNewStoresNothingKeepsTheSelectionAndStillSorts) {
    storeJoints({"A1", "B2", "C3"});
    // Unsorted: the rows in the model's order.
    table()->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    ASSERT_EQ(tableNames(), (QStringList{"A1", "B2", "C3"}));
    selectTableRows({"B2"});
    const QList<int> before = selectedTableRows();
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    {
        EditorScript script(jointEditor(), {[this] {
                                jointEditorWidget<QLineEdit>("lne_FastenerName")->setText("Never");
                                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Abort"),
                                                  Qt::LeftButton);
                            }});
        click("tbtn_NewFastenerSetting");
    }
    // Still only the three joint settings stored before; the typed name was dropped with the
    // abort.
    EXPECT_EQ(raw->one("select count(*) from joint_setting"), "3");
    EXPECT_EQ(selectedTableRows(), before);
    EXPECT_EQ(table()->model()->index(before.value(0), 1).data().toString(), "B2");
    // Even an aborted New leaves the table sorted by creation time, newest first.
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), kJointTimeColumn);
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ProgramsTab, RunsEndedWithOkUndNeuThenAnAbortStoreBothAndSelectTheFirstRow) {
    storeJoints({"A1"});
    sortTableNewestFirst();
    selectTableRows({"A1"});
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    {
        // Two runs ended with "Ok und Neu" each store one joint setting and open the editor again;
        // the third run is aborted, giving three titles in all.
        EditorScript script(jointEditor(), {fillJoint("N1", "btn_OkAndNew"), fillJoint("N2", "btn_OkAndNew"),
                                            pressInJointEditor("btn_Abort")});
        click("tbtn_NewFastenerSetting");
        EXPECT_EQ(script.titles().size(), 3);
    }
    EXPECT_EQ(storedRows("N1").size(), 1u);
    EXPECT_EQ(storedRows("N2").size(), 1u);
    // The first row is selected after the series, and it is one of the new joint settings, not A1.
    EXPECT_EQ(selectedTableRows(), QList<int>{0});
    EXPECT_NE(tableNames().value(0), "A1");
    // Three runs, yet the closing signal comes once, at the end of the series.
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ProgramsTab, OkUndCopyRunsAgainWithTheValuesKept) {
    QString nameInSecondRun;
    {
        // The first run stores K1 and ends with "Ok und Kopie"; the second run reads the name the
        // editor kept and aborts.
        EditorScript script(jointEditor(), {fillJoint("K1", "btn_OkAndCopy"), [&] {
                                                nameInSecondRun =
                                                    jointEditorWidget<QLineEdit>("lne_FastenerName")->text();
                                                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Abort"),
                                                                  Qt::LeftButton);
                                            }});
        click("tbtn_NewFastenerSetting");
    }
    EXPECT_EQ(nameInSecondRun, "K1");
    // The aborted second run stored nothing, so K1 exists once.
    EXPECT_EQ(storedRows("K1").size(), 1u);
    EXPECT_EQ(selectedTableRows(), QList<int>{0});
}

// ---- the editor prepared for the connected wrench --------------------------------------------

class ProgramsTabWrench : public ProgramsTab {
protected:
    // The wrench as its identification leaves it in the state machine: type code, a size of
    // that type and the firmware version in the device information.
    void identify(int typeCode, int major, int minor, int patch) {
        // The lock taken by LockContent lasts until the end of the inner block; the device is set
        // from the type code and its first size from the range map.
        QXlib::QuelvStateMachine& machine = window->machine();
        const QXlib::TypeRangeMap ranges = machine.get_TypeRanges(false);
        ASSERT_TRUE(ranges.count(typeCode));
        {
            QXlib::QuelvStateMachine::ContentGuard content = machine.LockContent();
            machine.get_Device().InitFromTypeCode(typeCode);
            machine.get_Device().set_DeviceTypeKeepingRange(ranges.at(typeCode).begin()->first);
        }
        lsm_machine* info = machine.machine();
        // The version bytes go into the machine's raw record in reverse order: for 2.5.0,
        // version[6] is 2, version[5] is 5 and version[4] is 0.
        info->version[4] = static_cast<uint8_t>(patch);
        info->version[5] = static_cast<uint8_t>(minor);
        info->version[6] = static_cast<uint8_t>(major);
    }
    void forget() {
        QXlib::QuelvStateMachine& machine = window->machine();
        QXlib::QuelvStateMachine::ContentGuard content = machine.LockContent();
        // Only the device is reset, under the lock; the version bytes written by identify stay as
        // they were.
        machine.get_Device().Reset();
    }
    // What the editor offered in its one run: the device shown, whether either 847 evaluation
    // combo lists "Fenster", and whether the 356 extension group is shown.
    struct Offered {
        QString device;
        bool torqueWindow = false;
        bool angleWindow = false;
        bool extension356 = false;
    };
    // What the editor opened by New offers; the run is aborted.
    Offered openNew() {
        // The run reads the combos and the group, then aborts, so nothing is stored.
        Offered offered;
        EditorScript script(
            jointEditor(), {[&] {
                offered.device = jointEditorWidget<QComboBox>("cmb_DeviceType")->currentText();
                offered.torqueWindow =
                    jointEditorWidget<QComboBox>("cmb_TorqueEvalMode847")->findText("Fenster") >= 0;
                offered.angleWindow =
                    jointEditorWidget<QComboBox>("cmb_AngleEvalMode847")->findText("Fenster") >= 0;
                // isHidden reports the group's own hidden state, which holds even though the
                // editor is not on its 356 page.
                offered.extension356 = !jointEditorWidget<QGroupBox>("grp_Extension356")->isHidden();
                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Abort"), Qt::LeftButton);
            }});
        click("tbtn_NewFastenerSetting");
        return offered;
    }
};

TEST_F(ProgramsTabWrench, FirmwareDecidesWindowModeAndThe356Extension) {
    struct Case {
        int typeCode;
        int major, minor, patch;
        const char* device;
        bool window;
        bool extension356;
    };
    // Each pair straddles a version for its type code: 20 gets the window from 2.5.0, 22 from
    // 1.4.0, and 24, shown as a 356, always offers the window here but the extension only from
    // 1.3.0.
    const Case cases[] = {
        {20, 2, 4, 9, "847", false, true},  {20, 2, 5, 0, "847", true, true},
        {22, 1, 3, 99, "847", false, true}, {22, 1, 4, 0, "847", true, true},
        {24, 1, 2, 7, "356", true, false},  {24, 1, 3, 0, "356", true, true},
    };
    for (const Case& c : cases) {
        // Labels failures with the type code and version, for example "20 2.4.9".
        SCOPED_TRACE(std::to_string(c.typeCode) + " " + std::to_string(c.major) + "." +
                     std::to_string(c.minor) + "." + std::to_string(c.patch));
        identify(c.typeCode, c.major, c.minor, c.patch);
        const Offered offered = openNew();
        EXPECT_TRUE(offered.device.startsWith(c.device)) << offered.device.toStdString();
        EXPECT_EQ(offered.torqueWindow, c.window);
        EXPECT_EQ(offered.angleWindow, c.window);
        EXPECT_EQ(offered.extension356, c.extension356);
    }
    // Without a wrench everything is offered again.
    forget();
    // With the device reset the editor shows its placeholder device and offers the torque window
    // and the 356 extension again.
    const Offered none = openNew();
    EXPECT_EQ(none.device, QString::fromUtf8("Auswählen..."));
    EXPECT_TRUE(none.torqueWindow);
    EXPECT_TRUE(none.extension356);
}

TEST_F(ProgramsTabWrench, OkUndNeuPreparesAgainForTheWrenchOfThatMoment) {
    // The editor opens for 2.4.9, which offers no window.
    identify(20, 2, 4, 9);
    BoxAnswers boxes;
    bool windowInSecondRun = false;
    {
        EditorScript script(
            jointEditor(),
            {[&] {
                 // The wrench is replaced while the editor is open.
                 identify(20, 2, 5, 0);
                 // The step returned by nameJoint is called at once, after the wrench has become
                 // 2.5.0.
                 nameJoint("W1", "btn_OkAndNew")();
             },
             [&] {
                 windowInSecondRun =
                     jointEditorWidget<QComboBox>("cmb_TorqueEvalMode847")->findText("Fenster") >= 0;
                 QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Abort"), Qt::LeftButton);
             }});
        click("tbtn_NewFastenerSetting");
    }
    // The second run was prepared for 2.5.0, the wrench at the time it opened.
    EXPECT_TRUE(windowInSecondRun);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    EXPECT_EQ(storedRows("W1").size(), 1u);
}

// ---- edit, history and copy --------------------------------------------------------------------

TEST_F(ProgramsTab, EditStoresANewVersionAndSelectsIt) {
    storeJoints({"M8", "Z9", "A1"});
    // The id before the edit; the edit must store a new row rather than change this one.
    const int oldId = jointId("M8");
    // The table already shows the newest first: it does so again afterwards.
    sortTableNewestFirst();
    selectTableRows({"M8"});
    bool nameEnabled = true;
    QString nameShown;
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    {
        EditorScript script(jointEditor(), {[&] {
                                // Read during the run: the name field is disabled while editing
                                // and shows the edited joint setting's name.
                                nameEnabled = jointEditorWidget<QLineEdit>("lne_FastenerName")->isEnabled();
                                nameShown = jointEditorWidget<QLineEdit>("lne_FastenerName")->text();
                                changeTorque();
                                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Accept"),
                                                  Qt::LeftButton);
                            }});
        click("tbtn_EditFastenerSetting");
        EXPECT_EQ(script.titles(), QStringList{"Schraubfall bearbeiten"});
    }
    EXPECT_FALSE(nameEnabled);
    EXPECT_EQ(nameShown, "M8");
    // After the run the field is enabled again, so a later New can type a name.
    EXPECT_TRUE(jointEditorWidget<QLineEdit>("lne_FastenerName")->isEnabled())
        << "edit mode ends with the run";
    // Both versions stay stored: the old row and the new one.
    ASSERT_EQ(storedRows("M8").size(), 2u);
    const int newId = jointId("M8");
    EXPECT_NE(newId, oldId);
    // Only the newest version of M8 appears in the table.
    EXPECT_EQ(tableNames().count("M8"), 1);
    EXPECT_EQ(tableNames().value(0), "M8");
    const QList<int> selected = selectedTableRows();
    ASSERT_EQ(selected.size(), 1);
    // Column 0 of the selected row holds the id, which must be the new version's.
    EXPECT_EQ(table()->model()->index(selected.front(), 0).data().toInt(), newId);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ProgramsTab, AbortedEditKeepsTheStoreAndTheSelectionAndADoubleClickOpensTheEditor) {
    storeJoints({"A1", "M8"});
    selectTableRows({"A1"});
    {
        EditorScript script(jointEditor(), {pressInJointEditor("btn_Abort")});
        // Double-clicking the name cell of A1 opens the editor in edit mode.
        const QRect cell = table()->visualRect(table()->model()->index(tableRow("A1"), 1));
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(script.titles(), QStringList{"Schraubfall bearbeiten"});
    }
    EXPECT_EQ(storedRows("A1").size(), 1u);
    // The aborted edit stored nothing and left A1 selected.
    EXPECT_EQ(selectedTableRows(), QList<int>{tableRow("A1")});
}

TEST_F(ProgramsTab, HistoryListsEveryStoredVersionUnderTheName) {
    storeJoints({"M8"});
    for (const char* author : {"second", "third"}) {
        // The button states are worked out again after each edit: the user picks the row anew.
        selectTableRows({"M8"});
        // Each edit sets a different author and a new torque before Accept.
        EditorScript script(jointEditor(), {[this, author] {
                                jointEditorWidget<QLineEdit>("lne_Author")->setText(author);
                                changeTorque();
                                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Accept"),
                                                  Qt::LeftButton);
                            }});
        click("tbtn_EditFastenerSetting");
    }
    ASSERT_EQ(storedRows("M8").size(), 3u);
    selectTableRows({"M8"});
    click("tbtn_ShowFastenerHistory");

    dlg_FastenerSettingHistory& history = Access::jointHistory(*window);
    EXPECT_TRUE(history.isVisible());
    EXPECT_EQ(history.windowTitle(), "Historie");
    // The title bar flags are set and the close button flag is not, so the history dialog has no
    // close button.
    EXPECT_EQ(history.windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint),
              Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_FALSE(history.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(history.findChild<QLabel*>("lbl_NameCaption")->text(),
              QString::fromUtf8("Vorgängerversionen von M8"));
    const QAbstractItemModel* rows = history.findChild<QTableView*>("tbl_History")->model();
    // One row per version; the joint table's layout, which the history table shares, sorts them.
    std::vector<std::string> expected;
    // The store's versions of the current M8 give the ids to expect.
    for (QXlib::QXlib_StoreAdapter& version :
         QXlib::SelectJointVersions(joints().fastenerSettingById(jointId("M8")).get_StoreAdapter())) {
        expected.push_back(std::to_string(version.id));
    }
    std::vector<std::string> shown;
    for (int row = 0; row < rows->rowCount(); ++row) {
        shown.push_back(rows->index(row, 0).data().toString().toStdString());
    }
    EXPECT_EQ(shown.size(), 3u);
    // Both lists are sorted, as the history's row order follows the stored table layout.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(ProgramsTab, HistoryWhoseStoreFailsShowsTheErrorAndNoWindow) {
    storeJoints({"M8"});
    selectTableRows({"M8"});
    // The table is gone behind the window's back; the listed joint setting is still shown.
    raw->exec("alter table joint_setting rename to joint_setting_gone");
    // Catches the error box so it does not block the click.
    testsupport::ModalDialogResponder responder;
    {
        testsupport::CapturedStream quiet(1);
        click("tbtn_ShowFastenerHistory");
    }
    EXPECT_EQ(responder.boxes().size(), 1u);
    EXPECT_FALSE(Access::jointHistory(*window).isVisible());
    // The table is renamed back for TearDown and the window's later use.
    raw->exec("alter table joint_setting_gone rename to joint_setting");
}

TEST_F(ProgramsTab, CopyRefusesTheUnchangedNameAndStoresUnderANewOne) {
    storeJoints({"A1", "M8"});
    sortTableNewestFirst();
    selectTableRows({"M8"});
    QString nameShown;
    // No answers given: the name box is closed with its escape button and the copy run goes on.
    BoxAnswers boxes;
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    {
        EditorScript script(
            jointEditor(), {[&] {
                QLineEdit* name = jointEditorWidget<QLineEdit>("lne_FastenerName");
                nameShown = name->text();
                // The unchanged name is refused and the run goes on.
                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Accept"), Qt::LeftButton);
                name->setText("M8 Kopie");
                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Accept"), Qt::LeftButton);
            }});
        click("tbtn_CopyFastenerSetting");
        EXPECT_EQ(script.titles(), QStringList{"Schraubfall kopieren"});
    }
    EXPECT_EQ(nameShown, "M8");
    EXPECT_EQ(boxes.titles(), QStringList{"Name vergeben"});
    // The original M8 stays a single row; the copy is stored under its new name only.
    EXPECT_EQ(storedRows("M8").size(), 1u);
    EXPECT_EQ(storedRows("M8 Kopie").size(), 1u);
    EXPECT_EQ(tableNames().value(0), "M8 Kopie");
    EXPECT_EQ(selectedTableRows(), QList<int>{0});
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ProgramsTab, NothingSelectedLeavesEditCopyAndHistoryWithoutEditor) {
    storeJoints({"A1"});
    table()->clearSelection();
    // A script without steps, which only records the titles of any run that starts.
    EditorScript script(jointEditor(), {});
    QSignalSpy closed(window.get(), &app_Quelvix::fastenerSettingDialogClosedForGood);
    for (const char* button :
         {"tbtn_EditFastenerSetting", "tbtn_CopyFastenerSetting", "tbtn_ShowFastenerHistory"}) {
        // The buttons are forced on so the clicks reach their handlers despite the empty
        // selection.
        widget<QToolButton>(button)->setEnabled(true);
        click(button);
    }
    // No run was started by any of the three buttons.
    EXPECT_TRUE(script.titles().isEmpty());
    EXPECT_FALSE(Access::jointHistory(*window).isVisible());
    EXPECT_EQ(closed.count(), 0);
}

// ---- buttons ---------------------------------------------------------------------------------

TEST_F(ProgramsTab, SelectionSetsTheJointButtonsAndTheirPictures) {
    storeJoints({"A1", "B2", "C3"});
    struct Button {
        const char* name;
        const QIcon* normal;
        const QIcon* grey;
    };
    // Each button with the icon it shows when enabled and the grey one when disabled; icons are
    // compared by cacheKey.
    const Button buttons[] = {{"tbtn_EditFastenerSetting", &iconEdit, &iconEditGrey},
                              {"tbtn_CopyFastenerSetting", &iconCopy, &iconCopyGrey},
                              {"tbtn_ShowFastenerHistory", &iconHistory, &iconHistoryGrey},
                              {"tbtn_DeleteFastenerSetting", &iconTrash, &iconTrashGrey}};
    for (const Button& b : buttons) {
        // Disabled first, so their being enabled afterwards comes from the selection handler.
        widget<QToolButton>(b.name)->setEnabled(false);
    }
    const QRect first = table()->visualRect(table()->model()->index(0, 1));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    for (const Button& b : buttons) {
        EXPECT_TRUE(widget<QToolButton>(b.name)->isEnabled()) << b.name;
        EXPECT_EQ(widget<QToolButton>(b.name)->icon().cacheKey(), b.normal->cacheKey()) << b.name;
    }
    const QRect second = table()->visualRect(table()->model()->index(1, 1));
    // Ctrl adds the second row, making two rows selected.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    ASSERT_EQ(selectedTableRows(), (QList<int>{0, 1}));
    for (const Button& b : buttons) {
        // With two rows selected only delete stays enabled with its normal icon; the others turn
        // grey.
        const bool isDelete = std::string(b.name) == "tbtn_DeleteFastenerSetting";
        EXPECT_EQ(widget<QToolButton>(b.name)->isEnabled(), isDelete) << b.name;
        EXPECT_EQ(widget<QToolButton>(b.name)->icon().cacheKey(),
                  isDelete ? b.normal->cacheKey() : b.grey->cacheKey())
            << b.name;
    }
}

// ---- deleting joint settings -------------------------------------------------------------------

TEST_F(ProgramsTab, JointSettingsUsedBySequencesAreNamedAndKeptTheOthersDeleted) {
    storeJoints({"A1", "M10", "B2", "Z9"});
    // M10 is a step of the sequence, so the store counts it as used.
    storeSequence("Linie 1", {"M10"});
    selectTableRows({"A1", "M10", "B2"});
    // The first box, the warning about M10, takes its escape button; the second, the question, is
    // answered "Ja".
    BoxAnswers boxes({"", "Ja"});
    click("tbtn_DeleteFastenerSetting");

    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "Warnung");
    EXPECT_EQ(boxes.boxes()[0].text,
              QString::fromUtf8("Der Schraubfall M10 wird in mindestens einem Ablaufplan "
                                "verwendet. Der Schraubfall kann nicht gelöscht werden."));
    EXPECT_EQ(boxes.boxes()[1].text,
              QString::fromUtf8("Möchten Sie die ausgewählten Schraubfälle wirklich löschen?"));
    // A1 and B2 get the deleted flag; M10 is kept as used and Z9 was not selected.
    EXPECT_EQ(raw->one("select deleted from joint_setting where name='A1'"), "1");
    EXPECT_EQ(raw->one("select deleted from joint_setting where name='B2'"), "1");
    EXPECT_EQ(raw->one("select coalesce(deleted,0) from joint_setting where name='M10'"), "0");
    EXPECT_EQ(raw->one("select coalesce(deleted,0) from joint_setting where name='Z9'"), "0");
    // Sorted before comparing, as the row order follows the table layout.
    QStringList shown = tableNames();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"M10", "Z9"}));
}

TEST_F(ProgramsTab, AnsweringNeinDeletesNothingButStillMovesTheSelection) {
    storeJoints({"A1", "B2"});
    selectTableRows({"B2"});
    // The only box, the question, is answered "Nein".
    BoxAnswers boxes({"Nein"});
    click("tbtn_DeleteFastenerSetting");
    EXPECT_EQ(boxes.titles(), QStringList{QString::fromUtf8("Löschen")});
    EXPECT_EQ(raw->one("select count(*) from joint_setting where coalesce(deleted,0)=0"), "2");
    // After the question the row holding B2 is selected.
    EXPECT_EQ(selectedTableRows(), QList<int>{tableRow("B2")});
}

TEST_F(ProgramsTab, OnlyUsedJointSettingsSelectedGiveAWarningEachAndNoQuestion) {
    storeJoints({"A1", "M10", "M12"});
    storeSequence("Linie 1", {"M10", "M12"});
    // Both selected joint settings are steps of the sequence.
    selectTableRows({"M10", "M12"});
    const QList<int> before = selectedTableRows();
    BoxAnswers boxes;
    click("tbtn_DeleteFastenerSetting");
    // One warning per used joint setting and no question, since none is left to delete.
    EXPECT_EQ(boxes.titles(), (QStringList{"Warnung", "Warnung"}));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("M10"));
    EXPECT_TRUE(boxes.boxes()[1].text.contains("M12"));
    EXPECT_EQ(raw->one("select count(*) from joint_setting where coalesce(deleted,0)=0"), "3");
    EXPECT_EQ(selectedTableRows(), before);
}

TEST_F(ProgramsTab, DeletingTheLastRowsSelectsTheRowNowLast) {
    storeJoints({"A1", "B2", "C3", "D4"});
    // Sorted by name ascending, so C3 and D4 are the last two rows.
    table()->sortByColumn(1, Qt::AscendingOrder);
    selectTableRows({"C3", "D4"});
    BoxAnswers boxes({"Ja"});
    click("tbtn_DeleteFastenerSetting");
    // The reload puts the stored table layout back, sort order included.
    QStringList left = tableNames();
    left.sort();
    EXPECT_EQ(left, (QStringList{"A1", "B2"}));
    // Of the two rows left, the selection stands on the last one, row 1.
    EXPECT_EQ(selectedTableRows(), QList<int>{1});
}

TEST_F(ProgramsTab, WithoutConfirmationTheDeletionAsksNothing) {
    // With confirmation off the delete asks no question.
    Access::settings(*window).setConfirmDelete(false);
    storeJoints({"A1", "B2"});
    selectTableRows({"A1"});
    BoxAnswers boxes;
    click("tbtn_DeleteFastenerSetting");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(tableNames(), QStringList{"B2"});
}

// ---- filters ---------------------------------------------------------------------------------

TEST_F(ProgramsTab, NameFilterKeepsNamesBeginningWithTheTextCaseSensitive) {
    storeJoints({"M8", "m10", "AM3", "M12"});
    QLineEdit* search = widget<QLineEdit>("lne_SearchFastenerSettings");
    // With "M" typed, M8 and M12 stay; m10 differs in case and AM3 does not begin with M.
    QTest::keyClicks(search, "M");
    QStringList shown = tableNames();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"M12", "M8"}));
    // Backspace empties the field and all four come back.
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(tableNames().size(), 4);
}

TEST_F(ProgramsTab, DirectModeJointSettingsHideAndReturnWithTheCheckBox) {
    storeJoints({"A1", "B2"});
    storeJoints({"direct"}, true);
    QCheckBox* hide = widget<QCheckBox>("chk_HideDirectJoints");
    // The checkbox starts checked; the slot is called directly so the filter applies before the
    // first check.
    ASSERT_TRUE(hide->isChecked());
    window->on_chk_HideDirectJoints_clicked(true);
    EXPECT_FALSE(tableNames().contains("direct"));
    // Each click toggles the box and runs the filter again: first the direct one shows, then it
    // hides.
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_TRUE(tableNames().contains("direct"));
    EXPECT_EQ(tableNames().size(), 3);
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_FALSE(tableNames().contains("direct"));
    EXPECT_EQ(tableNames().size(), 2);
}

// ---- sequences -------------------------------------------------------------------------------

class ProgramsTabSequences : public ProgramsTab {
protected:
    // Three joint settings plus one direct one, then the second tab of tbw_Processes.
    void SetUp() override {
        ProgramsTab::SetUp();
        storeJoints({"J1", "J2", "M10"});
        storeJoints({"direct"}, true);
        widget<QTabWidget>("tbw_Processes")->setCurrentIndex(1);
    }
    // Steps for the sequence editor: a sequence of the named joint settings, ended by a button.
    std::function<void()> fillSequence(const QString& name, const QStringList& steps, const char* button) {
        // For each step the row whose column 1 holds the name is clicked without Ctrl, so only it
        // is selected, and the add button moves it into the sequence; the ending button is pressed
        // last.
        return [this, name, steps, button] {
            sequenceEditorWidget<QLineEdit>("lne_SeqName")->setText(name);
            QTableView* list = sequenceEditorWidget<QTableView>("tbl_FastenerSettings");
            for (const QString& step : steps) {
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    if (list->model()->index(row, 1).data().toString() == step) {
                        clickRow(list, list->model()->index(row, 1), false);
                    }
                }
                QTest::mouseClick(sequenceEditorWidget<QToolButton>("tbtn_FastenerToSeq"), Qt::LeftButton);
            }
            QTest::mouseClick(sequenceEditorWidget<QPushButton>(button), Qt::LeftButton);
        };
    }
    std::function<void()> pressInSequenceEditor(const char* button) {
        return
            [this, button] { QTest::mouseClick(sequenceEditorWidget<QPushButton>(button), Qt::LeftButton); };
    }
    void expectSortedNewestFirst() {
        // With the ID column shown the creation time stands in section 7 of the tree.
        EXPECT_EQ(tree()->header()->sortIndicatorSection(), 7);
        EXPECT_EQ(tree()->model()->headerData(7, Qt::Horizontal).toString(), "Erstelldatum");
        EXPECT_EQ(tree()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
    void selectSequences(const QStringList& names) {
        bool add = false;
        for (const QString& name : names) {
            const QModelIndex row = treeRow(name);
            ASSERT_TRUE(row.isValid()) << name.toStdString();
            // Clicks the name cell in column 1, the first plainly and the rest with Ctrl.
            clickRow(tree(), row.sibling(row.row(), 1), add);
            add = true;
        }
    }
    // Names in column 1 of the editor's joint list, as offered in the current run.
    QStringList editorJointNames() {
        QStringList list;
        const QAbstractItemModel* model = sequenceEditorWidget<QTableView>("tbl_FastenerSettings")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            list << model->index(row, 1).data().toString();
        }
        return list;
    }
};

TEST_F(ProgramsTabSequences, NewSequenceIsStoredWithItsStepsShownFirstAndSelected) {
    storeSequence("Alt", {"J1"});
    // The checkbox is unchecked and the slot called, so the joint table shows the direct joint
    // setting.
    widget<QCheckBox>("chk_HideDirectJoints")->setChecked(false);
    window->on_chk_HideDirectJoints_clicked(false);
    ASSERT_TRUE(tableNames().contains("direct"));
    BoxAnswers boxes;
    QStringList offered;
    int deviceType = 0;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                offered = editorJointNames();
                                // Read during the run: with no wrench identified the editor's
                                // device type is -1.
                                deviceType = sequenceEditor().deviceType;
                                fillSequence("Linie 1", {"J1", "J2"}, "btn_Accept")();
                            }});
        click("tbtn_NewSequence");
        EXPECT_EQ(script.titles(), QStringList{"Ablaufplan erstellen"});
    }
    // The editor's joint list leaves the direct joint setting out, even though the joint table
    // shows it.
    EXPECT_FALSE(offered.contains("direct"));
    EXPECT_TRUE(offered.contains("J1"));
    EXPECT_EQ(deviceType, -1);
    EXPECT_EQ(storedSequences().back(), "Linie 1|0");
    // The newest sequence has its two steps stored.
    EXPECT_EQ(raw->one("select count(*) from sequence_joints where sequence=(select max(id) from sequence)"),
              "2");
    EXPECT_EQ(treeNames().value(0), "Linie 1");
    EXPECT_EQ(selectedSequenceNames(), QStringList{"Linie 1"});
    expectSortedNewestFirst();
    // The shared joint proxy keeps the direct joint settings hidden until the joint table's own
    // filter runs again.
    EXPECT_FALSE(tableNames().contains("direct"));
    // Two clicks bring the checkbox back to unchecked and run the joint table's filter again,
    // which shows the direct joint setting.
    QTest::mouseClick(widget<QCheckBox>("chk_HideDirectJoints"), Qt::LeftButton);
    QTest::mouseClick(widget<QCheckBox>("chk_HideDirectJoints"), Qt::LeftButton);
    EXPECT_FALSE(widget<QCheckBox>("chk_HideDirectJoints")->isChecked());
    EXPECT_TRUE(tableNames().contains("direct"));
}

TEST_F(ProgramsTabSequences, TheEditorGetsTheConnectedWrenchsDeviceType) {
    QXlib::QuelvStateMachine& machine = window->machine();
    const QXlib::TypeRangeMap ranges = machine.get_TypeRanges(false);
    // The first device type of type code 20's range, the value the editor should receive.
    const int deviceType = ranges.at(20).begin()->first;
    {
        QXlib::QuelvStateMachine::ContentGuard content = machine.LockContent();
        machine.get_Device().InitFromTypeCode(20);
        machine.get_Device().set_DeviceTypeKeepingRange(deviceType);
    }
    BoxAnswers boxes;
    std::vector<int> seen;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                                   // Recorded at the start of each run; the first ends
                                                   // with "Ok und Neu", storing S1 and opening a second
                                                   // run, which is rejected.
                                                   seen.push_back(sequenceEditor().deviceType);
                                                   fillSequence("S1", {"J1"}, "btn_OkAndNew")();
                                               },
                                               [&] {
                                                   seen.push_back(sequenceEditor().deviceType);
                                                   pressInSequenceEditor("btn_Reject")();
                                               }});
        click("tbtn_NewSequence");
    }
    // Both runs got the same device type, so the second run was prepared anew for the identified
    // device.
    EXPECT_EQ(seen, (std::vector<int>{deviceType, deviceType}));
    EXPECT_EQ(storedSequences().back(), "S1|0");
    EXPECT_EQ(selectedSequenceNames(), QStringList{"S1"});
}

TEST_F(ProgramsTabSequences, AbortedNewSelectsNothingButSorts) {
    storeSequence("Alt", {"J1"});
    // Nothing selected before New, so there is no earlier selection to keep.
    tree()->clearSelection();
    {
        EditorScript script(sequenceEditor(), {pressInSequenceEditor("btn_Reject")});
        click("tbtn_NewSequence");
    }
    // Only Alt is stored; the rejected run added nothing.
    EXPECT_EQ(storedSequences().size(), 1u);
    EXPECT_TRUE(selectedSequenceNames().isEmpty());
    expectSortedNewestFirst();
}

TEST_F(ProgramsTabSequences, EditAndCopyLoadTheSelectedSequence) {
    storeSequence("Linie 1", {"J1"});
    storeSequence("Linie 2", {"J2"});
    selectSequences({"Linie 1"});
    QString loaded;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                // The edit run shows the selected sequence's name; J2 is added and
                                // the name kept.
                                loaded = sequenceEditorWidget<QLineEdit>("lne_SeqName")->text();
                                fillSequence(loaded, {"J2"}, "btn_Accept")();
                            }});
        click("tbtn_EditSequence");
        EXPECT_EQ(script.titles(), QStringList{"Ablaufplan bearbeiten"});
    }
    EXPECT_EQ(loaded, "Linie 1");
    // The edit stores a second row under the same name.
    EXPECT_EQ(raw->one("select count(*) from sequence where name='Linie 1'"), "2");
    // The selected sequence is the first tree row.
    EXPECT_EQ(selectedSequenceNames(), QStringList{treeNames().value(0)});
    expectSortedNewestFirst();

    // Everything older than the copy to come.
    raw->exec("update sequence set created_at=datetime('now','-10 minutes')");
    sequences().reload();
    selectSequences({"Linie 2"});
    BoxAnswers boxes;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                QLineEdit* name = sequenceEditorWidget<QLineEdit>("lne_SeqName");
                                loaded = name->text();
                                // The copy loaded Linie 2 and is stored as Linie 3, which asks no
                                // box.
                                name->setText("Linie 3");
                                pressInSequenceEditor("btn_Accept")();
                            }});
        click("tbtn_CopySequence");
        EXPECT_EQ(script.titles(), QStringList{"Ablaufplan kopieren"});
    }
    EXPECT_EQ(loaded, "Linie 2");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(raw->one("select count(*) from sequence where name='Linie 2'"), "1");
    EXPECT_EQ(raw->one("select count(*) from sequence where name='Linie 3'"), "1");
    EXPECT_EQ(treeNames().value(0), "Linie 3");
    EXPECT_EQ(selectedSequenceNames(), QStringList{"Linie 3"});
}

TEST_F(ProgramsTabSequences, AClickOnAStepRowSelectsItsSequenceAndSetsTheButtons) {
    storeSequence("Linie 1", {"J1", "J2"});
    storeSequence("Linie 2", {"M10"});
    tree()->expandAll();
    const QModelIndex parent = treeRow("Linie 1");
    // Row 1 under Linie 1 is its second step, J2.
    const QModelIndex step = tree()->model()->index(1, 1, parent);
    ASSERT_TRUE(step.isValid());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, tree()->visualRect(step).center());
    EXPECT_EQ(selectedSequenceNames(), QStringList{"Linie 1"});
    // The click selects the sequence row, not the step row under it.
    EXPECT_FALSE(tree()->selectionModel()->isRowSelected(1, parent));
    for (const char* button :
         {"tbtn_EditSequence", "tbtn_CopySequence", "tbtn_ShowSequenceHistory", "tbtn_DeleteSequence"}) {
        EXPECT_TRUE(widget<QToolButton>(button)->isEnabled()) << button;
    }
    // Edit shows its normal icon with one sequence selected.
    EXPECT_EQ(widget<QToolButton>("tbtn_EditSequence")->icon().cacheKey(), iconEdit.cacheKey());

    // Ctrl adds Linie 2, making two sequences selected.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      tree()->visualRect(treeRow("Linie 2")).center());
    EXPECT_EQ(selectedSequenceNames(), (QStringList{"Linie 1", "Linie 2"}));
    // With two sequences selected only delete stays enabled, and copy and history show grey icons.
    EXPECT_FALSE(widget<QToolButton>("tbtn_EditSequence")->isEnabled());
    EXPECT_FALSE(widget<QToolButton>("tbtn_CopySequence")->isEnabled());
    EXPECT_FALSE(widget<QToolButton>("tbtn_ShowSequenceHistory")->isEnabled());
    EXPECT_TRUE(widget<QToolButton>("tbtn_DeleteSequence")->isEnabled());
    EXPECT_EQ(widget<QToolButton>("tbtn_CopySequence")->icon().cacheKey(), iconCopyGrey.cacheKey());
    EXPECT_EQ(widget<QToolButton>("tbtn_ShowSequenceHistory")->icon().cacheKey(), iconHistoryGrey.cacheKey());
}

TEST_F(ProgramsTabSequences, ADoubleClickBesideTheRowsEditsTheSelectedSequence) {
    storeSequence("Linie 1", {"J1"});
    selectSequences({"Linie 1"});
    QString loaded;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                loaded = sequenceEditorWidget<QLineEdit>("lne_SeqName")->text();
                                pressInSequenceEditor("btn_Reject")();
                            }});
        // The signal is emitted with an invalid index, as for a double-click beside the rows; the
        // selected sequence is edited.
        emit tree()->doubleClicked(QModelIndex());
        EXPECT_EQ(script.titles(), QStringList{"Ablaufplan bearbeiten"});
    }
    EXPECT_EQ(loaded, "Linie 1");
}

TEST_F(ProgramsTabSequences, AStepRowSelectedByTheKeyboardStandsForItsOwnSequence) {
    // The step row's number (1) is also the row of the other sequence.
    storeSequence("Linie 1", {"J1", "J2"});
    storeSequence("Linie 2", {"M10"});
    auto selectSecondStepByKeyboard = [this] {
        // Sorted by name ascending, Linie 1 is top row 0 and Linie 2 top row 1.
        tree()->sortByColumn(1, Qt::AscendingOrder);
        tree()->expandAll();
        selectSequences({"Linie 1"});
        // The first Down goes to the first step of Linie 1 and the second to its second step, row
        // 1 under it.
        QTest::keyClick(tree(), Qt::Key_Down);
        QTest::keyClick(tree(), Qt::Key_Down);
        const QModelIndex step = tree()->model()->index(1, 1, treeRow("Linie 1"));
        // The step itself is selected, whose row number 1 matches Linie 2's top-level row.
        ASSERT_EQ(tree()->selectionModel()->selectedRows(1), QModelIndexList{step});
    };
    selectSecondStepByKeyboard();
    QString loaded;
    {
        EditorScript script(sequenceEditor(), {[&] {
                                loaded = sequenceEditorWidget<QLineEdit>("lne_SeqName")->text();
                                pressInSequenceEditor("btn_Reject")();
                            }});
        click("tbtn_EditSequence");
    }
    // Edit loads the step's own sequence, Linie 1, not the top-level row with the same number.
    EXPECT_EQ(loaded, "Linie 1");

    selectSecondStepByKeyboard();
    BoxAnswers boxes({"Ja"});
    click("tbtn_DeleteSequence");
    EXPECT_EQ(boxes.boxes().size(), 1u);
    // Delete also resolves the step to Linie 1, leaving Linie 2.
    EXPECT_EQ(treeNames(), QStringList{"Linie 2"});
}

TEST_F(ProgramsTabSequences, DeletingTwoAsksOnceAndNeinKeepsBoth) {
    storeSequence("Linie 1", {"J1"});
    storeSequence("Linie 2", {"J2"});
    selectSequences({"Linie 1", "Linie 2"});
    BoxAnswers boxes({"Nein"});
    click("tbtn_DeleteSequence");
    // One question for both sequences.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QString::fromUtf8("Möchten Sie die ausgewählten Ablaufpläne wirklich löschen?"));
    // Both rows stay stored, neither flagged.
    EXPECT_EQ(storedSequences(), (std::vector<std::string>{"Linie 1|0", "Linie 2|0"}));
    EXPECT_EQ(treeNames().size(), 2);
}

TEST_F(ProgramsTabSequences, DeletingTwoWithJaRemovesBothAndKeepsTheOneResultsReferTo) {
    const int measured = storeSequence("Linie 1", {"J1"});
    storeSequence("Linie 2", {"J2"});
    // A result row refers to Linie 1.
    raw->exec("insert into joint_data (sequence_id) values (" + std::to_string(measured) + ")");
    selectSequences({"Linie 1", "Linie 2"});
    BoxAnswers boxes({"Ja"});
    click("tbtn_DeleteSequence");
    EXPECT_EQ(boxes.boxes().size(), 1u);
    // Linie 2 is gone from the sequence table while Linie 1, which the result refers to, stays
    // stored with the deleted flag.
    EXPECT_EQ(storedSequences(), std::vector<std::string>{"Linie 1|1"});
    EXPECT_TRUE(treeNames().isEmpty());
}

TEST_F(ProgramsTabSequences, NameFilterKeepsMatchingSequencesWithTheirSteps) {
    storeSequence("Linie 1", {"J1", "J2"});
    storeSequence("Band", {"M10"});
    storeSequence("linie 9", {"M10"});
    QLineEdit* search = widget<QLineEdit>("lne_SearchSequences");
    // Case-sensitive prefix: "Lin" keeps Linie 1, while "linie 9" and Band are filtered out.
    QTest::keyClicks(search, "Lin");
    EXPECT_EQ(treeNames(), QStringList{"Linie 1"});
    // The kept sequence still shows both its steps.
    EXPECT_EQ(tree()->model()->rowCount(treeRow("Linie 1")), 2);
    search->clear();
    EXPECT_EQ(treeNames().size(), 3);
}

// Without the ID column the names stand in the tree's first column, and the filter goes there,
// not to the number of steps that now stands in the second.
TEST_F(ProgramsTabSequences, NameFilterFollowsTheNamesWhenTheIdColumnIsHidden) {
    // Called before the sequences are stored, so the tree shows them without the ID column.
    window->applyHideIdColumns(true, false);
    storeSequence("Linie 1", {"J1", "J2"});
    storeSequence("Band", {"M10"});
    QAbstractItemModel* model = tree()->model();
    // Top-level names in column 0, sorted for comparison.
    auto names = [&] {
        QStringList list;
        for (int row = 0; row < model->rowCount(); ++row) {
            list << model->index(row, 0).data().toString();
        }
        list.sort();
        return list;
    };
    ASSERT_EQ(names(), (QStringList{"Band", "Linie 1"}));
    QLineEdit* search = widget<QLineEdit>("lne_SearchSequences");
    QTest::keyClicks(search, "Lin");
    EXPECT_EQ(names(), QStringList{"Linie 1"});
    search->clear();
    // "2" matches no name, even though it is Linie 1's step count in the second column.
    QTest::keyClicks(search, "2");  // the step count of "Linie 1"
    EXPECT_TRUE(names().isEmpty());
    search->clear();
    EXPECT_EQ(names().size(), 2);
}

TEST_F(ProgramsTabSequences, HistoryShowsTheVersionsWithTheirSteps) {
    storeSequence("Linie 1", {"J1"});
    selectSequences({"Linie 1"});
    {
        // The edit adds J2 to the sequence's steps and keeps the name, storing a second version.
        EditorScript script(sequenceEditor(), {fillSequence("Linie 1", {"J2"}, "btn_Accept")});
        click("tbtn_EditSequence");
    }
    ASSERT_EQ(raw->one("select count(*) from sequence where name='Linie 1'"), "2");
    selectSequences({"Linie 1"});
    click("tbtn_ShowSequenceHistory");
    dlg_SequenceHistory& history = Access::sequenceHistory(*window);
    EXPECT_TRUE(history.isVisible());
    EXPECT_EQ(history.windowTitle(), "Historie");
    EXPECT_EQ(history.findChild<QLabel*>("lbl_NameCaption")->text(),
              QString::fromUtf8("Vorgängerversionen von Linie 1"));
    const QTreeView* versions = history.findChild<QTreeView*>();
    ASSERT_NE(versions, nullptr);
    ASSERT_EQ(versions->model()->rowCount(), 2);
    // Each version with its own steps; the order is the one the sequence tree's layout sorts by.
    std::vector<int> steps{versions->model()->rowCount(versions->model()->index(0, 0)),
                           versions->model()->rowCount(versions->model()->index(1, 0))};
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}


// ---- the store's order, a refused name, the tree without its ID column ----------------------

// The stored layout sorts the history by the name, which every version shares: the rows stay in
// the order they were added, which is the store's.
TEST_F(ProgramsTab, HistoryAddsTheVersionsInTheStoresOrder) {
    storeJoints({"M8"});
    for (const char* author : {"second", "third"}) {
        selectTableRows({"M8"});
        EditorScript script(jointEditor(), {[this, author] {
                                jointEditorWidget<QLineEdit>("lne_Author")->setText(author);
                                changeTorque();
                                QTest::mouseClick(jointEditorWidget<QPushButton>("btn_Accept"),
                                                  Qt::LeftButton);
                            }});
        click("tbtn_EditFastenerSetting");
    }
    ASSERT_EQ(storedRows("M8").size(), 3u);
    // The layout saves the edits asked for are done before the table is sorted by the name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Access::headerSavePending(*window); }, 10000));
    // Sorting by name, shared by every version, and saving the layout makes the history use that
    // sort.
    table()->sortByColumn(1, Qt::AscendingOrder);
    window->saveTableHeaderData();

    std::vector<std::string> expected;
    for (QXlib::QXlib_StoreAdapter& version :
         QXlib::SelectJointVersions(joints().fastenerSettingById(jointId("M8")).get_StoreAdapter())) {
        expected.push_back(std::to_string(version.id));
    }
    ASSERT_EQ(expected.size(), 3u);
    // The newest id is not first, so an order equal to the store's shows the rows were not sorted
    // newest first.
    ASSERT_NE(expected.front(), std::to_string(jointId("M8"))) << "the store lists the oldest first";
    selectTableRows({"M8"});
    click("tbtn_ShowFastenerHistory");
    const QAbstractItemModel* rows =
        Access::jointHistory(*window).findChild<QTableView*>("tbl_History")->model();
    std::vector<std::string> shown;
    for (int row = 0; row < rows->rowCount(); ++row) {
        shown.push_back(rows->index(row, 0).data().toString().toStdString());
    }
    // The exact order is compared here, not sorted lists.
    EXPECT_EQ(shown, expected);
}

// Another program stores the name after the editor found it free and before the model stores
// the new joint setting: the store refuses it, the box names the clash and the table keeps its
// rows.
TEST_F(ProgramsTab, ANameClashReportedByTheModelLeavesTheTableAsItWas) {
    storeJoints({"A1", "B2"});
    // B2 is backdated less than A1, so it is newer and comes first when sorted newest first.
    raw->exec("update joint_setting set created_at=datetime('now','-5 minutes') where name='B2'");
    joints().Reload();
    sortTableNewestFirst();
    const QStringList before = tableNames();
    ASSERT_EQ(before, (QStringList{"B2", "A1"}));
    // QOverload picks the model's overload taking a QXlib_Joint reference.
    const auto add = QOverload<QXlib::QXlib_Joint&>::of(&mdl_FastenerSettings::AddFastenerSetting);
    // The model's add slot is disconnected so the lambda connected next runs before it; Qt calls
    // slots in the order they were connected.
    ASSERT_TRUE(QObject::disconnect(&jointEditor(), &dlg_FastenerSettingCreation::fastenerSettingCreated,
                                    &joints(), add));
    QObject::connect(&jointEditor(), &dlg_FastenerSettingCreation::fastenerSettingCreated, window.get(),
                     [](QXlib_Joint& created) {
                         // A copy with a fresh store adapter is inserted as a new row under the
                         // same name, before the model's own add.
                         QXlib_Joint other = created;
                         other.get_StoreAdapter() = QXlib::QXlib_JointStoreAdapter();
                         QXlib::InsertJointSetting(other, false);
                     });
    QObject::connect(&jointEditor(), &dlg_FastenerSettingCreation::fastenerSettingCreated, &joints(), add);
    BoxAnswers boxes;
    {
        // Captures stream 1 while the store refuses the name.
        testsupport::CapturedStream quiet(1);
        EditorScript script(jointEditor(), {fillJoint("M8", "btn_Accept")});
        click("tbtn_NewFastenerSetting");
    }
    EXPECT_EQ(boxes.titles(), QStringList{"Name vergeben"});
    // The one M8 row is the lambda's; the model stored nothing.
    EXPECT_EQ(storedRows("M8").size(), 1u) << "only the other program's";
    EXPECT_EQ(tableNames(), before);
    // The model still holds its two rows.
    EXPECT_EQ(joints().rowCount(), 2);
}

// Without the ID column the creation time stands in column 6 of the tree: New, Edit and Copy
// sort by it, newest first, and select the sequence they stored.
TEST_F(ProgramsTabSequences, WithoutTheIdColumnNewEditAndCopySortByColumn6) {
    window->applyHideIdColumns(true, false);
    storeSequence("Linie 1", {"J1"});
    storeSequence("Linie 2", {"J2"});
    // Without the ID column the creation time header stands in column 6.
    ASSERT_EQ(tree()->model()->headerData(6, Qt::Horizontal).toString(), "Erstelldatum");
    auto firstNames = [this] {
        QStringList list;
        for (int row = 0; row < tree()->model()->rowCount(); ++row) {
            list << tree()->model()->index(row, 0).data().toString();
        }
        return list;
    };
    auto selectedNames = [this] {
        QStringList list;
        // selectedRows(0) gives the name cells in column 0.
        for (const QModelIndex& index : tree()->selectionModel()->selectedRows(0)) {
            list << index.data().toString();
        }
        return list;
    };
    // The names of the editor's joint list stand in its first column now.
    auto fill = [this](const QString& name, const QString& step) {
        return [this, name, step] {
            sequenceEditorWidget<QLineEdit>("lne_SeqName")->setText(name);
            QTableView* list = sequenceEditorWidget<QTableView>("tbl_FastenerSettings");
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                // The step name is looked for in the first two columns of the editor's list, as
                // its columns shift too.
                for (int column = 0; column < 2; ++column) {
                    if (list->model()->index(row, column).data().toString() == step) {
                        clickRow(list, list->model()->index(row, column), false);
                    }
                }
            }
            QTest::mouseClick(sequenceEditorWidget<QToolButton>("tbtn_FastenerToSeq"), Qt::LeftButton);
            QTest::mouseClick(sequenceEditorWidget<QPushButton>("btn_Accept"), Qt::LeftButton);
        };
    };
    // Everything stored so far older than what comes, the tree sorted by the name.
    auto prepare = [this](const QString& select) {
        // Backdates every sequence so the next stored one is newest, then sorts by name in column
        // 0 and clears the selection.
        raw->exec("update sequence set created_at=datetime('now','-10 minutes')");
        sequences().reload();
        tree()->sortByColumn(0, Qt::AscendingOrder);
        tree()->clearSelection();
        // An empty name selects nothing, as for New.
        if (!select.isEmpty()) {
            for (int row = 0; row < tree()->model()->rowCount(); ++row) {
                const QModelIndex index = tree()->model()->index(row, 0);
                if (index.data().toString() == select) {
                    clickRow(tree(), index, false);
                }
            }
        }
    };
    struct Case {
        const char* button;
        QString selected;
        QString stored;
        QString step;
    };
    // New stores Linie 3 with J1, Edit adds J2 to Linie 1, and Copy stores Linie 2 as Linie 4 with
    // M10.
    const Case cases[] = {{"tbtn_NewSequence", "", "Linie 3", "J1"},
                          {"tbtn_EditSequence", "Linie 1", "Linie 1", "J2"},
                          {"tbtn_CopySequence", "Linie 2", "Linie 4", "M10"}};
    BoxAnswers boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        prepare(c.selected);
        if (!c.selected.isEmpty()) {
            // The tree selection matches the case before the button is clicked.
            ASSERT_EQ(selectedNames(), QStringList{c.selected});
        }
        {
            EditorScript script(sequenceEditor(), {fill(c.stored, c.step)});
            click(c.button);
        }
        // Each button leaves the tree sorted by column 6 descending, with the stored sequence
        // first and selected.
        EXPECT_EQ(tree()->header()->sortIndicatorSection(), 6);
        EXPECT_EQ(tree()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(firstNames().value(0), c.stored);
        EXPECT_EQ(selectedNames(), QStringList{c.stored});
    }
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    // The edit gave Linie 1 a second row; four rows are not flagged deleted.
    EXPECT_EQ(raw->one("select count(*) from sequence where name='Linie 1'"), "2");
    EXPECT_EQ(raw->one("select count(*) from sequence where coalesce(deleted,0)=0"), "4");
}


// The sequence history likewise: the stored layout sorts by the name, so the rows keep the
// order they were added in.
TEST_F(ProgramsTabSequences, HistoryAddsTheVersionsInTheStoresOrder) {
    storeSequence("Linie 1", {"J1"});
    // Two edits add J2 and then M10, giving three versions of Linie 1.
    for (const char* step : {"J2", "M10"}) {
        selectSequences({"Linie 1"});
        EditorScript script(sequenceEditor(), {fillSequence("Linie 1", {step}, "btn_Accept")});
        click("tbtn_EditSequence");
    }
    ASSERT_EQ(raw->one("select count(*) from sequence where name='Linie 1'"), "3");
    // The pending layout save is waited for before sorting by name in column 1 and saving.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Access::headerSavePending(*window); }, 10000));
    tree()->sortByColumn(1, Qt::AscendingOrder);
    window->saveTableHeaderData();

    // The store adapter is built from the id of the row not flagged deleted.
    QXlib::QXlib_StoreAdapter current(std::atoi(
        raw->one("select id from sequence where name='Linie 1' and coalesce(deleted,0)=0").c_str()));
    std::vector<std::string> expected;
    for (const QXlib::QXlib_StoreAdapter& version : QXlib::SelectSequenceVersions(current)) {
        expected.push_back(std::to_string(version.id));
    }
    ASSERT_EQ(expected.size(), 3u);
    // The newest id is not first, so matching the store's order shows no newest-first sort.
    ASSERT_NE(expected.front(), std::to_string(current.id)) << "the store lists the oldest first";
    selectSequences({"Linie 1"});
    click("tbtn_ShowSequenceHistory");
    const QAbstractItemModel* rows = Access::sequenceHistory(*window).findChild<QTreeView*>()->model();
    std::vector<std::string> shown;
    for (int row = 0; row < rows->rowCount(); ++row) {
        shown.push_back(rows->index(row, 0).data().toString().toStdString());
    }
    // The exact order is compared, top-level version rows in column 0.
    EXPECT_EQ(shown, expected);
}

}  // namespace
