// The start tab's database tree on a store opened on a real SQLite file, with the real state
// machine whose connected wrench each test sets. This program runs twice, under a German and
// under the C locale; QUELVIX_EXPECTED_DECIMAL_POINT names the point that locale uses.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItem>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/mdl_FastenerSettings.h"
#include "models/mdl_Sequences.h"
#include "models/mdl_StartTabDbView.h"
#include "models/mdl_TreeViewFilterProxy.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/JointStore.h"
#include "store/SequenceStore.h"
#include "support/model_tester.h"

namespace {

using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// The text with every "." in the decimal point of the locale the program runs under.
QString local(QString text) {
    // Falls back to "." when the variable is unset, so a run outside the two locale runs compares
    // against the texts exactly as written. Under the German run the variable names ",", and
    // "12.50 N·m" becomes "12,50 N·m".
    const QString point = qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT", ".");
    // QString::replace changes every occurrence in this by-value copy, so both points in a
    // two-number text such as "-1.00 N·m / +1.50 N·m" are swapped. The caller's string stays
    // untouched.
    return text.replace(".", point);
}

// The connections observer's answers as far as the tree meets them: the complaints of the
// device checks are taken silently, database errors go back to be thrown.
bool observerAnswer(const QXlib_error& error) {
    // The code is compared as an unsigned number. A true return tells the state machine the error
    // was taken. Every code outside the listed set returns false.
    const unsigned code = static_cast<unsigned>(error.get_Code());
    return code == 11 || (code >= 27 && code <= 42) || code == 44 || code == 45 || code > 46;
}
// An error slot that takes nothing: a failing device check throws.
bool refuseAll(const QXlib_error&) {
    // Installed only by the throwing-check test, in place of the fixture's answer. Every complaint
    // of a device check then becomes an error that the tree must catch and report through
    // qxlibErrorOccured.
    return false;
}

// The three values connectDevice writes into the state machine's device: type code, model family
// and device type.
struct Device {
    int typeCode;
    int family;
    int deviceType;
};
// The fixture's starting device. Under it the tree makes no placement check, so rows arrive
// enabled and the enabled counters stay at 0, as the placement test shows.
constexpr Device kNoDevice{255, 255, -1};
constexpr Device kLarge847{20, 847, 5};   // 10 to 100 N·m
// Shares its family and device-type pairing rules with kLarge847 but not its type code. The
// tooltip unit test shows that type code 24 keeps a unit complaint green where 20 turns it red.
constexpr Device kSmall847{24, 847, 16};  // 1 to 20 N·m, one-step entries only
constexpr Device k846{19, 846, 33};       // 3 to 60 N·m, 2 to 15 steps

// kGreen and kRed are the text between a tooltip row's label and its value, one per colour. kEnd
// closes the value and its row, so label + kGreen + value + kEnd matches one whole value row.
const QString kGreen = "</b></td><td><b><span style=\"color:green;\">";
const QString kRed = "</b></td><td><b><span style=\"color:red;\">";
const QString kEnd = "</span></b></td></tr>\n";

// Builds an unstored joint setting. Its defaults show as "12.50 N·m" with "-1.00 N·m / +1.50 N·m",
// "Drehmoment" and "Peak". That puts torque in hundredths of the unit and the tolerances in
// tenths.
QXlib_Joint joint(const std::string& name, int torque = 1250) {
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

// Each test starts on a store opened by OpenedStore, a tree bound to the fixture's state machine,
// and a filter proxy over that tree. The errors the tree reports are collected in errors, which
// most tests expect to stay empty.
class StartTabDbView : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        // Set before any device check can run, so every check the tree makes uses this answer
        // unless a test swaps it.
        machine.cb_Error = &observerAnswer;
        connectDevice(kNoDevice);
        // Built after the device is set, the tree gets the machine through a plain pointer. A
        // later connectDevice changes the verdicts of the next add or refresh, but not of rows
        // already placed: J2 and J3 keep their state until refresh.
        tree = std::make_unique<mdl_StartTabDbView>();
        tree->stateMachine = &machine;
        proxy = std::make_unique<mdl_TreeViewFilterProxy>();
        proxy->setSourceModel(tree.get());
        // Tree and proxy each carry an AttachedModelTester for the whole test. TearDown releases
        // the testers before the models.
        treeTester = std::make_unique<testsupport::AttachedModelTester>(tree.get());
        proxyTester = std::make_unique<testsupport::AttachedModelTester>(proxy.get());
        // The lambda captures this, so it is valid only while the fixture lives. Because it is
        // connected first, it runs before any slot a test adds later, such as the one that records
        // problem().
        QObject::connect(tree.get(), &mdl_StartTabDbView::qxlibErrorOccured,
                         [this](QXlib_error e) { errors.push_back(e); });
    }
    // The order matters: each tester goes before the model it watches, and the proxy before the
    // tree it was given as its source. This is the reverse of the members' declaration order.
    void TearDown() override {
        proxyTester.reset();
        treeTester.reset();
        proxy.reset();
        tree.reset();
    }

    // Writes the three device fields while the content lock is held. The guard lives until the
    // closing brace, so the lock covers exactly these writes.
    void connectDevice(const Device& d) {
        const QXlib::QuelvStateMachine::ContentGuard hold = machine.LockContent();
        QXlib::QXlib_Device& device = machine.get_Device();
        device.set_TypeCode(d.typeCode);
        device.set_ModelFamily(d.family);
        device.set_DeviceType(d.deviceType);
    }

    // Insert is handed this by-value copy. Whatever it writes into the record travels back in the
    // returned copy, while the caller's argument stays as it was.
    QXlib_Joint stored(QXlib_Joint j) {
        QXlib::QXlib_JointStoreAdapter::Insert(j);
        return j;
    }
    // The joint ids are taken as given, duplicates included. Tests build sequences that repeat one
    // joint two or sixteen times to reach a step count.
    QXlib_Seq storedSequence(const std::string& name, const std::vector<int>& jointIds) {
        QXlib_Seq s;
        s.seq_name = name;
        s.set_JointIds(jointIds);
        QXlib::QXlib_SeqStoreAdapter::Insert(s);
        return s;
    }
    // Both overloads read the id from the record's store adapter. A record that was never inserted
    // keeps whatever that holds, which is why TargetAndToleranceByMethod sets the id by hand.
    static int id(const QXlib_Joint& j) { return j.get_StoreAdapter().id; }
    static int id(const QXlib_Seq& s) { return s.get_StoreAdapter().id; }

