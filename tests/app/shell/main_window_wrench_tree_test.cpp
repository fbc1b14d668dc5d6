// The start tab's wrench tree inside the real window (offscreen, fresh database): entries of the
// wrench image copied into the database reach the database views before the wrench tree is built
// again, edits and deletions in the database views rebuild the wrench tree, and the start tab
// refills it from the image of a connected wrench.

#include <gtest/gtest.h>

#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window_wiring_fixture.h"
#include "records/QXlib_Device.h"
#include "statemachine/QuelvStateMachine.h"
#include "support/modal_dialog_responder.h"

namespace {

using namespace shelltest;

class WrenchTreeWiringTest : public WiringTest {
protected:
    mdl_StartTabWrenchView& wrenchTree() { return Access::startTabWrench(*window); }

    // A joint setting the connected 847 takes: torque only, within its range.
    static QXlib_Joint fitting(const std::string& name, int torque = 5000) {
        QXlib_Joint j;
        j.name = name;
        j.unit = 0;
        j.method = 1;
        j.mode = 3;
        j.torque = torque;
        j.attention = 0;
        return j;
    }
    // Created in the editor.
    int createFitting(const std::string& name) {
        QXlib_Joint j = fitting(name);
        testsupport::ModalDialogResponder responder;
        emit editor().fastenerSettingCreated(j);
        for (const auto& box : responder.boxes()) {
            ADD_FAILURE() << "unexpected box: " << qPrintable(box.title) << ": " << qPrintable(box.text);
        }
        return j.get_StoreAdapter().id;
    }

    // An 847 wrench of 10 - 100 N·m that is connected and has been read.
    void connectWrench() {
        QXlib::QuelvStateMachine& machine = window->machine();
        const auto content = machine.LockContent();
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(20);
        device.RegisterConnected();
        device.set_ModelFamily(847);
        device.set_DeviceType(5);
        device.set_Capability(1, 1);
    }

    // The image a read of the wrench leaves behind: joint settings WA (number 1) and WB (2), the
    // sequence WS of both and the single joint setting WB; nothing of it is in the database.
    void readImage() {
        QXlib::QuelvStateMachine& machine = window->machine();
        const auto content = machine.LockContent();
        QXlib_Joint a = fitting("WA", 2500);
        a.device_joint_id = 1;
        a.AssignBaseDevice(machine.get_Device());
        QXlib_Joint b = a;
        b.name = "WB";
        b.torque = 3500;
        b.device_joint_id = 2;
        machine.get_Joints() = {a, b};
        QXlib_Seq sequence;
        sequence.seq_name = "WS";
        sequence.device_seq_id = 0;
        sequence.device_joint_ids = {1, 2};
        sequence.AssignBaseDevice(machine.get_Device());
        QXlib_Seq single(b);
        single.device_seq_id = QXlib_Seq::kOneStepIdBase + 1;
        machine.get_Sequences() = {sequence, single};
    }

    // The window's report that the wrench has been read; the image fits the wrench, so no box.
    void reportRead() {
        testsupport::ModalDialogResponder responder;
        emit window->readingFromWrenchComplete();
        for (const auto& box : responder.boxes()) {
            ADD_FAILURE() << "unexpected box: " << qPrintable(box.title) << ": " << qPrintable(box.text);
        }
    }

    // Names of the wrench tree's top-level rows (an 847 shows its entries without branches).
    QStringList wrenchRows() {
        QStringList rows;
        const QAbstractItemModel* model = widget<QTreeView>("tre_WrenchSequencesAndFasteners")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows << model->index(row, 1).data().toString();
        }
        return rows;
    }

    // Notes which of the four models announced new contents, in the order they did.
    void recordContents() {
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        QObject::connect(&startTab(), &mdl_StartTabDbView::contentsChanged, note("database tree"));
        QObject::connect(&joints(), &mdl_FastenerSettings::contentsChanged, note("joints"));
        QObject::connect(&sequences(), &mdl_Sequences::contentsChanged, note("sequences"));
        QObject::connect(&wrenchTree(), &mdl_StartTabWrenchView::contentsChanged, note("wrench tree"));
    }
    // Each name once, where it first appeared.
    std::vector<std::string> firstAppearances() const {
        std::vector<std::string> order;
        for (const std::string& event : events) {
            if (std::find(order.begin(), order.end(), event) == order.end()) {
                order.push_back(event);
            }
        }
        return order;
    }

