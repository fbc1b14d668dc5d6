// The start tab's wrench tree on a real SQLite store and a real state machine: images placed
// with the machine's own content operations from stored joint settings and sequences, the rows
// built from them, the position maps, and the edits with their signals and message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QStandardItem>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "QuelvixResources.h"
#include "models/mdl_StartTabWrenchView.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/model_tester.h"

namespace {

// Cells are matched against these two bundle pictures by shows(): sequence rows carry the first
// picture, and joint entries carry the second.
const char kSequencePicture[] = ":/picture/Pictures/Ablaufplan.png";
const char kJointPicture[] = ":/picture/Pictures/Schraube.png";

using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// The model must show this text verbatim as the body of the warning box when addSequence refuses a
// sequence because one of its steps lies outside the wrench's range.
const char kSequenceWarning[] =
    "Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. "
    "Kopieren nicht möglich.";

// The error slot of the state machine: takes an error (as the connection observer does) or
// declines it, so that the library throws it.
struct ErrorSlot {
    // These are function-local statics, so the capture-less function pointer given to cb_Error can
    // reach them. They outlive each test, which is why SetUp resets both values.
    static bool& takes() {
        static bool value = true;
        return value;
    }
    static std::vector<int>& codes() {
        static std::vector<int> list;
        return list;
    }
    // Every code is recorded whether or not the error is taken. With takes() false, the refusal
    // travels on to the model, and the tests see it as a qxlibErrorOccured code in errors, not in
    // codes().
    static bool handle(const QXlib_error& error) {
        codes().push_back(error.get_Code());
        return takes();
    }
};

// machine, count and raw are not declared here; they come from storetest::OpenedStore, which
// supplies the SQLite store and the state machine the model is pointed at.
class WrenchTree : public storetest::OpenedStore {
protected:
    // The wrench is connected before the model exists, and the tester is attached only after the
    // model has its machine. record() runs last, so every signal from then on lands in events.
    void SetUp() override {
        OpenedStore::SetUp();
        initQuelvixResources();
        ErrorSlot::takes() = true;
        ErrorSlot::codes().clear();
        machine.cb_Error = &ErrorSlot::handle;
        connectWrench(20, 847);
        model = std::make_unique<mdl_StartTabWrenchView>();
        model->stateMachine = &machine;
        tester = std::make_unique<testsupport::AttachedModelTester>(model.get());
        record();
    }
    // The tester holds the model's raw pointer, so it must go first; resetting the model before
    // the tester would leave it pointing at a freed model.
    void TearDown() override {
        tester.reset();
        model.reset();
    }

    // A wrench of 10 - 100 N·m.
    void connectWrench(int typeCode, int family) {
        // Every device change is made under the content lock, which is held until the function
        // returns. Tests call this again with (19, 846) to turn the fixture's wrench into an 846
        // one before building entries.
        auto content = machine.LockContent();
        QXlib::QXlib_Device& device = machine.get_Device();
        // InitFromTypeCode runs first, so the family, device type and capability set after it
        // override whatever the type code implied.
        device.InitFromTypeCode(typeCode);
        device.set_ModelFamily(family);
        device.set_DeviceType(5);
        device.set_Capability(1, 1);
    }
    // storedJoint reads this to pick its parameters, so connectWrench must come before any joint
    // is stored for that family.
    bool is846() { return machine.get_Device().get_ModelFamily() == 846; }

