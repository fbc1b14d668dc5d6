// The wrench image as the user interface edits it: joints and sequences placed from the record
// store, the image limits, swapping, deletion, bringing a sequence up to date, the consistency
// of read results and the small commands.

#include <ctime>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "records/QXlib_Fastenerdata.h"
#include "support/captured_stream.h"

namespace {

using contenttest::ContentStore;
using contenttest::Errors;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// A thrown error carries this signature as its message, while the error slot receives the readable
// text.
constexpr const char kAddSignature[] =
    "bool QXlib::QuelvStateMachine::AddSequenceToDevice(QXlib::QXlib_Seq&)";

// An image joint with a number on the wrench.
QXlib_Joint image_joint(int id, const std::string& name, int torque = 5000, bool direct = false) {
    // A joint as if read from the wrench: it has a wrench number but no record id. The number is
    // cast to unsigned char, so the tests keep to 1 through 255.
    QXlib_Joint joint;
    joint.device_joint_id = static_cast<unsigned char>(id);
    joint.name = name;
    joint.torque = torque;
    joint.is_direct = direct;
    return joint;
}

// The steps are wrench joint numbers, not record ids. This differs from stored_sequence, whose
// steps are record ids.
QXlib_Seq image_sequence(int id, const std::string& name, std::vector<int> steps, bool one_step = false) {
    QXlib_Seq sequence;
    sequence.device_seq_id = id;
    sequence.seq_name = name;
    sequence.device_joint_ids = std::move(steps);
    sequence.one_step = one_step;
    return sequence;
}

using SharedJoints = ContentStore;

// Record 12 appears in both sequences but is expected only once in the image. Joints are numbered
// 1 and 2 in order of first use, and sequence B reuses number 2.
TEST_F(SharedJoints, OneJointSettingInTwoSequencesIsPlacedOnce) {
    store_joint(11, "J", 50);
    store_joint(12, "K", 60);
    QXlib_Seq first = stored_sequence(10, "A", {11, 12});
    QXlib_Seq second = stored_sequence(11, "B", {12});
    // stored_sequence writes nothing, so storing the rows after building the records changes
    // nothing.
    store_sequence(10, "A", {11, 12});
    store_sequence(11, "B", {12});
    EXPECT_TRUE(machine.AddSequenceToDevice(first));
    EXPECT_TRUE(machine.AddSequenceToDevice(second));
    ASSERT_EQ(machine.get_Joints().size(), 2u);
    ASSERT_EQ(machine.get_Sequences().size(), 2u);
    EXPECT_EQ(machine.get_Sequences()[0].device_joint_ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(machine.get_Sequences()[1].device_joint_ids, (std::vector<int>{2}));
    EXPECT_EQ(sequence_ids(), (std::vector<int>{0, 1}));
    EXPECT_EQ(first.device_joint_ids, (std::vector<int>{11, 12})) << "the caller's record stays as it was";
}

// The two settings differ only in angle (30 against 45). Method 1 is expected to merge them into
// one image joint, while methods 2 to 4 keep two.
TEST_F(SharedJoints, TargetAngleCountsOnlyWhereTheMethodMeasuresIt) {
    struct Case {
        int method;
        size_t joints;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}};
    int id = 1;
    for (const Case& c : cases) {
        // Only the image is cleared and the rows stay, so the ids advance by 2 per case (1 and 2,
        // then 3 and 4) to avoid primary key clashes.
        machine.get_Joints().clear();
        machine.get_Sequences().clear();
        store_joint(id, "W", 50, c.method, 30);
        store_joint(id + 1, "W", 50, c.method, 45);
        // These one-step records carry store id 0, and no sequence rows are stored for them. Only
        // the joint steps come from the database.
        QXlib_Seq a = stored_sequence(0, "", {id});
        a.one_step = true;
        QXlib_Seq b = stored_sequence(0, "", {id + 1});
        b.one_step = true;
        a.seq_name = "A";
        b.seq_name = "B";
        // The return values are not checked: only the joint count is compared.
        machine.AddSequenceToDevice(a);
        machine.AddSequenceToDevice(b);
        EXPECT_EQ(machine.get_Joints().size(), c.joints) << "method " << c.method;
        id += 2;
    }
}

using ImageLimits = ContentStore;

// 250 wrench joints fill the image, so the joint of record 1 would be the 251st. Even with the
// slot set, the call both reports to the slot and throws.
TEST_F(ImageLimits, A251stJointIsRefusedThroughTheSlotAndThrown) {
    for (int id = 1; id <= 250; ++id)
        machine.get_Joints().push_back(image_joint(id, "J" + std::to_string(id)));
    store_joint(1, "new", 50);
    QXlib_Seq sequence = stored_sequence(5, "S", {1});
    store_sequence(5, "S", {1});
    try {
        machine.AddSequenceToDevice(sequence);
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_ERR_DEVICE_DATA_EXCEEDED);
        EXPECT_EQ(error.get_Message(), kAddSignature);
    }
    ASSERT_EQ(Errors::list().size(), 1u);
    EXPECT_EQ(Errors::list()[0].get_Code(), 7);
    EXPECT_EQ(
        Errors::list()[0].get_Message(),
        "The number of different joints on device exceeded.\n\nMaximum allowed joints on device:'250'\n");
    // Nothing is partly added: the joints stay at 250 and no sequence is placed.
    EXPECT_EQ(machine.get_Joints().size(), 250u);
    EXPECT_TRUE(machine.get_Sequences().empty());
}

