// The main window's views on their models and the models kept in step, observed on the real
// window (offscreen) on a fresh database of its own, and the window's notices and delete
// question, answered as a user would answer them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "presentation/CsvFileAccess.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/ResultStore.h"
#include "store/SequenceStore.h"
#include "main_window_fixture.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

// What the tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    // Each accessor returns a reference to a member that the window itself holds, so whatever a
    // test does through it acts on the live window the fixture built. The models, proxies and
    // editors reached here are the ones that the window's views and slots are wired to.
    static dlg_FastenerSettingCreation& jointEditor(app_Quelvix& w) { return w.fastenerSettingDialog; }
    static mdl_FastenerSettings& joints(app_Quelvix& w) { return w.fastenerSettingsModel; }
    static mdl_Sequences& sequences(app_Quelvix& w) { return w.sequencesModel; }
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static mdl_StartTabDbView& startTabDb(app_Quelvix& w) { return w.startTabDbModel; }
    static mdl_StartTabWrenchView& startTabWrench(app_Quelvix& w) { return w.startTabWrenchModel; }
    static dlg_SequenceCreation& sequenceEditor(app_Quelvix& w) { return w.sequenceDialog; }
    static mdl_TreeViewFilterProxy& startTabWrenchProxy(app_Quelvix& w) { return w.startTabWrenchTreeProxy; }
    static FastenerDataProxy& resultsProxy(app_Quelvix& w) { return w.fastenerDataProxy; }
    static FastenerSettingsProxy& jointsProxy(app_Quelvix& w) { return w.fastenerSettingsProxy; }
    static mdl_TreeViewFilterProxy& sequencesProxy(app_Quelvix& w) { return w.sequencesTreeProxy; }
    static mdl_TreeViewFilterProxy& startTabDbProxy(app_Quelvix& w) { return w.startTabDbTreeProxy; }
    // Tests drive this object directly: they call open and close around an export, or set its path
    // and access themselves before an import, and then read the notice the window shows for the
    // outcome.
    static FileIO& fileIO(app_Quelvix& w) { return w.fileIO; }
};

namespace {

using Access = app_QuelvixTestAccess;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// Titles of the two top-level branches of the start tab's database tree. branchRows compares them
// with the branch text for exact equality, so they must match what the tree shows, umlauts
// included; that is why they are built with fromUtf8.
const QString kJointBranch = QString::fromUtf8("Schraubfälle");
const QString kSequenceBranch = QString::fromUtf8("Ablaufpläne");

// The unit, method, mode and tolerance values are fixed, so joints made here differ only by name
// and torque. Two calls with the same name therefore give settings that the window must refuse as
// a taken name, which TakenNameShowsOneBoxAndAddsNoRow depends on.
QXlib_Joint joint(const std::string& name, int torque = 1000) {
    QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = 1;
    j.mode = 2;
    j.torque = torque;
    j.tolerance_fun = 2;
    j.tol_lower = 10;
    j.tol_upper = 15;
    return j;
}

// A message box as the user met it, and what the user did with it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    // Compared with window.get() or with nullptr, which shows whether a notice was parented to the
    // main window or shown on its own.
    QWidget* parent = nullptr;
    // Button texts and roles are filled together in the order that QMessageBox::buttons() returns
    // them, so entry i of each list belongs to the same button.
    QStringList buttons;
    std::vector<QMessageBox::ButtonRole> roles;
    // Taken while the box is visible, so it reflects the laid-out size that the delete question
    // checks against a minimum of 400.
    int width = 0;
};

// Answers the next modal message boxes: records each, then lets `act` close it.
class BoxAnswerer : public QObject {
public:
    // The timer only fires while an event loop runs, so polling happens inside the nested loop of
    // the modal box. The answerer must therefore exist before the call that opens the box, and
    // destroying it stops the timer.
    explicit BoxAnswerer(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start(10);
    }
    // Boxes are recorded in the order they were met, one entry per distinct box.
    const std::vector<SeenBox>& boxes() const { return boxes_; }

private:
    // Returns early when no modal widget is active, when the active one is not a QMessageBox, when
    // it was already handled, or when it is not yet visible. Without the last_ check, a box that
    // is still active on the next 10 ms tick would be recorded and answered a second time.
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isVisible()) {
            return;
        }
        // last_ is set before act_ runs, so a tick that still finds this box active while it
        // closes does nothing.
        last_ = box;
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.parent = box->parentWidget();
        // Read here, while the box is shown, so the value is its width after layout rather than
        // before the first show.
        seen.width = box->width();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            seen.roles.push_back(box->buttonRole(button));
        }
        boxes_.push_back(seen);
        // act_ receives the live box and has to close it, by clicking, pressing a key or closing
        // it; otherwise the box stays open and the call that showed it does not return.
        act_(*box);
    }

    std::function<void(QMessageBox&)> act_;
    QTimer timer_;
    QMessageBox* last_ = nullptr;
    std::vector<SeenBox> boxes_;
};

