/*
 * Tests loading joints, checking sequence support and recording connected devices against a SQLite
 * file whose tables are created by hand from kTables. Each test opens a fresh connection named
 * "store" in a temporary directory. It then registers a state machine whose error slot records
 * every QXlib_error and returns true. The tests check how LoadJoint scales and unpacks stored
 * columns and how it reports database errors, how QXlib_Seq::Supported refuses an oversized joint,
 * and how StoreConnectedDevice keeps a single devices row per serial number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Connection.h"
#include "Query.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/DeviceStore.h"
#include "store/JointStore.h"
#include "store/StoreState.h"
#include "support/temp_dir.h"

namespace {

using namespace QXlib;

// The columns the record store gives these tables.
const char* const kTables[] = {
    "create table joint_setting (id integer primary key, unit integer, method integer, tolerance_fun "
    "integer, "
    "torque real, angle real, tol_lower real, tol_upper real, attention real, extension real, name text, "
    "joining_torque integer, tolerance_fun_angle integer, tol_lower_angle real, tol_upper_angle real, "
    "deleted bool not null default false, memid integer, fix_detection_torque real, fix_detection_angle "
    "real, "
    "torque_multiplier int, mode int, fixing_detection bool, is_direct bool, device_id int, device_type int, "
    "base_id int references joint_setting(id), created_at datetime, created_by text, created_hint text)",
    "create table sequence_joints (sequence integer not null, _order integer not null, joint integer not "
    "null)",
    "create table joint_data (id integer primary key, settings_id integer)",
    "create table devices (serno integer primary key, date date not null default (date('now')), type text, "
    "dev_id int, last_connect datetime)",
};

// errors() is a function-local static shared by every test, so SetUp clears it before each one.
// record_error returns true, so a reported error counts as taken.
class StoreDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        Kalmora::Connection parameters("", dir.file("store.db"), "", "store", 5432);
        parameters.type = Kalmora::TYPE_SQLITE;
        // Tables are created only after the connection is made, and the machine is registered
        // last, so loads find both.
        dbconnect(parameters);
        for (const char* statement : kTables) {
            Query::Execute_statement(statement);
        }
        machine.cb_Error = &record_error;
        errors().clear();
        RegisterStateMachine(&machine);
    }
    void TearDown() override { dbdisconnect_nothrow("store"); }

    static std::vector<QXlib_error>& errors() {
        static std::vector<QXlib_error> list;
        return list;
    }
    static bool record_error(const QXlib_error& error) {
        errors().push_back(error);
        return true;
    }

    testsupport::TempDir dir;
    QuelvStateMachine machine;
};

// Torques read in hundredths (25.5 becomes 2550, 12.34 becomes 1234) and angles and tolerances in
// tenths (90.5 becomes 905, 10.25 rounds to 103). A torque_multiplier of 150 reads as 1.5.
// created_at text is read as seconds since the epoch. Two sequence rows join with one result row,
// so both reference counts come out as 2.
TEST_F(StoreDatabase, LoadsEveryStoredValue) {
    Query::Execute_statement(
        "insert into joint_setting (id, unit, method, tolerance_fun, torque, angle, tol_lower, tol_upper, "
        "attention, "
        "extension, name, joining_torque, tolerance_fun_angle, tol_lower_angle, tol_upper_angle, memid, "
        "fix_detection_torque, fix_detection_angle, torque_multiplier, mode, fixing_detection, is_direct, "
        "device_id, "
        "device_type, base_id, created_at, created_by, created_hint, deleted) values (7, 2, 3, 1, 25.5, "
        "90.5, 5, "
        "10.25, 80, 17.5, 'M8', 12.34, 2, 4.5, 6.5, 139, 2.5, 15, 150, 3, 1, 0, 20, 5, null, "
        "'2024-01-02 03:04:05', 'Anna', 'new', 0)");
    Query::Execute_statement("insert into sequence_joints values (1, 0, 7), (2, 0, 7)");
    Query::Execute_statement("insert into joint_data values (1, 7)");
    const QXlib_Joint j = LoadJoint(QXlib_StoreAdapter(7));
    EXPECT_EQ(j.name, "M8");
    EXPECT_EQ(j.unit, 2);
    EXPECT_EQ(j.method, 3);
    EXPECT_EQ(j.mode, 3);
    EXPECT_EQ(j.tolerance_fun, 1);
    EXPECT_EQ(j.torque, 2550);
    EXPECT_EQ(j.angle, 905);
    EXPECT_EQ(j.tol_lower, 50);
    EXPECT_EQ(j.tol_upper, 103) << "10.25 rounded to tenths";
    EXPECT_EQ(j.attention, 80);
    EXPECT_FLOAT_EQ(j.extension, 17.5f);
    EXPECT_EQ(j.joining_torque, 1234);
    EXPECT_EQ(j.tolerance_fun_angle, 2);
    EXPECT_EQ(j.tol_lower_angle, 45);
    EXPECT_EQ(j.tol_upper_angle, 65);
    EXPECT_EQ(j.fix_detection_torque, 250);
    EXPECT_EQ(j.fix_detection_angle, 150);
    EXPECT_FLOAT_EQ(j.torque_multiplier, 1.5f);
    EXPECT_TRUE(j.fixing_detection);
    EXPECT_FALSE(j.is_direct);
    EXPECT_EQ(j.get_TypeCode(), 20);
    EXPECT_EQ(j.get_DeviceType(), 5);
    const QXlib_JointStoreAdapter& s = j.get_StoreAdapter();
    EXPECT_EQ(s.id, 7);
    EXPECT_EQ(s.base_id, 0);
    EXPECT_EQ(s.current_id, 7);
    EXPECT_EQ(s.version_count, 1);
    EXPECT_EQ(s.created_at, 1704164645);
    EXPECT_EQ(s.created_by, "Anna");
    EXPECT_EQ(s.created_hint, "new");
    EXPECT_FALSE(s.deleted);
    EXPECT_EQ(s.sequence_references, 2);
    EXPECT_EQ(s.result_references, 2) << "counts over the joined rows";
}

TEST_F(StoreDatabase, OldRowsKeepModeAndMethodPacked) {
    // memid NULL: method column 0x0E = method 4 (bits 2-3 = 3), mode 3 (bits 0-1 = 2)
    Query::Execute_statement(
        "insert into joint_setting (id, unit, method, mode, name, deleted, base_id) values (3, 0, 14, 1, "
        "'old', 1, "
        "2)");
    // Row 2 names itself as its base; row 3 points at it.
    Query::Execute_statement(
        "insert into joint_setting (id, name, deleted, base_id) values (2, 'old', 1, 2)");
    const QXlib_Joint j = LoadJoint(QXlib_StoreAdapter(3));
    EXPECT_EQ(j.method, 4);
    EXPECT_EQ(j.mode, 3);
    EXPECT_EQ(j.attention, 0) << "NULL reads as 0";
    // With the device columns NULL, the type code reads 255 and the device type -1.
    EXPECT_EQ(j.get_TypeCode(), 255);
    EXPECT_EQ(j.get_DeviceType(), -1);
    EXPECT_TRUE(j.get_StoreAdapter().deleted);
    EXPECT_EQ(j.get_StoreAdapter().base_id, 2);
    EXPECT_TRUE(j.get_StoreAdapter().first_version_self) << "the first row names itself as base";
    // A deleted row has no current version, so current_id is 0.
    EXPECT_EQ(j.get_StoreAdapter().current_id, 0);
    EXPECT_TRUE(j.get_StoreAdapter().IsDeleted());
}

TEST_F(StoreDatabase, MissingRowGivesADefaultJoint) {
    // A missing row gives a default joint: id 0, attention 80 and no references.
    const QXlib_Joint j = LoadJoint(QXlib_StoreAdapter(99));
    EXPECT_EQ(j.get_StoreAdapter().id, 0);
    EXPECT_EQ(j.get_StoreAdapter().current_id, 0);
    EXPECT_EQ(j.attention, 80);
    EXPECT_EQ(j.get_StoreAdapter().sequence_references, 0);
}

// With the table dropped, the load reports QXLIB_DB_ERR with its SQL text through the slot and
// still returns. With no slot, the same failure throws.
TEST_F(StoreDatabase, DatabaseErrorsGoThroughTheErrorSlot) {
    Query::Execute_statement("drop table joint_setting");
    const QXlib_Joint j = LoadJoint(QXlib_StoreAdapter(7));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].get_Code(), QXLIB_DB_ERR);
    EXPECT_EQ(errors()[0].get_Message(), "Error at loading a join");
    EXPECT_NE(errors()[0].get_SqlText().find("from joint_setting where id=?"), std::string::npos);
    machine.cb_Error = nullptr;
    EXPECT_THROW(LoadJoint(QXlib_StoreAdapter(7)), QXlib_error);
}

TEST_F(StoreDatabase, SequenceCheckLoadsItsJoints) {
    // joint 1 fits a 10 - 100 N·m wrench, joint 2 does not
    Query::Execute_statement(
        "insert into joint_setting (id, unit, method, mode, torque, name, memid, deleted) values (1, 0, 1, "
        "3, 50, "
        "'ok', 139, 0), (2, 0, 1, 3, 500, 'big', 139, 0)");
    machine.get_Device().AssignBaseDevice(QXlib_BaseDevice());
    QXlib_BaseDevice device;
    device.set_TypeCode(20);
    device.set_ModelFamily(847);
    device.set_DeviceType(5);
    QXlib_Seq s;
    s.seq_name = "S";
    s.device_joint_ids = {1, 2};
    s.get_StoreAdapter().joint_ids = {1};
    int limit = 0;
    // Support is decided by the store adapter's joint_ids. With only joint 1 listed it passes,
    // even though device_joint_ids also holds joint 2.
    EXPECT_TRUE(s.Supported(device, limit));
    EXPECT_FALSE(s.violations[44]);
    s.get_StoreAdapter().joint_ids = {1, 2};
    EXPECT_FALSE(s.Supported(device, limit));
    EXPECT_TRUE(s.violations[44]);
    // Each refusal reports the refusing function's signature as its message.
    ASSERT_EQ(errors().size(), 2u) << "the joint's refusal, then the sequence's";
    EXPECT_EQ(errors()[0].get_Message(),
              "bool QXlib::QXlib_Joint::Supported(const QXlib::QXlib_BaseDevice&) const");
    EXPECT_EQ(errors()[1].get_Message(),
              "bool QXlib::QXlib_Seq::Supported(const QXlib::QXlib_BaseDevice&, int&) const");
}

TEST_F(StoreDatabase, ConnectedWrenchIsRecorded) {
    unsigned char* info = machine.get_MainInformation();
    const unsigned char block[16] = {0, 0, 0, 0, 0x67, 0x12, 0, 0, 0x10, 0x27, 0, 0, 0xA0, 0x86, 0x01, 0};
    // The copied block supplies the device's identity; the row must then show serial 4711.
    std::copy(block, block + 16, info);
    QXlib_Device& d = machine.get_Device();
    d.InitFromTypeCode(20);
    d.RegisterConnected();
    // RegisterConnected has already inserted the row, so storing it reports the device as known.
    EXPECT_TRUE(StoreConnectedDevice()) << "known since the registration inserted it";
    Query row("select serno, type, dev_id, last_connect is not null from devices");
    Query_Row& r = row.FetchOne();
    int serno = 0, type = 0, dev_id = 0, stamped = 0;
    r >> serno >> type >> dev_id >> stamped;
    EXPECT_EQ(serno, 4711);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(dev_id, 20);
    EXPECT_EQ(stamped, 1);

    // A new device type updates the same row and adds none.
    d.set_DeviceTypeKeepingRange(6);
    EXPECT_TRUE(StoreConnectedDevice());
    Query again("select count(*), max(type) from devices");
    int rows = 0, newest = 0;
    again.FetchOne() >> rows >> newest;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(newest, 6);
}

}  // namespace