// Sequences 0 to 249 fill the image. The one joint is already there, so only the sequence limit is
// hit.
TEST_F(ImageLimits, A251stSequenceIsRefusedThroughTheSlotAndThrown) {
    machine.get_Joints().push_back(image_joint(1, "J"));
    for (int id = 0; id < 250; ++id)
        machine.get_Sequences().push_back(image_sequence(id, "S" + std::to_string(id), {1}));
    store_joint(1, "new", 50);
    QXlib_Seq sequence = stored_sequence(5, "new", {1});
    store_sequence(5, "new", {1});
    EXPECT_THROW(machine.AddSequenceToDevice(sequence), QXlib_error);
    ASSERT_EQ(Errors::list().size(), 1u);
    EXPECT_EQ(Errors::list()[0].get_Message(),
              "The sequence number on device exceeded.\n\nMaximum allowed sequences on device:'250'\n");
    EXPECT_EQ(machine.get_Sequences().size(), 250u);
}

// Unlike the 251st cases, a set slot here makes the call return false without throwing. The
// reported text also lacks the maximum line.
TEST_F(ImageLimits, ASingleSequenceWrenchTakesNoSecond) {
    struct Case {
        int type_code;
        int family;
        int device_type;
    } cases[] = {{24, 847, 5}, {3, 874, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type_code);
        connect(c.type_code, c.family, c.device_type);
        // assign replaces whatever the previous case left with a single one-step sequence.
        machine.get_Sequences().assign(1, image_sequence(10000, "one", {1}, true));
        // The record id equals the type code, so the two cases use different rows (24 and 3).
        store_joint(c.type_code, "J", 50);
        update_joint(c.type_code, "mode=1, attention=0");
        QXlib_Joint joint = image_joint(0, "J");
        joint.get_StoreAdapter().id = c.type_code;
        // The second sequence is built from a joint rather than from stored sequence rows, and no
        // sequence row exists for it.
        QXlib_Seq second(joint);
        second.AssignBaseDevice(machine.get_Device());

        // With an error slot: reported and refused.
        Errors::list().clear();
        machine.cb_Error = &Errors::take;
        EXPECT_FALSE(machine.AddSequenceToDevice(second));
        ASSERT_FALSE(Errors::list().empty());
        EXPECT_EQ(Errors::list().back().get_Code(), 7);
        EXPECT_EQ(Errors::list().back().get_Message(), "The sequence number on device exceeded.");

        // Without: thrown with the signature.
        machine.cb_Error = nullptr;
        try {
            machine.AddSequenceToDevice(second);
            ADD_FAILURE() << "no error";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), 7);
            EXPECT_EQ(error.get_Message(), kAddSignature);
        }
        // Neither path added the sequence.
        EXPECT_EQ(machine.get_Sequences().size(), 1u);
    }
}

using Swapping = ContentStore;