// Returns the first button whose text equals text exactly, or nullptr when none does. The delete
// answers click the result without checking it, so the label they name must be present on the box.
QAbstractButton* buttonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// MainWindowFixture supplies the window and widget<T>() lookup by object name used throughout.
// Each test starts from the fresh window and database that this fixture sets up.
class WiringTest : public MainWindowFixture {
protected:
    // Shorthands for the models the tests use most. All four go through Access, so they refer to
    // the window's own members.
    dlg_FastenerSettingCreation& editor() { return Access::jointEditor(*window); }
    mdl_FastenerSettings& joints() { return Access::joints(*window); }
    mdl_Sequences& sequences() { return Access::sequences(*window); }
    mdl_StartTabDbView& startTab() { return Access::startTabDb(*window); }

    // The joint settings as the editor hands them over when the user accepts it.
    int create(const std::string& name, int torque = 1000) {
        // Built the same way each time, so a repeated name collides.
        QXlib_Joint j = joint(name, torque);
        // The window's handlers run during this emit. Afterwards the id is read back from j, so it
        // reflects only what those handlers wrote into this object. The tests expect a positive id
        // when the setting was stored, and 0 when it was refused.
        emit editor().fastenerSettingCreated(j);
        return j.get_StoreAdapter().id;
    }

    // Names in column 1 of a table model, row by row.
    static QStringList names(const QAbstractItemModel& model) {
        // Column 1 holds the name. This works on the source model as well as on a view's proxy,
        // and the order follows whichever model is passed, so a sorting proxy may list names
        // differently from the source.
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row) {
            list << model.index(row, 1).data().toString();
        }
        return list;
    }
    // Texts of the rows under a top-level branch of the start tab's database tree.
    QStringList branchRows(const QString& title) {
        QStringList rows;
        // The model is taken from the view, so the rows come through the start tab's proxy as they
        // are shown. Rows of every branch whose column 0 equals title are appended, with the cells
        // of one row joined by '|'. When no branch carries the title, the result is empty.
        const QAbstractItemModel* model = widget<QTreeView>("tre_SequencesAndFastenersInDB")->model();
        for (int b = 0; b < model->rowCount(); ++b) {
            const QModelIndex branch = model->index(b, 0);
            if (branch.data().toString() != title) {
                continue;
            }
            for (int row = 0; row < model->rowCount(branch); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(branch); ++column) {
                    cells << model->index(row, column, branch).data().toString();
                }
                rows << cells.join('|');
            }
        }
        return rows;
    }
    // Splits each joined row back on '|' and needs one whole cell equal to text, so "B" does not
    // match a row whose only cells are "AB" or "B2".
    static bool anyContains(const QStringList& rows, const QString& text) {
        for (const QString& row : rows) {
            if (row.split('|').contains(text)) {
                return true;
            }
        }
        return false;
    }
    // Undeleted joint settings in the database, by name.
    static std::map<std::string, int> storedJoints() {
        // Keyed by name: if two stored joints share a name, the one that SelectAllJoints returns
        // later overwrites the earlier id.
        std::map<std::string, int> stored;
        for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllJoints()) {
            stored[QXlib::LoadJoint(identity).name] = identity.id;
        }
        return stored;
    }

};

// ---- after construction ----------------------------------------------------------------------