    static std::vector<std::string> storedSequences() {
        std::vector<std::string> names;
        for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllSequences()) {
            names.push_back(QXlib::LoadSequence(identity).seq_name);
        }
        return names;
    }

    std::vector<std::string> events;
};

// ---- copying from the wrench into the database -----------------------------------------------

TEST_F(WrenchTreeWiringTest, CopiedSequenceReachesTheDatabaseViewsBeforeTheWrenchTreeIsRebuilt) {
    createFitting("Kept");
    connectWrench();
    readImage();
    reportRead();
    ASSERT_EQ(wrenchRows(), QStringList({"WS", "WB"}));
    recordContents();

    testsupport::ModalDialogResponder responder;
    wrenchTree().copyToDb(0);
    EXPECT_TRUE(responder.boxes().empty());

    EXPECT_EQ(storedSequences(), std::vector<std::string>{"WS"});
    EXPECT_EQ(storedJoints().count("WA"), 1u);
    EXPECT_EQ(storedJoints().count("WB"), 1u);
    EXPECT_EQ(firstAppearances(),
              (std::vector<std::string>{"database tree", "joints", "sequences", "wrench tree"}));
    // The wrench tree is built last, after every database view has its new contents.
    const auto firstWrench = std::find(events.begin(), events.end(), "wrench tree");
    EXPECT_TRUE(std::all_of(firstWrench, events.end(), [](const std::string& e) {
        return e == "wrench tree";
    })) << ::testing::PrintToString(events);

    QStringList shownJoints = names(joints());
    shownJoints.sort();
    EXPECT_EQ(shownJoints, QStringList({"Kept", "WA", "WB"}));
    EXPECT_EQ(widget<QTableView>("tbl_FastenerSettings")->model()->rowCount(), 3);
    EXPECT_EQ(sequences().rowCount(), 1);
    EXPECT_EQ(widget<QTreeView>("tre_SequencesDB")->model()->rowCount(), 1);
    EXPECT_EQ(branchRows(kSequenceBranch).filter("WS").size(), 1);
    for (const char* name : {"Kept", "WA", "WB"}) {
        EXPECT_TRUE(anyContains(branchRows(kJointBranch), name)) << name;
    }
    EXPECT_EQ(wrenchRows(), QStringList({"WS", "WB"}));
}

TEST_F(WrenchTreeWiringTest, CopiedSingleJointSettingJoinsTheJointModelAlone) {
    createFitting("Kept");
    connectWrench();
    readImage();
    reportRead();
    recordContents();

    testsupport::ModalDialogResponder responder;
    wrenchTree().copyToDb(1);
    EXPECT_TRUE(responder.boxes().empty());

    EXPECT_EQ(storedJoints().count("WB"), 1u);
    EXPECT_TRUE(storedSequences().empty());
    EXPECT_EQ(events, std::vector<std::string>{"joints"});
    EXPECT_EQ(names(joints()), QStringList({"Kept", "WB"}));
    EXPECT_EQ(widget<QTableView>("tbl_FastenerSettings")->model()->rowCount(), 2);
    // The joint model's new row reaches the database tree as every new row does; nothing is
    // built again.
    EXPECT_TRUE(anyContains(branchRows(kJointBranch), "WB"));
    EXPECT_EQ(branchRows(kJointBranch).size(), 2);
    EXPECT_EQ(wrenchRows(), QStringList({"WS", "WB"}));
}

TEST_F(WrenchTreeWiringTest, CopyOfASequenceWhoseNameIsTakenShowsOneBoxAndChangesNoView) {
    const int step = createFitting("Step");
    QXlib_Seq taken;
    taken.seq_name = "WS";
    taken.set_JointIds({step});
    QXlib::QXlib_SeqStoreAdapter::Insert(taken);
    sequences().reload();
    connectWrench();
    readImage();
    reportRead();
    const QStringList jointsBefore = names(joints());
    const QStringList treeBefore = branchRows(kJointBranch) + branchRows(kSequenceBranch);
    recordContents();

    testsupport::ModalDialogResponder responder;
    wrenchTree().copyToDb(0);

    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes().front().title, "Name vergeben");
    EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
    EXPECT_EQ(storedSequences(), std::vector<std::string>{"WS"});
    EXPECT_EQ(storedJoints().size(), 1u);
    EXPECT_EQ(names(joints()), jointsBefore);
    EXPECT_EQ(branchRows(kJointBranch) + branchRows(kSequenceBranch), treeBefore);
}

// ---- the database views rebuild the wrench tree ---------------------------------------------