// MoveUp on the first entry and MoveDown on the last leave the order as it is. Numbers follow
// places, so after MoveUp on B the order is B, A, C and the numbers are still 0, 1, 2.
TEST_F(Swapping, MovesKeepTheNumbersInListOrder) {
    auto fill = [&] {
        machine.get_Sequences() = {image_sequence(0, "A", {1}), image_sequence(1, "B", {1}),
                                   image_sequence(2, "C", {1})};
    };
    struct Case {
        QXlib::ManipFunction kind;
        int id;
        std::vector<std::string> order;
    } cases[] = {
        {QXlib::MoveUp, 0, {"A", "B", "C"}},
        {QXlib::MoveDown, 2, {"A", "B", "C"}},
        {QXlib::MoveUp, 1, {"B", "A", "C"}},
        {QXlib::MoveDown, 1, {"A", "C", "B"}},
    };
    for (const Case& c : cases) {
        fill();
        // A copy of the image entry serves as the record that names what to move.
        QXlib_Seq record = machine.get_Sequences()[static_cast<size_t>(c.id)];
        machine.ManipulateSequences(c.kind, record);
        EXPECT_EQ(sequence_names(), c.order) << c.kind << " on " << c.id;
        EXPECT_EQ(sequence_ids(), (std::vector<int>{0, 1, 2}));
    }
}

// An 846 read numbers its one-step entries by their joints (10000 + joint number), not by their
// places: a move or a deletion keeps every number unique and with its entry.
TEST_F(Swapping, NumbersAnImageReadFromAn846GaveStayWithTheirEntries) {
    connect(19, 846, 5);
    machine.get_Joints() = {image_joint(1, "M6"), image_joint(2, "X"), image_joint(3, "M8")};
    struct Case {
        QXlib::ManipFunction kind;
        size_t place;
        std::vector<std::string> names;
        std::vector<int> ids;
    } cases[] = {
        {QXlib::MoveUp, 2, {"M6", "COVER", "M8"}, {10001, 1, 10003}},
        {QXlib::MoveDown, 0, {"M8", "M6", "COVER"}, {10003, 10001, 1}},
        {QXlib::MoveUp, 1, {"M8", "M6", "COVER"}, {10003, 10001, 1}},
        {QXlib::Delete, 0, {"M8", "COVER"}, {10003, 1}},
        {QXlib::Delete, 1, {"M6", "COVER"}, {10001, 1}},
    };
    for (const Case& c : cases) {
        // The image is rebuilt for each case. For example, Delete at place 0 removes M6, and COVER
        // keeps number 1 even though it moves to place 1.
        machine.get_Sequences() = {image_sequence(10001, "M6", {1}, true), image_sequence(10003, "M8", {3}, true),
                                   image_sequence(1, "COVER", {2})};
        QXlib_Seq record = machine.get_Sequences()[c.place];
        machine.ManipulateSequences(c.kind, record);
        EXPECT_EQ(sequence_names(), c.names) << c.kind << " at " << c.place;
        EXPECT_EQ(sequence_ids(), c.ids) << c.kind << " at " << c.place;
    }
}

using Deletion = ContentStore;

// The message names DeleteSequenceFromDevice, not ManipulateSequences, although the call went
// through ManipulateSequences with Delete.
TEST_F(Deletion, AnIdNotOnTheWrenchThrows12) {
    machine.get_Sequences() = {image_sequence(0, "A", {1})};
    QXlib_Seq missing = image_sequence(4, "X", {1});
    try {
        machine.ManipulateSequences(QXlib::Delete, missing);
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
        EXPECT_EQ(error.get_Message(),
                  "void QXlib::QuelvStateMachine::DeleteSequenceFromDevice(QXlib::QXlib_Seq&)");
    }
}