TEST_F(WiringTest, EveryViewShowsItsModelThroughItsProxy) {
    // One entry per view: the object name looked up with widget<T>, the proxy the view must show,
    // the model that proxy must wrap, and the expected sorting and locale flags.
    struct ViewCase {
        const char* view;
        QAbstractProxyModel* proxy;
        QAbstractItemModel* model;
        int sortable;  // 1 sortable, 0 not, -1 as the form has it
        bool localeAware;
    };
    const ViewCase cases[] = {
        {"tbl_FastenerDataView", &Access::resultsProxy(*window), &Access::results(*window), -1, true},
        {"tbl_FastenerSettings", &Access::jointsProxy(*window), &joints(), 1, true},
        {"tre_SequencesDB", &Access::sequencesProxy(*window), &sequences(), 1, true},
        {"tre_SequencesAndFastenersInDB", &Access::startTabDbProxy(*window), &startTab(), 0, false},
        {"tre_WrenchSequencesAndFasteners", &Access::startTabWrenchProxy(*window),
         &Access::startTabWrench(*window), 0, false},
    };
    for (const ViewCase& c : cases) {
        auto* view = widget<QAbstractItemView>(c.view);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model(), c.proxy) << c.view;
        EXPECT_EQ(c.proxy->sourceModel(), c.model) << c.view;
        // Every proxy listed must be a QSortFilterProxyModel. The ASSERT ends the test before a
        // null pointer would be dereferenced when asking for the locale flag.
        auto* sorting = qobject_cast<QSortFilterProxyModel*>(c.proxy);
        ASSERT_NE(sorting, nullptr);
        EXPECT_EQ(sorting->isSortLocaleAware(), c.localeAware) << c.view;
        QHeaderView* header = nullptr;
        bool sortingEnabled = false;
        // The header comes from the horizontal header of a table or from the header of a tree. Any
        // other view type leaves it null, and the ASSERT below fails for that view.
        if (auto* table = qobject_cast<QTableView*>(view)) {
            header = table->horizontalHeader();
            sortingEnabled = table->isSortingEnabled();
        } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
            header = tree->header();
            sortingEnabled = tree->isSortingEnabled();
        }
        ASSERT_NE(header, nullptr) << c.view;
        EXPECT_TRUE(header->sectionsMovable()) << c.view;
        // Entries with sortable -1 skip this check, so those views keep whatever sorting setting
        // their form gives them.
        if (c.sortable >= 0) {
            EXPECT_EQ(sortingEnabled, c.sortable == 1) << c.view;
        }
    }
    // A string comparison, so the listed columns must appear in exactly this order.
    EXPECT_EQ(Access::jointsProxy(*window).hiddenColumnsString(), "23,22,21");
    // Compares addresses: both start tab models must point at the window's own state machine, not
    // at a copy of it.
    EXPECT_EQ(startTab().stateMachine, &window->machine());
    EXPECT_EQ(Access::startTabWrench(*window).stateMachine, &window->machine());
}

TEST_F(WiringTest, EditorAndJointModelHoldTheMeasuringRangeOfEveryDeviceType) {
    const QXlib::TypeRangeMap all = window->machine().get_TypeRanges(false);
    // More than one entry is required, so a model that received the range of only one device type
    // cannot pass the comparisons below.
    ASSERT_GT(all.size(), 1u);
    EXPECT_EQ(editor().deviceTorqueRanges, all);
    EXPECT_EQ(joints().deviceTorqueRanges, all);
}

TEST_F(WiringTest, EveryErrorSignalEndsInOneBox) {
    // Each entry pairs a label with a lambda that emits the error signal of one model or editor.
    struct Sender {
        const char* label;
        std::function<void(const QXlib_error&)> emitIt;
    };
    const Sender senders[] = {
        {"joint editor", [this](const QXlib_error& e) { emit editor().qxlibErrorOccured(e); }},
        {"sequence editor",
         [this](const QXlib_error& e) { emit Access::sequenceEditor(*window).qxlibErrorOccured(e); }},
        {"results", [this](const QXlib_error& e) { emit Access::results(*window).qxlibErrorOccured(e); }},
        {"joints", [this](const QXlib_error& e) { emit joints().qxlibErrorOccured(e); }},
        {"sequences", [this](const QXlib_error& e) { emit sequences().qxlibErrorOccured(e); }},
        {"start tab database", [this](const QXlib_error& e) { emit startTab().qxlibErrorOccured(e); }},
        {"start tab wrench",
         [this](const QXlib_error& e) { emit Access::startTabWrench(*window).qxlibErrorOccured(e); }},
    };
    // A fresh responder for each sender keeps the counts apart. Exactly one box is required: none
    // means the signal reaches no slot, and two means it is connected twice.
    for (const Sender& sender : senders) {
        testsupport::ModalDialogResponder responder;
        // The label is passed as the error's text and then checked at the end of the box text,
        // which ties each box to the sender that raised it.
        sender.emitIt(QXlib_error(QXLIB_DB_INVALID_OBJ_ID, sender.label));
        ASSERT_EQ(responder.boxes().size(), 1u) << sender.label;
        EXPECT_EQ(responder.boxes().front().title, "Id ungültig") << sender.label;
        EXPECT_TRUE(responder.boxes().front().text.endsWith(sender.label)) << sender.label;
    }
}

