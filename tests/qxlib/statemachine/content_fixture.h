// A state machine with a connected wrench of a chosen type and a record store on a real SQLite
// file, for the tests of the wrench image: joint settings and sequences are stored rows that
// the image operations load.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Connection.h"
#include "Query.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/StoreState.h"
#include "support/temp_dir.h"

namespace contenttest {

// The columns the record store gives these tables.
inline const std::vector<std::string>& tables() {
    // The statements are built once per process and run again in every SetUp against that test's
    // new database file. They are returned by reference, so callers must not expect a copy.
    static const std::vector<std::string> statements = {
        "create table joint_setting (id integer primary key, unit integer, method integer, tolerance_fun "
        "integer, torque real, angle real, tol_lower real, tol_upper real, attention real, extension real, "
        "name text, joining_torque integer, tolerance_fun_angle integer, tol_lower_angle real, "
        "tol_upper_angle real, deleted bool not null default false, memid integer, fix_detection_torque "
        "real, fix_detection_angle real, torque_multiplier int, mode int, fixing_detection bool, is_direct "
        "bool, device_id int, device_type int, base_id int references joint_setting(id), created_at "
        "datetime, created_by text, created_hint text)",
        "create table sequence (id integer primary key, name text, deleted bool not null default false, "
        "base_id int, created_at datetime, created_by text, created_hint text)",
        "create table sequence_joints (sequence integer not null, _order integer not null, joint integer "
        "not null)",
        "create table joint_data (id integer primary key, settings_id integer)",
        "create table global_settings (userid integer not null, program text not null, name text not null, "
        "wert text)",
    };
    return statements;
}

// Collects errors for the machine's error slot. The list is static so that a plain function
// pointer can reach it. SetUp clears it so that each test sees only the reports of its own calls.
struct Errors {
    static std::vector<QXlib_error>& list() {
        static std::vector<QXlib_error> errors;
        return errors;
    }
    // Appends every error it is given and returns true for each one. It must stay a static
    // function because it is assigned to machine.cb_Error as a plain pointer.
    static bool take(const QXlib_error& error) {
        list().push_back(error);
        return true;
    }
};

class ContentStore : public ::testing::Test {
protected:
    // The order matters: the database connection comes first, then the tables, then the error list
    // is emptied, and only then is the slot hooked, the machine registered and the default wrench
    // connected.
    void SetUp() override {
        // The file lies inside this fixture's TempDir. The connection name "content" is the one
        // TearDown disconnects by.
        Kalmora::Connection parameters("", dir.file("store.db"), "", "content", 5432);
        parameters.type = Kalmora::TYPE_SQLITE;
        dbconnect(parameters);
        for (const std::string& statement : tables()) {
            Query::Execute_statement(statement);
        }
        // Cleared before the slot is hooked, so errors left by an earlier test are not counted
        // here.
        Errors::list().clear();
        machine.cb_Error = &Errors::take;
        QXlib::RegisterStateMachine(&machine);
        connect(20, 847, 5);  // an 847 of 10 - 100 N·m
    }
    void TearDown() override { dbdisconnect_nothrow("content"); }

    // Tests call this again in mid-test to switch wrenches, for example connect(19, 846, 5) for
    // the 846 cases or connect(96, 999, 5) for a family without a write.
    void connect(int type_code, int family, int device_type) {
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(type_code);
        device.set_ModelFamily(family);
        device.set_DeviceType(device_type);
        device.set_Capability(1, 1);
    }

    // A stored joint setting that an 847 of 10 - 100 N·m takes: torque in N·m.
    void store_joint(int id, const std::string& name, double torque, int method = 1, double angle = 0,
                     int base_id = 0, bool deleted = false) {
        // Apart from the arguments, every row gets the same unit, mode, memid, attention and
        // joining torque. A base_id of 0 becomes NULL, so a first version references no row. The
        // deleted flag is written as 1 or 0.
        Query::Execute_statement(
            "insert into joint_setting (id, unit, method, mode, torque, angle, name, memid, deleted, "
            "tolerance_fun, tolerance_fun_angle, attention, base_id, joining_torque) values (" +
            std::to_string(id) + ", 0, " + std::to_string(method) + ", 3, " + std::to_string(torque) + ", " +
            std::to_string(angle) + ", '" + name + "', 139, " + (deleted ? "1" : "0") + ", 0, 0, 80, " +
            (base_id == 0 ? std::string("NULL") : std::to_string(base_id)) + ", 20)");
    }
    // Changes stored values of a joint setting ("mode=1, attention=0").
    void update_joint(int id, const std::string& assignments) {
        // The assignments are pasted verbatim into the SET clause. For example, update_joint(1,
        // "deleted=1") marks an older version as deleted.
        Query::Execute_statement("update joint_setting set " + assignments +
                                 " where id=" + std::to_string(id));
    }
    void store_sequence(int id, const std::string& name, const std::vector<int>& joints, int base_id = 0,
                        bool deleted = false) {
        // A base_id of 0 becomes NULL here as well, so only a newer version names its predecessor.
        Query::Execute_statement("insert into sequence (id, name, deleted, base_id) values (" +
                                 std::to_string(id) + ", '" + name + "', " + (deleted ? "1" : "0") + ", " +
                                 (base_id == 0 ? std::string("NULL") : std::to_string(base_id)) + ")");
        // Each step gets one row whose _order is its index. Sequence 10 with joints {11, 12}
        // yields the rows (10, 0, 11) and (10, 1, 12).
        for (size_t i = 0; i < joints.size(); ++i) {
            Query::Execute_statement("insert into sequence_joints values (" + std::to_string(id) + ", " +
                                     std::to_string(i) + ", " + std::to_string(joints[i]) + ")");
        }
    }
    // A stored sequence as the database tree hands it over: its id and its steps' ids.
    QXlib::QXlib_Seq stored_sequence(int id, const std::string& name, const std::vector<int>& joints) {
        // Builds the record in memory only and writes no row. Tests pair it with store_sequence
        // under the same id. The joint ids are record ids, not wrench numbers.
        QXlib::QXlib_Seq sequence;
        sequence.seq_name = name;
        sequence.get_StoreAdapter().id = id;
        sequence.set_JointIds(joints);
        return sequence;
    }

    // Names in image order, which is what the move and delete tests compare.
    std::vector<std::string> sequence_names() {
        std::vector<std::string> names;
        for (const QXlib::QXlib_Seq& s : machine.get_Sequences()) names.push_back(s.seq_name);
        return names;
    }
    // The wrench numbers in image order. For plain sequences these follow the places, for example
    // {0, 1, 2}.
    std::vector<int> sequence_ids() {
        std::vector<int> ids;
        for (const QXlib::QXlib_Seq& s : machine.get_Sequences()) ids.push_back(s.device_seq_id);
        return ids;
    }

    // The member is constructed before SetUp runs, so dir.file() already has a directory to point
    // into.
    testsupport::TempDir dir;
    // Registered in SetUp. Its device, joints, sequences and results make up the image the tests
    // inspect.
    QXlib::QuelvStateMachine machine;
};

}  // namespace contenttest