// Deleting B at place 1 drops the later numbers by one: the one-step 10002 becomes 10001 and C
// goes from 3 to 2. The next added sequence then takes 3, the number after 2.
TEST_F(Deletion, LaterSequencesTakeTheNumbersOfTheirNewPlaces) {
    machine.get_Joints() = {image_joint(1, "J")};
    machine.get_Sequences() = {image_sequence(0, "A", {1}), image_sequence(1, "B", {1}),
                               image_sequence(10002, "one", {1}, true), image_sequence(3, "C", {1})};
    QXlib_Seq b = machine.get_Sequences()[1];
    machine.DeleteSequenceFromDevice(b);
    EXPECT_EQ(sequence_names(), (std::vector<std::string>{"A", "one", "C"}));
    EXPECT_EQ(sequence_ids(), (std::vector<int>{0, 10001, 2}));

    store_joint(7, "K", 50);
    store_sequence(8, "D", {7});
    QXlib_Seq d = stored_sequence(8, "D", {7});
    ASSERT_TRUE(machine.AddSequenceToDevice(d));
    EXPECT_EQ(sequence_ids(), (std::vector<int>{0, 10001, 2, 3}));
}

// Sequence A still uses joint 1 (twice), so on the 846 the one-step entry for joint 1 stays. With
// the same image on an 847, the same call removes it.
TEST_F(Deletion, On846AOneStepSequenceOfAUsedJointStays) {
    connect(19, 846, 5);
    machine.get_Joints() = {image_joint(1, "J")};
    machine.get_Sequences() = {image_sequence(0, "A", {1, 1}), image_sequence(10001, "J", {1}, true)};
    QXlib_Seq one_step = machine.get_Sequences()[1];
    machine.DeleteSequenceFromDevice(one_step);
    EXPECT_EQ(machine.get_Sequences().size(), 2u);
    connect(20, 847, 5);
    machine.DeleteSequenceFromDevice(one_step);
    EXPECT_EQ(machine.get_Sequences().size(), 1u) << "other families take it out";
}

using Manipulation = ContentStore;

// 8 is not one of the kinds passed below. ManipulateSequences takes a QXlib_BaseDevAdapter
// reference, so the kind decides whether a joint or a sequence is expected. A mismatch is expected
// to throw std::bad_cast.
TEST_F(Manipulation, AnUnknownKindOrAWrongRecordIsRefused) {
    QXlib_Seq sequence;
    try {
        machine.ManipulateSequences(static_cast<QXlib::ManipFunction>(8), sequence);
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), 17);
        EXPECT_EQ(error.get_Message(),
                  "void QXlib::QuelvStateMachine::ManipulateSequences(ManipFunction, "
                  "QXlib::QXlib_BaseDevAdapter&)");
    }
    QXlib_Joint joint;
    for (QXlib::ManipFunction kind : {QXlib::MoveUp, QXlib::MoveDown, QXlib::Delete, QXlib::AddSequence,
                                      QXlib::SequenceToDatabase, QXlib::UpdateVersion}) {
        EXPECT_THROW(machine.ManipulateSequences(kind, joint), std::bad_cast) << kind;
    }
    for (QXlib::ManipFunction kind : {QXlib::AddJoint, QXlib::JointToDatabase}) {
        EXPECT_THROW(machine.ManipulateSequences(kind, sequence), std::bad_cast) << kind;
    }
}

// The unit, method and mode match what store_joint wrote for record 3 (0, 1 and 3). The result is
// expected to be a one-step sequence numbered 10000 that refers to wrench joint 1.
TEST_F(Manipulation, AJointSettingBecomesAOneStepSequence) {
    store_joint(3, "J", 50);
    QXlib_Joint joint = image_joint(0, "J");
    joint.get_StoreAdapter().id = 3;
    joint.AssignBaseDevice(machine.get_Device());
    joint.unit = 0;
    joint.method = 1;
    joint.mode = 3;
    ASSERT_TRUE(machine.ManipulateSequences(QXlib::AddJoint, joint));
    ASSERT_EQ(machine.get_Sequences().size(), 1u);
    EXPECT_TRUE(machine.get_Sequences()[0].one_step);
    EXPECT_EQ(machine.get_Sequences()[0].device_seq_id, 10000);
    EXPECT_EQ(machine.get_Sequences()[0].device_joint_ids, (std::vector<int>{1}));
}