// ---- joint settings --------------------------------------------------------------------------

TEST_F(WiringTest, CreatedJointSettingIsStoredAndShownInTheTableAndTheDatabaseTree) {
    create("First");
    // The responder starts after "First" is stored, so the empty check covers only the second
    // creation, made while a setting already exists.
    testsupport::ModalDialogResponder responder;
    const int id = create("Second");
    EXPECT_TRUE(responder.boxes().empty());

    ASSERT_GT(id, 0);
    EXPECT_EQ(storedJoints().count("Second"), 1u);
    // Two rows means the new setting was added once, not appended on top of a reload that already
    // listed it.
    ASSERT_EQ(joints().rowCount(), 2);
    EXPECT_EQ(names(joints()).last(), "Second");
    // The view shows the proxy, which may sort, so this checks membership rather than the last
    // position.
    EXPECT_TRUE(names(*widget<QTableView>("tbl_FastenerSettings")->model()).contains("Second"));
    EXPECT_TRUE(anyContains(branchRows(kJointBranch), "Second"))
        << qPrintable(branchRows(kJointBranch).join("\n"));
    EXPECT_TRUE(startTab().fastenerSettingRowById.contains(static_cast<uint>(id)));
}

TEST_F(WiringTest, EditedJointSettingIsANewVersionListedOnceEverywhere) {
    create("Kept");
    // oldId is the id of the version before the edit; the edit is then applied to a copy fetched
    // from the model.
    const int oldId = create("Edited", 1000);
    QXlib_Joint edited = joints().fastenerSettingById(oldId);
    edited.torque = 2500;

    testsupport::ModalDialogResponder responder;
    emit editor().fastenerSettingEdited(edited);
    EXPECT_TRUE(responder.boxes().empty());

    const std::map<std::string, int> stored = storedJoints();
    ASSERT_EQ(stored.size(), 2u);
    // The edit stores a new version under a new id, while the older version drops out of the
    // undeleted joints, so the map still holds two names.
    const int newId = stored.at("Edited");
    EXPECT_NE(newId, oldId);
    // The model reloads inside the update: every setting once, none twice.
    QStringList shown = names(joints());
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Edited", "Kept"}));
    EXPECT_EQ(widget<QTableView>("tbl_FastenerSettings")->model()->rowCount(), 2);
    // The start tab's row lookup must follow the new id and forget the old one, or the tree would
    // show a stale or duplicate row.
    EXPECT_TRUE(startTab().fastenerSettingRowById.contains(static_cast<uint>(newId)));
    EXPECT_FALSE(startTab().fastenerSettingRowById.contains(static_cast<uint>(oldId)));
    EXPECT_EQ(branchRows(kJointBranch).size(), 2);
}

TEST_F(WiringTest, RefusedEditShowsItsBoxAndChangesNoView) {
    const int id = create("Named");
    const QStringList tableBefore = names(joints());
    const QStringList treeBefore = branchRows(kJointBranch);
    // Name and torque change together. The window answers with one box, and the snapshots taken
    // above must match what is shown afterwards.
    QXlib_Joint renamed = joints().fastenerSettingById(id);
    renamed.name = "Renamed";
    renamed.torque = 3000;

    testsupport::ModalDialogResponder responder;
    emit editor().fastenerSettingEdited(renamed);

    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes().front().title, "Schraubfall nicht eindeutig");
    EXPECT_EQ(names(joints()), tableBefore);
    EXPECT_EQ(branchRows(kJointBranch), treeBefore);
    // The store still holds only the original name under the original id, so nothing was written.
    EXPECT_EQ(storedJoints(), (std::map<std::string, int>{{"Named", id}}));
}

