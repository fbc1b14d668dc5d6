// The sequence editor on a real SQLite store: five stored joint settings read by the joint model
// behind the main window's joint proxy (a second table on the same proxy stands for the main
// window's joint table), the sequences model wired to the editor's signals as the main window
// wires it, views driven with mouse clicks, boxes answered by the modal-dialog responder and a
// watchdog on every run of the editor's event loop.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "QuelvixResources.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "editors/dlg_SequenceCreation.h"
#include "models/FastenerSettingsProxy.h"
#include "models/mdl_FastenerSettings.h"
#include "models/mdl_Sequences.h"
#include "presentation/hlp_contextmenu.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/modal_dialog_responder.h"

namespace {

using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// Upper bound for one run of the editor's loop and for every polling wait; when it passes, the
// watchdog records a failure and closes the editor so exec returns instead of hanging.
constexpr int kRunLimitMs = 60000;

// cb_Error takes a plain function pointer that cannot capture the fixture, so the answer lives in
// a function-local static flag; handle returns that flag for every error, and SetUp sets it back
// to false before each test.
struct ErrorSlot {
    static bool& takes() {
        static bool value = false;
        return value;
    }
    static bool handle(const QXlib_error&) { return takes(); }
};

class SequenceEditor : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        initQuelvixResources();
        ErrorSlot::takes() = false;
        machine.cb_Error = &ErrorSlot::handle;
        // The lowercase "m3" lets the search test show that "M" does not match it.
        for (const char* name : {"J1", "J2", "M10", "M12", "m3"}) {
            QXlib_Joint joint;
            joint.name = name;
            joint.method = 1;
            joint.mode = 2;
            joint.torque = 2000;
            QXlib::QXlib_JointStoreAdapter::Insert(joint);
            // The store id each joint setting received on Insert, by name, for tests that load
            // steps by id.
            ids[name] = joint.get_StoreAdapter().id;
        }
        // The joint model is built and reloaded only after the five inserts, so it starts with all
        // five rows; the sequences model gets the joint model before it reads from the database.
        joints = std::make_unique<mdl_FastenerSettings>();
        joints->Reload();
        proxy = std::make_unique<FastenerSettingsProxy>();
        proxy->setSourceModel(joints.get());
        mainTable = std::make_unique<QTableView>();
        mainTable->setModel(proxy.get());
        sequences = std::make_unique<mdl_Sequences>();
        sequences->setFastenerSettingsModel(joints.get());
        sequences->readFromDatabase();
        editor = std::make_unique<dlg_SequenceCreation>();
        QObject::connect(editor.get(), &dlg_SequenceCreation::sequenceCreated, sequences.get(),
                         &mdl_Sequences::addSequence);
        QObject::connect(editor.get(), &dlg_SequenceCreation::sequenceEdited, sequences.get(),
                         &mdl_Sequences::updateSequence);
        // Recording lambdas keep the seq_name of each emitted sequence, in emit order, next to the
        // model slots.
        QObject::connect(editor.get(), &dlg_SequenceCreation::sequenceCreated,
                         [this](QXlib_Seq& s) { created.push_back(s.seq_name); });
        QObject::connect(editor.get(), &dlg_SequenceCreation::sequenceEdited,
                         [this](QXlib_Seq& s) { edited.push_back(s.seq_name); });
        QObject::connect(editor.get(), &dlg_SequenceCreation::qxlibErrorOccured,
                         [this](QXlib_error e) { errors.push_back(e); });
        // No joint-setting editor is passed here; the tests that need one call setModels again
        // with it.
        editor->setModels(nullptr, proxy.get(), joints.get());
    }
    void TearDown() override {
        // The editor goes first, before the proxy and the model it was handed; the proxy goes
        // before the joint model it uses as its source.
        editor.reset();
        sequences.reset();
        mainTable.reset();
        proxy.reset();
        joints.reset();
    }

    template <typename T>
    T* widget(const char* name) {
        // A missing child records a failure naming the object and hands nullptr to the caller.
        T* found = editor->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableView* jointTable() { return widget<QTableView>("tbl_FastenerSettings"); }
    QTableView* stepTable() { return widget<QTableView>("tbl_FastenersInSeq"); }
    QLineEdit* nameField() { return widget<QLineEdit>("lne_SeqName"); }

    // Runs the editor; `actions` runs inside its event loop and must end the run.
    int run(const std::function<void()>& actions) {
        // Zero delay queues the actions until exec's loop is running; the watchdog is local, so a
        // run that ends in time destroys it before it can fire.
        QTimer::singleShot(0, editor.get(), actions);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the editor's run did not end";
            editor->close();
        });
        watchdog.start(kRunLimitMs);
        // Result codes seen in these tests: 1 for Ok, 2 for Ok und Neu, 3 for Ok und Kopie, 0 for
        // Abbrechen or a frame close.
        return editor->exec();
    }
    void showEditor() {
        // Waiting for exposure gives the views real geometry, so clicks at visual rectangles hit
        // the intended cells.
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }

    // The joint table's row showing the joint setting with this name.
    int jointRow(const QString& name) {
        // Searches column 1 of the proxy, the name column; the editor's joint table shows the same
        // proxy, so the proxy row is also the table row. A miss records a failure and returns -1.
        for (int row = 0; row < proxy->rowCount(); ++row) {
            if (proxy->index(row, 1).data().toString() == name)
                return row;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return -1;
    }
    // A mouse click on a row of a table; Ctrl adds it to the selection.
    void clickRow(QTableView* table, int row, bool add = false) {
        // Scrolling first brings the cell into the viewport; the click hits the centre of the name
        // cell. A Ctrl click on a row that is already selected takes it out again.
        table->scrollTo(table->model()->index(row, 1));
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                          cell.center());
    }
    void selectJoints(const std::vector<QString>& names) {
        // The first name replaces the selection and later names are Ctrl-added, so the selection
        // order follows the list; the steps follow that order.
        bool first = true;
        for (const QString& name : names) {
            clickRow(jointTable(), jointRow(name), !first);
            first = false;
        }
    }
    void addJoints(const std::vector<QString>& names) {
        selectJoints(names);
        // The arrow button turns the current joint selection into steps.
        QTest::mouseClick(widget<QToolButton>("tbtn_FastenerToSeq"), Qt::LeftButton);
    }
    void click(const char* button) { QTest::mouseClick(widget<QAbstractButton>(button), Qt::LeftButton); }

    // Names of the steps with their positions, "1 J2", ...
    std::vector<std::string> steps() {
        // Column 0 holds the position and column 1 the name, joined by one space.
        std::vector<std::string> list;
        QAbstractItemModel* model = stepTable()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            list.push_back(model->index(row, 0).data().toString().toStdString() + " " +
                           model->index(row, 1).data().toString().toStdString());
        }
        return list;
    }
    std::vector<std::string> shownJoints(QAbstractItemModel* model) {
        std::vector<std::string> names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 1).data().toString().toStdString());
        // Sorted so the comparison does not depend on the proxy's current row order.
        std::sort(names.begin(), names.end());
        return names;
    }
    bool savingEnabled() {
        // All three saving buttons must agree; the result is Accept's state and the other two are
        // checked against it.
        const bool ok = widget<QPushButton>("btn_Accept")->isEnabled();
        EXPECT_EQ(widget<QPushButton>("btn_OkAndNew")->isEnabled(), ok);
        EXPECT_EQ(widget<QPushButton>("btn_OkAndCopy")->isEnabled(), ok);
        return ok;
    }
    std::vector<std::string> storedSteps(const std::string& sequence) {
        // Only the live version (deleted=0) of the named sequence counts, so after an edit this
        // returns the new version's steps, in their stored order.
        return raw->rows(
            "select j.name from sequence_joints s join joint_setting j on j.id=s.joint join sequence q "
            "on q.id=s.sequence where q.name='" +
            sequence + "' and q.deleted=0 order by s._order");
    }

    // Store ids of the five joint settings, keyed by name.
    std::map<std::string, int> ids;
    std::unique_ptr<mdl_FastenerSettings> joints;
    std::unique_ptr<FastenerSettingsProxy> proxy;
    // Stands for the main window's table; the search tests read this table to see the filter the
    // editor sets or clears.
    std::unique_ptr<QTableView> mainTable;
    std::unique_ptr<mdl_Sequences> sequences;
    std::unique_ptr<dlg_SequenceCreation> editor;
    // Names of emitted created and edited sequences, and copies of reported errors, in the order
    // the signals came.
    std::vector<std::string> created;
    std::vector<std::string> edited;
    std::vector<QXlib_error> errors;
};