    // A joint setting stored as the joint model hands it over, fit for the connected family.
    QXlib_Joint storedJoint(const std::string& name, int torque = 5000) {
        // Torque is in hundredths of N·m: 5000 is 50 N·m, and 15000 is 150 N·m, beyond the 100 N·m
        // top of the connected wrench.
        QXlib_Joint joint;
        joint.name = name;
        joint.unit = 0;
        joint.method = 1;
        joint.torque = torque;
        joint.attention = 0;
        if (is846()) {
            joint.mode = 2;
            joint.tolerance_fun = 2;
            joint.tol_lower = 10;
            joint.tol_upper = 10;
        } else {
            joint.mode = 3;
        }
        // Insert stamps the database id into the joint's store adapter. The returned copy
        // therefore carries the id that storedSequence and the row checks read.
        QXlib::QXlib_JointStoreAdapter::Insert(joint);
        return joint;
    }
    QXlib_Seq storedSequence(const std::string& name, const std::vector<const QXlib_Joint*>& steps) {
        QXlib_Seq sequence;
        sequence.seq_name = name;
        for (const QXlib_Joint* joint : steps) {
            // Steps are named by database id, so every joint must already be inserted. The
            // vector's order becomes the step order.
            sequence.get_StoreAdapter().joint_ids.push_back(joint->get_StoreAdapter().id);
        }
        QXlib::QXlib_SeqStoreAdapter::Insert(sequence);
        return sequence;
    }