    // The tree's two top-level rows: row 0 is the sequence branch ("Ablaufpläne") and row 1 the
    // joint-setting branch ("Schraubfälle"), as HidingTheIdColumn checks.
    QModelIndex branch(int row) const { return tree->index(row, 0); }
    QModelIndex sequenceBranch() const { return branch(0); }
    QModelIndex jointBranch() const { return branch(1); }

    // The rows of a branch as their names, " (off)" after a disabled one.
    std::vector<std::string> rows(const QModelIndex& parent) const {
        // idColumnHidden converts to 0 or 1. The name therefore sits in column 1 while the id
        // column is shown and in column 0 while it is hidden.
        const int nameColumn = 1 - tree->idColumnHidden;
        std::vector<std::string> result;
        for (int r = 0; r < tree->rowCount(parent); ++r) {
            const QModelIndex name = tree->index(r, nameColumn, parent);
            result.push_back(name.data().toString().toStdString() +
                             ((name.flags() & Qt::ItemIsEnabled) ? "" : " (off)"));
        }
        return result;
    }

    // The first way in which a row of a branch does not name the same record in its first
    // cell, in both maps and in its list entry, or a counter leaves its branch; "" when none.
    std::string branchProblem(const QModelIndex& parent, const QMap<uint, uint>& idByRow,
                              const QMap<uint, uint>& rowById, const std::vector<uint>& listed,
                              int counter) const {
        // Sizes are compared first, so the per-row loop below can index listed and the maps
        // without running past their ends.
        const int count = tree->rowCount(parent);
        if (idByRow.size() != count || rowById.size() != count || static_cast<int>(listed.size()) != count) {
            return std::to_string(count) + " rows, maps of " + std::to_string(idByRow.size()) + " and " +
                   std::to_string(rowById.size()) + ", list of " + std::to_string(listed.size());
        }
        for (int r = 0; r < count; ++r) {
            // Reads the id from column 0, so this check only holds while the id column is shown.
            // HidingTheIdColumn calls problem() only after showing the column again.
            const uint shown = tree->index(r, 0, parent).data().toUInt();
            const uint row = static_cast<uint>(r);
            // A row passes only when four things agree with the shown id: the row-to-id map, the
            // id-to-row map pointing back to the same row, and the record at that position in the
            // tree's list.
            if (idByRow.value(row, 0) != shown || !rowById.contains(shown) || rowById.value(shown) != row ||
                listed[row] != shown) {
                // The defaults 0 and 999 only print a missing entry. The message names the first
                // mismatch found, so rows after it are not checked.
                return "row " + std::to_string(r) + " shows id " + std::to_string(shown) + ", map " +
                       std::to_string(idByRow.value(row, 0)) + ", back " +
                       std::to_string(rowById.value(shown, 999)) + ", list " + std::to_string(listed[row]);
            }
        }
        // The enabled counters count rows placed as passing under a wrench, and rows placed
        // without one leave them at 0. Each counter must therefore lie between 0 and its branch's
        // row count, even after enabled rows are removed.
        if (counter < 0 || counter > count) {
            return "counter " + std::to_string(counter) + " of " + std::to_string(count) + " rows";
        }
        return "";
    }
    // Checks the two branches in tree order and returns the first problem, prefixed by the branch
    // name. An empty result means every row, map, list and counter agrees, so calling it after
    // each step locates a bookkeeping slip where it happened.
    std::string problem() const {
        if (tree->rowCount() != 2) {
            return "top-level rows: " + std::to_string(tree->rowCount());
        }
        std::vector<uint> sequenceIds;
        // The lists are read in the tree's own order, so position r must hold the record shown at
        // row r.
        for (const QXlib_Seq& s : tree->sequences) sequenceIds.push_back(static_cast<uint>(id(s)));
        std::vector<uint> jointIds;
        for (const QXlib_Joint& j : tree->fastenerSettings) jointIds.push_back(static_cast<uint>(id(j)));
        const std::string sequences =
            branchProblem(sequenceBranch(), tree->sequenceIdByRow, tree->sequenceRowById, sequenceIds,
                          tree->enabledSequenceCount);
        if (!sequences.empty()) {
            return "Ablaufpläne: " + sequences;
        }
        const std::string joints =
            branchProblem(jointBranch(), tree->fastenerSettingIdByRow, tree->fastenerSettingRowById, jointIds,
                          tree->enabledFastenerSettingCount);
        return joints.empty() ? "" : "Schraubfälle: " + joints;
    }

    // These three helpers read the display, alignment and tooltip roles of a child cell. An index
    // that does not exist yields an empty QVariant, so they give "" or 0 rather than failing.
    QString cellText(int row, int column, const QModelIndex& parent) const {
        return tree->index(row, column, parent).data().toString();
    }
    int alignment(int row, int column, const QModelIndex& parent) const {
        return tree->index(row, column, parent).data(Qt::TextAlignmentRole).toInt();
    }
    QString toolTip(int row, int column, const QModelIndex& parent) const {
        return tree->index(row, column, parent).data(Qt::ToolTipRole).toString();
    }

    // TearDown releases these four in the reverse of this declaration order.
    std::unique_ptr<mdl_StartTabDbView> tree;
    std::unique_ptr<mdl_TreeViewFilterProxy> proxy;
    std::unique_ptr<testsupport::AttachedModelTester> treeTester;
    std::unique_ptr<testsupport::AttachedModelTester> proxyTester;
    // Filled by the fixture's qxlibErrorOccured slot in emission order. Tests that provoke
    // failures read the code of the first entry.
    std::vector<QXlib_error> errors;
};

using Rows = std::vector<std::string>;

// ---- wiring ----------------------------------------------------------------------------------------

