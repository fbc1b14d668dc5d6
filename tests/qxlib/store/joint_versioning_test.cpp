/*
 * Tests the joint-setting store against a real SQLite file opened by the OpenedStore fixture. Each
 * test acts through QXlib_JointStoreAdapter, LoadJoint, FindOrInsertJoint and the selects, then
 * checks the rows through the fixture's second connection `raw`. A changed value never overwrites
 * a row: it inserts a new row whose base_id names the group's first row, marks the older rows
 * deleted, and gives every undeleted sequence using the setting a new version. Refused or failing
 * calls throw QXlib_error unless machine.cb_Error is set; that slot is only called for database
 * and name errors, and failed writes are rolled back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Misc/fixedpoint.h"
#include "Misc/win32_utf8.h"
#include "opened_store.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/captured_stream.h"

namespace {

using namespace QXlib;
using storetest::ErrorSlot;
using storetest::OpenedStore;

// Every test starts from these fixed values, so changing one field (torque 2500 to 2600) is enough
// to make an update differ and a lookup miss.
QXlib_Joint make_joint(const std::string& name) {
    QXlib_Joint joint;
    joint.name = name;
    joint.unit = 0;
    joint.method = 1;
    joint.mode = 2;
    joint.torque = 2500;
    joint.tolerance_fun = 1;
    joint.tol_lower = 50;
    joint.tol_upper = 70;
    return joint;
}

// Turns the adapter list into id strings in list order, so that EXPECT_EQ can compare it with a
// literal vector and print both on failure.
std::vector<std::string> ids_of(const std::vector<QXlib_StoreAdapter>& list) {
    std::vector<std::string> ids;
    for (const QXlib_StoreAdapter& entry : list) ids.push_back(std::to_string(entry.id));
    return ids;
}

using JointStore = OpenedStore;

// Zero values are stored as NULL, and scaled values are stored in other units: torque 1234 becomes
// 12.34 and multiplier 1.0 becomes 100. ScopedEastZone puts local time 19800 s away from UTC, so
// the 120 s bound fails if created_at was stamped in local time.
TEST_F(JointStore, ColumnsAreWrittenAndReadAsTheWrenchValuesNeed) {
    storetest::ScopedEastZone zone;
    QXlib_Joint joint = make_joint("M8");
    joint.attention = 0;
    joint.extension = 0.0f;
    joint.tolerance_fun = 0;
    joint.torque = 1234;
    joint.tol_lower = 3;
    joint.torque_multiplier = 1.0f;
    QXlib_JointStoreAdapter::Insert(joint);
    const int id = joint.get_StoreAdapter().id;
    ASSERT_NE(id, 0);

    // printf with 16 digits shows the torque column holding the single-precision value nearest
    // 12.34, not the exact decimal. memid 139 marks a row written by this program.
    EXPECT_EQ(
        raw->one("select attention is null, extension is null, tolerance_fun is null, torque_multiplier, "
                 "memid, printf('%.16g', torque), base_id is null from joint_setting where id=" +
                 std::to_string(id)),
        "1|1|1|100|139|12.34000015258789|1");
    // coalesce turns a NULL creator into '<null>', so a missing default fails visibly instead of
    // comparing as an empty string.
    EXPECT_EQ(raw->one("select coalesce(created_by,'<null>') from joint_setting"), windows_display_name());
    EXPECT_LT(std::labs(stamp_offset("joint_setting", id)), 120) << "created_at is UTC";

    // Loading turns the NULL columns back into zeros and the scaled columns back into memory
    // units. A fresh insert is its own current version and the only one in its group.
    const QXlib_Joint loaded = LoadJoint(QXlib_StoreAdapter(id));
    EXPECT_EQ(loaded.attention, 0);
    EXPECT_EQ(loaded.extension, 0.0f);
    EXPECT_EQ(loaded.tolerance_fun, 0);
    EXPECT_EQ(loaded.torque, 1234);
    EXPECT_EQ(loaded.tol_lower, 3);
    EXPECT_EQ(loaded.torque_multiplier, 1.0f);
    EXPECT_EQ(loaded.get_StoreAdapter().current_id, id);
    EXPECT_EQ(loaded.get_StoreAdapter().version_count, 1);
}

// Rounding is half away from zero: 10.25 gives 103 and -0.25 gives -3. The captured stderr takes
// the parser's note about digits it dropped.
TEST(FixedToTenths, DecimalsOtherThanOneAreRounded) {
    testsupport::CapturedStream err(2);  // the parser notes the dropped digits
    EXPECT_EQ(FixedToTenths(fixedpoint("0.30000000000000004", nullptr, ".")), 3);
    EXPECT_EQ(FixedToTenths(fixedpoint("7.5", nullptr, ".")), 75);
    EXPECT_EQ(FixedToTenths(fixedpoint("10.25", nullptr, ".")), 103);
    EXPECT_EQ(FixedToTenths(fixedpoint("-0.25", nullptr, ".")), -3);
    EXPECT_EQ(FixedToTenths(fixedpoint("12", nullptr, ".")), 120);
}

// For memid NULL or 135, method and mode come from the method column. Example 0xA = 1010b: bits
// 2-3 hold 2, so method is 2+1 = 3; bits 0-1 hold 2, which maps to mode 3. For 0xF the low bits 3
// map to mode 0. With memid 139, both columns are returned as stored.
TEST_F(JointStore, OlderRowsDecodeMethodAndModeFromThePackedColumn) {
    struct Case {
        const char* memid;
        int packed;
        int method;
        int mode;
    };
    // bits 2-3: method 1..4; bits 0-1: mode 1, 2, 3, 0. The mode column says 9 throughout.
    const Case cases[] = {
        {"null", 0x0, 1, 1}, {"null", 0x5, 2, 2}, {"135", 0xA, 3, 3},
        {"135", 0xF, 4, 0},  {"139", 0xF, 15, 9},  // rows of this program keep both columns as written
    };
    // The pre-increment gives the rows ids 101 to 105, each distinct and above the fixture's rows.
    int id = 100;
    for (const Case& c : cases) {
        // memid is spliced into the SQL unquoted, so the text "null" inserts SQL NULL and "135"
        // inserts a number.
        raw->exec("insert into joint_setting (id, unit, method, mode, memid, name) values (" +
                  std::to_string(++id) + ", 0, " + std::to_string(c.packed) + ", 9, " + c.memid + ", 'old')");
        const QXlib_Joint joint = LoadJoint(QXlib_StoreAdapter(id));
        EXPECT_EQ(joint.method, c.method) << c.memid << " " << c.packed;
        EXPECT_EQ(joint.mode, c.mode) << c.memid << " " << c.packed;
    }
}

// Each update adds a row whose base_id is the first id, never the previous one, and leaves only
// the newest row undeleted. The version list holds all three rows in id order, while
// SelectAllJoints shows only the current one.
TEST_F(JointStore, ChangedValuesMakeANewVersionOfTheGroup) {
    QXlib_Joint joint = make_joint("M8");
    QXlib_JointStoreAdapter::Insert(joint);
    const int first = joint.get_StoreAdapter().id;

    joint.torque = 2600;
    QXlib_JointStoreAdapter::Update(joint);
    const int second = joint.get_StoreAdapter().id;
    EXPECT_NE(second, first);
    EXPECT_EQ(joint.get_StoreAdapter().base_id, first);
    EXPECT_EQ(joint.get_StoreAdapter().current_id, second);
    EXPECT_EQ(joint.get_StoreAdapter().version_count, 2);

    joint.torque = 2700;
    QXlib_JointStoreAdapter::Update(joint);
    const int third = joint.get_StoreAdapter().id;
    // The first row keeps a NULL base_id, shown as '-', and is marked deleted like the middle one.
    EXPECT_EQ(raw->rows("select id, coalesce(base_id,'-'), deleted from joint_setting order by id"),
              (std::vector<std::string>{std::to_string(first) + "|-|1",
                                        std::to_string(second) + "|" + std::to_string(first) + "|1",
                                        std::to_string(third) + "|" + std::to_string(first) + "|0"}));
    EXPECT_EQ(
        ids_of(SelectJointVersions(joint.get_StoreAdapter())),
        (std::vector<std::string>{std::to_string(first), std::to_string(second), std::to_string(third)}));
    EXPECT_EQ(ids_of(SelectAllJoints()), std::vector<std::string>{std::to_string(third)});
}

// The wrench a joint setting is made for is stored with it: choosing another one alone is a
// change of the setting, kept as a new version, not lost in a metadata update.
TEST_F(JointStore, AnotherWrenchAloneMakesANewVersion) {
    // Starting from type code 20 and device type 5, each case changes exactly one of the two
    // values.
    struct Case {
        const char* what;
        int typeCode;
        int deviceType;
    } cases[] = {
        {"another size", 20, 7},
        {"another wrench type", 22, 5},
    };
    for (const Case& c : cases) {
        // Emptying the table each round keeps the name M8 free and makes the expected row count 2
        // in both cases.
        raw->exec("delete from joint_setting");
        QXlib_Joint joint = make_joint("M8");
        joint.set_TypeCode(20);
        joint.set_DeviceTypeKeepingRange(5);
        QXlib_JointStoreAdapter::Insert(joint);
        const int first = joint.get_StoreAdapter().id;

        joint.set_TypeCode(c.typeCode);
        joint.set_DeviceTypeKeepingRange(c.deviceType);
        QXlib_JointStoreAdapter::Update(joint);

        EXPECT_NE(joint.get_StoreAdapter().id, first) << c.what;
        // The undeleted row stores the type code in device_id and the device type in device_type.
        EXPECT_EQ(raw->one("select device_id, device_type from joint_setting where deleted=0"),
                  std::to_string(c.typeCode) + "|" + std::to_string(c.deviceType))
            << c.what;
        EXPECT_EQ(count("select count(*) from joint_setting"), 2) << c.what;
    }
}

// An update with no changed value keeps the row and its id. It takes created_by and created_hint
// from the adapter and restamps created_at in UTC.
TEST_F(JointStore, EqualValuesOnlyRenewCreatorHintAndTime) {
    storetest::ScopedEastZone zone;
    QXlib_Joint joint = make_joint("M8");
    QXlib_JointStoreAdapter::Insert(joint);
    const int id = joint.get_StoreAdapter().id;
    // The old stamp would be decades from now, so passing the 120 s check below proves the time
    // was renewed.
    raw->exec("update joint_setting set created_at='2001-01-01 00:00:00'");

    joint.get_StoreAdapter().created_by = "Berta";
    joint.get_StoreAdapter().created_hint = "checked";
    QXlib_JointStoreAdapter::Update(joint);
    EXPECT_EQ(joint.get_StoreAdapter().id, id);
    EXPECT_EQ(count("select count(*) from joint_setting"), 1);
    EXPECT_EQ(raw->one("select created_by, created_hint, deleted from joint_setting"), "Berta|checked|0");
    EXPECT_LT(std::labs(stamp_offset("joint_setting", id)), 120) << "renewed, in UTC";
}

// These refusals throw even though an error slot is set, and the slot stays uncalled. Neither the
// row count nor the current row changes.
TEST_F(JointStore, RefusedUpdatesWriteNothingAndSkipTheErrorSlot) {
    machine.cb_Error = &ErrorSlot::take;
    QXlib_Joint joint = make_joint("M8");
    QXlib_JointStoreAdapter::Insert(joint);
    // The copy keeps the first version's adapter, which is outdated once the update below has made
    // a second version.
    QXlib_Joint stale = joint;
    joint.torque = 2600;
    QXlib_JointStoreAdapter::Update(joint);
    // The current row is captured in full after the successful update; the refusals must leave it
    // byte for byte.
    const std::string before = raw->rows("select * from joint_setting order by id").back();

    QXlib_Joint renamed = joint;
    renamed.name = "M10";
    stale.torque = 3000;
    QXlib_Joint unsaved = make_joint("M8");
    struct Case {
        const char* what;
        QXlib_Joint* joint;
        int code;
    };
    const Case cases[] = {
        {"rename", &renamed, QXLIB_DB_UNIQUE_VIOLATION},
        {"outdated version", &stale, QXLIB_DB_UNIQUE_VIOLATION},
        {"never stored", &unsaved, QXLIB_DB_INVALID_OBJ_ID},
    };
    for (const Case& c : cases) {
        try {
            QXlib_JointStoreAdapter::Update(*c.joint);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), c.code) << c.what;
            // The message is the function's full signature, not a context text.
            EXPECT_EQ(error.get_Message(),
                      "static void QXlib::QXlib_JointStoreAdapter::Update(QXlib::QXlib_Joint&)");
        }
    }
    try {
        QXlib_JointStoreAdapter::Delete(unsaved);
        ADD_FAILURE() << "delete without id was accepted";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_INVALID_OBJ_ID);
        EXPECT_EQ(error.get_Message(),
                  "static void QXlib::QXlib_JointStoreAdapter::Delete(QXlib::QXlib_Joint&)");
    }
    EXPECT_TRUE(ErrorSlot::reports().empty());
    EXPECT_EQ(count("select count(*) from joint_setting"), 2);
    EXPECT_EQ(raw->rows("select * from joint_setting order by id").back(), before);
}

// Names are compared after trimming, case-sensitively, and only among undeleted rows. A refused
// insert throws when there is no slot; when a slot takes the error it returns normally and leaves
// the id at 0.
TEST_F(JointStore, NamesMustBeUniqueAmongUndeletedSettings) {
    QXlib_Joint deleted = make_joint("B");
    QXlib_JointStoreAdapter::Insert(deleted);
    QXlib_JointStoreAdapter::Delete(deleted);
    QXlib_Joint again = make_joint(" B");
    QXlib_JointStoreAdapter::Insert(again);
    EXPECT_NE(again.get_StoreAdapter().id, 0) << "a deleted name is free";

    QXlib_Joint first = make_joint("A");
    QXlib_JointStoreAdapter::Insert(first);
    // " A  " trims to the stored "A"; the lowercase "a" is a different name.
    EXPECT_TRUE(NameUsedByJoint(" A  "));
    EXPECT_FALSE(NameUsedByJoint("a"));

    QXlib_Joint second = make_joint("  A ");
    try {
        QXlib_JointStoreAdapter::Insert(second);
        ADD_FAILURE() << "no refusal";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
        EXPECT_EQ(error.get_Message(), "The fastener name must be unique");
    }
    // From here the slot receives the error, so the same insert must no longer throw.
    machine.cb_Error = &ErrorSlot::take;
    EXPECT_NO_THROW(QXlib_JointStoreAdapter::Insert(second));
    ASSERT_EQ(ErrorSlot::reports().size(), 1u);
    EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
    EXPECT_EQ(second.get_StoreAdapter().id, 0);
    EXPECT_EQ(count("select count(*) from joint_setting where trim(name)='A'"), 1);
}

// ---- settings read from a wrench -------------------------------------------------------------

TEST_F(JointStore, TheSameWrenchSettingIsStoredOnce) {
    // The second argument is lookup-only and the third leaves deleted rows out; here both are
    // false, so a miss inserts.
    QXlib_Joint plain = make_joint("M8");
    QXlib_Joint unnamed = make_joint("");
    QXlib_Joint multiplied = make_joint("X");
    multiplied.torque_multiplier = 1.10f;
    QXlib_Joint full = make_joint("F");
    full.method = 3;
    full.angle = 905;
    full.extension = 17.5f;
    full.joining_torque = 1234;
    full.tolerance_fun_angle = 2;
    full.tol_lower_angle = 3;
    full.tol_upper_angle = 45;
    full.fixing_detection = true;
    full.fix_detection_torque = 333;
    full.fix_detection_angle = 77;
    // The first call stores each joint. A second call with an equal copy must return the same
    // packed ids instead of inserting, so only four rows remain. The cases include an empty name
    // and a full set of angle and detection values.
    for (QXlib_Joint* joint : {&plain, &unnamed, &multiplied, &full}) {
        const int64_t first = FindOrInsertJoint(*joint, false, false);
        ASSERT_NE(PackedRowId(first), 0) << joint->name;
        QXlib_Joint read_again = *joint;
        EXPECT_EQ(FindOrInsertJoint(read_again, false, false), first) << "'" << joint->name << "'";
        EXPECT_EQ(raw->one("select created_by, created_hint from joint_setting where id=" +
                           std::to_string(PackedRowId(first))),
                  "QX|read from device");
    }
    EXPECT_EQ(count("select count(*) from joint_setting"), 4);
    // The multiplier is stored in hundredths: 1.10f times 100 rounds to 110.
    EXPECT_EQ(raw->one("select torque_multiplier from joint_setting where name='X'"), "110");
}

TEST_F(JointStore, LookupOnlyAndDeletedRows) {
    QXlib_Joint joint = make_joint("M8");
    // With lookup-only set, a miss returns 0 and writes no row.
    EXPECT_EQ(FindOrInsertJoint(joint, true, false), 0);
    EXPECT_EQ(count("select count(*) from joint_setting"), 0);

    QXlib_JointStoreAdapter::Insert(joint);
    const int id = joint.get_StoreAdapter().id;
    QXlib_Joint removed = joint;
    QXlib_JointStoreAdapter::Delete(removed);
    // The deleted row is skipped when the third argument is true and found when it is false. A
    // first version has base id 0 in the packed value because its base_id is NULL.
    EXPECT_EQ(FindOrInsertJoint(joint, true, true), 0) << "deleted rows left out";
    EXPECT_EQ(FindOrInsertJoint(joint, true, false), PackStoreIds(id, 0));
    QXlib_Joint other = joint;
    other.torque = 2501;
    // A single differing value (torque 2501 instead of 2500) is enough to miss.
    EXPECT_EQ(FindOrInsertJoint(other, true, false), 0) << "one value differs";
}

TEST_F(JointStore, LookupAnswersRowAndBaseIdPacked) {
    QXlib_Joint joint = make_joint("M8");
    QXlib_JointStoreAdapter::Insert(joint);
    const int first = joint.get_StoreAdapter().id;
    joint.torque = 2600;
    QXlib_JointStoreAdapter::Update(joint);
    const int second = joint.get_StoreAdapter().id;
    QXlib_Joint wrench = joint;
    const int64_t found = FindOrInsertJoint(wrench, true, true);
    // The base id is in the upper 32 bits and the row id in the lower; for example, first 1 and
    // second 2 give 0x0000000100000002.
    EXPECT_EQ(found, (static_cast<int64_t>(first) << 32) | second);
    EXPECT_EQ(PackedRowId(found), second);
    EXPECT_EQ(PackedBaseId(found), first);
}

// ---- sequences that use a changed or deleted setting ------------------------------------------

class Reversioning : public OpenedStore {
protected:
    // Inserting both joints first gives real ids for the step rows. In sequence_joints, S1 (10)
    // uses O at order 0 and U at order 1, S2's current row 11 uses U at orders 3 and 4, and S3
    // (12) uses U at 0. The cell, wrench and step rows are inserted in that order because foreign
    // keys are on; the step points at sequence 11.
    void SetUp() override {
        OpenedStore::SetUp();
        QXlib_JointStoreAdapter::Insert(used);
        QXlib_JointStoreAdapter::Insert(other);
        u = used.get_StoreAdapter().id;
        o = other.get_StoreAdapter().id;
        const std::string us = std::to_string(u), os = std::to_string(o);
        // S1 is a first version, S2 a later version of group 5; S3 is deleted and stays.
        raw->exec(
            "insert into sequence (id, name, base_id, deleted) values (10, 'S1', null, 0), (5, 'S2', null, "
            "1), "
            "(11, 'S2', 5, 0), (12, 'S3', null, 1)");
        raw->exec("insert into sequence_joints values (10, 0, " + os + "), (10, 1, " + us + "), (11, 3, " +
                  us + "), (11, 4, " + us + "), (12, 0, " + us + ")");
        raw->exec("insert into p_infr_cell values (1, 'cell')");
        raw->exec("insert into p_infr_wrench (id, serno, cell_id) values (1, 1, 1)");
        raw->exec("insert into p_infr_process_step values (1, 'step', 11, 1)");
    }
    // Sequence rows with id above 12 are only those the store creates during a test.
    std::vector<std::string> versions() {
        return raw->rows(
            "select id, name, coalesce(base_id,'-'), deleted, created_hint from sequence where id > 12 order "
            "by id");
    }
    std::vector<std::string> steps(int sequence) {
        return raw->rows("select _order, joint from sequence_joints where sequence=" +
                         std::to_string(sequence) + " order by _order");
    }

    QXlib_Joint used = make_joint("U");
    QXlib_Joint other = make_joint("O");
    int u = 0;
    int o = 0;
};

// Each undeleted sequence that uses U gets a new row whose base_id is its group's first row (10
// for S1, 5 for S2). The new rows copy the steps with _order kept and U's old id replaced by the
// new one. The old rows are marked deleted, and the process step moves to S2's new id 14. S3 was
// already deleted and keeps U's old id.
TEST_F(Reversioning, AChangedSettingGivesEverySequenceANewVersion) {
    used.torque = 2600;
    QXlib_JointStoreAdapter::Update(used);
    const std::string n = std::to_string(used.get_StoreAdapter().id);
    EXPECT_EQ(versions(), (std::vector<std::string>{"13|S1|10|0|Included fastener has changed.",
                                                    "14|S2|5|0|Included fastener has changed."}));
    EXPECT_EQ(raw->rows("select id, deleted from sequence where id in (10, 11, 12) order by id"),
              (std::vector<std::string>{"10|1", "11|1", "12|1"}));
    EXPECT_EQ(steps(13), (std::vector<std::string>{"0|" + std::to_string(o), "1|" + n}));
    EXPECT_EQ(steps(14), (std::vector<std::string>{"3|" + n, "4|" + n}));
    EXPECT_EQ(steps(12), std::vector<std::string>{"0|" + std::to_string(u)}) << "deleted sequences stay";
    EXPECT_EQ(raw->one("select seq_id from p_infr_process_step"), "14");
}

// U is used by four step rows (10/1, 11/3, 11/4, 12/0) and by no results, so its count is 4.
TEST_F(Reversioning, ADeletedSettingLeavesVersionsWithoutSteps) {
    QXlib_Joint loaded = LoadJoint(QXlib_StoreAdapter(u));
    EXPECT_EQ(loaded.get_StoreAdapter().sequence_references, 4);
    loaded.get_StoreAdapter().sequence_references = 0;  // a count gone stale since the load
    // Sequences are re-versioned even though the cached count says 0. On success the adapter id is
    // reset to 0, and the new versions have no steps at all, so S1 also loses its step with O.
    QXlib_JointStoreAdapter::Delete(loaded);
    EXPECT_EQ(loaded.get_StoreAdapter().id, 0);
    EXPECT_EQ(versions(), (std::vector<std::string>{"13|S1|10|0|A fastener was deleted.",
                                                    "14|S2|5|0|A fastener was deleted."}));
    EXPECT_TRUE(steps(13).empty());
    EXPECT_TRUE(steps(14).empty());
    EXPECT_EQ(raw->one("select seq_id from p_infr_process_step"), "14");
    EXPECT_EQ(raw->one("select deleted from joint_setting where id=" + std::to_string(u)), "1");
}

// Re-versioning with a followed sequence id writes that sequence's new id back: 11 becomes 14. A
// joint that no sequence uses returns false and leaves the followed id as it was.
TEST_F(Reversioning, TheFollowedSequenceLearnsItsNewId) {
    int32_t follow = 11;
    ASSERT_TRUE(ReVersionSequencesWithJoint(u, o, &follow));
    EXPECT_EQ(follow, 14);
    int32_t untouched = 11;
    EXPECT_FALSE(ReVersionSequencesWithJoint(999, o, &untouched));
    EXPECT_EQ(untouched, 11);
}

// ---- loading ----------------------------------------------------------------------------------

TEST_F(JointStore, ReferenceCountsAreInUseMarksOverTheJoinedRows) {
    // Setting 1 has 2 step rows and 3 result rows; setting 2 has none.
    raw->exec("insert into joint_setting (id, name, memid) values (1, 'J', 139), (2, 'free', 139)");
    raw->exec("insert into sequence_joints values (7, 0, 1), (8, 0, 1)");
    raw->exec("insert into joint_data (id, settings_id) values (1, 1), (2, 1), (3, 1)");
    // Both counts are taken over the 2 x 3 = 6 rows of joining the two lists, so each count is 6.
    // With both lists empty, each count is 0.
    const QXlib_JointStoreAdapter used = LoadJoint(QXlib_StoreAdapter(1)).get_StoreAdapter();
    EXPECT_EQ(used.result_references, 6);
    EXPECT_EQ(used.sequence_references, 6);
    const QXlib_JointStoreAdapter free = LoadJoint(QXlib_StoreAdapter(2)).get_StoreAdapter();
    EXPECT_EQ(free.result_references, 0);
    EXPECT_EQ(free.sequence_references, 0);
}

// One batch load must give each setting the same counts as loading it alone, whatever the order
// asked. A missing id gives a default setting, and a result row with NULL settings_id counts for
// no setting.
TEST_F(JointStore, LoadingManyJointSettingsCountsTheirUsesAsLoadingOneDoes) {
    raw->exec(
        "insert into joint_setting (id, name, memid) values (1, 'both', 139), (2, 'results', 139), "
        "(3, 'steps', 139), (4, 'free', 139), (5, 'one each', 139)");
    raw->exec(
        "insert into sequence_joints values (7, 0, 1), (8, 0, 1), (7, 1, 3), (8, 1, 3), (9, 0, 3), (9, 1, "
        "5)");
    raw->exec(
        "insert into joint_data (id, settings_id) values (1, 1), (2, 1), (3, 1), (4, 2), (5, 2), (6, 5), "
        "(7, null)");
    struct Expected {
        int asked;
        int id;  // 0: no such row, a default joint setting
        const char* name;
        int results;
        int sequences;
    };
    // In the order asked; each count is multiplied by the length of the other list.
    const Expected expected[] = {
        {5, 5, "one each", 1, 1}, {1, 1, "both", 6, 6},  {4, 4, "free", 0, 0},
        {99, 0, "", 0, 0},        {3, 3, "steps", 0, 3}, {2, 2, "results", 2, 0},
    };
    std::vector<QXlib_StoreAdapter> stores;
    for (const Expected& e : expected) {
        stores.emplace_back(e.asked);
    }
    // LoadJoints appends and keeps the element already present, so the loaded settings start at
    // index 1.
    std::vector<QXlib_Joint> loaded = {QXlib_Joint()};  // appended to
    LoadJoints(stores, loaded);
    ASSERT_EQ(loaded.size(), std::size(expected) + 1);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE("joint setting " + std::to_string(e.asked));
        const QXlib_Joint& joint = loaded[i + 1];
        EXPECT_EQ(joint.get_StoreAdapter().id, e.id);
        EXPECT_EQ(joint.name, e.name);
        EXPECT_EQ(joint.get_StoreAdapter().result_references, e.results);
        EXPECT_EQ(joint.get_StoreAdapter().sequence_references, e.sequences);
        const QXlib_JointStoreAdapter one = LoadJoint(QXlib_StoreAdapter(e.asked)).get_StoreAdapter();
        EXPECT_EQ(one.result_references, e.results);
        EXPECT_EQ(one.sequence_references, e.sequences);
    }
}

// The flag is true only when the group's first row names itself in base_id. It is set on that row
// and on its later versions: 1 and 2 through row 1, and 3 directly. Row 4 has a NULL base_id, so 4
// and 5 are false.
TEST_F(JointStore, FirstVersionSelfFlag) {
    // 1: first row naming itself; 2: later version of it; 3: names itself directly;
    // 4: plain first version; 5: later version of 4
    raw->exec(
        "insert into joint_setting (id, name, base_id, deleted) values (1, 'a', 1, 1), (2, 'a', 1, 0), "
        "(3, 'b', 3, 0), (4, 'c', null, 1), (5, 'c', 4, 0)");
    const struct {
        int id;
        bool flag;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LoadJoint(QXlib_StoreAdapter(c.id)).get_StoreAdapter().first_version_self, c.flag) << c.id;
    }
}

// ---- the error pattern ------------------------------------------------------------------------

struct FailingOperation {
    const char* name;
    const char* trigger;  // makes the operation's statement fail
    const char* context;
    const char* statement;  // part of the failing SQL text
    void (*run)(QXlib_Joint& joint);
};

// Each entry creates a trigger that aborts at the statement the operation reaches. Update fails
// either at its new joint row or, because the joint is used by a sequence, at the new sequence
// version; delete fails at the sequence version.
const FailingOperation kFailing[] = {
    {"insert", "before insert on joint_setting", "Error at insertion of joint settings",
     "insert into joint_setting",
     [](QXlib_Joint& joint) {
         joint.name = "new";
         // Clearing the adapter makes Insert treat the copy as never stored, and the new name
         // avoids the uniqueness refusal.
         joint.get_StoreAdapter() = QXlib_JointStoreAdapter();
         QXlib_JointStoreAdapter::Insert(joint);
     }},
    {"update", "before insert on joint_setting", "Error at update of joint settings",
     "insert into joint_setting",
     [](QXlib_Joint& joint) {
         joint.torque = 9000;
         QXlib_JointStoreAdapter::Update(joint);
     }},
    {"update of a used setting", "before insert on sequence", "Error at update of joint settings",
     "insert into sequence",
     [](QXlib_Joint& joint) {
         joint.torque = 9000;
         QXlib_JointStoreAdapter::Update(joint);
     }},
    {"delete", "before insert on sequence", "Error at deletion of joint settings", "insert into sequence",
     [](QXlib_Joint& joint) { QXlib_JointStoreAdapter::Delete(joint); }},
};

class JointStoreErrors : public OpenedStore, public ::testing::WithParamInterface<FailingOperation> {};

// Each operation is run three times: with a slot that takes the error, one that refuses it, and no
// slot. It throws in every case except when the slot takes the error, the slot sees exactly one
// report whenever it is set, and both tables match their snapshots after every round.
TEST_P(JointStoreErrors, DatabaseErrorsAreReportedAndRolledBack) {
    const FailingOperation& op = GetParam();
    QXlib_Joint joint = make_joint("J");
    QXlib_JointStoreAdapter::Insert(joint);
    raw->exec("insert into sequence (id, name) values (1, 'S')");
    raw->exec("insert into sequence_joints values (1, 0, " + std::to_string(joint.get_StoreAdapter().id) +
              ")");
    raw->exec(std::string("create trigger fail ") + op.trigger +
              " begin select raise(abort, 'disk says no'); end");
    const std::vector<std::string> before = raw->rows("select * from joint_setting order by id");
    const std::vector<std::string> sequences_before = raw->rows("select * from sequence order by id");

    enum Slot { Takes, Refuses, Absent };
    for (const Slot slot : {Takes, Refuses, Absent}) {
        SCOPED_TRACE(std::string(op.name) + " slot " + std::to_string(slot));
        ErrorSlot::reports().clear();
        machine.cb_Error = slot == Takes ? &ErrorSlot::take : slot == Refuses ? &ErrorSlot::refuse : nullptr;
        // Each round works on a fresh copy, so a round's changes to the adapter cannot affect the
        // next round.
        QXlib_Joint copy = joint;
        bool thrown = false;
        try {
            op.run(copy);
        } catch (const QXlib_error& error) {
            thrown = true;
            EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
            EXPECT_EQ(error.get_Message(), op.context);
            EXPECT_NE(error.get_SqlText().find(op.statement), std::string::npos) << error.get_SqlText();
            // The trigger's raise(abort) reaches the error as SQLITE_CONSTRAINT.
            EXPECT_EQ(error.get_SqlCode(), SQLITE_CONSTRAINT) << "raise(abort) of the trigger";
            EXPECT_FALSE(error.get_SqlMessage().empty());
        }
        EXPECT_EQ(thrown, slot != Takes);
        ASSERT_EQ(ErrorSlot::reports().size(), slot == Absent ? 0u : 1u);
        if (slot != Absent) {
            EXPECT_EQ(ErrorSlot::reports()[0].get_Code(), QXLIB_DB_ERR);
            EXPECT_EQ(ErrorSlot::reports()[0].get_Message(), op.context);
        }
        EXPECT_EQ(raw->rows("select * from joint_setting order by id"), before);
        EXPECT_EQ(raw->rows("select * from sequence order by id"), sequences_before);
        // A failed delete whose error the slot takes keeps the adapter id, whereas a successful
        // delete resets it to 0.
        if (std::string(op.name) == "delete" && slot == Takes) {
            EXPECT_EQ(copy.get_StoreAdapter().id, joint.get_StoreAdapter().id) << "store part unchanged";
        }
    }
}

// Test names allow only letters, digits and '_', so every other character is replaced: "update of
// a used setting" becomes update_of_a_used_setting.
INSTANTIATE_TEST_SUITE_P(Operations, JointStoreErrors, ::testing::ValuesIn(kFailing),
                         [](const ::testing::TestParamInfo<FailingOperation>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// With the table gone, each query reports to the slot once with its own context and returns empty
// or false, in call order. Without a slot the same failure throws.
TEST_F(JointStore, QueriesOnAMissingTableReportTheirContext) {
    raw->exec("drop table joint_setting");
    machine.cb_Error = &ErrorSlot::take;
    QXlib_StoreAdapter store(1);
    EXPECT_TRUE(SelectJointVersions(store).empty());
    EXPECT_TRUE(SelectAllJoints().empty());
    EXPECT_FALSE(NameUsedByJoint("A"));
    std::vector<std::string> contexts;
    for (const QXlib_error& error : ErrorSlot::reports()) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
        contexts.push_back(error.get_Message());
    }
    EXPECT_EQ(contexts,
              (std::vector<std::string>{"Error at selecting joint versions", "Error at selecting all joints",
                                        "Error at cheking name usage"}));
    machine.cb_Error = nullptr;
    EXPECT_THROW(SelectAllJoints(), QXlib_error);
}

}  // namespace