// ---- name field --------------------------------------------------------------------------------

TEST_F(SequenceEditor, TheNameFieldFollowsTheNameAndTheSteps) {
    showEditor();
    // An empty name is marked yellow and blocks saving; a name alone is not enough either, since
    // at least one step is also needed.
    EXPECT_EQ(nameField()->styleSheet(), "QLineEdit {background-color: yellow}");
    EXPECT_FALSE(savingEnabled());
    QTest::keyClicks(nameField(), "A");
    EXPECT_EQ(nameField()->styleSheet(), "QLineEdit {background-color: white}");
    EXPECT_FALSE(savingEnabled()) << "no step yet";
    addJoints({"J1"});
    EXPECT_TRUE(savingEnabled());
    // Clearing the name disables saving again even though a step remains.
    nameField()->clear();
    EXPECT_FALSE(savingEnabled());
    EXPECT_EQ(nameField()->styleSheet(), "QLineEdit {background-color: yellow}");
}

TEST_F(SequenceEditor, TypedCharactersNoWrenchCanShowVanishAndLongNamesAreCut) {
    showEditor();
    // The apostrophe, '@' and '|' are dropped as they are typed, so "M'8@x|" ends as "M8x".
    QTest::keyClicks(nameField(), "M'8@x|");
    EXPECT_EQ(nameField()->text(), "M8x");
    nameField()->clear();
    // Twenty letters typed are cut to the first sixteen.
    QTest::keyClicks(nameField(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(nameField()->text(), "ABCDEFGHIJKLMNOP");

    // A sequence of the 847 family keeps 20.
    editor->resetForm();
    // Loading sets the text without typing; for the 847 family all twenty letters stay.
    QXlib_Seq of847;
    of847.set_ModelFamily(847);
    of847.seq_name = "ABCDEFGHIJKLMNOPQRST";
    editor->loadSequence(of847);
    EXPECT_EQ(nameField()->text(), "ABCDEFGHIJKLMNOPQRST");

    // In edit mode the field is disabled and not filtered.
    editor->resetForm();
    // In edit mode the loaded name is shown as stored, the field cannot be changed and the Ok und
    // Neu and Ok und Kopie buttons are hidden.
    editor->setEditMode(true);
    QXlib_Seq stored;
    stored.seq_name = "M'8@x|";
    editor->loadSequence(stored);
    EXPECT_FALSE(nameField()->isEnabled());
    EXPECT_EQ(nameField()->text(), "M'8@x|");
    EXPECT_FALSE(widget<QPushButton>("btn_OkAndNew")->isVisibleTo(editor.get()));
    EXPECT_FALSE(widget<QPushButton>("btn_OkAndCopy")->isVisibleTo(editor.get()));
}

// ---- steps -------------------------------------------------------------------------------------

TEST_F(SequenceEditor, StepsFollowTheSelectionOrderAndMovesWrapAround) {
    showEditor();
    // J2 is selected first, so it becomes step 1; the positions are numbered from 1.
    addJoints({"J2", "J1"});
    EXPECT_EQ(steps(), (std::vector<std::string>{"1 J2", "2 J1"}));
    EXPECT_EQ(jointTable()->selectionModel()->selectedRows().size(), 2) << "the selection stays";
    // The selection stays after adding, so a plain click on J1 alone followed by the arrow appends
    // it a second time as step 3.
    clickRow(jointTable(), jointRow("J1"));
    QTest::mouseClick(widget<QToolButton>("tbtn_FastenerToSeq"), Qt::LeftButton);
    EXPECT_EQ(steps(), (std::vector<std::string>{"1 J2", "2 J1", "3 J1"}));
    // A double-click adds the whole selection.
    clickRow(jointTable(), jointRow("M10"));
    clickRow(jointTable(), jointRow("M12"), true);
    const QRect cell = jointTable()->visualRect(proxy->index(jointRow("M12"), 1));
    QTest::mouseDClick(jointTable()->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    ASSERT_EQ(steps().size(), 5u);
    // The step table shows ten columns, 0-8 and 10, and column 9 is reported as hidden.
    EXPECT_EQ(editor->fastenerSettingsHiddenColumns(), "9");
    EXPECT_EQ(stepTable()->model()->columnCount(), 10) << "columns 0-8 and 10";

    // Move up on the first step puts it last and selects it there; Move down on the last puts it first.
    clickRow(stepTable(), 0);
    // The first step J2 moves from row 0 to row 4 and is renumbered "5 J2"; the selection follows
    // it, so Move down then brings it back to row 0.
    click("tbtn_MoveUp");
    EXPECT_EQ(steps()[4], "5 J2");
    EXPECT_EQ(stepTable()->selectionModel()->selectedRows().value(0).row(), 4);
    click("tbtn_MoveDown");
    EXPECT_EQ(steps()[0], "1 J2");
    EXPECT_EQ(stepTable()->selectionModel()->selectedRows().value(0).row(), 0);

    // Two selected rows: nothing moves; no selected row: nothing moves.
    const std::vector<std::string> before = steps();
    // With two rows selected neither move changes the list.
    clickRow(stepTable(), 1);
    clickRow(stepTable(), 2, true);
    click("tbtn_MoveUp");
    click("tbtn_MoveDown");
    EXPECT_EQ(steps(), before);
    stepTable()->clearSelection();
    // With no selection the button would normally be disabled; enabling it by hand checks that the
    // move itself also ignores an empty selection.
    editor->findChild<QToolButton*>("tbtn_MoveUp")->setEnabled(true);
    click("tbtn_MoveUp");
    EXPECT_EQ(steps(), before);

    // Removing every step empties the list and disables the saving buttons.
    QTest::keyClicks(nameField(), "S");
    EXPECT_TRUE(savingEnabled());
    stepTable()->selectAll();
    click("tbtn_RemoveFastenerFromSeq");
    EXPECT_TRUE(steps().empty());
    EXPECT_FALSE(savingEnabled());
}

// ---- saving ------------------------------------------------------------------------------------

TEST_F(SequenceEditor, OkStoresANewSequenceWithItsStepsInOrder) {
    // J2 is added twice with J1 in between to show that duplicates and their order are stored as
    // given.
    const int result = run([this] {
        QTest::keyClicks(nameField(), "Ablauf A");
        QTest::keyClicks(widget<QLineEdit>("lne_SeqAuthor"), "Ada");
        QTest::keyClicks(widget<QLineEdit>("lne_SeqRemark"), "R1");
        addJoints({"J2"});
        addJoints({"J1"});
        addJoints({"J2"});
        click("btn_Accept");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(created, (std::vector<std::string>{"Ablauf A"}));
    // Author and remark land in created_by and created_hint; a brand-new sequence has no base_id.
    EXPECT_EQ(raw->rows("select name, created_by, created_hint, coalesce(base_id, 'NULL') from sequence"),
              (std::vector<std::string>{"Ablauf A|Ada|R1|NULL"}));
    EXPECT_EQ(storedSteps("Ablauf A"), (std::vector<std::string>{"J2", "J1", "J2"}));
    // After Ok the form is emptied for the next run.
    EXPECT_TRUE(nameField()->text().isEmpty());
    EXPECT_TRUE(steps().empty());
}

TEST_F(SequenceEditor, OkUndNeuEmptiesTheFormOkAndCopyKeepsIt) {
    int result = run([this] {
        // The search "J" filters the shared joint proxy before Ok und Neu.
        QTest::keyClicks(widget<QLineEdit>("lne_Search"), "J");
        QTest::keyClicks(nameField(), "N1");
        addJoints({"J1"});
        click("btn_OkAndNew");
    });
    // Ok und Neu returns 2, empties the name and the steps, and clears the search, so the main
    // table shows all five joint settings again.
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(nameField()->text().isEmpty());
    EXPECT_TRUE(widget<QLineEdit>("lne_Search")->text().isEmpty());
    EXPECT_EQ(shownJoints(mainTable->model()).size(), 5u) << "the search filter is gone";
    EXPECT_TRUE(steps().empty());

    result = run([this] {
        // The search is typed again because the run before cleared it.
        QTest::keyClicks(widget<QLineEdit>("lne_Search"), "J");
        QTest::keyClicks(nameField(), "C1");
        addJoints({"J2"});
        click("btn_OkAndCopy");
    });
    // Ok und Kopie returns 3 and keeps the name, the steps and the search, so only J1 and J2 stay
    // visible.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(nameField()->text(), "C1");
    EXPECT_EQ(steps(), (std::vector<std::string>{"1 J2"}));
    EXPECT_EQ(shownJoints(mainTable->model()), (std::vector<std::string>{"J1", "J2"})) << "search kept";

    // The next run with the unchanged name is refused.
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    result = run([this] {
        // "C1" is already stored, so Accept raises the Name vergeben box and the run stays open
        // until Reject ends it with 0.
        click("btn_Accept");
        click("btn_Reject");
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].title, "Name vergeben");
    EXPECT_EQ(created, (std::vector<std::string>{"N1", "C1"}));
}

TEST_F(SequenceEditor, ACopyRunStoresANewGroupAndAnEditRunANewVersion) {
    run([this] {
        QTest::keyClicks(nameField(), "Ablauf A");
        addJoints({"J1"});
        addJoints({"J2"});
        click("btn_Accept");
    });
    // Id of the group's first row, used below to find it again and as the base_id of its next
    // version.
    const int first = last_id("sequence");

    // Copy: loaded, renamed, stored as a new group.
    QXlib_Seq original = sequences->sequenceAt(0);
    editor->loadSequence(original);
    EXPECT_EQ(run([this] {
                  nameField()->selectAll();
                  QTest::keyClicks(nameField(), "Ablauf B");
                  click("btn_Accept");
              }),
              1);
    EXPECT_EQ(raw->rows("select name, coalesce(base_id, 'NULL'), deleted from sequence order by id"),
              (std::vector<std::string>{"Ablauf A|NULL|0", "Ablauf B|NULL|0"}));
    EXPECT_EQ(storedSteps("Ablauf B"), (std::vector<std::string>{"J1", "J2"}));

    // Edit: two steps swapped; a new version of the first group.
    QXlib_Seq toEdit;
    // Picks the row whose store id is the first sequence's, since the model now also holds Ablauf
    // B.
    for (int row = 0; row < sequences->rowCount(); ++row) {
        if (sequences->sequenceAt(row).get_StoreAdapter().id == first)
            toEdit = sequences->sequenceAt(row);
    }
    editor->setEditMode(true);
    editor->loadSequence(toEdit);
    // The first stored version shows as "1"; in edit mode the name cannot be changed.
    EXPECT_EQ(widget<QLabel>("lbl_Version")->text(), "1");
    EXPECT_FALSE(nameField()->isEnabled());
    EXPECT_EQ(run([this] {
                  // Moving row 0 down swaps J1 and J2.
                  clickRow(stepTable(), 0);
                  click("tbtn_MoveDown");
                  click("btn_Accept");
              }),
              1);
    editor->setEditMode(false);
    EXPECT_EQ(edited, (std::vector<std::string>{"Ablauf A"}));
    // Editing keeps the old row and flags it deleted; the live row is a new one whose base_id is
    // the first row's id.
    EXPECT_EQ(raw->one("select deleted from sequence where id=" + std::to_string(first)), "1")
        << "the old row is flagged deleted";
    EXPECT_EQ(raw->rows("select name, base_id from sequence where name='Ablauf A' and deleted=0"),
              (std::vector<std::string>{"Ablauf A|" + std::to_string(first)}));
    EXPECT_EQ(storedSteps("Ablauf A"), (std::vector<std::string>{"J2", "J1"}));

    // The new version is the second of its group.
    QXlib_Seq newest;
    // Takes the last model row named "Ablauf A", which is meant to be the new version and shows as
    // "2".
    for (int row = 0; row < sequences->rowCount(); ++row) {
        if (sequences->sequenceAt(row).seq_name == "Ablauf A")
            newest = sequences->sequenceAt(row);
    }
    editor->setEditMode(true);
    editor->loadSequence(newest);
    EXPECT_EQ(widget<QLabel>("lbl_Version")->text(), "2");
    // Form and mode go back to their plain state at the end of the test.
    editor->resetForm();
    editor->setEditMode(false);
}

TEST_F(SequenceEditor, AbbrechenStoresNothingAndClearsTheSearch) {
    run([this] {
        QTest::keyClicks(nameField(), "Ablauf A");
        addJoints({"J1"});
        click("btn_Accept");
    });
    // Snapshot of both tables after the first run, to compare whole rows after the cancelled run.
    const std::vector<std::string> before = raw->rows("select * from sequence");
    const std::vector<std::string> stepsBefore = raw->rows("select * from sequence_joints");
    // Cleared so that the check after the cancelled run sees only what that run emitted.
    created.clear();
    EXPECT_EQ(run([this] {
                  QTest::keyClicks(widget<QLineEdit>("lne_Search"), "M");
                  QTest::keyClicks(nameField(), "X");
                  addJoints({"M10"});
                  click("btn_Reject");
              }),
              0);
    // Abbrechen returns 0, emits nothing and writes nothing, and it also empties the form and
    // clears the search.
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(raw->rows("select * from sequence"), before);
    EXPECT_EQ(raw->rows("select * from sequence_joints"), stepsBefore);
    EXPECT_TRUE(nameField()->text().isEmpty());
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(shownJoints(mainTable->model()).size(), 5u);
}

TEST_F(SequenceEditor, AFrameCloseEndsTheRunLikeAbbrechen) {
    // Closing the window ends exec with 0, like Abbrechen: nothing is stored, the search is
    // cleared and the steps are emptied.
    EXPECT_EQ(run([this] {
                  QTest::keyClicks(widget<QLineEdit>("lne_Search"), "M");
                  QTest::keyClicks(nameField(), "X");
                  addJoints({"M10"});
                  editor->close();
              }),
              0);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(count("select count(*) from sequence"), 0);
    EXPECT_EQ(shownJoints(mainTable->model()).size(), 5u);
    EXPECT_TRUE(steps().empty());
}

// ---- names -------------------------------------------------------------------------------------

TEST_F(SequenceEditor, BlankAndUsedNamesAreRefused) {
    // Stores "Ablauf A" first, so that name is already in use for the cases below.
    run([this] {
        QTest::keyClicks(nameField(), "Ablauf A");
        addJoints({"J1"});
        click("btn_Accept");
    });
    created.clear();
    struct Case {
        const char* name;
        const char* title;
        const char* text;
    } cases[] = {
        {"   ", "Name ungültig", "Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen"},
        {" Ablauf A ", "Name vergeben",
         "Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen "
         "Namen"},
    };
    for (const Case& c : cases) {
        testsupport::ModalDialogResponder responder(QMessageBox::Ok);
        // The form is emptied by the Reject of the case before, so each case types into an empty
        // name field.
        EXPECT_EQ(run([&] {
                      QTest::keyClicks(nameField(), c.name);
                      addJoints({"J2"});
                      // Each of the three saving buttons refuses with the same warning box and
                      // leaves the window open, giving three boxes per case.
                      click("btn_Accept");
                      click("btn_OkAndNew");
                      click("btn_OkAndCopy");
                      EXPECT_TRUE(editor->isVisible()) << "the window stays open";
                      click("btn_Reject");
                  }),
                  0);
        ASSERT_EQ(responder.boxes().size(), 3u) << c.name;
        for (const auto& box : responder.boxes()) {
            EXPECT_EQ(box.title, QString::fromUtf8(c.title));
            EXPECT_EQ(box.text, QString::fromUtf8(c.text));
            EXPECT_EQ(box.icon, QMessageBox::Warning);
        }
    }
    EXPECT_TRUE(created.empty());

    // In edit mode the use is not tested.
    QXlib_Seq stored = sequences->sequenceAt(0);
    editor->setEditMode(true);
    editor->loadSequence(stored);
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    EXPECT_EQ(run([this] { click("btn_Accept"); }), 1);
    editor->setEditMode(false);
    EXPECT_TRUE(responder.boxes().empty());
}

TEST_F(SequenceEditor, AFailingNameCheckIsShownAndReported) {
    // Renaming the table makes the name-usage query fail.
    raw->exec("alter table sequence rename to sequence_away");
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    EXPECT_EQ(run([this] {
                  QTest::keyClicks(nameField(), "Ablauf A");
                  addJoints({"J1"});
                  click("btn_Accept");
                  EXPECT_TRUE(editor->isVisible());
                  click("btn_Reject");
              }),
              0);
    // The table is renamed back before any ASSERT can return early, so later statements and
    // TearDown see the table under its usual name.
    raw->exec("alter table sequence_away rename to sequence");
    ASSERT_EQ(responder.boxes().size(), 1u);
    // The failure shows as a Critical box whose text starts with code 18 and carries the message,
    // and it is also emitted once through qxlibErrorOccured; nothing is stored.
    EXPECT_EQ(responder.boxes()[0].title, "Fehler");
    EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(responder.boxes()[0].text.startsWith("QXLIB_DB_ERR:(18):"))
        << responder.boxes()[0].text.toStdString();
    EXPECT_TRUE(responder.boxes()[0].text.contains("Error at cheking name usage"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), 18);
    EXPECT_TRUE(created.empty());
}

// ---- search and button states -------------------------------------------------------------------

TEST_F(SequenceEditor, SearchFiltersBothJointTablesByTheNamesStart) {
    showEditor();
    // Matching is on the start of the name and respects case: "M" finds M10 and M12 but not m3, in
    // both tables, since both show the same proxy.
    QTest::keyClicks(widget<QLineEdit>("lne_Search"), "M");
    const std::vector<std::string> expected = {"M10", "M12"};
    EXPECT_EQ(shownJoints(jointTable()->model()), expected);
    EXPECT_EQ(shownJoints(mainTable->model()), expected);
    widget<QLineEdit>("lne_Search")->clear();
    // Clearing the search shows all five joint settings again.
    EXPECT_EQ(shownJoints(mainTable->model()).size(), 5u);
}

TEST_F(SequenceEditor, ButtonStatesFollowTheTable) {
    struct Picture {
        const char* button;
        const char* normal;
        const char* grey;
    } pictures[] = {
        {"tbtn_MoveUp", ":/picture/Pictures/Pfeil-Oben.svg", ":/picture/Pictures/Pfeil-Oben-hellgrau.svg"},
        {"tbtn_MoveDown", ":/picture/Pictures/Pfeil-unten.svg",
         ":/picture/Pictures/Pfeil-unten-hellgrau.svg"},
        {"tbtn_RemoveFastenerFromSeq", ":/picture/Pictures/Muelleimer.svg",
         ":/picture/Pictures/Muelleimer-Hellgrau.svg"},
        {"tbtn_FastenerToSeq", ":/picture/Pictures/Pfeil-Rechts.svg",
         ":/picture/Pictures/Pfeil-Rechts-hellgrau.svg"},
    };
    // Renders the button's icon in the mode matching its enabled state and compares it with the
    // file rendered normally, so a disabled button passes with its grey file only if its disabled
    // pixmap shows that picture.
    auto shows = [this](const char* button, const char* file) {
        QToolButton* b = widget<QToolButton>(button);
        const QIcon::Mode mode = b->isEnabled() ? QIcon::Normal : QIcon::Disabled;
        return b->icon().pixmap(QSize(35, 35), mode).toImage() == QIcon(file).pixmap(QSize(35, 35)).toImage();
    };
    auto enabled = [this](const char* button) { return widget<QToolButton>(button)->isEnabled(); };
    showEditor();
    addJoints({"J1", "J2", "M10"});
    // The joint selection stays after adding, so the arrow stays enabled.
    EXPECT_TRUE(enabled("tbtn_FastenerToSeq")) << "a click in the joint table with a selection";

    clickRow(stepTable(), 0);
    // One selected step enables moving and removing; two selected steps disable the moves but keep
    // removing; none disables all three.
    EXPECT_TRUE(enabled("tbtn_MoveUp") && enabled("tbtn_MoveDown") && enabled("tbtn_RemoveFastenerFromSeq"));
    for (const Picture& p : pictures) EXPECT_TRUE(shows(p.button, p.normal)) << p.button;
    clickRow(stepTable(), 1, true);
    EXPECT_FALSE(enabled("tbtn_MoveUp") || enabled("tbtn_MoveDown"));
    EXPECT_TRUE(enabled("tbtn_RemoveFastenerFromSeq"));
    clickRow(stepTable(), 1, true);
    clickRow(stepTable(), 0, true);  // both deselected again
    EXPECT_FALSE(enabled("tbtn_MoveUp") || enabled("tbtn_MoveDown") || enabled("tbtn_RemoveFastenerFromSeq"));

    // setModels: the buttons keep their state until the pending timer has run.
    jointTable()->clearSelection();
    clickRow(stepTable(), 0);
    stepTable()->clearSelection();
    editor->setModels(nullptr, proxy.get(), joints.get());
    EXPECT_TRUE(enabled("tbtn_MoveUp"));
    EXPECT_TRUE(enabled("tbtn_FastenerToSeq"));
    // Polls until that timer has run; then all four buttons are disabled and show their grey
    // pictures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !enabled("tbtn_MoveUp"); }, kRunLimitMs));
    EXPECT_FALSE(enabled("tbtn_MoveDown") || enabled("tbtn_RemoveFastenerFromSeq") ||
                 enabled("tbtn_FastenerToSeq"));
    for (const Picture& p : pictures) EXPECT_TRUE(shows(p.button, p.grey)) << p.button;
}

// ---- layouts and menus --------------------------------------------------------------------------

TEST_F(SequenceEditor, TheStoredStepLayoutComesBackAfterEveryChange) {
    showEditor();
    // A layout with "Name" first and "Autor" hidden, passed through hexadecimal text.
    QHeaderView* header = stepTable()->horizontalHeader();
    // Moving "Name" to the front and hiding "Autor" builds the layout; the hex round trip shows
    // the state survives being carried as text.
    header->moveSection(1, 0);
    header->hideSection(6);
    const QByteArray stored = QByteArray::fromHex(header->saveState().toHex());
    // Restoring an empty state, resetting the form and undoing both changes by hand bring back the
    // plain layout, confirmed by logical column 0 at the front.
    header->restoreState(QByteArray());
    editor->resetForm();
    header->showSection(6);
    header->moveSection(0, 1);
    ASSERT_EQ(header->logicalIndex(0), 0);

    // The stored layout applies at once, and the getter returns the header's current state.
    editor->setFastenersInSeqHeaderState(stored);
    auto laidOut = [&] { return header->logicalIndex(0) == 1 && header->isSectionHidden(6); };
    EXPECT_TRUE(laidOut());
    EXPECT_EQ(editor->fastenersInSeqHeaderState(), header->saveState());

    // The step menu: hiding "Bemerkung" lasts until the next change of the steps.
    QMenu* menu = nullptr;
    // The step table's menu is found among the top-level widgets by its first action's text.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* candidate = qobject_cast<QMenu*>(top);
        if (candidate != nullptr && !candidate->actions().isEmpty() &&
            candidate->actions()[0]->text() == "Spaltenbreiten an Inhalt anpassen")
            menu = candidate;
    }
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    // The 11 entries are the fit-widths action, a separator and nine checkable column entries,
    // whose data is the column index 0 to 8.
    ASSERT_EQ(entries.size(), 11);
    EXPECT_FALSE(entries[0]->isCheckable());
    EXPECT_TRUE(entries[1]->isSeparator());
    const QStringList columns = {"Position", "Name",  "Zielwert",  "Toleranz",    "Methode",
                                 "Modus",    "Autor", "Bemerkung", "Erstelldatum"};
    for (int i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(entries[i + 2]->text(), columns[i]);
        EXPECT_TRUE(entries[i + 2]->isCheckable());
        EXPECT_EQ(entries[i + 2]->data().toInt(), i);
    }
    // Entry 9 is column 7, "Bemerkung"; triggering it hides that column but keeps the rest of the
    // stored layout.
    entries[2 + 7]->trigger();  // unchecks "Bemerkung"
    EXPECT_TRUE(header->isSectionHidden(7));
    EXPECT_TRUE(laidOut());
    // A change of the steps restores the stored layout, so "Bemerkung" is visible again; resetForm
    // and setModels also keep that layout.
    addJoints({"J1"});
    EXPECT_TRUE(laidOut());
    EXPECT_FALSE(header->isSectionHidden(7)) << "the stored layout is back";
    editor->resetForm();
    EXPECT_TRUE(laidOut());
    editor->setModels(nullptr, proxy.get(), joints.get());
    EXPECT_TRUE(laidOut());
}

TEST_F(SequenceEditor, RetranslateEmptiesTheVersionAndRebuildsTheStepHeaders) {
    QXlib_Seq loaded;
    loaded.seq_name = "S";
    // version_count 3 shows as "3" in the version label; retranslate empties the label and
    // rebuilds the step headers, so column 1 reads "Name" again.
    loaded.get_StoreAdapter().version_count = 3;
    editor->loadSequence(loaded);
    EXPECT_EQ(widget<QLabel>("lbl_Version")->text(), "3");
    editor->retranslate();
    EXPECT_TRUE(widget<QLabel>("lbl_Version")->text().isEmpty());
    EXPECT_EQ(stepTable()->model()->headerData(1, Qt::Horizontal).toString(), "Name");
}

TEST_F(SequenceEditor, ALoadedStepThatNamesNoJointSettingKeepsItsId) {
    QXlib_Seq loaded;
    loaded.seq_name = "S";
    // Both ids give a step, and readForm returns them unchanged and in load order, the second one
    // included.
    loaded.get_StoreAdapter().joint_ids = {ids["J1"], 9999};
    editor->loadSequence(loaded);
    ASSERT_EQ(steps().size(), 2u);
    QXlib_Seq read;
    editor->readForm(read);
    EXPECT_EQ(read.get_StoreAdapter().joint_ids, (std::vector<int32_t>{ids["J1"], 9999}));
}

// ---- a new joint setting from the editor ---------------------------------------------------------

TEST_F(SequenceEditor, ANewJointSettingIsStoredAndSelectedButNotAdded) {
    dlg_FastenerSettingCreation jointEditor;
    // The joint editor gets the machine's torque ranges, and each created joint setting is added
    // to the joint model.
    jointEditor.deviceTorqueRanges = machine.get_TypeRanges(false);
    QObject::connect(&jointEditor, &dlg_FastenerSettingCreation::fastenerSettingCreated,
                     [this](QXlib_Joint& joint) { joints->AddFastenerSetting(joint); });
    editor->setModels(&jointEditor, proxy.get(), joints.get());
    editor->deviceType = 40;
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    auto inJointEditor = [&](const std::function<void()>& actions) {
        // Queues the actions for the joint editor's own loop, then opens it; the check after the
        // click expects that editor's run to be over already.
        QTimer::singleShot(0, &jointEditor, actions);
        click("tbtn_NewFastenerSetting");
    };
    QString title;
    QString device;
    QString size;
    EXPECT_EQ(run([&] {
                  addJoints({"J1"});
                  // Abbrechen there changes nothing.
                  inJointEditor([&] {
                      // Records the window title and the device and size shown for deviceType 40
                      // in the first run, before Abbrechen ends it.
                      title = jointEditor.windowTitle();
                      device = jointEditor.findChild<QComboBox*>("cmb_DeviceType")->currentText();
                      size = jointEditor.findChild<QComboBox*>("cmb_WrenchSize")->currentText();
                      QTest::mouseClick(jointEditor.findChild<QPushButton*>("btn_Abort"), Qt::LeftButton);
                  });
                  // Abbrechen adds no joint setting, so the model still has five rows.
                  EXPECT_EQ(joints->rowCount(), 5);
                  // Ok there stores the joint setting and selects its row.
                  inJointEditor([&] {
                      jointEditor.findChild<QLineEdit*>("lne_FastenerName")->setText("Neu1");
                      QTest::mouseClick(jointEditor.findChild<QPushButton*>("btn_Accept"), Qt::LeftButton);
                  });
                  // The joint setting stored with Ok does not become a step.
                  EXPECT_EQ(steps(), (std::vector<std::string>{"1 J1"}))
                      << "the new joint setting is no step";
                  click("btn_Reject");
              }),
              0);
    EXPECT_EQ(title, "Schraubfall erstellen");
    EXPECT_EQ(device, "874D");
    EXPECT_EQ(size, "20-200Nm");
    // Neu1 is stored once, the model has six rows and only its row is selected in the editor's
    // joint table; no box was raised.
    ASSERT_EQ(joints->rowCount(), 6);
    EXPECT_EQ(count("select count(*) from joint_setting where name='Neu1'"), 1);
    const QModelIndexList selected = jointTable()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].sibling(selected[0].row(), 1).data().toString(), "Neu1");
    EXPECT_TRUE(responder.boxes().empty());
}

// Calls the action for every run of a window: each run shows the window anew.
class OnEveryShow : public QObject {
public:
    // Installs this object as an event filter on the window, so every Show of that window reaches
    // eventFilter.
    OnEveryShow(QWidget* window, std::function<void(int run)> action) : action_(std::move(action)) {
        window->installEventFilter(this);
    }
    // How many times the window has been shown so far; the action gets the running number,
    // starting at 1.
    int runs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The count goes up before the action is queued, so each action learns which run it
            // belongs to.
            const int run = ++runs;
            // The run's own loop serves it once the window is up.
            QTimer::singleShot(0, watched, [this, run] { action_(run); });
        }
        // Returning false lets the Show event go on to the window as usual.
        return false;
    }

private:
    // Called with the run number of each show.
    std::function<void(int)> action_;
};