TEST_F(WiringTest, TakenNameShowsOneBoxAndAddsNoRow) {
    create("Twice");
    testsupport::ModalDialogResponder responder;
    // The second "Twice" is refused: nothing is stored, no id is written back, and create returns
    // 0.
    EXPECT_EQ(create("Twice"), 0);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes().front().title, "Name vergeben");
    EXPECT_EQ(names(joints()), QStringList({"Twice"}));
    EXPECT_EQ(branchRows(kJointBranch).size(), 1);
}

TEST_F(WiringTest, DeletingSelectedJointSettingsRemovesThemEverywhere) {
    create("A");
    const int gone = create("B");
    create("C");
    auto* table = widget<QTableView>("tbl_FastenerSettings");
    // Searches column 1 of the proxy from row 0 for the first exact match of "B".
    const QModelIndexList found =
        table->model()->match(table->model()->index(0, 1), Qt::DisplayRole, "B", 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Selecting the whole row matters, because selectedRows reports only rows whose columns are
    // all selected.
    table->selectionModel()->select(found.front(), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // The indexes passed belong to the table's proxy, not to the source model.
    emit window->deleteFastenerSettingsClicked(table->selectionModel()->selectedRows());

    EXPECT_EQ(storedJoints().count("B"), 0u);
    EXPECT_EQ(storedJoints().size(), 2u);
    EXPECT_FALSE(names(joints()).contains("B"));
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_FALSE(startTab().fastenerSettingRowById.contains(static_cast<uint>(gone)));
    EXPECT_FALSE(anyContains(branchRows(kJointBranch), "B"));
    EXPECT_EQ(branchRows(kJointBranch).size(), 2);
}

// ---- sequences -------------------------------------------------------------------------------

TEST_F(WiringTest, DeletingSelectedSequencesRemovesThemEverywhere) {
    // The sequences are inserted straight into the store, bypassing the models, and each uses the
    // stored joint "Step" as its only step.
    const int step = create("Step");
    for (const char* name : {"Keep", "Drop"}) {
        QXlib_Seq s;
        s.seq_name = name;
        s.set_JointIds({step});
        QXlib::QXlib_SeqStoreAdapter::Insert(s);
    }
    // Loaded sequences reach the start tab's tree as they are shown.
    sequences().reload();
    // filter matches substrings, so this counts the rows that mention "Drop" in any cell.
    ASSERT_EQ(branchRows(kSequenceBranch).filter("Drop").size(), 1);

    auto* tree = widget<QTreeView>("tre_SequencesDB");
    QModelIndex drop;
    // Scans every cell of the top-level rows and keeps column 0 of the row holding "Drop"; when
    // several rows match, the last one wins.
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        for (int column = 0; column < tree->model()->columnCount(); ++column) {
            if (tree->model()->index(row, column).data().toString() == "Drop") {
                drop = tree->model()->index(row, 0);
            }
        }
    }
    ASSERT_TRUE(drop.isValid());
    tree->selectionModel()->select(drop, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Read as the sequence's id, then used as the key that the start tab's sequence lookup must
    // lose after the delete.
    const uint dropId = drop.data(Qt::EditRole).toUInt();
    ASSERT_GT(dropId, 0u);

    emit window->deleteSequenceClicked(tree->selectionModel()->selectedRows());

    std::vector<std::string> stored;
    for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllSequences()) {
        stored.push_back(QXlib::LoadSequence(identity).seq_name);
    }
    EXPECT_EQ(stored, std::vector<std::string>{"Keep"});
    // Counts top-level rows of the view's model, so only "Keep" may remain.
    EXPECT_EQ(tree->model()->rowCount(), 1);
    EXPECT_FALSE(startTab().sequenceRowById.contains(dropId));
    EXPECT_TRUE(branchRows(kSequenceBranch).filter("Drop").isEmpty());
    EXPECT_EQ(branchRows(kSequenceBranch).filter("Keep").size(), 1);
}

TEST_F(WiringTest, CreatedSequenceIsShownInTheTreeAndUnderAblaufplaene) {
    const int step = create("Step");
    QXlib_Seq created;
    created.seq_name = "Made";
    created.set_JointIds({step});
    testsupport::ModalDialogResponder responder;
    // Sent as the sequence editor hands over a created sequence; no box is expected.
    emit Access::sequenceEditor(*window).sequenceCreated(created);
    EXPECT_TRUE(responder.boxes().empty());

    std::vector<std::string> stored;
    for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllSequences()) {
        stored.push_back(QXlib::LoadSequence(identity).seq_name);
    }
    EXPECT_EQ(stored, std::vector<std::string>{"Made"});
    const QAbstractItemModel* tree = widget<QTreeView>("tre_SequencesDB")->model();
    QStringList shown;
    // Collects every cell of the top-level rows, because the column that shows the name is not
    // fixed here.
    for (int row = 0; row < tree->rowCount(); ++row) {
        for (int column = 0; column < tree->columnCount(); ++column) {
            shown << tree->index(row, column).data().toString();
        }
    }
    EXPECT_TRUE(shown.contains("Made")) << qPrintable(shown.join('|'));
    EXPECT_EQ(branchRows(kSequenceBranch).filter("Made").size(), 1);
}