// Version 5 is deleted, and version 6 names it as base_id with the step K (record 2). The update
// is expected to keep place number 0 while taking id 6 and a step that loads K.
TEST_F(Manipulation, UpdatingAnOutdatedSequenceTakesItsNewestVersion) {
    store_joint(1, "J", 50);
    store_joint(2, "K", 60);
    store_sequence(5, "S", {1}, 0, true);  // the old version
    store_sequence(6, "S", {2}, 5);        // its newest
    QXlib_Seq old_version = stored_sequence(5, "S", {1});
    machine.get_Joints() = {image_joint(1, "J")};
    QXlib_Seq placed = image_sequence(0, "S", {1});
    // Copies the whole store adapter, so the image entry refers to record 5 just as a stored
    // sequence would.
    placed.get_StoreAdapter() = old_version.get_StoreAdapter();
    machine.get_Sequences() = {placed};

    QXlib_Seq record = placed;
    machine.ManipulateSequences(QXlib::UpdateVersion, record);
    ASSERT_EQ(machine.get_Sequences().size(), 1u);
    const QXlib_Seq& updated = machine.get_Sequences()[0];
    EXPECT_EQ(updated.get_StoreAdapter().id, 6);
    EXPECT_EQ(updated.device_seq_id, 0);
    ASSERT_EQ(updated.device_joint_ids.size(), 1u);
    EXPECT_EQ(machine.get_JSetting(static_cast<unsigned>(updated.device_joint_ids[0])).name, "K");
    EXPECT_EQ(record.get_StoreAdapter().id, 6) << "the caller's record receives the update";
}

// Row 2 has base_id 1, and row 1 is then marked deleted, so record 1's current version is 2.
TEST_F(Manipulation, UpdatingAnOutdatedJointEntryTakesTheCurrentVersionsIdentity) {
    store_joint(1, "J", 50);
    store_joint(2, "J", 60, 1, 0, 1);  // the newer version of J
    update_joint(1, "deleted=1");
    machine.get_Joints() = {image_joint(1, "J")};
    QXlib_Seq placed = image_sequence(10000, "J", {1}, true);
    placed.get_StoreAdapter().id = 1;
    placed.get_StoreAdapter().current_id = 2;
    placed.get_StoreAdapter().joint_ids = {1};
    machine.get_Sequences() = {placed};
    // This guards the setup, so the later IsOutdated false proves the update and not a wrong
    // start.
    ASSERT_TRUE(placed.get_StoreAdapter().IsOutdated());

    QXlib_Seq record = placed;
    machine.ManipulateSequences(QXlib::UpdateVersion, record);
    ASSERT_EQ(machine.get_Sequences().size(), 1u);
    const QXlib_Seq& updated = machine.get_Sequences()[0];
    EXPECT_EQ(updated.get_StoreAdapter().joint_ids, (std::vector<int32_t>{2}));
    EXPECT_EQ(updated.get_StoreAdapter().id, 2);
    EXPECT_FALSE(updated.get_StoreAdapter().IsOutdated());
    EXPECT_FALSE(record.get_StoreAdapter().IsOutdated()) << "the caller's record is current too";
}

// Sequence 5 is deleted and no row names it as base_id, so the entry goes and T moves from number
// 1 to 0.
TEST_F(Manipulation, UpdatingASequenceWithoutVersionLeftDeletesIt) {
    store_joint(1, "J", 50);
    store_sequence(5, "S", {1}, 0, true);
    machine.get_Joints() = {image_joint(1, "J")};
    QXlib_Seq placed = image_sequence(0, "S", {1});
    placed.get_StoreAdapter().id = 5;
    machine.get_Sequences() = {placed, image_sequence(1, "T", {1})};
    machine.ManipulateSequences(QXlib::UpdateVersion, placed);
    EXPECT_EQ(sequence_names(), (std::vector<std::string>{"T"}));
    EXPECT_EQ(sequence_ids(), (std::vector<int>{0}));
}

// Row 5 is not deleted, so the id stays 5 and no joint is added.
TEST_F(Manipulation, ACurrentSequenceStaysAsItIs) {
    store_joint(1, "J", 50);
    store_sequence(5, "S", {1});
    machine.get_Joints() = {image_joint(1, "J")};
    QXlib_Seq placed = image_sequence(0, "S", {1});
    placed.get_StoreAdapter().id = 5;
    machine.get_Sequences() = {placed};
    machine.ManipulateSequences(QXlib::UpdateVersion, placed);
    ASSERT_EQ(machine.get_Sequences().size(), 1u);
    EXPECT_EQ(machine.get_Sequences()[0].get_StoreAdapter().id, 5);
    EXPECT_EQ(machine.get_Joints().size(), 1u);
}