TEST_F(SequenceEditor, OkUndNeuInTheJointEditorOpensItAgain) {
    dlg_FastenerSettingCreation jointEditor;
    jointEditor.deviceTorqueRanges = machine.get_TypeRanges(false);
    QObject::connect(&jointEditor, &dlg_FastenerSettingCreation::fastenerSettingCreated,
                     [this](QXlib_Joint& joint) { joints->AddFastenerSetting(joint); });
    editor->setModels(&jointEditor, proxy.get(), joints.get());
    editor->deviceType = 40;
    testsupport::ModalDialogResponder responder(QMessageBox::Ok);
    QLineEdit* name = jointEditor.findChild<QLineEdit*>("lne_FastenerName");
    ASSERT_NE(name, nullptr);
    std::vector<std::string> seenInRun;
    // Records title, name and device at the start of each run; run 1 stores Neu1 with Ok und Neu,
    // run 2 stores Neu2 with Ok, and any later run would abort.
    OnEveryShow runs(&jointEditor, [&](int run) {
        seenInRun.push_back(jointEditor.windowTitle().toStdString() + "|" + name->text().toStdString() + "|" +
                            jointEditor.findChild<QComboBox*>("cmb_DeviceType")->currentText().toStdString());
        if (run == 1) {
            name->setText("Neu1");
            QTest::mouseClick(jointEditor.findChild<QPushButton*>("btn_OkAndNew"), Qt::LeftButton);
        } else if (run == 2) {
            name->setText("Neu2");
            QTest::mouseClick(jointEditor.findChild<QPushButton*>("btn_Accept"), Qt::LeftButton);
        } else {
            QTest::mouseClick(jointEditor.findChild<QPushButton*>("btn_Abort"), Qt::LeftButton);
        }
    });
    EXPECT_EQ(run([&] {
                  click("tbtn_NewFastenerSetting");
                  click("btn_Reject");
              }),
              0);
    // Ok und Neu reopens the joint editor once with an empty name and the same device; Ok then
    // ends it, so no third run happens.
    EXPECT_EQ(runs.runs, 2) << "Ok und Neu opens the joint editor once more, Ok ends it";
    EXPECT_EQ(seenInRun,
              (std::vector<std::string>{"Schraubfall erstellen||874D", "Schraubfall erstellen||874D"}))
        << "the second run starts with an empty form for the same wrench model";
    EXPECT_EQ(count("select count(*) from joint_setting where name in ('Neu1','Neu2')"), 2);
    // Five joint settings plus Neu1 and Neu2 give seven rows; only the last one created, Neu2, is
    // selected.
    ASSERT_EQ(joints->rowCount(), 7);
    const QModelIndexList selected = jointTable()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].sibling(selected[0].row(), 1).data().toString(), "Neu2");
    EXPECT_TRUE(responder.boxes().empty());
}