    // Each plain signal appends a fixed label to events; the two copy signals append the copied
    // entry's name. Model errors go to errors, which is separate from ErrorSlot::codes().
    void record() {
        mdl_StartTabWrenchView* m = model.get();
        // The labels are string literals, so the captured pointer stays valid for the model's
        // lifetime.
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        QObject::connect(m, &mdl_StartTabWrenchView::contentsCleared, note("cleared"));
        QObject::connect(m, &mdl_StartTabWrenchView::contentsChanged, note("changed"));
        QObject::connect(m, &mdl_StartTabWrenchView::fastenerSettingAdded, note("joint added"));
        QObject::connect(m, &mdl_StartTabWrenchView::sequenceAdded, note("sequence added"));
        QObject::connect(m, &mdl_StartTabWrenchView::entryRemoved, note("removed"));
        QObject::connect(m, &mdl_StartTabWrenchView::entryMoved, note("moved"));
        QObject::connect(m, &mdl_StartTabWrenchView::wrenchUpdated, note("updated"));
        QObject::connect(m, &mdl_StartTabWrenchView::readingFromWrenchFinished, note("read"));
        QObject::connect(m, &mdl_StartTabWrenchView::wrenchUpdateNecessary, note("update necessary"));
        QObject::connect(m, &mdl_StartTabWrenchView::copiedFastenerSettingToDb,
                         [this](QXlib_Joint& joint) { events.push_back("joint copied " + joint.name); });
        QObject::connect(m, &mdl_StartTabWrenchView::copiedSequenceToDb, [this](QXlib_Seq& sequence) {
            events.push_back("sequence copied " + sequence.seq_name);
        });
        QObject::connect(m, &mdl_StartTabWrenchView::qxlibErrorOccured,
                         [this](QXlib_error error) { errors.push_back(error.get_Code()); });
    }
    // Tests count labels instead of comparing the whole list when other signals may come between
    // them.
    int seen(const std::string& name) {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    // This reads the machine's image, the entries the wrench holds, and not the model's rows or
    // its held lists.
    std::vector<std::string> imageNames() {
        auto content = machine.LockContent();
        std::vector<std::string> names;
        for (const QXlib_Seq& entry : machine.get_Sequences()) names.push_back(entry.seq_name);
        return names;
    }
    // Stamps the image's entries with their groups' current versions, as a read of the wrench does.
    void readVersions() {
        // The entries are restamped after a test changes a record in the database. An entry whose
        // group has gained a newer version then counts as outdated.
        auto content = machine.LockContent();
        for (QXlib_Seq& entry : machine.get_Sequences()) {
            entry.get_StoreAdapter().ReadVersionInfo(entry.one_step);
        }
    }

    QString text(int row, int column, const QModelIndex& parent = {}) {
        return model->index(row, column, parent).data().toString();
    }
    QModelIndex branch(int row) { return model->index(row, 0); }
    // Whether the cell's icon is the picture of the bundle (which exists).
    static bool shows(const QModelIndex& cell, const char* picture) {
        // QIcon has no equality, so both icons are rendered at 16×16 and compared. The isNull
        // check stops a missing resource from matching a cell that has no icon.
        const QImage expected = QIcon(picture).pixmap(16, 16).toImage();
        return !expected.isNull() &&
               cell.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage() == expected;
    }

    // An 847 image: sequence "S1" (J1, J2), joint entry J3, sequence "S2" (J2).
    void build847() {
        // J3 becomes a joint entry in its own right, between the two sequences. Clearing events
        // afterwards leaves each test with only the signals of its own steps.
        j1 = storedJoint("J1", 2000);
        j2 = storedJoint("J2", 3000);
        j3 = storedJoint("J3", 4000);
        s1 = storedSequence("S1", {&j1, &j2});
        s2 = storedSequence("S2", {&j2});
        model->addSequence(s1);
        model->addFastenerSetting(j3);
        model->addSequence(s2);
        ASSERT_EQ(imageNames(), (std::vector<std::string>{"S1", "J3", "S2"}));
        events.clear();
    }

    std::unique_ptr<mdl_StartTabWrenchView> model;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    std::vector<std::string> events;
    std::vector<int> errors;
    // The stored records are kept so tests can read their database ids and derive newer versions
    // from them.
    QXlib_Joint j1, j2, j3;
    QXlib_Seq s1, s2;
};

// ---- rows and positions ------------------------------------------------------------------------

TEST_F(WrenchTree, An846WrenchShowsItsEntriesUnderTwoBranches) {
    // The fixture's wrench is switched to an 846 after SetUp built the model for an 847. The model
    // reads the family when it builds rows.
    connectWrench(19, 846);
    j1 = storedJoint("J1", 2000);
    j2 = storedJoint("J2", 3000);
    j3 = storedJoint("J3", 4000);
    s1 = storedSequence("S1", {&j1, &j2});
    model->addFastenerSetting(j3);
    model->addSequence(s1);
    ASSERT_EQ(imageNames(), (std::vector<std::string>{"J3", "S1"}));
    {
        // A sequence without steps, as a wrench may hold one.
        auto content = machine.LockContent();
        // This copies S1 with its steps cleared and a new device id. It is pushed straight into
        // the image, past the model, so only the reload below shows it.
        QXlib_Seq empty = machine.get_Sequences()[1];
        empty.seq_name = "Empty";
        empty.device_joint_ids.clear();
        empty.device_seq_id = 2;
        machine.get_Sequences().push_back(empty);
    }
    model->reload();

    // An 846 gets two branch rows, sequences under the first and joint entries under the second,
    // instead of one row per entry.
    ASSERT_EQ(model->rowCount(), 2);
    for (int row : {0, 1}) {
        EXPECT_EQ(branch(row).data(Qt::UserRole).toString(), "ParentBranch");
        EXPECT_TRUE(model->itemFromIndex(branch(row))->isEnabled()) << "enabled once the rows are built";
    }
    EXPECT_EQ(text(0, 0), "Ablaufpläne");
    EXPECT_EQ(text(1, 0), "Schraubfälle");
    ASSERT_EQ(model->rowCount(branch(0)), 2);
    EXPECT_EQ(text(0, 1, branch(0)), "S1");
    EXPECT_EQ(text(1, 1, branch(0)), "Empty");
    // The step-count column of the step-less sequence reads "0" rather than staying empty.
    EXPECT_EQ(text(1, 2, branch(0)), "0");
    EXPECT_EQ(model->rowCount(model->index(1, 0, branch(0))), 0);
    ASSERT_EQ(model->rowCount(branch(1)), 1);
    EXPECT_EQ(text(0, 1, branch(1)), "J3");

    // Rows count under their own branch; the step-less sequence resolves through its branch.
    EXPECT_EQ(model->positionOfSequenceRow(0), 1);
    // Image order is J3, S1, Empty. Sequence row 0 is S1 at position 1, and sequence row 1 is
    // Empty at position 2, even though it has no steps.
    EXPECT_EQ(model->positionOfSequenceRow(1), 2);
    EXPECT_EQ(model->positionOfFastenerSettingRow(0), 0);
    // Row numbers past the end of a branch give -1, just as for top-level rows on an 847.
    EXPECT_EQ(model->positionOfSequenceRow(2), -1);
    EXPECT_EQ(model->positionOfFastenerSettingRow(1), -1);
}

TEST_F(WrenchTree, Other847WrenchShowsItsEntriesAsTopLevelRowsInWrenchOrder) {
    build847();
    model->reload();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(text(0, 1), "S1");
    EXPECT_EQ(text(1, 1), "J3");
    EXPECT_EQ(text(2, 1), "S2");
    EXPECT_FALSE(branch(0).data(Qt::UserRole).isValid());
    for (uint row = 0; row < 3; ++row) {
        // With no branches, a top-level row is its image position for both lookups: row 1 is J3 at
        // position 1 even when asked as a sequence row.
        EXPECT_EQ(model->positionOfSequenceRow(row), static_cast<int>(row));
        EXPECT_EQ(model->positionOfFastenerSettingRow(row), static_cast<int>(row));
    }
    EXPECT_EQ(model->positionOfSequenceRow(3), -1);
    EXPECT_EQ(model->positionOfFastenerSettingRow(7), -1);

    // Sequence row: id, icon, name, step count; its steps under its first cell.
    EXPECT_EQ(text(0, 0), "0");
    // The first cell holds both the id text and the icon.
    EXPECT_TRUE(shows(branch(0), kSequencePicture));
    EXPECT_EQ(text(0, 2), "2");
    const QModelIndex steps = branch(0);
    ASSERT_EQ(model->rowCount(steps), 2);
    // Step rows show each joint's database id, not its device id.
    EXPECT_EQ(text(0, 0, steps), QString::number(j1.get_StoreAdapter().id)) << "the joint's database id";
    EXPECT_EQ(text(1, 0, steps), QString::number(j2.get_StoreAdapter().id));
    // Step names are indented by six spaces, which is why the read test trims them.
    EXPECT_EQ(text(0, 1, steps), "      J1");
    EXPECT_EQ(model->itemFromIndex(steps)->child(0, 2), nullptr) << "no step count in a step row";
    EXPECT_EQ(text(0, 7, steps), "N·m");
    // Joint row: the id less the one-step offset, its icon, its target.
    EXPECT_EQ(text(1, 0), "1");
    EXPECT_TRUE(shows(model->index(1, 0), kJointPicture));
    // A joint row has no step count; its cell holds a single space.
    EXPECT_EQ(text(1, 2), " ");
    EXPECT_EQ(text(1, 7), "N·m");
    // J3's torque of 4000 hundredths shows as 40 N·m, so the target cell begins with "40".
    EXPECT_TRUE(text(1, 3).startsWith("40")) << text(1, 3).toStdString();
}

TEST_F(WrenchTree, EntryIdsAboveTheOneStepOffsetAndMissingJointSettings) {
    build847();
    {
        auto content = machine.LockContent();
        std::vector<QXlib_Seq>& entries = machine.get_Sequences();
        // The same raw id is set on two kinds of entry: the sequence keeps 10003 as it is, while
        // the joint entry shows 10003 - 10000 = 3.
        entries[0].device_seq_id = 10003;  // a sequence shows its id unchanged
        entries[1].device_seq_id = 10003;  // a joint entry without the offset
        entries[2].device_joint_ids = {77};
    }
    // The model's console output during the reload is caught here, so the exact diagnostic for the
    // missing joint can be compared.
    testsupport::CapturedStream out(1);
    model->reload();
    const std::string line = out.text();
    EXPECT_EQ(text(0, 0), "10003");
    EXPECT_EQ(text(1, 0), "3");
    // S2's step names a joint the wrench does not hold: a default joint setting is shown.
    const std::string expected =
        "#########\n\tInterner Fehler, Schraubfall nicht gefunden. At Pos:77"
        " fastenersettings List size is " +
        std::to_string(model->fastenerSettings.size()) + "\n";
    // The list size in the message is read from the model after the build.
    EXPECT_EQ(line, expected);
    const QModelIndex steps = branch(2);
    ASSERT_EQ(model->rowCount(steps), 1);
    // The default joint setting shows an indent with no name, "-" as its target, and "-/-" as its
    // limits.
    EXPECT_EQ(text(0, 1, steps), "      ");
    EXPECT_EQ(text(0, 3, steps), "-");
    EXPECT_EQ(text(0, 4, steps), "-/-");
}

TEST_F(WrenchTree, NameCellsAreColouredByTheEntrysDatabaseState) {
    build847();
    {
        // S2 has no database version: it came from another wrench.
        auto content = machine.LockContent();
        // A default-constructed store adapter leaves S2 with no database version, which the test
        // expects as cyan.
        machine.get_Sequences()[2].get_StoreAdapter() = QXlib::QXlib_SeqStoreAdapter();
    }
    // J3 gets a newer version in the database.
    QXlib_Joint newer = j3;
    newer.torque = 4500;
    QXlib::QXlib_JointStoreAdapter::Update(newer);
    // J3's entry still names the older record while its group now has a newer one. This is the
    // yellow case, and the only one that raises wrenchUpdateNecessary.
    readVersions();

    model->reload();
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(model->index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::cyan));
    // The signal comes once per build, so a second reload raises the count to 2.
    EXPECT_EQ(seen("update necessary"), 1) << "once per build, for the outdated entry only";
    model->reload();
    EXPECT_EQ(seen("update necessary"), 2);
}

TEST_F(WrenchTree, HidingTheIdColumnRebuildsFromTheHeldLists) {
    connectWrench(19, 846);
    j1 = storedJoint("J1", 2000);
    j2 = storedJoint("J2", 3000);
    s1 = storedSequence("S1", {&j1, &j2});
    model->addSequence(s1);
    model->addFastenerSetting(j1);
    ASSERT_EQ(model->rowCount(branch(0)), 1);
    {
        // The image changes; the model must not ask the machine for it.
        auto content = machine.LockContent();
        // Clearing the image proves the rebuild below comes only from the model's held lists.
        machine.get_Sequences().clear();
    }
    events.clear();
    model->setIdColumnHidden(true);
    // Without the id column every column shifts left by one: the name moves from 1 to 0, and the
    // step count from 2 to 1.
    EXPECT_EQ(model->columnCount(), 8);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model->headerData(7, Qt::Horizontal).toString(), " ");
    ASSERT_EQ(model->rowCount(branch(0)), 1) << "rebuilt from the held list";
    EXPECT_EQ(text(0, 0, branch(0)), "S1");
    EXPECT_TRUE(shows(model->index(0, 0, branch(0)), kSequencePicture));
    EXPECT_EQ(text(0, 1, branch(0)), "2");
    EXPECT_EQ(text(0, 0, model->index(0, 0, branch(0))), "      J1");
    // A branch row only has items in its first cell and from column 2 on.
    EXPECT_EQ(model->item(0, 1), nullptr) << "column 1 of a branch row has no item";
    EXPECT_NE(model->item(0, 2), nullptr);
    EXPECT_EQ(seen("cleared"), 1);
    EXPECT_EQ(seen("changed"), 1);