// Reads the single count a "select count(*)" returns into n.
int count_of(const std::string& sql) {
    Query query(sql);
    int n = 0;
    query.FetchOne() >> n;
    return n;
}

// The joints are tied to the wrench device before the write. The sequence is expected to produce
// one sequence row, two step rows and two joint_setting rows.
TEST_F(Manipulation, SequencesAndJointsOfTheWrenchMoveIntoTheDatabase) {
    machine.get_Joints() = {image_joint(1, "J"), image_joint(2, "K", 6000)};
    for (QXlib_Joint& joint : machine.get_Joints()) joint.AssignBaseDevice(machine.get_Device());
    QXlib_Seq placed = image_sequence(0, "FromWrench", {1, 2});
    placed.AssignBaseDevice(machine.get_Device());
    machine.get_Sequences() = {placed};
    machine.ManipulateSequences(QXlib::SequenceToDatabase, placed);
    // The id is checked on placed, the caller's record passed by reference, not on the image's
    // entry.
    EXPECT_NE(placed.get_StoreAdapter().id, 0);
    EXPECT_EQ(count_of("select count(*) from sequence where name='FromWrench'"), 1);
    EXPECT_EQ(count_of("select count(*) from sequence_joints where sequence=" +
                       std::to_string(placed.get_StoreAdapter().id)),
              2);
    EXPECT_EQ(count_of("select count(*) from joint_setting"), 2);

    QXlib_Joint single = image_joint(3, "L", 7000);
    single.AssignBaseDevice(machine.get_Device());
    machine.ManipulateSequences(QXlib::JointToDatabase, single);
    EXPECT_NE(single.get_StoreAdapter().id, 0);
    EXPECT_EQ(count_of("select count(*) from joint_setting where name='L'"), 1);
    EXPECT_EQ(count_of("select count(*) from sequence"), 1) << "a single joint setting gets no sequence row";
}

using Consistency = ContentStore;

// A result that names a wrench joint and a sequence number.
QXlib::QXlib_Fastenerdata result_of(int joint, int sequence) {
    QXlib::QXlib_Fastenerdata result;
    result.device_joint_id = joint;
    result.device_seq_id = sequence;
    return result;
}

// Result (1, 7) is dropped because 7 is no image sequence. (255, 9) stays because joint 255 is
// direct. 0x101 stays because its low byte 0x01 matches sequence 1. The first call returns false
// for the drop, the second true with nothing left to drop.
TEST_F(Consistency, ResultsOfSequencesNotInTheImageAreDropped) {
    machine.get_Joints() = {image_joint(1, "J"), image_joint(255, "", 0, true)};
    machine.get_Sequences() = {image_sequence(0, "A", {1}), image_sequence(1, "B", {1})};
    machine.get_Results() = {result_of(1, 1), result_of(1, 7), result_of(255, 9), result_of(1, 0),
                             result_of(1, 0x101)};
    EXPECT_FALSE(machine.ResultsConsistent());
    std::vector<int> kept;
    for (const auto& r : machine.get_Results()) kept.push_back(r.device_seq_id);
    EXPECT_EQ(kept, (std::vector<int>{1, 9, 0, 0x101}))
        << "direct-mode results and low bytes that match stay";

    EXPECT_TRUE(machine.ResultsConsistent());
    // Joint 3 is not in the image. This result is expected to throw rather than be dropped.
    machine.get_Results().push_back(result_of(3, 1));
    try {
        machine.ResultsConsistent();
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_ASSERT_JSETTINGS_NOTFOUND);
    }
}

using Commands = ContentStore;

// The bytes after the first sum to 1 + 2 + 3 = 6. With true this sum is written to byte 0. With
// false byte 0 is checked against the sum, and after bytes[3] becomes 4 the sum is 7, so the check
// fails.
TEST_F(Commands, TelegramChecksumSumsTheBytesBehindTheFirst) {
    unsigned char bytes[] = {0x00, 0x01, 0x02, 0x03};
    EXPECT_TRUE(QXlib::QuelvStateMachine::TelegramChecksum(bytes, 4, true));
    EXPECT_EQ(bytes[0], 0x06);
    EXPECT_TRUE(QXlib::QuelvStateMachine::TelegramChecksum(bytes, 4, false));
    bytes[3] = 0x04;
    EXPECT_FALSE(QXlib::QuelvStateMachine::TelegramChecksum(bytes, 4, false));
}