// ---- wrench reports --------------------------------------------------------------------------

TEST_F(WiringTest, ReadAndDisconnectRebuildTheDatabaseTreeBeforeTheWrenchTree) {
    create("Shown");
    // Each handler appends a label, so the vector records the order in which the three signals
    // fire.
    std::vector<std::string> events;
    QObject::connect(&startTab(), &mdl_StartTabDbView::contentsCleared,
                     [&] { events.push_back("database tree"); });
    QObject::connect(&Access::startTabWrench(*window), &mdl_StartTabWrenchView::readingFromWrenchFinished,
                     [&] { events.push_back("wrench read"); });
    QObject::connect(&Access::startTabWrench(*window), &mdl_StartTabWrenchView::contentsChanged,
                     [&] { events.push_back("wrench tree"); });

    // After a read, the database tree must be cleared first and the wrench read reported last.
    // Events in between are not checked, hence the check for at least two.
    emit window->readingFromWrenchComplete();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "database tree");
    EXPECT_EQ(events.back(), "wrench read");
    EXPECT_TRUE(anyContains(branchRows(kJointBranch), "Shown"));

    events.clear();
    // A disconnect must give exactly these two events in this order. Afterwards "Shown" still
    // being listed proves that the database tree was rebuilt, not only cleared.
    emit window->deviceDisconnected();
    EXPECT_EQ(events, (std::vector<std::string>{"database tree", "wrench tree"}));
    EXPECT_TRUE(anyContains(branchRows(kJointBranch), "Shown"));
    EXPECT_TRUE(Access::startTabWrench(*window).sequences.isEmpty());
}

// ---- side menu -------------------------------------------------------------------------------

TEST_F(WiringTest, StartTabReloadsTheJointSettings) {
    QXlib_Joint behind = joint("Behind");
    // Stored behind the models' back, so the joint model does not list it until the start tab
    // button reloads.
    QXlib::QXlib_JointStoreAdapter::Insert(behind);
    ASSERT_FALSE(names(joints()).contains("Behind"));
    window->on_btn_StartTab_clicked();
    EXPECT_TRUE(names(joints()).contains("Behind"));
}

TEST_F(WiringTest, DataTabRefreshesTheResults) {
    // Two results of an 847 read, stored the way the connection stores them.
    QXlib::QuelvStateMachine& machine = window->machine();
    QXlib::QXlib_Device& device = machine.get_Device();
    device.InitFromTypeCode(20);
    QXlib::PutLE32(machine.get_MainInformation() + 4, 4711);
    device.RegisterConnected();
    device.set_DeviceType(5);
    machine.deleteDataOnWrench = false;
    QXlib_Joint wrenchJoint = joint("W");
    wrenchJoint.AssignBaseDevice(device);
    wrenchJoint.device_joint_id = 1;
    machine.get_Joints() = {wrenchJoint};
    QXlib_Seq wrenchSequence;
    wrenchSequence.AssignBaseDevice(device);
    wrenchSequence.seq_name = "S";
    wrenchSequence.device_joint_ids = {1};
    machine.get_Sequences() = {wrenchSequence};
    std::vector<QXlib::QXlib_Fastenerdata> read;
    // Two 12-byte records that differ only in the 16-bit field written from clock, so the store
    // receives two separate results.
    for (uint32_t clock = 1; clock <= 2; ++clock) {
        unsigned char r[12] = {0, 1};
        QXlib::PutLE16(r + 2, clock);
        r[5] = 0xD0;
        r[6] = 0x07;
        read.emplace_back(device, QXlib::ByteView(r, 12), QXlib_Joint());
    }
    machine.get_Results() = read;
    {
        testsupport::CapturedStream quiet(1);
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    }
    // Storing alone does not touch the results model. Only the data tab button reloads it, giving
    // two rows in the model and in the view.
    ASSERT_EQ(Access::results(*window).rowCount(), 0);

    window->on_btn_DataTab_clicked();
    EXPECT_EQ(Access::results(*window).rowCount(), 2);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), 2);
}