    model->setIdColumnHidden(false);
    EXPECT_EQ(model->columnCount(), 9);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Anzahl\nSchraubfälle");
}

TEST_F(WrenchTree, ResetEmptiesTheListsAndLeavesDisabledBranches) {
    for (int family : {847, 846}) {
        // The same type codes as the other tests are used: 20 for an 847 and 19 for an 846.
        connectWrench(family == 846 ? 19 : 20, family);
        model->reload();
        events.clear();
        model->reset();
        EXPECT_TRUE(model->fastenerSettings.isEmpty());
        EXPECT_TRUE(model->sequences.isEmpty());
        EXPECT_EQ(model->columnCount(), 9);
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Name");
        // Reset emits contentsChanged alone, with no cleared signal and no rebuild.
        EXPECT_EQ(events, (std::vector<std::string>{"changed"})) << "no rows are built";
        if (family == 846) {
            ASSERT_EQ(model->rowCount(), 2);
            // The 846 branches stay in place but disabled; a build enables them again.
            EXPECT_FALSE(model->item(0, 0)->isEnabled());
            EXPECT_FALSE(model->item(1, 0)->isEnabled());
        } else {
            EXPECT_EQ(model->rowCount(), 0);
        }
    }
}

// ---- edits -------------------------------------------------------------------------------------

