/*
 * Checks how sequences are stored, versioned, deleted and loaded through QXlib_SeqStoreAdapter,
 * reading the resulting sequence and sequence_joints rows back with raw SQL. Each test starts from
 * seeded joint settings 1 to 3, a cell and a wrench, and compares adapter fields with table
 * contents. An update whose steps differ adds a version row tied to the first by base_id and flags
 * the older rows deleted, while equal steps rewrite the row in place. WrenchMoves puts device
 * joints into the state machine and checks how sequences read from a wrench are matched, inserted
 * or refused by MoveSequenceToDatabase and LookUpSequencesInDatabase, including what reaches the
 * error slot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "opened_store.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"

namespace {

using namespace QXlib;
using storetest::ErrorSlot;
using storetest::OpenedStore;

// Builds a sequence that has never been stored, holding only a name and database joint ids in step
// order; the refused-insert test expects such an adapter's id to still be 0 afterwards.
QXlib_Seq make_sequence(const std::string& name, const std::vector<int>& joints) {
    QXlib_Seq sequence;
    sequence.seq_name = name;
    sequence.set_JointIds(joints);
    return sequence;
}

class SequenceStore : public OpenedStore {
protected:
    // Joint settings 1 to 3 give the sequences real joint ids, and the wrench with id 1 is the
    // value process-step rows below use as their last column.
    void SetUp() override {
        OpenedStore::SetUp();
        raw->exec(
            "insert into joint_setting (id, name, memid) values (1, 'j1', 139), (2, 'j2', 139), (3, 'j3', "
            "139)");
        raw->exec("insert into p_infr_cell values (1, 'cell')");
        raw->exec("insert into p_infr_wrench (id, serno, cell_id) values (1, 1, 1)");
    }
    // Returns one sequence's steps as "_order|joint" texts sorted by order; for example, joints 2
    // then 1 inserted from order 0 read back as {"0|2", "1|1"}.
    std::vector<std::string> steps(int sequence) {
        return raw->rows("select _order, joint from sequence_joints where sequence=" +
                         std::to_string(sequence) + " order by _order");
    }
};

TEST_F(SequenceStore, InsertAndUpdateNumberTheirSteps) {
    QXlib_Seq sequence = make_sequence("S", {2, 1});
    QXlib_SeqStoreAdapter::Insert(sequence);
    const int first = sequence.get_StoreAdapter().id;
    ASSERT_NE(first, 0);
    EXPECT_EQ(steps(first), (std::vector<std::string>{"0|2", "1|1"}));
    EXPECT_EQ(sequence.get_StoreAdapter().current_id, first);
    // A first version has no base_id, which coalesce shows as '-', and its creation hint is NULL,
    // so the row reads "-|1".
    EXPECT_EQ(raw->one("select coalesce(base_id,'-'), created_hint is null from sequence"), "-|1");

    sequence.set_JointIds({2, 1, 3});
    QXlib_SeqStoreAdapter::Update(sequence);
    const int second = sequence.get_StoreAdapter().id;
    // The new version's steps are expected to be numbered from 1, while Insert numbered them from
    // 0.
    EXPECT_EQ(steps(second), (std::vector<std::string>{"1|2", "2|1", "3|3"}));
}

// " S " is refused against the stored "S", so the name check ignores surrounding blanks; the
// refused insert must leave no sequence row, no step and no id behind.
TEST_F(SequenceStore, InsertRefusesANameInUse) {
    QXlib_Seq first = make_sequence("S", {1});
    QXlib_SeqStoreAdapter::Insert(first);
    QXlib_Seq second = make_sequence(" S ", {2});
    try {
        QXlib_SeqStoreAdapter::Insert(second);
        ADD_FAILURE() << "no refusal";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
        EXPECT_EQ(error.get_Message(), "The sequence name must be unique");
    }
    EXPECT_EQ(second.get_StoreAdapter().id, 0);
    EXPECT_EQ(count("select count(*) from sequence"), 1);
    EXPECT_EQ(count("select count(*) from sequence_joints"), 1);
}

// Two updates with other steps give three rows: every later row's base_id is the first id, only
// the newest stays undeleted, and the process step that pointed at the first version ends up
// pointing at the third.
TEST_F(SequenceStore, OtherStepsMakeANewVersionAndMoveTheProcessSteps) {
    QXlib_Seq sequence = make_sequence("S", {1, 2});
    QXlib_SeqStoreAdapter::Insert(sequence);
    const int first = sequence.get_StoreAdapter().id;
    raw->exec("insert into p_infr_process_step values (1, 'step', " + std::to_string(first) + ", 1)");

    sequence.set_JointIds({1, 3});
    QXlib_SeqStoreAdapter::Update(sequence);
    const int second = sequence.get_StoreAdapter().id;
    sequence.set_JointIds({3});
    QXlib_SeqStoreAdapter::Update(sequence);
    const int third = sequence.get_StoreAdapter().id;

    EXPECT_EQ(raw->rows("select id, coalesce(base_id,'-'), deleted from sequence order by id"),
              (std::vector<std::string>{std::to_string(first) + "|-|1",
                                        std::to_string(second) + "|" + std::to_string(first) + "|1",
                                        std::to_string(third) + "|" + std::to_string(first) + "|0"}));
    EXPECT_EQ(sequence.get_StoreAdapter().base_id, first);
    EXPECT_EQ(sequence.get_StoreAdapter().current_id, third);
    EXPECT_EQ(sequence.get_StoreAdapter().version_count, 3);
    // count returns the query's single value, which here is the process step's seq_id rather than
    // a row count.
    EXPECT_EQ(count("select seq_id from p_infr_process_step"), third);
    std::vector<std::string> versions;
    // The versions are expected in ascending id order, oldest first, while SelectAllSequences
    // lists only the current version of the group.
    for (const QXlib_StoreAdapter& v : SelectSequenceVersions(sequence.get_StoreAdapter()))
        versions.push_back(std::to_string(v.id));
    EXPECT_EQ(versions, (std::vector<std::string>{std::to_string(first), std::to_string(second),
                                                  std::to_string(third)}));
    ASSERT_EQ(SelectAllSequences().size(), 1u);
    EXPECT_EQ(SelectAllSequences()[0].id, third);
}

// Equal steps keep the id and the single row but take the new creator, turn an empty hint into
// NULL and renew created_at.
TEST_F(SequenceStore, EqualStepsOnlyRenewCreatorHintAndTime) {
    storetest::ScopedEastZone zone;
    QXlib_Seq sequence = make_sequence("S", {1, 2});
    QXlib_SeqStoreAdapter::Insert(sequence);
    const int id = sequence.get_StoreAdapter().id;
    // Backdating the row lets the check below tell a renewed created_at from the one written by
    // Insert.
    raw->exec("update sequence set created_at='2001-01-01 00:00:00'");
    sequence.get_StoreAdapter().created_by = "Berta";
    sequence.get_StoreAdapter().created_hint = "";
    QXlib_SeqStoreAdapter::Update(sequence);
    EXPECT_EQ(sequence.get_StoreAdapter().id, id);
    EXPECT_EQ(count("select count(*) from sequence"), 1);
    EXPECT_EQ(raw->one("select name, created_by, coalesce(created_hint,'<null>') from sequence"),
              "S|Berta|<null>");
    // While the zone object lives, stamp_offset must stay under 120 seconds, which the message
    // ties to a renewed stamp written in UTC.
    EXPECT_LT(std::labs(stamp_offset("sequence", id)), 120) << "renewed, in UTC";
}

// Each refused Update or Delete is expected to throw a QXlib_error whose message is the method's
// signature, to add nothing to the error slot and to leave both tables exactly as they were.
TEST_F(SequenceStore, RefusedUpdatesWriteNothingAndSkipTheErrorSlot) {
    machine.cb_Error = &ErrorSlot::take;
    QXlib_Seq sequence = make_sequence("S", {1, 2});
    QXlib_SeqStoreAdapter::Insert(sequence);
    // The copy is taken before the valid update, so it still carries the first version's identity,
    // which that update then makes outdated.
    QXlib_Seq stale = sequence;
    sequence.set_JointIds({1});
    QXlib_SeqStoreAdapter::Update(sequence);
    // These snapshots come after the valid update; every refused call below must leave them
    // unchanged.
    const std::vector<std::string> rows = raw->rows("select * from sequence order by id");
    const std::vector<std::string> all_steps =
        raw->rows("select * from sequence_joints order by sequence, _order");

    stale.set_JointIds({3});
    QXlib_Seq renamed = sequence;
    renamed.seq_name = "T";
    renamed.set_JointIds({2});
    QXlib_Seq unsaved = make_sequence("U", {1});
    // Each case holds a label for failure output, the sequence to update and the error code it
    // must raise.
    const struct {
        const char* what;
        QXlib_Seq* sequence;
        int code;
    } cases[] = {
        {"outdated version", &stale, QXLIB_DB_UNIQUE_VIOLATION},
        {"rename", &renamed, QXLIB_DB_UNIQUE_VIOLATION},
        {"never stored", &unsaved, QXLIB_DB_INVALID_OBJ_ID},
    };
    for (const auto& c : cases) {
        try {
            QXlib_SeqStoreAdapter::Update(*c.sequence);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), c.code) << c.what;
            EXPECT_EQ(error.get_Message(),
                      "static void QXlib::QXlib_SeqStoreAdapter::Update(QXlib::QXlib_Seq&)");
        }
    }
    try {
        QXlib_SeqStoreAdapter::Delete(unsaved);
        ADD_FAILURE() << "delete without id was accepted";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_INVALID_OBJ_ID);
        EXPECT_EQ(error.get_Message(), "static void QXlib::QXlib_SeqStoreAdapter::Delete(QXlib::QXlib_Seq&)");
    }
    EXPECT_TRUE(ErrorSlot::reports().empty());
    EXPECT_EQ(raw->rows("select * from sequence order by id"), rows);
    EXPECT_EQ(raw->rows("select * from sequence_joints order by sequence, _order"), all_steps);
}

// A sequence that nothing references loses its row, while one referenced by a result or a process
// step keeps its row with deleted set to 1; in every case the steps go and the adapter's id and
// joint ids are cleared.
TEST_F(SequenceStore, DeleteRemovesUnusedRowsAndFlagsUsedOnes) {
    const struct {
        const char* what;
        const char* reference;  // %d: the sequence id
        bool kept;
    } cases[] = {
        {"unused", nullptr, false},
        {"used by a result", "insert into joint_data (sequence_id) values (%d)", true},
        {"used by a process step",
         "insert into p_infr_process_step (step, seq_id, inf_id) values ('p%d', %d, 1)", true},
    };
    // A distinct name per case, S1 to S3, keeps each Insert clear of the name check whatever the
    // earlier cases left behind.
    int n = 0;
    for (const auto& c : cases) {
        QXlib_Seq sequence = make_sequence("S" + std::to_string(++n), {1, 2});
        QXlib_SeqStoreAdapter::Insert(sequence);
        const int id = sequence.get_StoreAdapter().id;
        if (c.reference != nullptr) {
            char sql[200];
            // The id is passed twice because the process-step format has two %d; with id 7 it
            // becomes "... values ('p7', 7, 1)", while the one-%d format ignores the extra
            // argument.
            std::snprintf(sql, sizeof sql, c.reference, id, id);
            raw->exec(sql);
        }
        QXlib_SeqStoreAdapter::Delete(sequence);
        const std::string where = " where id=" + std::to_string(id);
        EXPECT_EQ(count("select count(*) from sequence" + where), c.kept ? 1 : 0) << c.what;
        if (c.kept) {
            EXPECT_EQ(raw->one("select deleted from sequence" + where), "1") << c.what;
        }
        EXPECT_TRUE(steps(id).empty()) << c.what;
        EXPECT_EQ(sequence.get_StoreAdapter().id, 0) << c.what;
        EXPECT_TRUE(sequence.get_StoreAdapter().joint_ids.empty()) << c.what;
    }
}

// Row 4 is the first version, deleted, and row 6 is its undeleted later version, so loading 4
// gives current_id 6, two versions and an outdated adapter.
TEST_F(SequenceStore, LoadGivesNameStepsAndIdentity) {
    raw->exec(
        "insert into sequence (id, name, base_id, created_at, created_by, created_hint, deleted) values "
        "(4, 'S', null, '2024-01-02 03:04:05', 'Anna', 'first', 1), (6, 'S', 4, null, null, null, 0)");
    // Columns are sequence, _order, joint; row 4's steps at orders 2 and 5 load as joints {1, 3}
    // because they are sorted by _order, not by insertion order.
    raw->exec("insert into sequence_joints values (4, 5, 3), (4, 2, 1), (6, 0, 2)");
    const QXlib_Seq first = LoadSequence(QXlib_StoreAdapter(4));
    EXPECT_EQ(first.seq_name, "S");
    EXPECT_EQ(first.device_joint_ids, (std::vector<int>{1, 3}));
    const QXlib_SeqStoreAdapter& store = first.get_StoreAdapter();
    EXPECT_EQ(store.joint_ids, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(store.id, 4);
    // The stored creation text is expected as seconds counted in UTC.
    EXPECT_EQ(store.created_at, 1704164645);
    EXPECT_EQ(store.created_by, "Anna");
    EXPECT_TRUE(store.deleted);
    EXPECT_EQ(store.current_id, 6);
    EXPECT_EQ(store.version_count, 2);
    EXPECT_TRUE(store.IsOutdated());
    EXPECT_EQ(LoadSequence(QXlib_StoreAdapter(6)).get_StoreAdapter().base_id, 4);
    // An id with no row loads as a sequence whose adapter id is 0 instead of failing.
    EXPECT_EQ(LoadSequence(QXlib_StoreAdapter(99)).get_StoreAdapter().id, 0);
}

// ---- sequences read from a wrench -------------------------------------------------------------

TEST_F(SequenceStore, RowsOfWrenchSequencesAreFoundByNameAndSteps) {
    // Candidates of "W": 10 deleted with steps 1,2; 11 without steps; 12 with steps 1,2;
    // 13 with steps 1,2,3. "E" has only a step-less row, "w" differs in case.
    raw->exec(
        "insert into sequence (id, name, base_id, deleted) values (10, 'W', null, 1), (11, 'W', null, 0), "
        "(12, 'W', null, 0), (13, 'W', null, 0), (20, 'E', null, 0), (21, 'E', 20, 0), (30, 'w', null, 0)");
    raw->exec(
        "insert into sequence_joints values (10, 0, 1), (10, 1, 2), (12, 4, 1), (12, 5, 2), (13, 0, 1), "
        "(13, 1, 2), (13, 2, 3), (21, 0, 1), (21, 1, 3)");
    // one_step marks a single-step sequence; id and base are the parts the packed result must
    // yield.
    struct Case {
        const char* what;
        const char* name;
        std::vector<int> joints;
        bool one_step;
        int32_t id;
        int32_t base;
    };
    // Traced on the data above: {1, 2} on "W" matches 10 and 12 and yields 12; {1} matches neither
    // 12 nor 13, so step-less 11 is used; a one-step lookup yields 10 even though it is deleted; "
    // W" finds nothing because lookup does not trim, unlike Insert; "w" finds only 30.
    const Case cases[] = {
        {"full match, a later one replacing an earlier", "W", {1, 2}, false, 12, 0},
        {"longer stored steps do not match", "W", {1}, false, 11, 0},
        {"step-less row stands in when nothing else matches", "W", {3, 2}, false, 11, 0},
        {"one-step: the first row of its name", "W", {2}, true, 10, 0},
        {"exact name only", " W", {1, 2}, false, 0, 0},
        {"base id of the match", "E", {1, 3}, false, 21, 20},
        {"case counts", "w", {1, 2}, false, 30, 0},
    };
    for (const Case& c : cases) {
        QXlib_Seq sequence = make_sequence(c.name, c.joints);
        sequence.one_step = c.one_step;
        // Passing true only looks up; the int64 result packs the row id and the base id, which
        // PackedRowId and PackedBaseId take apart.
        const int64_t found = sequence.get_StoreAdapter().InsertSequenceFromDevice(sequence, true);
        EXPECT_EQ(PackedRowId(found), c.id) << c.what;
        EXPECT_EQ(PackedBaseId(found), c.base) << c.what;
    }
    EXPECT_EQ(count("select count(*) from sequence"), 7) << "findOnly inserts nothing";

    // Without findOnly an unmatched sequence is inserted undeleted with creator "QX", hint "read
    // from device" and steps from order 0; a second call finds that row and returns the same
    // packed value.
    QXlib_Seq fresh = make_sequence("N", {3, 1});
    const int64_t inserted = fresh.get_StoreAdapter().InsertSequenceFromDevice(fresh, false);
    const int id = PackedRowId(inserted);
    EXPECT_EQ(PackedBaseId(inserted), 0);
    EXPECT_EQ(raw->one("select name, created_by, created_hint, deleted from sequence where id=" +
                       std::to_string(id)),
              "N|QX|read from device|0");
    EXPECT_EQ(steps(id), (std::vector<std::string>{"0|3", "1|1"}));
    EXPECT_EQ(fresh.get_StoreAdapter().InsertSequenceFromDevice(fresh, false), inserted)
        << "found the second time";
}

class WrenchMoves : public SequenceStore {
protected:
    // Three device joints with device ids 1 to 3 are added to the state machine only; none of them
    // has a joint_setting row yet.
    void SetUp() override {
        SequenceStore::SetUp();
        machine.get_Device().InitFromTypeCode(20);
        for (int n = 1; n <= 3; ++n) {
            QXlib_Joint joint;
            joint.device_joint_id = static_cast<unsigned char>(n);
            joint.name = "wj" + std::to_string(n);
            joint.unit = 0;
            joint.method = 1;
            joint.mode = 2;
            joint.torque = 1000 * n;
            machine.get_Joints().push_back(joint);
        }
    }
    // Unlike make_sequence, this sets the wrench's device joint ids, which a move must turn into
    // database joint ids.
    QXlib_Seq wrench_sequence(const std::string& name, const std::vector<int>& device_joints) {
        QXlib_Seq sequence;
        sequence.seq_name = name;
        sequence.device_joint_ids = device_joints;
        return sequence;
    }
};

TEST_F(WrenchMoves, AMultiStepSequenceBecomesANewUndeletedRow) {
    QXlib_Seq sequence = wrench_sequence("W", {2, 1});
    // A deleted row with this name and the same steps exists already.
    QXlib_Seq earlier = wrench_sequence("W", {2, 1});
    // A first move followed by flagging every row deleted leaves a deleted row with the same name
    // and steps for the second move to skip.
    machine.MoveSequenceToDatabase(earlier);
    const int earlier_id = earlier.get_StoreAdapter().id;
    raw->exec("update sequence set deleted=1");

    machine.MoveSequenceToDatabase(sequence);
    const QXlib_SeqStoreAdapter& store = sequence.get_StoreAdapter();
    EXPECT_NE(store.id, earlier_id);
    EXPECT_EQ(store.current_id, store.id);
    const int j2 = machine.get_JSetting(2).get_StoreAdapter().id;
    const int j1 = machine.get_JSetting(1).get_StoreAdapter().id;
    EXPECT_NE(j1, 0);
    EXPECT_NE(j2, 0);
    // The steps keep the device order 2, 1, mapped to the joints' new database ids, and the
    // current step ids match.
    EXPECT_EQ(store.joint_ids, (std::vector<int32_t>{j2, j1}));
    EXPECT_EQ(store.current_joint_ids, (std::vector<int32_t>{j2, j1}));
    EXPECT_EQ(raw->one("select name, deleted, created_by from sequence where id=" + std::to_string(store.id)),
              "W|0|QX");
    EXPECT_EQ(steps(store.id),
              (std::vector<std::string>{"0|" + std::to_string(j2), "1|" + std::to_string(j1)}));
    // Two moves over the same two joints still give two wj rows, so the second move reused the
    // joints stored by the first.
    EXPECT_EQ(count("select count(*) from joint_setting where name like 'wj%'"), 2)
        << "joints found, not doubled";
}

// A one-step sequence built from a joint takes the stored joint's id as both id and current_id and
// writes no sequence row; a joint moved directly is stored with creator "QX", again without a
// sequence row.
TEST_F(WrenchMoves, AOneStepSequenceTakesItsJointsIdentity) {
    QXlib_Seq sequence(machine.get_JSetting(3));
    machine.MoveSequenceToDatabase(sequence);
    const int joint_id = machine.get_JSetting(3).get_StoreAdapter().id;
    ASSERT_NE(joint_id, 0);
    EXPECT_EQ(sequence.get_StoreAdapter().id, joint_id);
    EXPECT_EQ(sequence.get_StoreAdapter().current_id, joint_id);
    EXPECT_EQ(count("select count(*) from sequence"), 0);

    QXlib_Joint& joint = machine.get_JSetting(1);
    machine.MoveSequenceToDatabase(joint);
    EXPECT_NE(joint.get_StoreAdapter().id, 0);
    EXPECT_EQ(raw->one("select name, created_by from joint_setting where id=" +
                       std::to_string(joint.get_StoreAdapter().id)),
              "wj1|QX");
    EXPECT_EQ(count("select count(*) from sequence"), 0);
}

// The undeleted "W" blocks " W", so blanks are ignored here as in Insert; take returns true, so
// the error is only reported, not thrown, and neither the sequence nor its joints are written.
TEST_F(WrenchMoves, AnUndeletedNameRefusesTheMove) {
    QXlib_Seq stored = make_sequence("W", {1});
    QXlib_SeqStoreAdapter::Insert(stored);
    machine.cb_Error = &ErrorSlot::take;
    QXlib_Seq sequence = wrench_sequence(" W", {1, 2});
    machine.MoveSequenceToDatabase(sequence);
    ASSERT_EQ(ErrorSlot::reports().size(), 1u);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Message(),
              "void QXlib::QuelvStateMachine::MoveSequenceToDatabase(QXlib::QXlib_Seq&)");
    EXPECT_EQ(sequence.get_StoreAdapter().id, 0);
    EXPECT_EQ(count("select count(*) from sequence"), 1);
    // Three rows is what SetUp seeded, so the refused move stored none of its joints.
    EXPECT_EQ(count("select count(*) from joint_setting"), 3);
}

// The trigger makes every step insert fail; each move must report one QXLIB_DB_ERR to the slot,
// throw it only when the slot returns false, and roll back the sequence row and the joints it
// inserted.
TEST_F(WrenchMoves, ADatabaseErrorIsReportedAsAFailedMove) {
    raw->exec("create trigger fail before insert on sequence_joints begin select raise(abort, 'no'); end");
    // The same failure runs first with a slot that accepts the report and then with one that
    // refuses it.
    for (const bool takes : {true, false}) {
        ErrorSlot::reports().clear();
        machine.cb_Error = takes ? &ErrorSlot::take : &ErrorSlot::refuse;
        QXlib_Seq sequence = wrench_sequence("W", {1, 2});
        try {
            machine.MoveSequenceToDatabase(sequence);
            // Reached only when the move did not throw, which must happen only when the slot
            // accepted the error.
            EXPECT_TRUE(takes) << "not thrown although the slot refused";
        } catch (const QXlib_error& error) {
            EXPECT_FALSE(takes);
            EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
            EXPECT_EQ(error.get_Message(), "Error on moving joint to database");
        }
        ASSERT_EQ(ErrorSlot::reports().size(), 1u);
        EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(ErrorSlot::reports()[0].get_Message(), "Error on moving joint to database");
        EXPECT_EQ(sequence.get_StoreAdapter().id, 0);
        EXPECT_EQ(count("select count(*) from sequence"), 0);
        EXPECT_EQ(count("select count(*) from joint_setting"), 3) << "the joints' inserts rolled back too";
    }
}

// Resolves sequences already held by the machine against the database: deleted versions still
// match, a one-step sequence gets its joint's id, and an unknown name keeps id 0 but still has its
// joints resolved.
TEST_F(WrenchMoves, LookUpFindsEveryWrenchSequenceIncludingDeletedVersions) {
    // The drivers resolve the image's joints while reading; here the moves did it.
    QXlib_Seq moved = wrench_sequence("W", {1, 2});
    machine.MoveSequenceToDatabase(moved);
    QXlib_Seq single(machine.get_JSetting(3));
    machine.MoveSequenceToDatabase(single);
    // With every row flagged deleted, the lookup must match deleted versions as well.
    raw->exec("update sequence set deleted=1");
    const int j1 = machine.get_JSetting(1).get_StoreAdapter().id;
    const int j2 = machine.get_JSetting(2).get_StoreAdapter().id;
    const int j3 = machine.get_JSetting(3).get_StoreAdapter().id;

    machine.get_Sequences().push_back(wrench_sequence("W", {1, 2}));
    machine.get_Sequences().push_back(QXlib_Seq(machine.get_JSetting(3)));
    // Clears the identity copied from the joint so the lookup has to find it again.
    machine.get_Sequences().back().get_StoreAdapter() = QXlib_SeqStoreAdapter();
    machine.get_Sequences().push_back(wrench_sequence("Unknown", {2}));
    machine.LookUpSequencesInDatabase();

    const QXlib_SeqStoreAdapter& found = machine.get_Sequences()[0].get_StoreAdapter();
    EXPECT_EQ(found.id, moved.get_StoreAdapter().id);
    EXPECT_EQ(found.current_id, 0) << "the group has no undeleted row left";
    EXPECT_EQ(found.joint_ids, (std::vector<int32_t>{j1, j2}));
    EXPECT_EQ(found.current_joint_ids, (std::vector<int32_t>{j1, j2}));
    const QXlib_SeqStoreAdapter& one_step = machine.get_Sequences()[1].get_StoreAdapter();
    EXPECT_EQ(one_step.id, j3);
    EXPECT_EQ(one_step.current_id, j3);
    const QXlib_SeqStoreAdapter& unknown = machine.get_Sequences()[2].get_StoreAdapter();
    EXPECT_EQ(unknown.id, 0);
    EXPECT_EQ(unknown.joint_ids, std::vector<int32_t>{j2});
    // The one row is the one the multi-step move wrote; the one-step move wrote none.
    EXPECT_EQ(count("select count(*) from sequence"), 1) << "the lookup writes nothing";
}

}  // namespace
