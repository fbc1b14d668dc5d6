// The column layouts of the main window's views, kept in the database of the working folder:
// the first start, a restart, model refreshes, the defaults, stored values that are no layout and
// the teardown, on the real window (offscreen) and a real SQLite file.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeView>

#include <sqlite3.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "column_texts.h"
#include "main_window_access.h"
#include "main_window_fixture.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/DeviceStore.h"
#include "support/qt_print.h"

namespace {

using Access = app_QuelvixTestAccess;

// The five views of the window and the key stem of their layouts.
struct View {
    // name is the object name passed to widget<> and header(); stem is the prefix to which
    // _header_config, _header_defaults and _hidden_columns are appended to form the view's three
    // stored keys.
    const char* name;
    const char* stem;
};
// The order matters: states() follows it, and the test that swaps layouts gives each entry the
// layout of the next one, wrapping from the last entry back to the first.
const View kViews[] = {
    {"tbl_FastenerDataView", "fastener_data_table"},
    {"tbl_FastenerSettings", "fastener_settings_table"},
    {"tre_SequencesDB", "sequence_tree"},
    {"tre_SequencesAndFastenersInDB", "start_tab_db_tree"},
    {"tre_WrenchSequencesAndFasteners", "start_tab_wrench_tree"},
};

// These are six stems times three suffixes. The sixth stem, fasteners_in_sequence, has no entry in
// kViews; its header is the sequence editor's step table, reached through editorStepHeader.
const std::set<std::string> kEighteenKeys = {
    "fastener_data_table_header_config",
    "fastener_data_table_header_defaults",
    "fastener_data_table_hidden_columns",
    "fastener_settings_table_header_config",
    "fastener_settings_table_header_defaults",
    "fastener_settings_table_hidden_columns",
    "sequence_tree_header_config",
    "sequence_tree_header_defaults",
    "sequence_tree_hidden_columns",
    "start_tab_db_tree_header_config",
    "start_tab_db_tree_header_defaults",
    "start_tab_db_tree_hidden_columns",
    "start_tab_wrench_tree_header_config",
    "start_tab_wrench_tree_header_defaults",
    "start_tab_wrench_tree_hidden_columns",
    "fasteners_in_sequence_header_config",
    "fasteners_in_sequence_header_defaults",
    "fasteners_in_sequence_hidden_columns",
};

// Writes under program QXlib and user 0, the owner that the first-start test expects on every
// layout row.
void storeSetting(const std::string& key, const std::string& value) {
    QXlib::SetSetting(key, value, "QXlib", 0);
}

// Appends results of one torque joint setting and sequence, every second one OK, to the database
// of the working folder, beside the window's own connection.
void storeResults(int count) {
    // Opens a second connection to the file the window has open. The tests then call Refresh or
    // the data tab so that the window picks up the new rows.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
    // Each call adds one joint setting and one sequence. The results point at the newest of each
    // through max(id), so repeated calls always link to rows that exist.
    std::string sql =
        "insert into joint_setting (unit, method, tolerance_fun, torque, angle, tol_lower, tol_upper, "
        "attention, "
        "extension, name, memid, mode, is_direct) values (0, 1, 1, 50, 0, 5, 5, 0, 0, 'J', 0, 0, 0);"
        "insert into sequence (name) values ('S');";
    // Row i gets time base+i, max_torque 48000+500*i and result 1 for even i, 2 for odd i. For
    // count 3 that gives torques 48000, 48500 and 49000 with results 1, 2 and 1.
    for (int i = 0; i < count; ++i) {
        sql +=
            "insert into joint_data (serno, time, max_torque, max_angle, sequence_id, settings_id, result) "
            "values (12, " +
            std::to_string(1712138400 + i) + ", " + std::to_string(48000 + 500 * i) +
            ", 0, (select max(id) from sequence), (select max(id) from joint_setting), " +
            std::to_string(1 + i % 2) + ");";
    }
    // All statements run in one exec. error holds SQLite's message on failure and is freed either
    // way, since sqlite3_free ignores a null pointer.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class LayoutTest : public MainWindowFixture {
protected:
    // Picks the header that carries the columns: a table's horizontal header, otherwise a tree's
    // header.
    QHeaderView* header(const char* view) {
        auto* found = widget<QAbstractItemView>(view);
        if (auto* table = qobject_cast<QTableView*>(found)) {
            return table->horizontalHeader();
        }
        return qobject_cast<QTreeView*>(found)->header();
    }
    // A view of the sequence editor, a history window or the window itself, by object name.
    template <typename T>
    static T* childOf(QObject& owner, const char* name) {
        // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void. The view's name goes into the failure message.
        T* found = owner.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The restart and defaults tests expect the column widths of this editor table to follow
    // tbl_FastenerSettings of the main window.
    QHeaderView* editorJointHeader() {
        return childOf<QTableView>(Access::sequenceEditor(*window), "tbl_FastenerSettings")
            ->horizontalHeader();
    }
    QHeaderView* editorStepHeader() {
        return childOf<QTableView>(Access::sequenceEditor(*window), "tbl_FastenersInSeq")->horizontalHeader();
    }
    // The tests expect this table's widths to follow tbl_FastenerSettings, and the sequence
    // history below to follow tre_SequencesDB.
    QHeaderView* jointHistoryHeader() {
        return childOf<QTableView>(Access::jointHistory(*window), "tbl_History")->horizontalHeader();
    }
    QHeaderView* sequenceHistoryHeader() {
        return childOf<QTreeView>(Access::sequenceHistory(*window), "tre_SequenceHistory")->header();
    }
    // The header states of the five views, to compare before and after.
    std::vector<QByteArray> states() {
        // Uses saveState bytes, so two results compare equal only when order, widths, hidden
        // sections and sort indicator all match.
        std::vector<QByteArray> all;
        for (const View& view : kViews) {
            all.push_back(header(view.name)->saveState());
        }
        // A sixth entry for the step table is added after the five views, so comparisons cover all
        // six layouts that have a config key.
        all.push_back(editorStepHeader()->saveState());
        return all;
    }
    // Emits the joint editor's creation signal as a saved setting would, so the joint views have a
    // row before layouts are saved or swapped.
    void addJoint(const std::string& name) {
        QXlib::QXlib_Joint j;
        j.name = name;
        j.unit = 0;
        j.method = 1;
        j.mode = 2;
        j.torque = 1000;
        j.tolerance_fun = 2;
        j.tol_lower = 10;
        j.tol_upper = 15;
        emit Access::jointEditor(*window).fastenerSettingCreated(j);
    }
};

// ---- first start ----------------------------------------------------------------------------

TEST_F(LayoutTest, FirstStartStoresTheEighteenKeysAsLayoutsTheViewsAcceptAgain) {
    // The two branch rows of the database tree are open.
    auto* dbTree = widget<QTreeView>("tre_SequencesAndFastenersInDB");
    // Collects, in model order, the display texts of the top-level rows that the tree shows
    // opened.
    QStringList expanded;
    for (int row = 0; row < dbTree->model()->rowCount(); ++row) {
        const QModelIndex branch = dbTree->model()->index(row, 0);
        if (dbTree->isExpanded(branch)) {
            expanded << branch.data().toString();
        }
    }
    EXPECT_EQ(expanded, QStringList({QString::fromUtf8("Ablaufpläne"), QString::fromUtf8("Schraubfälle")}));

    // Closing the window writes the layouts. rows maps each stored key to its row, with its value,
    // program and user.
    closeWindow();
    const auto rows = storedSettings();
    std::set<std::string> layoutKeys;
    for (const auto& row : rows) {
        // Only rows whose name looks like a layout key are collected, so the window's other
        // settings don't disturb the comparison with kEighteenKeys.
        if (row.second.name.find("_header_") != std::string::npos ||
            row.second.name.find("_hidden_columns") != std::string::npos) {
            layoutKeys.insert(row.first);
            EXPECT_EQ(row.second.program, "QXlib") << row.first;
            EXPECT_EQ(row.second.userid, 0) << row.first;
        }
    }
    EXPECT_EQ(layoutKeys, kEighteenKeys);

    // Every layout is lowercase hex that a header of the same view takes back.
    openWindow();
    // Matches one or more pairs of lowercase hex digits; an empty text, an odd length or uppercase
    // fails.
    const QRegularExpression lowercaseHex(QStringLiteral("^([0-9a-f]{2})+$"));
    const auto check = [&](const std::string& stem, QHeaderView* view) {
        for (const char* suffix : {"_header_config", "_header_defaults"}) {
            const std::string value = rows.at(stem + suffix).value;
            EXPECT_TRUE(lowercaseHex.match(QString::fromStdString(value)).hasMatch()) << stem << suffix;
            // restoreState returns false for bytes the header does not accept, so this proves each
            // stored text decodes to a state for the same view in a fresh window.
            EXPECT_TRUE(view->restoreState(QByteArray::fromHex(QByteArray::fromStdString(value))))
                << stem << suffix;
        }
    };
    for (const View& view : kViews) {
        check(view.stem, header(view.name));
    }
    check("fasteners_in_sequence", editorStepHeader());

    // At first start the joint settings table stores three hidden columns and the step table one;
    // the other four views store an empty list.
    EXPECT_EQ(rows.at("fastener_settings_table_hidden_columns").value, "23,22,21");
    EXPECT_EQ(rows.at("fasteners_in_sequence_hidden_columns").value, "9");
    for (const char* stem :
         {"fastener_data_table", "sequence_tree", "start_tab_db_tree", "start_tab_wrench_tree"}) {
        EXPECT_EQ(rows.at(std::string(stem) + "_hidden_columns").value, "") << stem;
    }
}

TEST_F(LayoutTest, HiddenIdColumnsAreStoredWithTheProxiesLists) {
    // After this call column 0 is appended to the existing lists: the results table goes from
    // empty to "0" and the joint table from "23,22,21" to "23,22,21,0".
    window->applyHideIdColumns(true, false);
    // Saved directly, without closing, so the lists show the state right after the call.
    window->saveTableHeaderData();
    const auto rows = storedSettings();
    EXPECT_EQ(rows.at("fastener_data_table_hidden_columns").value, "0");
    EXPECT_EQ(rows.at("fastener_settings_table_hidden_columns").value, "23,22,21,0");
}

TEST_F(LayoutTest, TheWrenchTreeOpensItsBranchRowsOnlyForAn846) {
    struct FamilyCase {
        int family;
        QStringList expanded;
    };
    // Family 846 opens both branch rows and 847 opens none; the branch texts are the ones the
    // window displays.
    const FamilyCase cases[] = {
        {846, {QString::fromUtf8("Ablaufpläne"), QString::fromUtf8("Schraubfälle")}},
        {847, {}},
    };
    for (const FamilyCase& c : cases) {
        QXlib::QuelvStateMachine& machine = window->machine();
        {
            // The content lock lives until the end of this block, so the reload below runs after
            // it is released.
            auto content = machine.LockContent();
            QXlib::QXlib_Device& device = machine.get_Device();
            device.InitFromTypeCode(20);
            device.set_ModelFamily(c.family);
            device.set_DeviceType(5);
            QXlib::QXlib_Joint onWrench;
            onWrench.name = "OnWrench";
            // The joint and the sequence share the device as base, and the sequence lists the
            // joint by device_joint_id 1, so the tree gets a sequence with a joint under it.
            onWrench.AssignBaseDevice(device);
            onWrench.device_joint_id = 1;
            machine.get_Joints() = {onWrench};
            QXlib::QXlib_Seq entry;
            entry.AssignBaseDevice(device);
            entry.seq_name = "Entry";
            entry.device_joint_ids = {1};
            machine.get_Sequences() = {entry};
        }
        // reset then reload rebuilds the wrench tree, and with it the expansion, from the machine
        // content just set.
        Access::startTabWrench(*window).reset();
        Access::startTabWrench(*window).reload();

        auto* tree = widget<QTreeView>("tre_WrenchSequencesAndFasteners");
        // Requiring rows first means an empty expansion list for 847 shows closed branches, not an
        // empty tree.
        ASSERT_GT(tree->model()->rowCount(), 0) << c.family;
        QStringList expanded;
        for (int row = 0; row < tree->model()->rowCount(); ++row) {
            const QModelIndex index = tree->model()->index(row, 0);
            if (tree->isExpanded(index)) {
                expanded << index.data().toString();
            }
        }
        EXPECT_EQ(expanded, c.expanded) << c.family;
    }
}

// ---- restart --------------------------------------------------------------------------------

TEST_F(LayoutTest, MovedAndWidenedColumnsComeBackInANewWindowAndItsDialogs) {
    // The three changes are checked again after the restart, including on the dialogs that share
    // two of these layouts.
    header("tbl_FastenerDataView")->moveSection(1, 4);
    header("tre_SequencesDB")->resizeSection(1, 234);
    header("tbl_FastenerSettings")->resizeSection(2, 187);
    closeWindow();

    openWindow();
    EXPECT_EQ(header("tbl_FastenerDataView")->visualIndex(1), 4);
    EXPECT_EQ(header("tre_SequencesDB")->sectionSize(1), 234);
    EXPECT_EQ(sequenceHistoryHeader()->sectionSize(1), 234);
    EXPECT_EQ(header("tbl_FastenerSettings")->sectionSize(2), 187);
    EXPECT_EQ(jointHistoryHeader()->sectionSize(2), 187);
    EXPECT_EQ(editorJointHeader()->sectionSize(2), 187);
}

// ---- model refreshes ------------------------------------------------------------------------

TEST_F(LayoutTest, ResultsRefreshPutsTheStoredLayoutBackAndKeepsTheSorting) {
    QHeaderView* results = header("tbl_FastenerDataView");
    results->moveSection(2, 5);  // stored
    {
        // Moved back where nothing stores it: only the stored layout can bring the move back.
        QSignalBlocker quiet(results);
        results->moveSection(5, 2);
    }
    ASSERT_EQ(results->visualIndex(2), 2);
    // Sorts on a column other than the moved one, so the test can tell the layout coming back from
    // the sorting being kept.
    widget<QTableView>("tbl_FastenerDataView")->sortByColumn(6, Qt::AscendingOrder);

    // After Refresh, column 2 returns to visual index 5 from the stored layout, while the sort
    // indicator stays on 6 ascending.
    Access::results(*window).Refresh();

    EXPECT_EQ(results->visualIndex(2), 5);
    EXPECT_EQ(results->sortIndicatorSection(), 6);
    EXPECT_EQ(results->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(LayoutTest, TheResultsHeaderKeepsItsStateThroughARefreshAndARestart) {
    storeResults(3);
    window->on_btn_DataTab_clicked();
    QHeaderView* results = header("tbl_FastenerDataView");
    results->resizeSection(4, 171);
    results->moveSection(2, 6);
    results->hideSection(5);
    widget<QTableView>("tbl_FastenerDataView")->sortByColumn(8, Qt::DescendingOrder);
    // Entries read logical@visual and then the width or "hidden". After moving 2 to 6, the columns
    // 3, 4, 5 and 6 shift left by one, giving 4@3 and 2@6.
    const std::string before = columntexts::shownLayout(results, true);
    ASSERT_NE(before.find("4@3 171; 5@4 hidden; 6@5 "), std::string::npos) << before;
    ASSERT_NE(before.find("2@6 "), std::string::npos) << before;
    ASSERT_NE(before.find("sorted by 8 descending"), std::string::npos) << before;
    // The same text without sorting, to compare only the columns after the restart.
    const std::string columns = columntexts::shownLayout(results, false);

    // Two more rows make Refresh rebuild: 3 + 2 gives the five rows asserted below.
    storeResults(2);
    Access::results(*window).Refresh();
    ASSERT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), 5);
    EXPECT_EQ(columntexts::shownLayout(results, true), before);

    // A new window shows the columns as they were; the sorting is the new window's own, since
    // putting a layout on never changes the current sorting.
    closeWindow();
    openWindow();
    // Only the columns are compared, so the new window's own sort indicator does not matter.
    EXPECT_EQ(columntexts::shownLayout(header("tbl_FastenerDataView"), false), columns);
}

// A reset of the results proxy rebuilds its rows and sorts them once; a layout change is a sort
// or a new filtering of the rows it has.
TEST_F(LayoutTest, TheResultsAreSortedOncePerRefreshAndNotWhenNothingChanged) {
    // Four results alternate between the two result values, so the OK filter later keeps half of
    // the rows.
    storeResults(4);
    window->on_btn_DataTab_clicked();
    widget<QTableView>("tbl_FastenerDataView")->sortByColumn(8, Qt::AscendingOrder);
    QAbstractItemModel* shown = widget<QTableView>("tbl_FastenerDataView")->model();
    int resets = 0;
    int layoutChanges = 0;
    QObject::connect(shown, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(shown, &QAbstractItemModel::layoutChanged, [&layoutChanges] { ++layoutChanges; });
    struct Step {
        const char* what;
        std::function<void()> act;
        int resets;
        int layoutChanges;
        int rows;
    };
    // Without new rows, neither the tab nor Refresh resets the model. Two new rows cost one reset
    // and give 6 rows. The filter is a layout change that keeps 3 of those 6 rows and restores all
    // 6 when switched off.
    const Step steps[] = {
        {"data tab, no new results", [&] { window->on_btn_DataTab_clicked(); }, 0, 0, 4},
        {"refresh, no new results", [&] { Access::results(*window).Refresh(); }, 0, 0, 4},
        {"refresh, two new results",
         [&] {
             storeResults(2);
             Access::results(*window).Refresh();
         },
         1, 0, 6},
        {"OK filter on", [&] { widget<QCheckBox>("chk_ShowOnlyIO")->setChecked(true); }, 0, 1, 3},
        {"OK filter off", [&] { widget<QCheckBox>("chk_ShowOnlyIO")->setChecked(false); }, 0, 1, 6},
    };
    // The counters are zeroed before each step, so each row of the table counts only its own
    // action.
    for (const Step& step : steps) {
        resets = 0;
        layoutChanges = 0;
        step.act();
        EXPECT_EQ(resets, step.resets) << step.what;
        EXPECT_EQ(layoutChanges, step.layoutChanges) << step.what;
        EXPECT_EQ(shown->rowCount(), step.rows) << step.what;
    }
    // Still sorted by the torque.
    EXPECT_EQ(header("tbl_FastenerDataView")->sortIndicatorSection(), 8);
    QStringList torques;
    for (int row = 0; row < shown->rowCount(); ++row) {
        torques << shown->index(row, 8).data().toString();
    }
    // The two batches gave 48000 to 49500 and then 48000 and 48500. They are shown divided by 1000
    // with a decimal comma, so the duplicate values sit next to each other in ascending order.
    EXPECT_EQ(torques, QStringList({"48,00", "48,00", "48,50", "48,50", "49,00", "49,50"}));
}

// Each move is first stored, then undone quietly, so every header differs from its stored layout
// and any read or restore would show up.
TEST_F(LayoutTest, NothingChangesWhileChangeTrackingIsSuppressed) {
    for (const View& view : kViews) {
        header(view.name)->moveSection(0, 1);  // stored as current layout
    }
    for (const View& view : kViews) {
        QSignalBlocker quiet(header(view.name));
        header(view.name)->moveSection(1, 0);
    }
    const std::vector<QByteArray> before = states();
    // The flag is set only around the two calls and cleared afterwards, so the teardown and later
    // saves track changes again.
    Access::suppressChangeTracking(*window) = true;
    window->readTableHeaderData();
    window->restoreTableHeaderDefaults();
    Access::suppressChangeTracking(*window) = false;
    EXPECT_EQ(states(), before);
}

// ---- defaults -------------------------------------------------------------------------------

TEST_F(LayoutTest, RestoringBeforeAnyDefaultWasSavedMakesTheCurrentLayoutTheDefault) {
    // An empty defaults value counts as never saved. The quiet moves make the current layout
    // differ from anything stored, so it can be recognised when written.
    for (const View& view : kViews) {
        storeSetting(std::string(view.stem) + "_header_defaults", "");
        QSignalBlocker quiet(header(view.name));
        header(view.name)->moveSection(0, 1);
    }
    const std::vector<QByteArray> before = states();
    // With no defaults stored, the headers stay as they are and their current state is written as
    // both defaults and config.
    window->restoreTableHeaderDefaults();
    EXPECT_EQ(states(), before);
    for (const View& view : kViews) {
        EXPECT_EQ(storedLayout(std::string(view.stem) + "_header_defaults"), header(view.name)->saveState())
            << view.name;
        EXPECT_EQ(storedLayout(std::string(view.stem) + "_header_config"), header(view.name)->saveState())
            << view.name;
    }
}

TEST_F(LayoutTest, RestoringTheDefaultsBringsThemBackOnEveryViewAndDialog) {
    // The joint table gets a row before the defaults are saved, so the saved widths come from a
    // filled table.
    addJoint("Shown");
    window->saveTableHeaderDefaults();
    const std::vector<QByteArray> defaults = states();
    for (const View& view : kViews) {
        header(view.name)->moveSection(0, 2);
        ASSERT_EQ(header(view.name)->visualIndex(0), 2) << view.name;
    }
    header("tbl_FastenerSettings")->resizeSection(1, 211);
    header("tre_SequencesDB")->resizeSection(1, 199);
    // After reading, the editor and the sequence history carry the changed widths 211 and 199, so
    // the restore has something to undo in the dialogs too.
    window->readTableHeaderData();
    ASSERT_EQ(editorJointHeader()->sectionSize(1), 211);
    ASSERT_EQ(sequenceHistoryHeader()->sectionSize(1), 199);
    // Kept to check that restoring the defaults builds a new joints context menu.
    hlp_ContextMenu* oldMenu = Access::jointsMenu(*window);

    window->restoreTableHeaderDefaults();

    EXPECT_EQ(states(), defaults);
    for (const View& view : kViews) {
        EXPECT_EQ(header(view.name)->visualIndex(0), 0) << view.name;
    }
    const int jointWidth = header("tbl_FastenerSettings")->sectionSize(1);
    // The restored width is the saved default, not 211, and both dialogs take the same value.
    EXPECT_NE(jointWidth, 211);
    EXPECT_EQ(editorJointHeader()->sectionSize(1), jointWidth);
    EXPECT_EQ(jointHistoryHeader()->sectionSize(1), jointWidth);
    EXPECT_EQ(sequenceHistoryHeader()->sectionSize(1), header("tre_SequencesDB")->sectionSize(1));
    EXPECT_NE(Access::jointsMenu(*window), oldMenu);
}

// ---- values that are no layout --------------------------------------------------------------

TEST_F(LayoutTest, StoredTextsThatAreNoLayoutLeaveTheHeadersAsTheyWere) {
    // None of the three texts is a header state: "zz" is no hex and "abc" has an odd length.
    for (const char* text : {"zz", "abc", ""}) {
        for (const View& view : kViews) {
            QSignalBlocker quiet(header(view.name));
            header(view.name)->moveSection(0, 1);
            // The results layout must not be empty: that is a first start.
            if (std::string(view.stem) != "fastener_data_table" || *text != '\0') {
                storeSetting(std::string(view.stem) + "_header_config", text);
            }
        }
        storeSetting("fasteners_in_sequence_header_config", text);
        const std::vector<QByteArray> before = states();
        // Catches modal message boxes; a layout that is refused must not show one.
        testsupport::ModalDialogResponder responder;
        window->readTableHeaderData();
        EXPECT_EQ(states(), before) << text;
        EXPECT_TRUE(responder.boxes().empty()) << text;
    }
}

TEST_F(LayoutTest, LayoutsOfOtherViewsAreTakenOrRefusedWithoutHarm) {
    addJoint("Row");
    std::vector<std::string> layouts;
    for (const View& view : kViews) {
        layouts.push_back(header(view.name)->saveState().toHex().toStdString());
    }
    // Each view gets the layout of the next one.
    for (size_t i = 0; i < std::size(kViews); ++i) {
        // (i + 1) % size wraps, so the last view gets the first view's layout; the step table gets
        // the results table's.
        storeSetting(std::string(kViews[i].stem) + "_header_config", layouts[(i + 1) % layouts.size()]);
    }
    storeSetting("fasteners_in_sequence_header_config", layouts[0]);
    testsupport::ModalDialogResponder responder;
    window->readTableHeaderData();
    // The joint model is rebuilt after the foreign layout was offered, so the header has to adapt
    // to a fresh model as well.
    Access::joints(*window).Reload();
    EXPECT_TRUE(responder.boxes().empty());
    for (const View& view : kViews) {
        auto* shown = widget<QAbstractItemView>(view.name);
        // Whatever state was offered, the header still has as many sections as the model has
        // columns.
        EXPECT_EQ(header(view.name)->count(), shown->model()->columnCount()) << view.name;
        // The view still draws and lays out its rows.
        shown->resize(640, 480);
        shown->show();
        QCoreApplication::processEvents();
        shown->hide();
    }
}

// ---- teardown -------------------------------------------------------------------------------

TEST_F(LayoutTest, DestroyingTheWindowStoresTheLayoutsBetweenItsTwoLines) {
    QHeaderView* results = header("tbl_FastenerDataView");
    {
        // A move nothing stores before the window goes.
        QSignalBlocker quiet(results);
        results->moveSection(3, 1);
    }
    // closeWindow returns what the window printed while closing, which is searched below for the
    // two lines.
    const std::string out = closeWindow();
    const size_t quit = out.find("Quit pressed\n");
    const size_t destroying = out.find("Destroying QXlib\n");
    ASSERT_NE(quit, std::string::npos) << out;
    ASSERT_NE(destroying, std::string::npos) << out;
    // The saving described by the test name falls between "Quit pressed" and "Destroying QXlib".
    EXPECT_LT(quit, destroying);

    openWindow();
    // The quiet move only comes back if the window's destruction stored the layout.
    EXPECT_EQ(header("tbl_FastenerDataView")->visualIndex(3), 1);
}

}  // namespace