TEST_F(Commands, SetLockChoosesTheLockByteAndTheLockStep) {
    // Pairs of the argument to SetLock and the lock byte expected afterwards. Each case starts
    // from 0x55, so the byte seen must come from SetLock.
    const std::pair<int, unsigned char> cases[] = {{0, 1}, {1, 0xFF}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Each on a new connection, with no lock command under way: a later one would wait.
        lsm_machine& core = *machine.machine();
        // Toggling between the two states makes every iteration a real change before stateReached,
        // so each case starts on a new connection.
        core.state = core.state == LSM_STATE_NO_DEVICE ? LSM_STATE_NO_PORT : LSM_STATE_NO_DEVICE;
        machine.stateReached();
        connect(20, 847, 5);
        machine.lockCommand = 0x55;
        machine.SetLock(c.first);
        EXPECT_EQ(machine.lockCommand, c.second) << c.first;
        EXPECT_EQ(machine.machine()->target_substate, 21);
    }
}

// A lock command given while another is set and not yet sent waits for it: the first one's byte
// stays what goes out next.
TEST_F(Commands, ALockGivenWhileOneWaitsDoesNotReplaceIt) {
    // On its own, SetLock(0) gives byte 1 and SetLock(1) gives 0xFF, so the 1 expected here is the
    // first command's byte.
    machine.SetLock(0);
    machine.SetLock(1);
    EXPECT_EQ(machine.lockCommand, 1);
    EXPECT_EQ(machine.machine()->target_substate, 21);
}

// SetNextStep(8) sets the target the refused calls must leave untouched, along with counter 4.
TEST_F(Commands, ResultPollingOnlyForAnOnline847) {
    machine.SetNextStep(8);
    machine.lastResult.counter = 4;
    connect(19, 846, 5);
    EXPECT_FALSE(machine.ActivateResultPolling(true));
    machine.get_Device().Reset();
    EXPECT_FALSE(machine.ActivateResultPolling(true));
    EXPECT_EQ(machine.machine()->target_substate, 8);
    EXPECT_EQ(machine.lastResult.counter, 4);

    // Online as an 847, polling on sets target 23, clears the counter and sets result 3. Polling
    // off sets target 24.
    connect(20, 847, 5);
    EXPECT_TRUE(machine.ActivateResultPolling(true));
    EXPECT_EQ(machine.machine()->target_substate, 23);
    EXPECT_EQ(machine.lastResult.counter, 0);
    EXPECT_EQ(machine.lastResult.result, 3);
    EXPECT_TRUE(machine.ActivateResultPolling(false));
    EXPECT_EQ(machine.machine()->target_substate, 24);
}

// Both operations are expected to throw with WriteData(bool)'s signature. The unary + turns each
// capture-less lambda into a plain function pointer, so both share one element type.
TEST_F(Commands, AFamilyWithoutDriverHasNoWrite) {
    connect(96, 999, 5);
    machine.get_Sequences() = {image_sequence(0, "A", {1})};
    for (auto operation : {+[](QXlib::QuelvStateMachine& m) { m.WriteData(false); },
                           +[](QXlib::QuelvStateMachine& m) { m.ResetDeviceToFactoryDefaults(); }}) {
        try {
            operation(machine);
            ADD_FAILURE() << "no error";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
            EXPECT_EQ(error.get_Message(), "void QXlib::QuelvStateMachine::WriteData(bool)");
        }
    }
    EXPECT_EQ(machine.get_Sequences().size(), 1u) << "a refused factory reset destroys nothing";
}