TEST_F(WrenchTree, MovesAtTheEndsChangeNothingButStillRebuild) {
    build847();
    model->reload();
    events.clear();
    // Moving the first entry up and the last one down leaves the order as it was, yet each call
    // still emits moved and rebuilds.
    model->moveUp(0);
    model->moveDown(2);
    EXPECT_EQ(imageNames(), (std::vector<std::string>{"S1", "J3", "S2"}));
    EXPECT_EQ(seen("moved"), 2);
    EXPECT_EQ(seen("changed"), 2) << "each move rebuilds";
    // moveUp(1) swaps positions 0 and 1. The moveDown(1) below then swaps 1 and 2, turning J3, S1,
    // S2 into J3, S2, S1.
    model->moveUp(1);
    EXPECT_EQ(imageNames(), (std::vector<std::string>{"J3", "S1", "S2"}));
    EXPECT_EQ(text(0, 1), "J3");
    model->moveDown(1);
    EXPECT_EQ(imageNames(), (std::vector<std::string>{"J3", "S2", "S1"}));
    events.clear();
    // Out-of-range positions for moves and copies emit no signal and report no error.
    model->moveUp(3);
    model->moveDown(99);
    model->copyToDb(-1);
    model->copyToDb(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WrenchTree, RemovingAListRemovesExactlyTheNamedEntries) {
    j1 = storedJoint("J1", 2000);
    std::vector<QXlib_Seq> stored;
    for (const char* name : {"A", "B", "C", "D", "E"}) stored.push_back(storedSequence(name, {&j1}));
    // Each list names B and D at positions 1 and 3, in either order, repeated, or with -1 and 9.
    // All of them must leave A, C, E. Removing 1 and then the shifted 3 would instead drop B and
    // E.
    const std::vector<std::vector<int>> lists = {{1, 3}, {3, 1}, {3, 3, 1}, {3, 1, 9, -1}};
    for (const std::vector<int>& list : lists) {
        SCOPED_TRACE(::testing::PrintToString(list));
        {
            // Both machine lists are emptied so each round starts from an empty wrench before the
            // five sequences are added again.
            auto content = machine.LockContent();
            machine.get_Sequences().clear();
            machine.get_Joints().clear();
        }
        for (QXlib_Seq& sequence : stored) model->addSequence(sequence);
        ASSERT_EQ(imageNames(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
        events.clear();
        model->removeFromWrench(QList<int>(list.begin(), list.end()));
        EXPECT_EQ(imageNames(), (std::vector<std::string>{"A", "C", "E"}));
        EXPECT_EQ(seen("removed"), 1);
        EXPECT_EQ(seen("changed"), 1) << "rebuilt once";
        EXPECT_EQ(model->rowCount(), 3);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(WrenchTree, CopyingEntriesIntoTheDatabase) {
    {
        // Entries read from a wrench: nothing of them is in the database yet.
        auto content = machine.LockContent();
        QXlib_Joint a;
        // The device ids here are what the sequence's device_joint_ids {1, 2} point at.
        a.device_joint_id = 1;
        a.name = "WA";
        a.torque = 2500;
        a.unit = 0;
        a.method = 1;
        a.mode = 3;
        // Entries are tied to the connected device before they are placed in the image.
        a.AssignBaseDevice(machine.get_Device());
        QXlib_Joint b = a;
        b.device_joint_id = 2;
        b.name = "WB";
        b.torque = 3500;
        machine.get_Joints() = {a, b};
        QXlib_Seq sequence;
        sequence.seq_name = "WS";
        sequence.device_seq_id = 0;
        sequence.device_joint_ids = {1, 2};
        sequence.AssignBaseDevice(machine.get_Device());
        // This builds a one-step entry from WB, with a device id of 10001 above the offset, so it
        // lists as a joint entry.
        QXlib_Seq single(b);
        single.device_seq_id = 10001;
        machine.get_Sequences() = {sequence, single};
    }
    model->reload();
    events.clear();

    // Copying the joint entry stores WB alone. Its torque of 3500 hundredths lands in the database
    // as 35, and no sequence is written.
    model->copyToDb(1);
    EXPECT_EQ(events, (std::vector<std::string>{"joint copied WB"}));
    EXPECT_EQ(count("select count(*) from joint_setting where name='WB' and torque=35"), 1);
    EXPECT_EQ(count("select count(*) from sequence"), 0);

    events.clear();
    // Copying the sequence resolves its device joint ids 1 and 2 to WA and WB. The joins below
    // check that they were written in step order.
    model->copyToDb(0);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence copied WS"}));
    EXPECT_EQ(count("select count(*) from sequence where name='WS'"), 1);
    EXPECT_EQ(raw->rows("select j.name from sequence_joints s join joint_setting j on j.id=s.joint "
                        "join sequence q on q.id=s.sequence where q.name='WS' order by s._order"),
              (std::vector<std::string>{"WA", "WB"}));
    EXPECT_TRUE(errors.empty());
}

// ---- message boxes and errors ------------------------------------------------------------------

// Notes the content-lock levels the user-interface thread holds whenever a message box is open.
class LockWitness {
public:
    // Every 2 ms, while the event loop runs (a modal box runs its own loop), this notes whether a
    // message box is active and records the highest content-lock level held at that moment.
    explicit LockWitness(QXlib::QuelvStateMachine& machine) : machine_(machine) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) {
                ++seen_;
                held_ = std::max(held_, machine_.HeldContentLevels());
            }
        });
        timer_.start(2);
    }
    int boxesSeen() const { return seen_; }
    int levelsHeld() const { return held_; }

private:
    QXlib::QuelvStateMachine& machine_;
    QTimer timer_;
    int seen_ = 0;
    int held_ = 0;
};

TEST_F(WrenchTree, AStepOutOfTheMeasuringRangeIsAWarningOtherRefusalsAreErrors) {
    // Declined errors travel on to the model, so refusals can be told apart as a box or as an
    // emitted error.
    ErrorSlot::takes() = false;
    j1 = storedJoint("J1", 2000);
    j2 = storedJoint("J2", 15000);  // 150 N·m on a wrench of 10 - 100 N·m
    s1 = storedSequence("S1", {&j1, &j2});
    model->reload();
    events.clear();
    {
        LockWitness witness(machine);
        // The responder answers each modal box with Ok and records its title, text, icon and
        // format.
        testsupport::ModalDialogResponder responder(QMessageBox::Ok);
        model->addSequence(s1);
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].title, "Warnung");
        EXPECT_EQ(responder.boxes()[0].text, kSequenceWarning);
        EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Warning);
        EXPECT_GE(witness.boxesSeen(), 1);
        // Zero levels while the box is open shows that the content lock is released before the box
        // is raised.
        EXPECT_EQ(witness.levelsHeld(), 0) << "no box while the content lock is held";
    }
    EXPECT_TRUE(events.empty()) << "no added signal, no rebuild";
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(imageNames().empty());

    // A sequence without steps is refused for another reason: the error goes on.
    QXlib_Seq empty = storedSequence("Leer", {});
    {
        // The empty sequence raises no box; its refusal reaches errors as QXLIB_UNSUPPORTED.
        testsupport::ModalDialogResponder responder(QMessageBox::Ok);
        model->addSequence(empty);
        EXPECT_TRUE(responder.boxes().empty());
    }
    EXPECT_EQ(errors, (std::vector<int>{QXLIB_UNSUPPORTED}));
    EXPECT_TRUE(events.empty());
}