class WrenchTreeRebuildTest;

struct RebuildCase {
    const char* label;
    // Makes the change in the database views, as the user's action reports it.
    void (WrenchTreeRebuildTest::*change)();
    std::vector<std::string> expected;
};

void PrintTo(const RebuildCase& c, std::ostream* out) {
    *out << c.label;
}

class WrenchTreeRebuildTest : public WrenchTreeWiringTest, public ::testing::WithParamInterface<RebuildCase> {
public:
    // Selects, as the user does, the rows of a view that show `name` in any cell; answers the
    // selected rows.
    QModelIndexList select(QAbstractItemView* view, const QString& name) {
        QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->index(row, column).data().toString() == name) {
                    view->selectionModel()->select(model->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
        }
        return view->selectionModel()->selectedRows();
    }
    void editJoint() {
        QXlib_Joint edited = joints().fastenerSettingById(stepId);
        edited.torque = 2500;
        emit editor().fastenerSettingEdited(edited);
    }
    void deleteJoint() {
        emit window->deleteFastenerSettingsClicked(
            select(widget<QTableView>("tbl_FastenerSettings"), "Loose"));
    }
    void editSequence() {
        QXlib_Seq edited = QXlib::LoadSequence(QXlib::QXlib_StoreAdapter(sequenceId));
        edited.set_JointIds({stepId, stepId});
        emit Access::sequenceEditor(*window).sequenceEdited(edited);
    }
    void deleteSequence() {
        emit window->deleteSequenceClicked(select(widget<QTreeView>("tre_SequencesDB"), "Made"));
    }

    int stepId = 0;
    int sequenceId = 0;
};

TEST_P(WrenchTreeRebuildTest, TheWrenchTreeIsReadAgainAtItsPlaces) {
    stepId = createFitting("Step");
    createFitting("Loose");
    QXlib_Seq made;
    made.seq_name = "Made";
    made.set_JointIds({stepId});
    emit Access::sequenceEditor(*window).sequenceCreated(made);
    sequenceId = made.get_StoreAdapter().id;
    ASSERT_GT(sequenceId, 0);
    connectWrench();
    readImage();
    reportRead();
    ASSERT_EQ(wrenchRows(), QStringList({"WS", "WB"}));
    // The image changes behind the tree's back: only a new read shows it.
    {
        const auto content = window->machine().LockContent();
        window->machine().get_Sequences().pop_back();
    }

    QObject::connect(&wrenchTree(), &mdl_StartTabWrenchView::readingFromWrenchFinished,
                     [this] { events.push_back("wrench read"); });
    QObject::connect(&joints(), &mdl_FastenerSettings::readingFromDatabaseFinished,
                     [this] { events.push_back("joints read"); });
    testsupport::ModalDialogResponder responder;
    (this->*GetParam().change)();

    EXPECT_TRUE(responder.boxes().empty());
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_EQ(wrenchRows(), QStringList({"WS"}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WrenchTreeRebuildTest,
    ::testing::Values(
        // Inside the update the replaced version goes (a read), then the joint model reloads;
        // the editor's own report reads once more.
        RebuildCase{"EditedJointSetting",
                    &WrenchTreeRebuildTest::editJoint,
                    {"wrench read", "joints read", "wrench read"}},
        RebuildCase{"DeletedJointSetting", &WrenchTreeRebuildTest::deleteJoint, {"wrench read"}},
        RebuildCase{"EditedSequence", &WrenchTreeRebuildTest::editSequence, {"wrench read", "wrench read"}},
        RebuildCase{"DeletedSequence", &WrenchTreeRebuildTest::deleteSequence, {"wrench read"}}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.label); });

// ---- the start tab ---------------------------------------------------------------------------

TEST_F(WrenchTreeWiringTest, StartTabRefillsTheWrenchTreeOnlyForASupportedWrench) {
    // The image is there before any wrench is known; without one the start tab leaves the tree
    // alone, with a supported one it shows the image.
    readImage();
    struct Case {
        const char* label;
        bool connected;
        QStringList shown;
    };
    const Case cases[] = {
        {"no wrench", false, {}},
        {"supported wrench", true, {"WS", "WB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.connected) {
            connectWrench();
        }
        testsupport::ModalDialogResponder responder;
        window->on_btn_StartTab_clicked();
        EXPECT_TRUE(responder.boxes().empty());
        EXPECT_EQ(wrenchRows(), c.shown);
    }
}

}  // namespace