// ---- notices ---------------------------------------------------------------------------------

TEST_F(WiringTest, ExportNoticeKeepsThePercentSignOfTheFileName) {
    // The name contains "%1". The expected text keeps it literally, so the notice must not run the
    // file name through QString::arg placeholders.
    const QString name = folder() + "/a%1b.csv";
    BoxAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    window->showMsgExport(12, name);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    const SeenBox& box = answerer.boxes().front();
    EXPECT_EQ(box.parent, window.get());
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, "Daten exportiert");
    EXPECT_EQ(box.text, "Es wurden 12 Datensätze in die Datei " + name + " exportiert");
    EXPECT_EQ(box.format, Qt::PlainText);
}

TEST_F(WiringTest, NoticesShowMarkupInNamesAsText) {
    testsupport::ModalDialogResponder responder;
    // Names containing tags, one of them left unclosed. PlainText makes each box show the tags as
    // typed.
    window->showMsgExport(1, "<b>x<i>.csv");
    window->showMsgInvalidFile("<b>y</b>.csv");
    window->showMsgExportFailed("<i>z</i>.csv");
    ASSERT_EQ(responder.boxes().size(), 3u);
    EXPECT_EQ(responder.boxes()[0].text, "Es wurden 1 Datensätze in die Datei <b>x<i>.csv exportiert");
    EXPECT_EQ(responder.boxes()[1].text,
              "Die Datei <b>y</b>.csv enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine "
              "andere Datei.");
    EXPECT_EQ(responder.boxes()[2].text,
              "Die Datei <i>z</i>.csv konnte nicht geschrieben werden. Es wurden keine Daten exportiert.");
    for (const auto& box : responder.boxes()) {
        EXPECT_EQ(box.format, Qt::PlainText) << qPrintable(box.title);
    }
}

TEST_F(WiringTest, ExportThroughTheFileAccessReportsItsDataLines) {
    create("One");
    create("Two");
    create("Three");
    FileIO& io = Access::fileIO(*window);
    auto* table = widget<QTableView>("tbl_FastenerSettings");
    BoxAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    // Three stored rows are exported through the table view, so the file holds the rows as the
    // proxy shows them.
    ASSERT_TRUE(io.open(folder(), "joints.csv"));
    EXPECT_TRUE(io.exportTable(table, table->horizontalHeader(), true, false));
    io.close();

    QFile file(folder() + "/joints.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trailing whitespace is trimmed first, so four lines (a header and three rows) give 4 - 1 = 3
    // data lines, the count the notice must report.
    const int dataLines = file.readAll().trimmed().split('\n').size() - 1;
    EXPECT_EQ(dataLines, 3);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes().front().parent, window.get());
    EXPECT_EQ(answerer.boxes().front().title, "Daten exportiert");
    EXPECT_EQ(answerer.boxes().front().text,
              QString("Es wurden %1 Datensätze in die Datei %2/joints.csv exportiert")
                  .arg(dataLines)
                  .arg(folder()));
}