// Number 250 is taken, so the new joint takes 1. It is placed after "top" in the list, and the
// sequence's step refers to 1.
TEST_F(SharedJoints, ANewJointTakesAFreeNumberWhenTheTopIsTaken) {
    // Read from the wrench: the highest number is in use while lower ones are free.
    machine.get_Joints() = {image_joint(250, "top")};
    store_joint(4, "J", 50);
    QXlib_Seq sequence = stored_sequence(6, "S", {4});
    store_sequence(6, "S", {4});
    ASSERT_TRUE(machine.AddSequenceToDevice(sequence));
    ASSERT_EQ(machine.get_Joints().size(), 2u);
    EXPECT_EQ(machine.get_Joints()[1].device_joint_id, 1);
    EXPECT_EQ(machine.get_Sequences()[0].device_joint_ids, (std::vector<int>{1}));
}

// A global, because cb_ConnectionState takes a plain function with no context to count in.
int g_connection_reports = 0;
void count_connection_report() {
    ++g_connection_reports;
}

// Each call is expected to report exactly once, even with no change since SetUp.
TEST_F(Commands, UpdateConnectionStateReportsAgain) {
    g_connection_reports = 0;
    machine.cb_ConnectionState = &count_connection_report;
    machine.UpdateConnectionState();
    EXPECT_EQ(g_connection_reports, 1);
    EXPECT_EQ(machine.LastReportedState(), 5);
    EXPECT_EQ(machine.get_ConnectionState().kind, QXlib::ConnectionT::KindNone);  // no port yet
    EXPECT_EQ(machine.get_ConnectionState().substate, 0);
}

// The fixture's wrench is type 20 with device type 5, so the connected map holds just that range
// of 10 to 100. The map for every type holds 3 device types for type 19 and 12 for type 20.
TEST_F(Commands, TypeRangesOfTheConnectedWrenchOrOfEveryType) {
    const QXlib::TypeRangeMap connected = machine.get_TypeRanges(true);
    ASSERT_EQ(connected.size(), 1u);
    ASSERT_EQ(connected.count(20), 1u);
    ASSERT_EQ(connected.at(20).size(), 1u);
    EXPECT_EQ(connected.at(20).at(5), (std::pair<float, float>(10, 100)));

    const QXlib::TypeRangeMap all = machine.get_TypeRanges(false);
    ASSERT_EQ(all.count(19), 1u);
    EXPECT_EQ(all.at(19).size(), 3u) << "Device_Types 33 to 35";
    EXPECT_EQ(all.at(19).at(34), (std::pair<float, float>(10, 200)));
    ASSERT_EQ(all.count(20), 1u);
    EXPECT_EQ(all.at(20).size(), 12u);

    // After Reset there is no connected wrench, and the true flag is expected to give more than
    // one type.
    machine.get_Device().Reset();
    EXPECT_GT(machine.get_TypeRanges(true).size(), 1u) << "offline: every type";
}

}  // namespace

namespace {

// A counter the default-iteration slot raises on each call, returning the new count.
int g_default_iterations = 0;

int count_default_iteration() {
    return ++g_default_iterations;
}

}  // namespace

// The default iteration leaves the link alone while a bootloader's pause lasts, and reports to its
// slot once the pause lies behind.
TEST_F(Commands, DefaultIterationWaitsOutTheBootloaderPause) {
    // The wait time is static and shared across tests, so it is saved here and restored at the
    // end.
    g_default_iterations = 0;
    machine.cb_DefaultIteration = &count_default_iteration;
    const time_t saved = QXlib::QuelvStateMachine::BootloaderWaitTime();
    // One hour ahead puts the call inside the pause: nothing is printed to stream 1 and the slot
    // is not called.
    QXlib::QuelvStateMachine::SetBootloaderWaitTime(std::time(nullptr) + 3600);
    {
        testsupport::CapturedStream out(1);
        machine.DefaultIteration();
        EXPECT_EQ(out.text(), "");
    }
    EXPECT_EQ(g_default_iterations, 0);

    // Ten seconds in the past puts the pause behind, so the call prints its line and calls the
    // slot once.
    QXlib::QuelvStateMachine::SetBootloaderWaitTime(std::time(nullptr) - 10);
    {
        testsupport::CapturedStream out(1);
        machine.DefaultIteration();
        EXPECT_NE(out.text().find("itearte default\n"), std::string::npos);
    }
    EXPECT_EQ(g_default_iterations, 1);
    QXlib::QuelvStateMachine::SetBootloaderWaitTime(saved);
}