TEST_F(WrenchTree, UpdatingShowsEntriesThatNoLongerFitAndStillReportsTheUpdate) {
    // The markup in the name checks that the failure box shows it as plain text, not as rich text.
    j1 = storedJoint("J<b>1", 2000);
    j2 = storedJoint("J2", 3000);
    model->addFastenerSetting(j1);
    model->addFastenerSetting(j2);
    ASSERT_EQ(imageNames(), (std::vector<std::string>{"J<b>1", "J2"}));
    // J<b>1's newest version no longer fits, J2's does.
    QXlib_Joint tooStrong = j1;
    // 15000 hundredths is 150 N·m, too strong for the wrench, whereas J2's 6000 is 60 N·m and
    // fits.
    tooStrong.torque = 15000;
    QXlib::QXlib_JointStoreAdapter::Update(tooStrong);
    QXlib_Joint stronger = j2;
    stronger.torque = 6000;
    QXlib::QXlib_JointStoreAdapter::Update(stronger);
    readVersions();
    model->reload();
    events.clear();
    {
        LockWitness witness(machine);
        testsupport::ModalDialogResponder responder(QMessageBox::Ok);
        // The box names only J<b>1, yet updated and changed are still emitted once each
        // afterwards.
        model->updateWrench();
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].title, "Aktualisierung fehlgeschlagen");
        EXPECT_EQ(responder.boxes()[0].text,
                  "Das Objekt J<b>1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum "
                  "angeschlossenen Schlüssel passen.");
        EXPECT_EQ(responder.boxes()[0].format, Qt::PlainText);
        EXPECT_EQ(witness.levelsHeld(), 0);
    }
    EXPECT_EQ(seen("updated"), 1);
    EXPECT_EQ(seen("changed"), 1);
    {
        auto content = machine.LockContent();
        // Comparing store ids shows which record each entry now holds after the update.
        ASSERT_EQ(machine.get_Sequences().size(), 2u);
        EXPECT_EQ(machine.get_Sequences()[1].get_StoreAdapter().id, stronger.get_StoreAdapter().id);
        EXPECT_EQ(machine.get_Sequences()[0].get_StoreAdapter().id, j1.get_StoreAdapter().id);
    }
}