TEST_F(WiringTest, ImportOfAnEmptyFileShowsTheInvalidFileNotice) {
    const QString path = folder() + "/empty.csv";
    {
        QFile file(path);
        // Opening for writing and closing at once leaves an existing file of zero bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileIO& io = Access::fileIO(*window);
    // Path and read access are set directly instead of calling open, so the import reads the empty
    // file.
    io.path = path;
    io.access = std::make_unique<CsvFileAccess>(path, CsvFileAccess::Mode::Read);
    BoxAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_FALSE(io.importFastenerSettings(&joints()));
    io.close();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    const SeenBox& box = answerer.boxes().front();
    EXPECT_EQ(box.parent, window.get());
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, "Ungültige Datei");
    EXPECT_EQ(box.text,
              "Die Datei " + path +
                  " enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.");
    // A refused import adds no rows to the joint model.
    EXPECT_EQ(joints().rowCount(), 0);
}

TEST_F(WiringTest, ExportThatCannotWriteShowsTheFailureAndLeavesNoFile) {
    create("Row");
    {
        QFile plain(folder() + "/plain");
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    // A folder that does not exist, and a "folder" that is a regular file: refused under
    // root too.
    for (const QString& target : {folder() + "/missing", folder() + "/plain"}) {
        FileIO& io = Access::fileIO(*window);
        auto* table = widget<QTableView>("tbl_FastenerSettings");
        BoxAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        // The result of open is not checked, so the failure may come from open or from the export;
        // either way exactly one notice must follow.
        io.open(target, "out.csv");
        EXPECT_FALSE(io.exportTable(table, table->horizontalHeader(), true, false)) << qPrintable(target);
        io.close();
        ASSERT_EQ(answerer.boxes().size(), 1u) << qPrintable(target);
        const SeenBox& box = answerer.boxes().front();
        EXPECT_EQ(box.parent, window.get());
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.title, "Export fehlgeschlagen");
        EXPECT_EQ(box.text,
                  "Die Datei " + target +
                      "/out.csv konnte nicht geschrieben werden. Es wurden keine Daten exportiert.");
        EXPECT_FALSE(QFile::exists(target + "/out.csv"));
    }
    // No file with "out" in its name may be left in the folder after both attempts.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter("out").size(), 0);
}

// ---- delete question -------------------------------------------------------------------------

struct DeleteAnswer {
    // Label used for printing and for naming the test, the action that closes the box, and the
    // answer confirmDelete must return.
    const char* label;
    std::function<void(QMessageBox&)> act;
    bool result;
};

// gtest finds this through argument-dependent lookup and prints the parameter by its label instead
// of by its raw bytes.
void PrintTo(const DeleteAnswer& a, std::ostream* out) {
    *out << a.label;
}

class ConfirmDeleteTest : public WiringTest, public ::testing::WithParamInterface<DeleteAnswer> {};

TEST_P(ConfirmDeleteTest, AsksWithJaAndNeinAndAnswersTrueOnlyForJa) {
    // Created before confirmDelete, because the question blocks until it is answered.
    BoxAnswerer answerer(GetParam().act);
    EXPECT_EQ(window->confirmDelete(QString::fromUtf8("Schraubfälle")), GetParam().result);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    const SeenBox& box = answerer.boxes().front();
    EXPECT_EQ(box.title, "Löschen");
    EXPECT_EQ(box.text, "Möchten Sie die ausgewählten Schraubfälle wirklich löschen?");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    // Unlike the notices, which are parented to the window, the delete question has no parent.
    EXPECT_EQ(box.parent, nullptr);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.buttons, QStringList({"Ja", "Nein"}));
    EXPECT_EQ(box.roles, (std::vector<QMessageBox::ButtonRole>{QMessageBox::YesRole, QMessageBox::NoRole}));
    // A lower bound only, so any wider layout passes.
    EXPECT_GE(box.width, 400);
}

// Only "Ja" expects true; "Nein", Escape and closing the box all expect false. The name generator
// returns the label, so each label must be a valid gtest parameter name (letters, digits and
// underscores).
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmDeleteTest,
    ::testing::Values(
        DeleteAnswer{"Ja", [](QMessageBox& box) { buttonWithText(box, "Ja")->click(); }, true},
        DeleteAnswer{"Nein", [](QMessageBox& box) { buttonWithText(box, "Nein")->click(); }, false},
        DeleteAnswer{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        DeleteAnswer{"Closed", [](QMessageBox& box) { box.close(); }, false}),
    [](const ::testing::TestParamInfo<DeleteAnswer>& info) { return std::string(info.param.label); });

}  // namespace