TEST_F(StartTabDbView, MirrorsTheTableModelsAsTheMainWindowWiresThem) {
    // Stand-alone table models on the same store. The sequence model is handed the joint model
    // before either is reloaded.
    mdl_FastenerSettings joints;
    mdl_Sequences sequences;
    sequences.setFastenerSettingsModel(&joints);
    mdl_StartTabDbView* t = tree.get();
    // Adds go to the tree's add slots and deletions to its remove slots.
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingAdded, t,
                     &mdl_StartTabDbView::addFastenerSetting);
    // Qt calls the slots of one signal in connection order. On an update the tree is therefore
    // emptied first, and only then do Reload and reload announce every record again. In the other
    // order the re-announced rows would be wiped.
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingUpdated, t, &mdl_StartTabDbView::reset);
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingUpdated, &joints,
                     &mdl_FastenerSettings::Reload);
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingUpdated, &sequences,
                     &mdl_Sequences::reload);
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingDeleted, t,
                     &mdl_StartTabDbView::removeFastenerSetting);
    // Without Qt::UniqueConnection, Qt keeps duplicate connections, so this second one makes the
    // removal slot run twice per deletion.
    QObject::connect(&joints, &mdl_FastenerSettings::fastenerSettingDeleted, t,
                     &mdl_StartTabDbView::removeFastenerSetting);
    QObject::connect(&sequences, &mdl_Sequences::sequenceAdded, t, &mdl_StartTabDbView::addSequence);
    QObject::connect(&sequences, &mdl_Sequences::sequenceDeleted, t, &mdl_StartTabDbView::removeSequence);
    // The sequence deletions are doubled in the same way.
    QObject::connect(&sequences, &mdl_Sequences::sequenceDeleted, t, &mdl_StartTabDbView::removeSequence);

    // A is 10.00 N·m and B is 20.00 N·m. With no wrench connected, the tree shows them in arrival
    // order.
    const int a = id(stored(joint("A", 1000)));
    const int b = id(stored(joint("B", 2000)));
    // is_direct is set before storing, so the stored record itself is the direct one, and the tree
    // is expected to leave it out.
    QXlib_Joint direct = joint("D");
    direct.is_direct = true;
    stored(direct);
    const int s1 = id(storedSequence("S1", {a, b}));
    storedSequence("S2", {b});
    // Joints are reloaded first, so their rows exist before the sequences that name them arrive.
    joints.Reload();
    sequences.reload();
    EXPECT_EQ(rows(jointBranch()), (Rows{"A", "B"})) << "the direct joint setting is not shown";
    EXPECT_EQ(rows(sequenceBranch()), (Rows{"S1", "S2"}));
    EXPECT_EQ(problem(), "");
    // A sequence row's children are its steps, one per joint id in order, so S1's second step
    // shows B's id.
    const QModelIndex first = tree->index(0, 0, sequenceBranch());
    ASSERT_EQ(tree->rowCount(first), 2);
    EXPECT_EQ(tree->index(1, 0, first).data().toInt(), b);

    // An edited joint setting: its old row goes, the tree is emptied, and both tables announce
    // their records again (the sequences that used it in new versions).
    QXlib_Joint edited = joints.fastenerSettingById(b);
    // 2500 in hundredths, so the step cell further down reads "25.00 N·m".
    edited.torque = 2500;
    joints.updateFastenerSetting(edited);
    // After the update, edited carries a different id: the changed setting lives on as a new
    // record, which the NE check requires.
    const int newB = id(edited);
    ASSERT_NE(newB, b);
    EXPECT_EQ(problem(), "");
    EXPECT_EQ(rows(jointBranch()), (Rows{"A", "B"}));
    // B keeps row 1 while its id changes, because the tree was emptied and refilled in reload
    // order.
    EXPECT_EQ(tree->fastenerSettingIdByRow.value(1), static_cast<uint>(newB));
    EXPECT_EQ(tree->fastenerSettingById(static_cast<uint>(newB)).torque, 2500);
    EXPECT_EQ(rows(sequenceBranch()), (Rows{"S1", "S2"}));
    // The sequence that used B is stored again under a new id. The query picks the S1 row not
    // marked deleted, and row 0 must now name that row.
    EXPECT_EQ(static_cast<int>(tree->sequenceIdByRow.value(0)),
              count("select id from sequence where name='S1' "
                    "and deleted=0"));
    EXPECT_NE(static_cast<int>(tree->sequenceIdByRow.value(0)), s1);
    const QModelIndex renewed = tree->index(0, 0, sequenceBranch());
    ASSERT_EQ(tree->rowCount(renewed), 2);
    EXPECT_EQ(tree->index(1, 0, renewed).data().toInt(), newB);
    // Column 3 of a step row is the target. Cells follow the locale, so the expected text goes
    // through local().
    EXPECT_EQ(cellText(1, 3, renewed), local("25.00 N·m"));

    // Deletions are delivered twice; the second finds nothing.
    QSignalSpy jointRemoved(t, &mdl_StartTabDbView::fastenerSettingRemoved);
    QSignalSpy sequenceRemoved(t, &mdl_StartTabDbView::sequenceRemoved);
    // The slot runs twice for this one deletion, yet fastenerSettingRemoved fires only once.
    joints.RemoveFastenerSetting(QList<uint>{static_cast<uint>(a)});
    EXPECT_EQ(jointRemoved.count(), 1);
    EXPECT_EQ(rows(jointBranch()), (Rows{"B"}));
    // Row 1 is S2, whose id was renewed by the update because it also used B, so its current id is
    // read from the tree.
    sequences.removeSequences(QList<uint>{tree->sequenceIdByRow.value(1)});
    EXPECT_EQ(sequenceRemoved.count(), 1);
    EXPECT_EQ(rows(sequenceBranch()), (Rows{"S1"}));
    EXPECT_EQ(problem(), "");

    // A sequence copied from the wrench into the database empties the tree.
    QSignalSpy changed(t, &mdl_StartTabDbView::contentsChanged);
    // A default-constructed sequence is passed. The expectations check only that both branches are
    // emptied and contentsChanged fires once.
    QXlib_Seq copied;
    t->onCopiedSequenceToDb(copied);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(rows(jointBranch()), Rows{});
    EXPECT_EQ(rows(sequenceBranch()), Rows{});
    EXPECT_EQ(problem(), "");
    EXPECT_TRUE(errors.empty());
}

// ---- placement ----------------------------------------------------------------------------------