TEST_F(WrenchTree, LibraryFailuresAreEmittedAndNeverLeaveASlot) {
    build847();
    model->reload();
    {
        // The model's copy names an entry the image no longer holds.
        auto content = machine.LockContent();
        // The image loses S2 while the model still shows three rows, so position 2 exists only in
        // the model.
        machine.get_Sequences().pop_back();
    }
    events.clear();
    // The single-position and list overloads of removal, and the move, each report
    // QXLIB_ERR_DATA_CONSISTENCY through qxlibErrorOccured rather than throwing.
    EXPECT_NO_THROW(model->removeFromWrench(2u));
    EXPECT_NO_THROW(model->moveUp(2));
    EXPECT_NO_THROW(model->removeFromWrench(QList<int>{2}));
    EXPECT_EQ(errors, (std::vector<int>{QXLIB_ERR_DATA_CONSISTENCY, QXLIB_ERR_DATA_CONSISTENCY,
                                        QXLIB_ERR_DATA_CONSISTENCY}));
    EXPECT_EQ(seen("moved"), 0);
    EXPECT_EQ(seen("removed"), 1) << "the list removal reports its end";

    // A joint entry whose joint setting the image lacks is not copied as a default one.
    {
        auto content = machine.LockContent();
        // J3's entry now names device joint 77, which the image does not hold, so the build shows
        // a default setting in its place.
        machine.get_Sequences()[1].device_joint_ids = {77};
    }
    model->reload();
    errors.clear();
    events.clear();
    // The joint count taken before the copy proves afterwards that nothing was inserted.
    const int joints = count("select count(*) from joint_setting");
    {
        // This catches the console diagnostic the missing lookup writes during the copy.
        testsupport::CapturedStream out(1);
        model->copyToDb(1);
    }
    EXPECT_EQ(errors, (std::vector<int>{QXLIB_ASSERT_JSETTINGS_NOTFOUND}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(count("select count(*) from joint_setting"), joints);
}

}  // namespace