// ---- the joint table's layout and menu -----------------------------------------------------------

TEST_F(SequenceEditor, TheJointTablesMenuOpensOnlyWhileOneIsSet) {
    showEditor();
    QTableView* table = jointTable();
    // The table asks the editor for a menu instead of opening one itself.
    ASSERT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);
    const QPoint at = table->visualRect(table->model()->index(0, 1)).center();
    // Sends a mouse context-menu request at the first row's name cell to the viewport, with global
    // coordinates taken from the viewport.
    auto requestMenu = [&] {
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &request);
    };

    requestMenu();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu set: nothing opens";

    hlp_ContextMenu menu(QString("joints"));
    menu.addMenuAction("Spaltenbreiten an Inhalt anpassen", true, false, QVariant());
    editor->fastenerSettingsContextMenu = &menu;
    // With a menu set, the request makes that menu the active popup; the test polls because the
    // popup need not be active at once.
    requestMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, kRunLimitMs));
    EXPECT_TRUE(menu.isVisible());
    menu.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, kRunLimitMs));

    // Taking the pointer away again means the request opens nothing.
    editor->fastenerSettingsContextMenu = nullptr;
    requestMenu();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu taken away: nothing opens";
}

TEST_F(SequenceEditor, ARestoredJointTableLayoutShowsAtOnce) {
    showEditor();
    QTableView* table = jointTable();
    QHeaderView* header = table->horizontalHeader();
    const int last = header->count() - 1;
    // The layout below needs columns 0 to 3 and a last column distinct from them.
    ASSERT_GT(last, 3);
    // A layout with "Name" first, the third column hidden and the second 97 pixels wide.
    const QByteArray plain = header->saveState();
    // Moving "Name" to the front, hiding column 3 and setting column 2 to 97 pixels builds the
    // stored layout; the last column's width is taken from that state.
    header->moveSection(1, 0);
    header->hideSection(3);
    header->resizeSection(2, 97);
    const int lastWidth = header->sectionSize(last);
    const QByteArray stored = header->saveState();
    header->restoreState(plain);
    ASSERT_EQ(header->logicalIndex(0), 0);
    ASSERT_FALSE(header->isSectionHidden(3));

    // The layout applies at once: column 1 starts at x 0, column 0 follows it at column 1's width,
    // the hidden column takes no room, and a hit at x 2 lands in column 1.
    editor->setFastenerSettingsHeaderState(stored);
    // What the user sees and clicks follows at once: "Name" is the leftmost cell, the hidden
    // column takes no room, the widths are the stored ones.
    EXPECT_EQ(header->logicalIndex(0), 1);
    EXPECT_TRUE(table->isColumnHidden(3));
    EXPECT_EQ(table->columnViewportPosition(1), 0);
    EXPECT_EQ(table->visualRect(table->model()->index(0, 1)).left(), 0);
    EXPECT_EQ(table->columnViewportPosition(0), header->sectionSize(1));
    EXPECT_EQ(header->sectionSize(2), 97);
    EXPECT_EQ(header->sectionSize(last), lastWidth) << "the last column keeps its stored width";
    EXPECT_EQ(table->indexAt(QPoint(2, table->visualRect(table->model()->index(0, 1)).center().y())).column(),
              1);

    // Back to the plain layout the same way.
    editor->setFastenerSettingsHeaderState(plain);
    EXPECT_EQ(table->columnViewportPosition(0), 0);
    EXPECT_FALSE(table->isColumnHidden(3));
}

}  // namespace