TEST_F(StartTabDbView, EveryRowNamesItsRecordWhateverOrderAndWrench) {
    // J1 and J5 to J8 fit both wrenches, J2 only the small one, J3 only the large one, J4 neither.
    QXlib_Joint j1 = stored(joint("J1", 1500));
    QXlib_Joint j2 = stored(joint("J2", 500));
    QXlib_Joint j3 = stored(joint("J3", 5000));
    QXlib_Joint j4 = stored(joint("J4", 15000));
    QXlib_Joint j5 = stored(joint("J5", 1500));
    QXlib_Joint j6 = stored(joint("J6", 1200));
    QXlib_Seq s1 = storedSequence("S1", {id(j5)});
    QXlib_Seq s2 = storedSequence("S2", {id(j2)});
    QXlib_Seq s3 = storedSequence("S3", {id(j3), id(j5)});

    {
        // Without a wrench each add appends at the bottom, enabled, and neither counter moves.
        SCOPED_TRACE("no wrench: arrival order, all enabled, nothing counted");
        tree->addFastenerSetting(j1);
        tree->addFastenerSetting(j2);
        tree->addFastenerSetting(j3);
        tree->addSequence(s1);
        EXPECT_EQ(rows(jointBranch()), (Rows{"J1", "J2", "J3"}));
        EXPECT_EQ(rows(sequenceBranch()), (Rows{"S1"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 0);
        EXPECT_EQ(tree->enabledSequenceCount, 0);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("a row placed without a wrench leaves no count behind");
        // J1 was enabled but never counted, so its removal must leave the counter at 0 rather than
        // lowering it.
        tree->removeFastenerSetting(static_cast<uint>(id(j1)));
        EXPECT_EQ(rows(jointBranch()), (Rows{"J2", "J3"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 0);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("large wrench: failing records appended, a passing one above them");
        // From here adds are checked against the 10 to 100 N·m range. J2 and J3, placed earlier,
        // keep their enabled state until a refresh.
        connectDevice(kLarge847);
        // J4 at 150 N·m fails and is appended disabled. J5 at 15 N·m passes and is inserted at row
        // enabledFastenerSettingCount, here 0, above the unchecked J2 and J3, which raises the
        // count to 1.
        tree->addFastenerSetting(j4);
        tree->addFastenerSetting(j5);
        // S2's only step is J2 at 5 N·m, below the range, so S2 is appended disabled. Both of S3's
        // steps, J3 and J5, fit, so S3 goes to row 0 above S1, which was placed unchecked.
        tree->addSequence(s2);
        tree->addSequence(s3);
        EXPECT_EQ(rows(jointBranch()), (Rows{"J5", "J2", "J3", "J4 (off)"}));
        EXPECT_EQ(rows(sequenceBranch()), (Rows{"S3", "S1", "S2 (off)"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 1);
        EXPECT_EQ(tree->enabledSequenceCount, 1);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("refresh under the large wrench checks every record again");
        // Every record is checked again. Passing rows move to the top in their previous order (J5,
        // J3) and failing ones follow, also in their previous order (J2, J4), so the count becomes
        // 2.
        tree->refresh();
        EXPECT_EQ(rows(jointBranch()), (Rows{"J5", "J3", "J2 (off)", "J4 (off)"}));
        EXPECT_EQ(rows(sequenceBranch()), (Rows{"S3", "S1", "S2 (off)"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 2);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("refresh under the small wrench");
        // Under 1 to 20 N·m, J5 (15) and J2 (5) pass while J3 (50) and J4 (150) fail. Within each
        // group the rows keep their previous relative order.
        connectDevice(kSmall847);
        tree->refresh();
        EXPECT_EQ(rows(jointBranch()), (Rows{"J5", "J2", "J3 (off)", "J4 (off)"}));
        EXPECT_EQ(rows(sequenceBranch()), (Rows{"S3 (off)", "S1 (off)", "S2 (off)"}))
            << "this wrench holds one-step entries only";
        EXPECT_EQ(tree->enabledFastenerSettingCount, 2);
        EXPECT_EQ(tree->enabledSequenceCount, 0);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("removals by id");
        QSignalSpy removed(tree.get(), &mdl_StartTabDbView::fastenerSettingRemoved);
        // J2 was one of the two enabled rows, so removing it lowers the count to 1. J4 was
        // disabled and leaves the count alone. The repeated J4 removal finds nothing and emits
        // nothing, giving two signals in all.
        tree->removeFastenerSetting(static_cast<uint>(id(j2)));
        tree->removeFastenerSetting(static_cast<uint>(id(j4)));
        tree->removeFastenerSetting(static_cast<uint>(id(j4)));
        tree->removeSequence(static_cast<uint>(id(s1)));
        EXPECT_EQ(removed.count(), 2);
        EXPECT_EQ(rows(jointBranch()), (Rows{"J5", "J3 (off)"}));
        EXPECT_EQ(rows(sequenceBranch()), (Rows{"S3 (off)", "S2 (off)"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 1);
        EXPECT_EQ(problem(), "");
    }
    {
        SCOPED_TRACE("a passing record after the removals");
        // J6 at 12 N·m passes under the small wrench and goes in at row 1, the current count. It
        // lands after J5 and above the disabled J3.
        tree->addFastenerSetting(j6);
        EXPECT_EQ(rows(jointBranch()), (Rows{"J5", "J6", "J3 (off)"}));
        EXPECT_EQ(tree->enabledFastenerSettingCount, 2);
        EXPECT_EQ(problem(), "");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartTabDbView, ACheckThatThrowsIsReportedAndItsRecordAppendedDisabled) {
    QXlib_Joint fits = stored(joint("Fits", 1500));
    QXlib_Joint tooSmall = stored(joint("TooSmall", 500));
    QXlib_Joint alsoFits = stored(joint("AlsoFits", 2000));
    QXlib_Seq failing = storedSequence("Failing", {id(tooSmall)});
    connectDevice(kLarge847);
    // Swapped after connecting the wrench and before any add, so every failing check from here on
    // throws into the tree.
    machine.cb_Error = &refuseAll;
    // Whoever hears of an error (a message box, in the program) finds the tree whole.
    std::vector<std::string> seenAtError;
    // Connected after the fixture's slot, so it runs second on each emission. It records problem()
    // at that moment, which shows whether rows, maps and counters already agree when the signal
    // fires.
    QObject::connect(tree.get(), &mdl_StartTabDbView::qxlibErrorOccured,
                     [this, &seenAtError](QXlib_error) { seenAtError.push_back(problem()); });

    tree->addFastenerSetting(fits);
    // TooSmall at 5 N·m fails under the large wrench. Its error is reported and it is appended
    // disabled, while AlsoFits still goes in above it.
    tree->addFastenerSetting(tooSmall);
    tree->addFastenerSetting(alsoFits);
    // Failing's only step is TooSmall, so its check throws too and gives the second error.
    tree->addSequence(failing);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(rows(jointBranch()), (Rows{"Fits", "AlsoFits", "TooSmall (off)"}));
    EXPECT_EQ(rows(sequenceBranch()), (Rows{"Failing (off)"}));
    EXPECT_EQ(problem(), "");

    // The refresh checks both failing records again, so each throws once more: two more errors,
    // and the layout stays as it was.
    tree->refresh();
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(rows(jointBranch()), (Rows{"Fits", "AlsoFits", "TooSmall (off)"}));
    EXPECT_EQ(problem(), "");
    EXPECT_EQ(seenAtError, std::vector<std::string>(4, ""));
}

// ---- layout and resets ----------------------------------------------------------------------------

TEST_F(StartTabDbView, HidingTheIdColumn) {
    const QXlib_Joint m8 = stored(joint("M8"));
    QXlib_Seq s = storedSequence("S", {id(m8)});
    // m8 is const, so the tree is given a mutable copy.
    QXlib_Joint j = m8;
    tree->addFastenerSetting(j);
    tree->addSequence(s);
    // Nine columns with the id shown: id, name, step count, target, tolerance, method, mode, unit
    // and a last one, as the cell test's rows show.
    EXPECT_EQ(tree->columnCount(), 9);
    EXPECT_EQ(tree->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(tree->headerData(2, Qt::Horizontal).toString(), "Anzahl\nSchraubfälle");
    // The top-level rows carry the marker "ParentBranch" in Qt::UserRole, which record rows do
    // not.
    EXPECT_EQ(tree->index(0, 0).data(Qt::UserRole).toString(), "ParentBranch");
    EXPECT_EQ(tree->index(1, 0).data(Qt::UserRole).toString(), "ParentBranch");
    EXPECT_EQ(tree->index(0, 0).data().toString(), "Ablaufpläne");
    EXPECT_EQ(tree->index(1, 0).data().toString(), "Schraubfälle");

    QSignalSpy cleared(tree.get(), &mdl_StartTabDbView::contentsCleared);
    QSignalSpy changed(tree.get(), &mdl_StartTabDbView::contentsChanged);
    QSignalSpy hidden(tree.get(), &mdl_StartTabDbView::columnHidden);
    // Hiding empties both branches and fills them again: contentsCleared and contentsChanged fire
    // once per branch, columnHidden fires once, and one column goes.
    tree->setIdColumnHidden(true);
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(tree->columnCount(), 8);
    EXPECT_EQ(tree->headerData(0, Qt::Horizontal).toString(), "Name");
    // The last header, now column 7, reads a single space.
    EXPECT_EQ(tree->headerData(7, Qt::Horizontal).toString(), " ");
    for (int b : {0, 1}) {
        // After hiding, the branch rows have no item in column 1 but do have one in column 2.
        EXPECT_EQ(tree->item(b, 1), nullptr) << "branch " << b;
        EXPECT_NE(tree->item(b, 2), nullptr) << "branch " << b;
    }
    EXPECT_EQ(rows(jointBranch()), (Rows{"M8"}));
    EXPECT_EQ(cellText(0, 1, sequenceBranch()), "1") << "the step count";
    const QModelIndex sequence = tree->index(0, 0, sequenceBranch());
    // The step name keeps its six-space indent, now in column 0.
    EXPECT_EQ(cellText(0, 0, sequence), "      M8");
    EXPECT_EQ(tree->itemFromIndex(sequence)->child(0, 1), nullptr) << "a step has no step count";
    // The id maps come through the rebuild keyed by store id, even though no column shows the id
    // any more.
    EXPECT_EQ(tree->fastenerSettingIdByRow.value(0), static_cast<uint>(id(m8)));
    EXPECT_EQ(tree->sequenceIdByRow.value(0), static_cast<uint>(id(s)));

    // Showing the column again restores nine columns, and only then can problem() read ids from
    // column 0.
    tree->setIdColumnHidden(false);
    EXPECT_EQ(tree->columnCount(), 9);
    EXPECT_EQ(problem(), "");
}

TEST_F(StartTabDbView, ResetsEmptyTheTreeAndItsLists) {
    // Connected before the adds, so A at 12.50 N·m passes and is counted, while B at 5 N·m is
    // appended disabled.
    connectDevice(kLarge847);
    QXlib_Joint a = stored(joint("A"));
    QXlib_Joint b = stored(joint("B", 500));
    QXlib_Seq s = storedSequence("S", {id(a)});
    tree->addFastenerSetting(a);
    tree->addFastenerSetting(b);
    tree->addSequence(s);
    ASSERT_EQ(tree->enabledSequenceCount, 1);
    // Copies taken so the check after resetSequences can show that the joint maps came through
    // untouched.
    const QMap<uint, uint> idByRow = tree->fastenerSettingIdByRow;
    const QMap<uint, uint> rowById = tree->fastenerSettingRowById;

    QSignalSpy changed(tree.get(), &mdl_StartTabDbView::contentsChanged);
    QSignalSpy cleared(tree.get(), &mdl_StartTabDbView::contentsCleared);
    // Only the sequence branch, its list and its counter are emptied, with a single
    // contentsChanged.
    tree->resetSequences();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(rows(sequenceBranch()), Rows{});
    EXPECT_TRUE(tree->sequences.isEmpty());
    EXPECT_EQ(tree->enabledSequenceCount, 0);
    EXPECT_EQ(rows(jointBranch()), (Rows{"A", "B (off)"}));
    EXPECT_EQ(tree->fastenerSettingIdByRow, idByRow);
    EXPECT_EQ(tree->fastenerSettingRowById, rowById);
    EXPECT_EQ(tree->fastenerSettings.size(), 2);
    EXPECT_EQ(tree->enabledFastenerSettingCount, 1);
    EXPECT_EQ(problem(), "");

    // Empties the joint side too but keeps both branch rows, so contentsCleared stays at 0, unlike
    // when the id column is hidden.
    tree->reset();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(cleared.count(), 0) << "nothing is rebuilt";
    EXPECT_EQ(rows(jointBranch()), Rows{});
    EXPECT_TRUE(tree->fastenerSettings.isEmpty());
    EXPECT_EQ(tree->enabledFastenerSettingCount, 0);
    EXPECT_EQ(tree->index(1, 0).data(Qt::UserRole).toString(), "ParentBranch");
    EXPECT_EQ(problem(), "");

    // The records come back only when they are announced again.
    tree->addFastenerSetting(b);
    // On its return B is checked again against the still-connected large wrench, and it comes back
    // disabled.
    EXPECT_EQ(rows(jointBranch()), (Rows{"B (off)"}));
}

// ---- records and their steps ------------------------------------------------------------------------

TEST_F(StartTabDbView, DirectSettingsAndSecondAnnouncementsAreIgnored) {
    QXlib_Joint direct = stored(joint("D"));
    // The flag is set on the copy after storing; it is this flag on the passed record that makes
    // the tree skip it.
    direct.is_direct = true;
    QXlib_Joint a = stored(joint("A"));
    QXlib_Seq s = storedSequence("S", {id(a)});
    QSignalSpy jointAdded(tree.get(), &mdl_StartTabDbView::fastenerSettingAdded);
    QSignalSpy sequenceAdded(tree.get(), &mdl_StartTabDbView::sequenceAdded);

    // Skipped without a signal and without an entry in the tree's list.
    tree->addFastenerSetting(direct);
    EXPECT_EQ(jointAdded.count(), 0);
    EXPECT_TRUE(tree->fastenerSettings.isEmpty());
    tree->addFastenerSetting(a);
    // A second announcement of the same record changes nothing and emits nothing; the same holds
    // for the sequence below.
    tree->addFastenerSetting(a);
    tree->addSequence(s);
    tree->addSequence(s);
    EXPECT_EQ(jointAdded.count(), 1);
    EXPECT_EQ(sequenceAdded.count(), 1);
    EXPECT_EQ(rows(jointBranch()), (Rows{"A"}));
    EXPECT_EQ(rows(sequenceBranch()), (Rows{"S"}));
    EXPECT_EQ(problem(), "");
}

TEST_F(StartTabDbView, StepRowsComeWithTheirSequence) {
    QXlib_Joint listed = stored(joint("Listed"));
    // 3300 reads "33.00 N·m". This setting is stored, but the tree will skip it as a record of its
    // own.
    QXlib_Joint direct = joint("Direct", 3300);
    direct.is_direct = true;
    direct = stored(direct);
    QXlib_Seq s = storedSequence("S", {id(listed), id(direct)});
    tree->addFastenerSetting(listed);
    // Skipped because of is_direct, so the tree's list has no entry for the sequence's second
    // step.
    tree->addFastenerSetting(direct);
    tree->addSequence(s);

    const QModelIndex sequence = tree->index(0, 0, sequenceBranch());
    ASSERT_EQ(tree->rowCount(sequence), 2);
    EXPECT_EQ(cellText(0, 1, sequence), "      Listed");
    EXPECT_EQ(cellText(1, 0, sequence).toInt(), id(direct));
    EXPECT_EQ(cellText(1, 1, sequence), "      Direct") << "the step not listed is read from the database";
    EXPECT_EQ(cellText(1, 3, sequence), local("33.00 N·m"));

    QSignalSpy removed(tree.get(), &mdl_StartTabDbView::sequenceRemoved);
    tree->removeSequence(static_cast<uint>(id(s)));
    // The second removal finds nothing, so sequenceRemoved stays at one.
    tree->removeSequence(static_cast<uint>(id(s)));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(tree->rowCount(sequenceBranch()), 0);
    EXPECT_EQ(problem(), "");
}

TEST_F(StartTabDbView, AStepThatCannotBeLoadedIsReportedAndShownByItsId) {
    const int a = id(stored(joint("A")));
    // Both steps name a joint the tree never received, so each step has to be looked up in the
    // store.
    QXlib_Seq s = storedSequence("S", {a, a});
    // Renaming the table through the raw connection makes every joint lookup fail, while the
    // sequence record is already in hand.
    raw->exec("alter table joint_setting rename to joint_setting_away");

    // The tree catches both failures and reports one error per step. Each step row still appears,
    // showing the joint id in column 0.
    EXPECT_NO_THROW(tree->addSequence(s));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_ERR);
    const QModelIndex sequence = tree->index(0, 0, sequenceBranch());
    ASSERT_EQ(tree->rowCount(sequence), 2);
    EXPECT_EQ(cellText(0, 0, sequence).toInt(), a);
    EXPECT_EQ(cellText(1, 0, sequence).toInt(), a);
    EXPECT_EQ(problem(), "");
}

TEST_F(StartTabDbView, ASequenceTheWrenchRefusesShowsTheStepLimit) {
    struct Case {
        const char* what;
        Device device;
        int steps;
        QString limitText;  // "" for a sequence the wrench takes
    };
    // Limit texts are red HTML. A case with "" expects enabled rows and no tooltip.
    const Case cases[] = {
        {"846 takes 15 steps", k846, 16,
         "<b><span style=\"color:red;\">Zu viele Schraubfälle im Ablaufplan. Maximal 15 möglich.</span></b>"},
        {"this 847 takes one-step entries only", kSmall847, 2,
         "<b><span style=\"color:red;\">Zu viele Schraubfälle im Ablaufplan. Maximal 1 möglich.</span></b>"},
        {"a sequence the wrench takes", kLarge847, 2, ""},
    };
    // Every step uses this one 15 N·m setting, which lies within all three wrenches' torque
    // ranges.
    const int j = id(stored(joint("J", 1500)));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied between cases, so each case ends with exactly one sequence row.
        tree->reset();
        connectDevice(c.device);
        QXlib_Seq s =
            storedSequence("S" + std::to_string(++n), std::vector<int>(static_cast<size_t>(c.steps), j));
        tree->addSequence(s);
        const QModelIndex parent = sequenceBranch();
        ASSERT_EQ(tree->rowCount(parent), 1);
        const bool enabled = c.limitText.isEmpty();
        // The sequence row is enabled or disabled as a whole, but only columns 0 to 2 carry the
        // limit tooltip.
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(tree->index(0, column, parent).flags().testFlag(Qt::ItemIsEnabled), enabled) << column;
            EXPECT_EQ(toolTip(0, column, parent), column <= 2 ? c.limitText : QString()) << column;
        }
        const QModelIndex sequence = tree->index(0, 0, parent);
        ASSERT_EQ(tree->rowCount(sequence), c.steps);
        for (int step = 0; step < c.steps; ++step) {
            // Step rows take their sequence's enabled state. Column 2 is left out because step
            // rows have no cell there.
            for (int column : {0, 1, 3, 8}) {
                EXPECT_EQ(tree->index(step, column, sequence).flags().testFlag(Qt::ItemIsEnabled), enabled)
                    << step << ", " << column;
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

// ---- cells --------------------------------------------------------------------------------------------

TEST_F(StartTabDbView, CellsOfJointSequenceAndStepRows) {
    QXlib_Joint m8 = stored(joint("M8"));
    QXlib_Seq s = storedSequence("Rad", {id(m8)});
    tree->addFastenerSetting(m8);
    tree->addSequence(s);
    QXlib_Joint copy = m8;
    // Built directly from a copy with the unit text given. Every cell of the joint row and of its
    // step row must carry exactly this text.
    const QString tip = tree->jointToolTip(copy, "N·m");
    ASSERT_TRUE(tip.contains(kGreen + "12.50 N·m" + kEnd)) << "the tooltip keeps the point";

    const QModelIndex joints = jointBranch();
    const QString jointRow[] = {QString::number(id(m8)),
                                "M8",
                                " ",
                                local("12.50 N·m"),
                                local("-1.00 N·m / +1.50 N·m"),
                                "Drehmoment",
                                "Peak",
                                "N·m",
                                ""};
    // These are Qt::Alignment values: 0x81 is AlignLeft|AlignVCenter, 0x80 is AlignVCenter alone,
    // and 0x84 is AlignHCenter|AlignVCenter.
    const int jointAlignment[] = {0x81, 0x80, 0x80, 0x84, 0x84, 0x84, 0x84, 0x84, 0x84};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(cellText(0, column, joints), jointRow[column]) << column;
        EXPECT_EQ(alignment(0, column, joints), jointAlignment[column]) << column;
        EXPECT_EQ(toolTip(0, column, joints), tip) << column;
        // Every joint cell is read-only.
        EXPECT_FALSE(tree->itemFromIndex(tree->index(0, column, joints))->isEditable());
    }

    const QModelIndex sequences = sequenceBranch();
    const QString sequenceRow[] = {QString::number(id(s)), "Rad", "1", "", "", "", "", "", ""};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(cellText(0, column, sequences), sequenceRow[column]) << column;
        // 0x01 is AlignLeft and 0x04 is AlignHCenter, neither combined with a vertical flag,
        // unlike the joint row.
        EXPECT_EQ(alignment(0, column, sequences), column < 2 ? 0x01 : 0x04) << column;
        EXPECT_EQ(toolTip(0, column, sequences), "") << column;
    }
    // The step count is held as a qlonglong variant; its display text is the "1" above.
    EXPECT_EQ(tree->index(0, 2, sequences).data().type(), QVariant::LongLong);

    const QModelIndex steps = tree->index(0, 0, sequences);
    const QString stepRow[] = {QString::number(id(m8)),
                               "      M8",
                               "",
                               local("12.50 N·m"),
                               local("-1.00 N·m / +1.50 N·m"),
                               "Drehmoment",
                               "Peak",
                               "N·m",
                               ""};
    // Column 2 has no alignment because it has no item. The last column is only vertically
    // centred, where the joint row also centres it horizontally.
    const int stepAlignment[] = {0x80, 0x80, 0, 0x84, 0x84, 0x84, 0x84, 0x84, 0x80};
    for (int column = 0; column < 9; ++column) {
        if (column == 2) {
            // A step has no item in column 2 at all, so this check goes to the item rather than to
            // its data.
            EXPECT_EQ(tree->itemFromIndex(steps)->child(0, 2), nullptr);
            continue;
        }
        EXPECT_EQ(cellText(0, column, steps), stepRow[column]) << column;
        EXPECT_EQ(alignment(0, column, steps), stepAlignment[column]) << column;
        EXPECT_EQ(toolTip(0, column, steps), tip) << column;
    }
}

TEST_F(StartTabDbView, TargetAndToleranceByMethod) {
    struct Case {
        const char* what;
        void (*set)(QXlib_Joint&);
        QString target;
        QString tolerance;
    };
    // Each case edits the default torque joint. Angles are in tenths of a degree, so 900 reads
    // "90.00°", and angle tolerances of 50 and 100 read "-5.00°" and "+10.00°".
    const Case cases[] = {
        {"no method", [](QXlib_Joint& j) { j.method = 0; }, "-", "-/-"},
        {"torque", [](QXlib_Joint&) {}, "12.50 N·m", "-1.00 N·m / +1.50 N·m"},
        {"angle",
         [](QXlib_Joint& j) {
             j.method = 2;
             j.angle = 900;
             j.tolerance_fun_angle = 2;
             j.tol_lower_angle = 50;
             j.tol_upper_angle = 100;
         },
         "90.00°", "-5.00° / +10.00°"},
        {"torque with angle, a torque window",
         [](QXlib_Joint& j) {
             j.method = 3;
             j.angle = 900;
             // tolerance_fun 3 gives absolute limits: 12.50 - 1.00 = 11.50 and 12.50 + 1.50 =
             // 14.00 N·m. The angle follows in brackets on a second line.
             j.tolerance_fun = 3;
         },
         "12.50 N·m\n(90.00°)", "11.50 N·m / 14.00 N·m\n(-/-)"},
        {"angle with torque, an angle window, in·lb",
         [](QXlib_Joint& j) {
             j.method = 4;
             j.unit = 1;
             j.angle = 900;
             j.tolerance_fun = 0;
             // The angle window works the same way: 90 - 5 = 85 and 90 + 10 = 100 degrees. unit 1
             // prints the torque in in·lb.
             j.tolerance_fun_angle = 3;
             j.tol_lower_angle = 50;
             j.tol_upper_angle = 100;
         },
         "90.00°\n(12.50 in·lb)", "85.00° / 100.00°\n(-/-)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QXlib_Joint j = joint("J" + std::to_string(++n));
        c.set(j);
        // The records are never stored, so each gets its own id by hand before being added.
        j.get_StoreAdapter().id = n;
        tree->addFastenerSetting(j);
        // No wrench is connected, so each add is appended and the last row is the one just added.
        const int row = tree->rowCount(jointBranch()) - 1;
        EXPECT_EQ(cellText(row, 3, jointBranch()), local(c.target));
        EXPECT_EQ(cellText(row, 4, jointBranch()), local(c.tolerance));
    }
}

// ---- the joint tooltip --------------------------------------------------------------------------------

TEST_F(StartTabDbView, ToolTipWithoutAWrench) {
    QXlib_Joint j = joint("M8");
    j.get_StoreAdapter().id = 7;
    j.get_StoreAdapter().created_by = "Anna";
    j.get_StoreAdapter().created_hint = "Prüfung";
    // Without a wrench every value row is green. The ID and Name rows have no colour span, and
    // fields left at their defaults show "-", "-/-", "0.00 mm" and "80%".
    EXPECT_EQ(
        tree->jointToolTip(j, "N·m"),
        "<table><tr><td><b>ID: 7</span></b></td></tr>\n"
        "<tr><td><b>Name: M8</span></b></td></tr>\n"
        "<tr><td><b>Solldrehmoment: </b></td><td><b><span style=\"color:green;\">12.50 "
        "N·m</span></b></td></tr>\n"
        "<tr><td><b>Drehmomenttoleranz: </b></td><td><b><span style=\"color:green;\">-1.00 N·m / +1.50 "
        "N·m</span></b></td></tr>\n"
        "<tr><td><b>Solldrehwinkel: </b></td><td><b><span style=\"color:green;\">-</span></b></td></tr>\n"
        "<tr><td><b>Drehwinkeltoleranz: </b></td><td><b><span "
        "style=\"color:green;\">-/-</span></b></td></tr>\n"
        "<tr><td><b>Messmethode: </b></td><td><b><span "
        "style=\"color:green;\">Drehmoment</span></b></td></tr>\n"
        "<tr><td><b>Messmodus: </b></td><td><b><span style=\"color:green;\">Peak</span></b></td></tr>\n"
        "<tr><td><b>Winkelstartmoment: </b></td><td><b><span style=\"color:green;\">-</span></b></td></tr>\n"
        "<tr><td><b>Einheit: </b></td><td><b><span style=\"color:green;\">N·m</span></b></td></tr>\n"
        "<tr><td><b>Stichmaß: </b></td><td><b><span style=\"color:green;\">0.00 mm</span></b></td></tr>\n"
        "<tr><td><b>Vorwarnschwelle: </b></td><td><b><span style=\"color:green;\">80%</span></b></td></tr>\n"
        "<tr><td><b>Autor: </b></td><td><b><span style=\"color:green;\">Anna</span></b></td></tr>\n"
        "<tr><td><b>Bemerkung: </b></td><td><b><span style=\"color:green;\">Prüfung</span></b></td></tr>\n"
        "</table>");

    // A record checked under a wrench that is gone shows nothing red.
    connectDevice(kLarge847);
    QXlib_Joint bad = joint("M8@", 500);
    bad.fixing_detection = true;
    // Checks bad against the large wrench's device: 5 N·m is below its range and fixing detection
    // is set. The outcome is left on the record.
    bad.Supported(machine.get_Device());
    // Once no device is connected, the tooltip shows none of that outcome in red.
    connectDevice(kNoDevice);
    EXPECT_FALSE(tree->jointToolTip(bad, "N·m").contains("red"));
}

TEST_F(StartTabDbView, ToolTipNameRowUnderAWrench) {
    connectDevice(kLarge847);
    QXlib_Joint passing = joint("M8");
    const QString fine = tree->jointToolTip(passing, "N·m");
    EXPECT_TRUE(fine.contains("<tr><td><b>Name: M8" + kEnd)) << fine.toStdString();
    EXPECT_FALSE(fine.contains("red"));

    QXlib_Joint outsideCharset = joint("M8@");
    // The "@" puts the name outside the accepted characters, and only that row turns red.
    const QString tip = tree->jointToolTip(outsideCharset, "N·m");
    EXPECT_TRUE(tip.contains("<tr><td><b>Name: " + kRed + "M8@" + kEnd)) << tip.toStdString();
    EXPECT_EQ(tip.count("color:red"), 1) << tip.toStdString();
    // The remaining twelve value rows, all but ID and Name, stay green.
    EXPECT_EQ(tip.count("color:green"), 12);
}

TEST_F(StartTabDbView, ToolTipUnitComplaintOnTypeCode24StaysGreen) {
    struct Case {
        Device device;
        QString middle;
    };
    // Both devices have device type 16, matching the record's verdict_device_type, and differ only
    // in type code. Under 24 the unit complaint stays green; under 20 it is red.
    for (const Case& c : {Case{{24, 847, 16}, kGreen}, Case{{20, 847, 16}, kRed}}) {
        SCOPED_TRACE(c.device.typeCode);
        connectDevice(c.device);
        // A record whose check under this Device_Type found the unit refused.
        QXlib_Joint j = joint("M8");
        j.unit = 4;
        j.verdict_device_type = 16;
        j.violations = {{QXLIB_JOINTDEV_UNIT_NOT_SUPPORTED, true}};
        // The unit text comes from the caller and is printed as given.
        const QString tip = tree->jointToolTip(j, "cN·m");
        EXPECT_TRUE(tip.contains("<tr><td><b>Einheit: " + c.middle + "cN·m" + kEnd)) << tip.toStdString();
    }
}

TEST_F(StartTabDbView, ToolTipValuesByMethod) {
    QXlib_Joint torque = joint("T");
    torque.angle = 900;
    // Start torque in hundredths, so 450 reads "4.50 N·m" where it is shown.
    torque.joining_torque = 450;
    // Under the torque method the angle and start torque show "-" even though they are set.
    const QString t = tree->jointToolTip(torque, "N·m");
    EXPECT_TRUE(t.contains("Solldrehmoment: " + kGreen + "12.50 N·m" + kEnd));
    EXPECT_TRUE(t.contains("Solldrehwinkel: " + kGreen + "-" + kEnd));
    EXPECT_TRUE(t.contains("Winkelstartmoment: " + kGreen + "-" + kEnd));

    QXlib_Joint angle = torque;
    // Method 2 shows no torque target, but does show the 90.00° angle and the 4.50 N·m start
    // torque.
    angle.method = 2;
    const QString a = tree->jointToolTip(angle, "N·m");
    EXPECT_TRUE(a.contains("Solldrehmoment: " + kGreen + "-" + kEnd));
    EXPECT_TRUE(a.contains("Solldrehwinkel: " + kGreen + "90.00°" + kEnd));
    EXPECT_TRUE(a.contains("Winkelstartmoment: " + kGreen + "4.50 N·m" + kEnd));
}

TEST_F(StartTabDbView, ToolTipNotesFollowTheTable) {
    connectDevice(kLarge847);
    QXlib_Joint j = joint("M8");
    j.fixing_detection = true;
    // The large wrench refuses both fixing detection and a multiplier of 2. Each gives one red
    // note after the table, joined by "<br>\n" with nothing after the last.
    j.torque_multiplier = 2.0f;
    const QString tip = tree->jointToolTip(j, "N·m");
    EXPECT_TRUE(tip.endsWith(
        "</table>\n"
        "<b><span style=\"color:red;\">Die Festschraubenerkennung wird vom angeschlossenen Gerät "
        "nicht unterstützt.</span></b><br>\n"
        "<b><span style=\"color:red;\">Der Kraftmultiplizierer wird vom angeschlossenen Gerät "
        "nicht unterstützt.</span></b>"))
        << tip.toStdString();
    // Only the two notes are red; no table row is.
    EXPECT_EQ(tip.count("color:red"), 2);
}

TEST_F(StartTabDbView, ToolTipEscapesRecordTexts) {
    QXlib_Joint j = joint("<img src=\"x\">");
    j.get_StoreAdapter().created_by = "<b>Eve</b>";
    j.get_StoreAdapter().created_hint = "Schrauben & Muttern";
    // Stored so it has an id and enters the tree as a stored record.
    j = stored(j);
    tree->addFastenerSetting(j);
    // Read from the name cell; every cell of the row carries the same tooltip.
    const QString tip = toolTip(0, 1, jointBranch());
    EXPECT_TRUE(tip.contains("Name: &lt;img src=&quot;x&quot;&gt;" + kEnd)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(kGreen + "&lt;b&gt;Eve&lt;/b&gt;" + kEnd)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(kGreen + "Schrauben &amp; Muttern" + kEnd)) << tip.toStdString();
    // No raw tag survives in the tooltip, while the cell still shows the unescaped name.
    EXPECT_FALSE(tip.contains("<img"));
    EXPECT_EQ(cellText(0, 1, jointBranch()), "<img src=\"x\">") << "the cell shows the name as it is";
}

}  // namespace
