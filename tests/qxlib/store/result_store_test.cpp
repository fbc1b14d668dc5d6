// The measured-result store on real SQLite files: results of a read built through the result
// records of a state machine's wrench image, stored, loaded and deleted.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "opened_store.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/ResultStore.h"

namespace {

using QXlib::QXlib_Fastenerdata;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;
using storetest::ErrorSlot;

// `connect` writes this serial into the main information, and `ForgetUnerasedRead` is given it
// later, so it ties the rows of every read to one wrench.
constexpr uint32_t kSerial = 4711;
// The exact insert statement that the failure message of a refused result must end with.
constexpr char kInsertText[] =
    "insert into joint_data "
    "(serno,time,max_torque,max_angle,sequence_id,settings_id,assembly_object,slot_id,seq_position,result,"
    "memid,error) values (?,?,?,?,?,?,?,null,?,?,?,?)";

// What the prompts saw; they are plain functions.
struct Prompts {
    // The two counters count prompt calls; `answer` and `identifier` are what the assembly prompt
    // returns.
    int assembly_calls = 0;
    int extended_calls = 0;
    bool answer = true;
    std::string identifier = "  Motor 7 ";
    bool free_to_write = false;  // another connection could write while the prompt waited
    bool content_taken = false;  // another thread took the content lock while the prompt waited
    // The machine whose content lock the prompt's thread tries to take, and the file the second
    // connection probes.
    QXlib::QuelvStateMachine* machine = nullptr;
    std::string database;
};
// One global, because the prompts are plain function pointers with no context; `SetUp` resets it
// for each test.
Prompts g_prompts;

// A second connection writes to the file: it can only while no exclusive transaction is open.
bool probe_write(const std::string& path) {
    // Opens its own connection to the same file, so it competes for SQLite's file lock with the
    // store's connection.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A zero busy timeout makes a locked file fail at once instead of retrying, so the result
    // shows the lock state at this moment.
    sqlite3_busy_timeout(db, 0);
    // Creating and inserting both need a write lock, so success means no other connection holds an
    // open write transaction.
    const bool ok = sqlite3_exec(db, "create table if not exists probe (x); insert into probe values (1)",
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Simulates the assembly-object prompt while checking two things the store must ensure before
// calling it: no write transaction is open, and the content lock is free for another thread.
bool assembly_prompt(std::string& identifier) {
    ++g_prompts.assembly_calls;
    g_prompts.free_to_write = probe_write(g_prompts.database);
    // The user interface reads the image meanwhile; the prompt waits for it as the real one
    // waits for the user.
    std::atomic<bool> done{false};
    // Stands in for a user interface thread that needs the content lock. If the store still held
    // it, this thread would block.
    std::thread gui([&] {
        auto content = g_prompts.machine->LockContent();
        done = true;
    });
    // Waits up to 20 seconds for the lock to be taken, yielding rather than sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    g_prompts.content_taken = done;
    if (!done) {
        gui.detach();  // the lock was never let go: the test fails below instead of hanging
    } else {
        gui.join();
    }
    // The identifier is handed back with its blanks; the tests expect it stored trimmed.
    identifier = g_prompts.identifier;
    return g_prompts.answer;
}

// Counts the calls and accepts without filling the map. The test below still finds six extended
// rows per set.
bool extended_prompt(const std::map<int, std::string>&) {
    ++g_prompts.extended_calls;
    return true;
}

class ResultStore : public storetest::OpenedStore {
protected:
    // Each test starts on a fresh fixture store with cleared prompts, errors collected by the slot
    // and a connected 847 wrench.
    void SetUp() override {
        OpenedStore::SetUp();
        g_prompts = Prompts();
        g_prompts.machine = &machine;
        g_prompts.database = dir.file("quelvix4.db");
        machine.cb_Error = &ErrorSlot::take;
        connect(20, 847, 5);
    }

    // Sets up the device as connected with the given type code, family and device type, serial
    // `kSerial` and capability 1 switched on.
    void connect(int type_code, int family, int device_type) {
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(type_code);
        device.set_ModelFamily(family);
        unsigned char* info = machine.get_MainInformation();
        // The serial goes little-endian into bytes 4 to 7 of the main information.
        QXlib::PutLE32(info + 4, kSerial);
        device.RegisterConnected();
        device.set_DeviceType(device_type);
        device.set_Capability(1, 1);
        device.get_Presets().AssignBaseDevice(device);
        // Step 8 is the baseline: the tests expect `target_substate` to stay at 8 when a read is
        // not written back, and 10 when the write-back starts.
        machine.SetNextStep(8);
    }

    // Builds a joint bound to the wrench's device. `unit` selects the joint's torque unit, and
    // `direct` marks the direct-mode joint.
    QXlib_Joint joint(int id, const std::string& name, int unit = 0, bool direct = false) {
        QXlib_Joint j;
        j.AssignBaseDevice(machine.get_Device());
        j.device_joint_id = static_cast<unsigned char>(id);
        j.name = name;
        j.torque = 2000;  // 20 N·m, a window of +-10 %
        j.tolerance_fun = 1;
        j.tol_upper = 100;
        j.tol_lower = 100;
        j.method = 1;
        j.mode = 3;
        j.unit = unit;
        j.is_direct = direct;
        return j;
    }
    // Builds a sequence bound to the wrench's device. `steps` holds the device joint ids in order.
    QXlib_Seq sequence(int id, const std::string& name, std::vector<int> steps, bool one_step = false) {
        QXlib_Seq s;
        s.AssignBaseDevice(machine.get_Device());
        s.device_seq_id = id;
        s.seq_name = name;
        s.device_joint_ids = std::move(steps);
        s.one_step = one_step;
        return s;
    }
    // An 847 result record: sequence, joint, seconds, torque in thousandths, angle, position,
    // evaluation byte.
    QXlib_Fastenerdata result847(int seq, int joint_id, uint32_t seconds, int torque, int angle = 300,
                                 int position = 0, int evaluation = 0) {
        // Example: seconds 100 and torque 20500 (0x5014) give bytes 2 to 4 as 0x64 0x00 0x00 and
        // bytes 5 to 7 as 0x14 0x50 0x00. The torque is 24-bit little-endian and the seconds
        // 24-bit split 16 plus 8.
        unsigned char r[12] = {static_cast<unsigned char>(seq), static_cast<unsigned char>(joint_id)};
        QXlib::PutLE16(r + 2, seconds & 0xFFFF);
        r[4] = static_cast<unsigned char>(seconds >> 16);
        r[5] = static_cast<unsigned char>(torque);
        r[6] = static_cast<unsigned char>(torque >> 8);
        r[7] = static_cast<unsigned char>(torque >> 16);
        QXlib::PutLE16(r + 8, static_cast<uint32_t>(angle));
        r[10] = static_cast<unsigned char>(position);
        r[11] = static_cast<unsigned char>(evaluation);
        // Without capability 1 the view ends after the angle, so the position and evaluation bytes
        // are never seen by the parser.
        const size_t size = machine.get_Device().get_Capability(1) != 0 ? 12 : 10;
        return QXlib_Fastenerdata(machine.get_Device(), QXlib::ByteView(r, size), QXlib_Joint());
    }
    // An 847 wrench with one sequence "S" of joints 1 and 2, and the direct-mode joint 255.
    void image847() {
        // Joint 255 is the direct-mode joint and appears in no sequence's steps.
        machine.get_Joints() = {joint(1, "J1"), joint(2, "J2"), joint(255, "", 0, true)};
        machine.get_Sequences() = {sequence(0, "S", {1, 2})};
    }

    std::vector<std::string> rows(const std::string& sql) { return raw->rows(sql); }
    // `above` is passed to `LoadFastenerData`, which appends to the list; 0 loads from the first
    // row on.
    std::vector<QXlib_Fastenerdata> loaded(int above = 0) {
        std::vector<QXlib_Fastenerdata> list;
        QXlib::LoadFastenerData(list, above);
        return list;
    }
};

TEST_F(ResultStore, Evaluation847FromTheWrenchOrFromTheJoint) {
    image847();
    // byte 11 = 0b00101110: evaluation 2, error 11
    machine.get_Results() = {result847(0, 1, 100, 20500, 300, 1, 0x2E),
                             result847(0, 2, 101, 30000, 300, 0, 0x01)};
    // With evaluation carried by the results, `result` and `error` come from byte 11. 0x2E gives
    // "2|11", and 0x01 gives "1|0".
    machine.get_Device().resultsCarryEvaluation = true;
    machine.deleteDataOnWrench = false;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(machine.storedResultCount, 2);
    EXPECT_EQ(rows("select result, error, seq_position, max_torque from joint_data order by id"),
              (std::vector<std::string>{"2|11|1|20500", "1|0|0|30000"}));

    raw->exec("delete from joint_data");
    // Without it, the evaluation is computed from the joint's torque window, and the error column
    // is 0.
    machine.get_Device().resultsCarryEvaluation = false;
    machine.get_Results() = {result847(0, 1, 100, 20500, 300, 1, 0x2E),
                             result847(0, 2, 101, 30000, 300, 0, 0x01)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(rows("select result, error from joint_data order by id"),
              (std::vector<std::string>{"1|0", "2|0"}))
        << "20.5 N·m lies inside 20 +-10 %, 30 N·m does not";
}

TEST_F(ResultStore, ShortRecordsHaveNoSequencePosition) {
    // Capability 0 gives 10-byte records, so position 4 never reaches the store and `seq_position`
    // is stored as 0.
    machine.get_Device().set_Capability(1, 0);
    image847();
    machine.get_Results() = {result847(0, 1, 100, 20500, 300, 4)};
    machine.deleteDataOnWrench = false;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(raw->one("select seq_position from joint_data"), "0");
}

TEST_F(ResultStore, TorqueIsStoredInThousandthsOfNewtonMetres) {
    // Unit 2 makes J1 a ft·lb joint. The 847 torque is stored as read, in thousandths of N·m, and
    // converted on load.
    machine.get_Joints() = {joint(1, "J1", 2), joint(255, "", 0, true)};
    machine.get_Sequences() = {sequence(0, "S", {1})};
    machine.get_Results() = {result847(0, 1, 100, 10000)};
    machine.deleteDataOnWrench = false;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(raw->one("select max_torque from joint_data"), "10000");
    const auto list = loaded();
    ASSERT_EQ(list.size(), 1u);
    // 10 N·m is 7.376 ft·lb, so 7376 thousandths; converting twice would give a different number.
    EXPECT_EQ(list[0].get_Torque(), 7376) << "10 N·m in ft·lb, converted once";
}

TEST_F(ResultStore, Torque874InFootPoundsLoadsBackToItsValue) {
    connect(3, 874, 40);
    QXlib_Joint j = joint(1, "", 2);
    j.tolerance_fun = 0;
    j.attention = 0;
    machine.get_Joints() = {j};
    machine.get_Sequences() = {sequence(10001, "", {1}, true)};
    // kind 1: absolute time, torque 100 tenths of ft·lb
    const unsigned char record[9] = {1, 0x10, 0, 0, 0, 100, 0, 0, 0};
    QXlib_Fastenerdata r(machine.get_Device(), QXlib::ByteView(record, sizeof record),
                         machine.get_Joints()[0]);
    r.assembly_object = "0000";
    // The joint is in ft·lb, so the parsed torque of 10 ft·lb is 10000 thousandths of ft·lb.
    ASSERT_EQ(r.max_torque, 10000);
    machine.get_Results() = {r};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
    // 10 ft·lb × 1.355818 is 13.558 N·m, stored as 13558. The stored result 3 is replaced by an
    // evaluation on load.
    EXPECT_EQ(raw->one("select max_torque, result, seq_position from joint_data"), "13558|3|0");
    const auto list = loaded();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get_Torque(), 10000);
    EXPECT_TRUE(list[0].result == 1 || list[0].result == 2) << "shown evaluated";
}

// Storing the identical read again matches every result against the rows of the first store, so it
// adds no row.
TEST_F(ResultStore, TheSameReadTwiceAddsNothing) {
    image847();
    machine.deleteDataOnWrench = false;
    const std::vector<QXlib_Fastenerdata> read = {result847(0, 1, 100, 20500), result847(0, 2, 101, 20600)};
    machine.get_Results() = read;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    machine.get_Results() = read;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(machine.storedResultCount, 0);
    EXPECT_EQ(count("select count(*) from joint_data"), 2);
}

// Two results of one read that differ only in their time are two tightenings; on an 846 without
// a clock (revision 1) they are two as well: within one read every record is a tightening.
TEST_F(ResultStore, ResultsOfOneReadDifferingOnlyInTheTimeAreTwo) {
    // `hardware` becomes the hardware version; for the 846, 1 means a device without a clock.
    struct Case {
        const char* what;
        int type_code, family, device_type, hardware;
        int rows;
    } cases[] = {
        {"847", 20, 847, 5, 0, 2},
        {"874", 3, 874, 40, 0, 2},
        {"846 revision 2", 19, 846, 34, 2, 2},
        {"846 revision 1", 19, 846, 34, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raw->exec("delete from joint_data");
        connect(c.type_code, c.family, c.device_type);
        // Reset for every case, because `connect` does not set it.
        machine.machine()->hardware_version = static_cast<unsigned char>(c.hardware);
        QXlib_Joint j = joint(1, "J1");
        j.tolerance_fun = 0;
        j.attention = c.family == 874 ? 0 : 80;
        machine.get_Joints() = {j};
        if (c.family == 847) {
            machine.get_Sequences() = {sequence(0, "S", {1})};
            machine.get_Results() = {result847(0, 1, 100, 20500), result847(0, 1, 160, 20500)};
            machine.deleteDataOnWrench = false;
            ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
        } else {
            machine.get_Sequences() = {sequence(10001, "J1", {1}, true)};
            QXlib_Fastenerdata r;
            if (c.family == 874) {
                const unsigned char record[9] = {1, 0x10, 0, 0, 0, 100, 0, 0, 0};
                r = QXlib_Fastenerdata(machine.get_Device(), QXlib::ByteView(record, 9), j);
                r.assembly_object = "0000";
            } else {
                unsigned char record[19] = {0xE2, 1, 0};
                QXlib::PutFloatLE(record + 3, 20.5f);
                QXlib::PutLE32(record + 11, 1000);
                r = QXlib_Fastenerdata(machine.get_Device(), QXlib::ByteView(record, 19), j);
                r.device_seq_id = 0;
            }
            // The two results are equal except for their time, 1000 and 1060, and each case
            // expects both rows.
            r.time = 1000;
            QXlib_Fastenerdata later = r;
            later.time = 1060;
            machine.get_Results() = {r, later};
            ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
        }
        EXPECT_EQ(count("select count(*) from joint_data"), c.rows);
    }
}

// An 846 without a clock (revision 1): its results carry the program's time, so equal values
// are told apart only by the read they came in.
class ClocklessStore : public ResultStore {
protected:
    // Connects an 846 of hardware version 1 with one single-step sequence of joint 1.
    void SetUp() override {
        ResultStore::SetUp();
        connect(19, 846, 34);
        machine.machine()->hardware_version = 1;
        machine.get_Joints() = {joint(1, "J1")};
        machine.get_Sequences() = {sequence(10001, "J1", {1}, true)};
    }
    // A result of joint 1: torque in thousandths of N·m, angle in tenths of a degree.
    QXlib_Fastenerdata result846(int torque, int angle = 300) {
        // The floats only make the record parse. `max_torque` and `max_angle` are then set to the
        // given integers, so a float rounding cannot change the stored values.
        unsigned char record[11] = {0xE1, 1, 0};
        QXlib::PutFloatLE(record + 3, static_cast<float>(torque / 1000.0));
        QXlib::PutFloatLE(record + 7, static_cast<float>(angle / 10.0));
        QXlib_Fastenerdata r(machine.get_Device(), QXlib::ByteView(record, sizeof record), QXlib_Joint());
        r.max_torque = torque;
        r.max_angle = angle;
        return r;
    }
    // Stores a read of these results; the write-back that erases the wrench starts (the erase
    // itself is the driver's: here it never completes unless the test says so).
    void storeRead(const std::vector<QXlib_Fastenerdata>& read) {
        // Each call replaces the whole read; nothing from the previous read stays in the results.
        machine.get_Results() = read;
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
    }
    // The torques of all rows in id order, joined by commas, show which results each read added.
    std::string torques() { return raw->one("select group_concat(max_torque) from joint_data order by id"); }
};

TEST_F(ClocklessStore, EqualResultsOfOneReadAreTwoRows) {
    storeRead({result846(20500), result846(20500)});
    EXPECT_EQ(machine.storedResultCount, 2);
    EXPECT_EQ(torques(), "20500,20500");
}

// A read stored but not erased (link lost, write refused) is read again with what was measured
// since: its leading results, in order, are the rows stored before; the rest are new, equal
// values included. A completed erase ends that: later equal values are new tightenings.
TEST_F(ClocklessStore, OnlyTheRepeatOfAnUnerasedReadIsRecognised) {
    storeRead({result846(20500), result846(20500)});
    ASSERT_EQ(torques(), "20500,20500");

    // The erase did not complete: the same two again, and a third equal one measured since.
    storeRead({result846(20500), result846(20500), result846(20500)});
    // The two leading results match the two rows stored before, so only the third counts as new.
    EXPECT_EQ(machine.storedResultCount, 1);
    EXPECT_EQ(torques(), "20500,20500,20500");

    // Again not erased: all three are the read before.
    storeRead({result846(20500), result846(20500), result846(20500)});
    EXPECT_EQ(machine.storedResultCount, 0);
    EXPECT_EQ(torques(), "20500,20500,20500");

    // A read that differs from the first result on is new from there.
    storeRead({result846(20600), result846(20500)});
    EXPECT_EQ(machine.storedResultCount, 2);
    EXPECT_EQ(torques(), "20500,20500,20500,20600,20500");

    // The erase completed: an equal result is a new tightening.
    QXlib::ForgetUnerasedRead(kSerial);
    storeRead({result846(20600)});
    EXPECT_EQ(machine.storedResultCount, 1);
    EXPECT_EQ(torques(), "20500,20500,20500,20600,20500,20600");
}

// The mark is written in the read's own transaction: a read that a database error rolls back
// leaves the mark of the read before.
TEST_F(ClocklessStore, ARolledBackReadKeepsTheMarkBefore) {
    // This read is stored and its mark kept: the prior read is {20500}.
    storeRead({result846(20500)});
    raw->exec(
        "create trigger refuse before insert on joint_data when new.max_torque=20700 "
        "begin select raise(abort, 'refused by the disk'); end");
    machine.get_Results() = {result846(20500), result846(20700)};
    // The trigger refuses 20700, and the whole transaction, mark included, is rolled back.
    EXPECT_FALSE(QXlib::StoreResultsFromDevice_846_874(machine));
    raw->exec("drop trigger refuse");
    // The leading 20500 matches the mark of the first read, so only 20800 is new, giving count 1.
    storeRead({result846(20500), result846(20800)});
    EXPECT_EQ(machine.storedResultCount, 1);
    EXPECT_EQ(torques(), "20500,20800");
}

// 846 and 874 torques read in the joint's unit are stored in thousandths of N·m, to the nearest:
// the float quotient falls just short of the whole number for some values.
TEST_F(ResultStore, Torques846AreStoredToTheNearestThousandth) {
    // Example of the rounding: 1.000 ft·lb is 1.355818 N·m, which is 1355.818 thousandths. Rounded
    // to the nearest this is 1356, whereas truncation would give 1355.
    struct Case {
        int unit;    // of the joint: 0 N·m, 1 in·lb, 2 ft·lb
        int read;    // thousandths of that unit
        int stored;  // thousandths of N·m
    } cases[] = {
        {0, 4007, 4007},
        {0, 4095, 4095},
        {0, 16002, 16002},
        {0, 1, 1},
        {0, 199999, 199999},
        // 10.000 in·lb = 10 x 0.112984829 N·m = 1.129848 N·m
        {1, 10000, 1130},
        // 1.000 ft·lb = 1.355818 N·m
        {2, 1000, 1356},
    };
    connect(19, 846, 34);
    machine.machine()->hardware_version = 2;
    machine.deleteDataOnWrench = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + ": " + std::to_string(c.read));
        raw->exec("delete from joint_data");
        machine.get_Joints() = {joint(1, "J1", c.unit)};
        machine.get_Sequences() = {sequence(10001, "J1", {1}, true)};
        unsigned char record[19] = {0xE2, 1, 0};
        // The record is all zero past its first three bytes, so the torque comes only from
        // `max_torque` set below, in thousandths of the joint's unit.
        QXlib_Fastenerdata r(machine.get_Device(), QXlib::ByteView(record, sizeof record), QXlib_Joint());
        r.max_torque = c.read;
        machine.get_Results() = {r};
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
        EXPECT_EQ(raw->one("select max_torque from joint_data"), std::to_string(c.stored));
    }
}

TEST_F(ResultStore, DirectModeResultsShareOneSequenceRowWithoutSteps) {
    image847();
    // Two results of the direct joint 255 and one of J1 in the same read.
    machine.get_Results() = {result847(0, 255, 100, 20500), result847(0, 255, 101, 20600),
                             result847(0, 1, 102, 20700)};
    machine.deleteDataOnWrench = false;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    const std::vector<std::string> direct = rows(
        "select distinct s.id, s.name, s.created_by, s.created_hint from joint_data jd join sequence s on "
        "s.id=jd.sequence_id join joint_setting st on st.id=jd.settings_id where st.is_direct=1");
    ASSERT_EQ(direct.size(), 1u);
    // The first column of the single distinct row is the direct sequence's id.
    const std::string id = direct[0].substr(0, direct[0].find('|'));
    // The direct sequence has an empty name, is marked as created by "QX", and has no step rows,
    // as the count below shows.
    EXPECT_EQ(direct[0], id + "||QX|read from device");
    EXPECT_EQ(count("select count(*) from sequence_joints where sequence=" + id), 0);
    EXPECT_EQ(count("select count(*) from joint_data where sequence_id=" + id), 2);
}

TEST_F(ResultStore, TheAssemblyObjectIsAskedOnceBeforeTheTransactionWithTheContentLockLetGo) {
    image847();
    machine.assemblyObjectEnabled = true;
    machine.cb_AssemblyObject = &assembly_prompt;
    machine.deleteDataOnWrench = false;
    machine.get_Results() = {result847(0, 1, 100, 20500), result847(0, 2, 101, 20600)};
    {
        // The observer stores while it steps the machine, that is under the content lock.
        auto content = machine.LockContent();
        // The test holds the content lock during the store. `content_taken` can only become true
        // if the store lets the lock go around the prompt.
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    }
    EXPECT_EQ(g_prompts.assembly_calls, 1);
    EXPECT_TRUE(g_prompts.content_taken);
    EXPECT_TRUE(g_prompts.free_to_write) << "no transaction open while the prompt waits";
    // The blanks around "  Motor 7 " are trimmed before the identifier is stored.
    EXPECT_EQ(rows("select id, ident from assembly_object"), (std::vector<std::string>{"1|Motor 7"}));
    EXPECT_EQ(rows("select distinct assembly_object from joint_data"), (std::vector<std::string>{"1"}));

    // The same identifier again is the same row.
    raw->exec("delete from joint_data");
    // The same text without blanks finds the existing row instead of adding one.
    g_prompts.identifier = "Motor 7";
    machine.get_Results() = {result847(0, 1, 100, 20500)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(count("select count(*) from assembly_object"), 1);

    // Switch off, or the prompt answering false: NULL.
    for (bool enabled : {false, true}) {
        raw->exec("delete from joint_data");
        machine.assemblyObjectEnabled = enabled;
        g_prompts.answer = false;
        machine.get_Results() = {result847(0, 1, 100, 20500)};
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
        EXPECT_EQ(raw->one("select assembly_object from joint_data"), "NULL");
    }
}

TEST_F(ResultStore, An874ResultWithItsOwnTextGetsItsOwnAssemblyObject) {
    connect(3, 874, 40);
    QXlib_Joint j = joint(1, "", 0);
    j.tolerance_fun = 0;
    j.attention = 0;
    machine.get_Joints() = {j};
    machine.get_Sequences() = {sequence(10001, "", {1}, true)};
    machine.assemblyObjectEnabled = true;
    machine.cb_AssemblyObject = &assembly_prompt;
    std::vector<QXlib_Fastenerdata> read;
    // Records differing in their second byte, so the three are not equal.
    for (const char* text : {"0000", "B-12", "0000"}) {
        const unsigned char record[9] = {1, static_cast<unsigned char>(read.size() + 1), 0, 0, 0, 100, 0, 0,
                                         0};
        QXlib_Fastenerdata r(machine.get_Device(), QXlib::ByteView(record, 9), j);
        // The results with "0000" take the single prompt's answer, "Motor 7", while "B-12" is
        // stored under its own text.
        r.assembly_object = text;
        read.push_back(r);
    }
    machine.get_Results() = read;
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
    EXPECT_EQ(g_prompts.assembly_calls, 1);
    EXPECT_EQ(
        rows("select trim(ao.ident) from joint_data jd join assembly_object ao on ao.id=jd.assembly_object "
             "order by jd.id"),
        (std::vector<std::string>{"Motor 7", "B-12", "Motor 7"}));
}

TEST_F(ResultStore, ResultsOfOneSequenceShareOneExtendedValueSet) {
    image847();
    // Sequence "T" of joint 2 adds a second sequence, so the third result belongs to a different
    // set.
    machine.get_Sequences().push_back(sequence(1, "T", {2}));
    machine.importDialogEnabled = true;
    machine.cb_ExtendedData = &extended_prompt;
    machine.deleteDataOnWrench = false;
    machine.get_Results() = {result847(0, 1, 100, 20500), result847(0, 2, 101, 20600),
                             result847(1, 2, 102, 20700)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(g_prompts.extended_calls, 1);
    // The first two results share set 1 and the third gets set 3, so the set key is the id of the
    // first result of its sequence.
    EXPECT_EQ(rows("select seq_id, jd_id from p_infr_extended_data_map order by jd_id"),
              (std::vector<std::string>{"1|1", "1|2", "3|3"}));
    EXPECT_EQ(count("select count(*) from p_infr_extended_joint_data where seq_id=1"), 6);

    std::vector<QXlib_Fastenerdata> list = loaded();
    ASSERT_EQ(list.size(), 3u);
    // The second result has no rows of its own under its id and reads the set through the map.
    EXPECT_EQ(list[1].extended_data.size(), 6u) << "the second reads the first's set";

    // Deleting the owner moves the set to the next sharer, id 2, with its six rows. Deleting that
    // one too removes the set.
    QXlib::QXlib_FastenerStoreAdapter::Delete(list[0]);
    EXPECT_EQ(list[0].get_StoreAdapter().id, 0);
    EXPECT_EQ(rows("select seq_id, jd_id from p_infr_extended_data_map order by jd_id"),
              (std::vector<std::string>{"2|2", "3|3"}));
    EXPECT_EQ(count("select count(*) from p_infr_extended_joint_data where seq_id=2"), 6);
    QXlib::QXlib_FastenerStoreAdapter::Delete(list[1]);
    EXPECT_EQ(count("select count(*) from p_infr_extended_joint_data where seq_id=2"), 0);
    EXPECT_EQ(rows("select jd_id from p_infr_extended_data_map"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(count("select count(*) from joint_data"), 1);
}

// Walks an 847 write image: whether any record is a result (id byte below 0x80).
bool holds_result_record(const std::string& image) {
    size_t at = 0;
    // Both the id byte and the length byte must be inside the image before a record is read.
    while (at + 1 < image.size()) {
        const unsigned char id = static_cast<unsigned char>(image[at]);
        if (id < 0x80)
            return true;
        size_t length = static_cast<unsigned char>(image[at + 1]);
        at += length == 0 ? 2 : length + length % 2;
    }
    return false;
}

TEST_F(ResultStore, AStored847ReadIsWrittenBackOnlyWithDeleteOn) {
    image847();
    // With delete on, the stored read is written back: the results are cleared, `writeAll` is
    // dropped, the step becomes 10 and the write image has no result record left.
    machine.deleteDataOnWrench = true;
    machine.writeAll = true;
    machine.get_Results() = {result847(0, 1, 100, 20500)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_TRUE(machine.get_Results().empty());
    EXPECT_FALSE(machine.writeAll);
    EXPECT_EQ(machine.machine()->target_substate, 10);
    EXPECT_FALSE(machine.writeImage.empty());
    EXPECT_FALSE(holds_result_record(machine.writeImage));

    // Back to step 8 with delete off: the same kind of read is stored but kept, and `writeAll` and
    // the step are left untouched.
    machine.SetNextStep(8);
    machine.writeAll = true;
    machine.deleteDataOnWrench = false;
    machine.get_Results() = {result847(0, 1, 200, 20500)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(machine.get_Results().size(), 1u);
    EXPECT_TRUE(machine.writeAll);
    EXPECT_EQ(machine.machine()->target_substate, 8);
}

TEST_F(ResultStore, An846ReadIsAlwaysWrittenBack) {
    connect(19, 846, 34);
    machine.machine()->hardware_version = 2;
    // Delete is off, and the 846 read is still written back, as the step 10 below shows.
    machine.deleteDataOnWrench = false;
    machine.get_Joints() = {joint(1, "J1")};
    machine.get_Sequences() = {sequence(10001, "J1", {1}, true)};
    unsigned char record[19] = {0xE2, 1, 0};
    QXlib::PutFloatLE(record + 3, 20.5f);
    machine.get_Results() = {
        QXlib_Fastenerdata(machine.get_Device(), QXlib::ByteView(record, 19), QXlib_Joint())};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_846_874(machine));
    EXPECT_TRUE(machine.get_Results().empty());
    EXPECT_EQ(machine.machine()->target_substate, 10);
    // The stored result is 3, and on load it becomes the evaluation 1, since 20.5 N·m lies in the
    // window.
    EXPECT_EQ(raw->one("select result, seq_position from joint_data"), "3|0");
    const auto list = loaded();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].result, 1) << "shown evaluated: 20.5 N·m in 20 +-10 %";
}

TEST_F(ResultStore, ADatabaseErrorInTheMiddleLeavesNothingOfTheRead) {
    image847();
    // The third of five results is refused, and the whole read's transaction is rolled back: no
    // row stays, and the results stay for another try.
    raw->exec(
        "create trigger refuse before insert on joint_data when new.max_torque=20300 "
        "begin select raise(abort, 'refused by the disk'); end");
    const std::vector<QXlib_Fastenerdata> read = {result847(0, 1, 100, 20100), result847(0, 1, 101, 20200),
                                                  result847(0, 1, 102, 20300), result847(0, 1, 103, 20400),
                                                  result847(0, 1, 104, 20500)};
    machine.get_Results() = read;
    machine.deleteDataOnWrench = true;
    EXPECT_FALSE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(count("select count(*) from joint_data"), 0);
    EXPECT_EQ(machine.get_Results().size(), 5u);
    EXPECT_EQ(machine.machine()->target_substate, 8) << "no write-back";
    ASSERT_FALSE(ErrorSlot::reports().empty());
    const QXlib_error& reported = ErrorSlot::reports().back();
    EXPECT_EQ(reported.get_Code(), QXLIB_DB_ERR);

    // Without a slot the failure is thrown. Its message joins the prefix, SQLite's own message, "
    // - " and the insert statement.
    machine.cb_Error = nullptr;
    try {
        QXlib::StoreResultsFromDevice_847(machine);
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(error.get_Message(), "Error at insertion of joint settings:" + error.get_SqlMessage() +
                                           " - " + std::string(kInsertText));
        EXPECT_FALSE(error.get_SqlText().empty());
    }
    EXPECT_EQ(count("select count(*) from joint_data"), 0);
}

// Wherever the database fails, before the transaction (the look-up of the wrench's sequences)
// or inside it, the read comes back as one the database stopped, with what failed; an error
// slot that does not take it gets it thrown.
TEST_F(ResultStore, ADatabaseFailureAnywhereIsTheReadsFailure) {
    struct Case {
        const char* name;
        const char* sql;   // what becomes of the database before the read is stored
        const char* undo;  // afterwards
        const char* message;
    } cases[] = {
        {"a result refused",
         "create trigger refuse before insert on joint_data when new.max_torque=20200 "
         "begin select raise(abort, 'refused by the disk'); end",
         "drop trigger refuse", "Error at insertion of joint settings:"},
        {"the sequences' table gone", "drop table sequence", "select 1",
         "Error at looking up the sequences of the wrench:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raw->exec(c.sql);
        image847();
        machine.deleteDataOnWrench = true;
        machine.get_Results() = {result847(0, 1, 100, 20100), result847(0, 1, 101, 20200)};
        machine.cb_Error = &ErrorSlot::take;
        // `StoredRead` carries the read's outcome and a captured database failure; it converts to
        // the `stored` flag.
        const QXlib::StoredRead taken = QXlib::StoreResultsFromDevice_847(machine);
        EXPECT_FALSE(taken.stored);
        ASSERT_TRUE(taken.databaseFailed());
        EXPECT_EQ(taken.databaseFailure.get_Code(), QXLIB_DB_ERR);
        EXPECT_EQ(taken.databaseFailure.get_Message().rfind(c.message, 0), 0u)
            << taken.databaseFailure.get_Message();
        EXPECT_EQ(machine.get_Results().size(), 2u);
        EXPECT_EQ(machine.machine()->target_substate, 8) << "no write-back";

        // `ErrorSlot::refuse` declines the report, so the same failure is thrown instead.
        machine.cb_Error = &ErrorSlot::refuse;
        try {
            QXlib::StoreResultsFromDevice_847(machine);
            ADD_FAILURE() << "no error";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), QXLIB_DB_ERR);
            EXPECT_EQ(error.get_Message().rfind(c.message, 0), 0u) << error.get_Message();
        }
        EXPECT_EQ(count("select count(*) from joint_data"), 0);
        EXPECT_EQ(machine.machine()->target_substate, 8) << "no write-back";
        raw->exec(c.undo);
    }
}

TEST_F(ResultStore, AnInconsistent847ReadStoresNothing) {
    image847();
    // Sequence 7 is not in the wrench's image, so the read is refused as a whole.
    machine.get_Results() = {result847(0, 1, 100, 20500), result847(7, 1, 101, 20600)};
    EXPECT_FALSE(QXlib::StoreResultsFromDevice_847(machine));
    EXPECT_EQ(count("select count(*) from joint_data"), 0);
}

TEST_F(ResultStore, LoadingAppendsAndStartsAboveAnId) {
    image847();
    machine.deleteDataOnWrench = false;
    machine.get_Results() = {result847(0, 1, 100, 20500), result847(0, 2, 101, 20600),
                             result847(0, 1, 102, 20700)};
    ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    // Serial 999 has no devices row, so row 3 loads with type code 255.
    raw->exec("update joint_data set serno=999 where id=3");

    // One default entry stays at the front, because loading appends, and `above` 1 skips row 1.
    std::vector<QXlib_Fastenerdata> list(1);
    QXlib::LoadFastenerData(list, 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get_StoreAdapter().id, 0) << "the list is not cleared first";
    EXPECT_EQ(list[1].get_StoreAdapter().id, 2);
    EXPECT_EQ(list[2].get_StoreAdapter().id, 3);
    EXPECT_EQ(list[1].get_TypeCode(), 20);
    EXPECT_EQ(list[1].sequence_name, "S");
    EXPECT_EQ(list[1].joint.name, "J2");
    EXPECT_EQ(list[2].get_TypeCode(), 255) << "no devices row for serial 999";

    // A record never stored has store id 0, so `Delete` refuses it with `QXLIB_DB_INVALID_OBJ_ID`
    // and its own signature as the message.
    QXlib_Fastenerdata unstored;
    try {
        QXlib::QXlib_FastenerStoreAdapter::Delete(unstored);
        FAIL() << "no error";
    } catch (const QXlib_error& error) {
        EXPECT_EQ(error.get_Code(), QXLIB_DB_INVALID_OBJ_ID);
        EXPECT_EQ(error.get_Message(),
                  "static void QXlib::QXlib_FastenerStoreAdapter::Delete(QXlib::QXlib_Fastenerdata&)");
    }
}

}  // namespace

// Reads whose results are linked to joint settings and sequences that the read itself creates,
// that an earlier read stored, or that a refused read left behind: each result gets the rows
// that looking everything up anew for it finds at that point of the read.
TEST_F(ResultStore, EachResultIsLinkedToTheRowsItsOwnLookupsFindAtItsTurn) {
    struct Result {
        int seq, joint;
        uint32_t seconds;
        int torque;
    };
    struct Read {
        std::string before;  // SQL run on the file before the read
        std::vector<Result> results;
        bool stored;
        int count;  // results stored by the read
    };
    struct Case {
        const char* what;
        std::vector<Read> reads;
        // time|max_torque|sequence_id|settings_id
        std::vector<std::string> results;
        // id|name
        std::vector<std::string> joints;
        // id|name|steps
        std::vector<std::string> sequences;
    };
    // Case 1 traces a single read: joint 3 "J1 " holds J1's values, and its result (sequence T) is
    // linked to setting row 1. T is stored with the single step 1, and no third setting row is
    // created.
    const Case cases[] = {
        {"a joint setting the read creates is found by its later results, also under a name with a blank",
         {{"", {{0, 1, 100, 20500}, {0, 2, 101, 20600}, {1, 3, 102, 20700}, {0, 1, 103, 20800}}, true, 4}},
         {"100|20500|1|1", "101|20600|1|2", "102|20700|2|1", "103|20800|1|1"},
         {"1|J1", "2|J2"},
         {"1|S|1,2", "2|T|1"}},
        {"a sequence the read creates is found by its later results; direct results share one",
         {{"",
           {{0, 255, 100, 20500}, {0, 1, 101, 20600}, {0, 255, 102, 20700}, {0, 2, 103, 20800}},
           true,
           4}},
         {"100|20500|1|1", "101|20600|2|2", "102|20700|1|1", "103|20800|2|3"},
         {"1|", "2|J1", "3|J2"},
         {"1||NULL", "2|S|2,3"}},
        {"a joint setting versioned between two reads is found in the version the wrench holds",
         {{"", {{0, 1, 100, 20500}}, true, 1},
          {"update joint_setting set deleted=1 where id=1;"
           "insert into joint_setting (id,name,unit,method,mode,memid,torque,tolerance_fun,tol_lower,"
           "tol_upper,torque_multiplier,is_direct,base_id,deleted) values (3,'J1',0,1,3,139,25.0,1,10.0,10.0,"
           "100,0,1,0);"
           "update sequence set deleted=1 where id=1;"
           "insert into sequence (id,name,base_id,deleted) values (2,'S',1,0);"
           "insert into sequence_joints (sequence,_order,joint) values (2,0,3),(2,1,2);",
           {{0, 1, 101, 20600}, {0, 2, 102, 20700}},
           true,
           2}},
         {"100|20500|1|1", "101|20600|1|1", "102|20700|1|2"},
         {"1|J1", "2|J2", "3|J1"},
         {"1|S|1,2", "2|S|3,2"}},
        {"rows of an earlier read and of the same read are skipped; rows that only look alike are not",
         {{"insert into joint_data (serno,time,max_torque,max_angle,sequence_id,settings_id) values "
           "(4711,'100abc',20500,300,1,1),(4711,100,20500.5,300,1,1),(4712,100,20500,300,1,1);",
           {{0, 1, 100, 20500}, {0, 2, 101, 20600}},
           true,
           2},
          {"",
           {{0, 1, 100, 20500},
            {0, 1, 100, 20500},
            {0, 2, 102, 20600},
            {0, 2, 102, 20600},
            {0, 2, 101, 20600}},
           true,
           1}},
         {"100abc|20500|1|1", "100|20500.5|1|1", "100|20500|1|1", "100|20500|1|1", "101|20600|1|2",
          "102|20600|1|2"},
         {"1|J1", "2|J2"},
         {"1|S|1,2"}},
        {"a refused read leaves no id behind: repeated, it finds and creates its rows anew",
         {{"create trigger refuse before insert on joint_data when new.max_torque=20700 "
           "begin select raise(abort, 'refused by the disk'); end;",
           {{1, 2, 100, 20500}, {0, 1, 101, 20700}},
           false,
           0},
          {"drop trigger refuse; insert into joint_setting (id,name) values (1,'X');",
           {{1, 2, 100, 20500}, {0, 1, 101, 20700}},
           true,
           2}},
         {"100|20500|1|3", "101|20700|2|2"},
         {"1|X", "2|J1 ", "3|J2"},
         {"1|T|2", "2|S|2,3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the tables makes ids start again at 1, which the expected ids of each case
        // assume.
        raw->exec(
            "delete from joint_data; delete from sequence_joints; delete from sequence; "
            "delete from joint_setting;");
        QXlib_Joint blank = joint(3, "J1 ");  // J1's values under a name with a trailing blank
        // Joint 255 is direct. In case 2 its results get setting 1 with an empty name and sequence
        // 1 with no steps, shared by both direct results.
        machine.get_Joints() = {joint(1, "J1"), joint(2, "J2"), blank, joint(255, "", 0, true)};
        machine.get_Sequences() = {sequence(0, "S", {1, 2}), sequence(1, "T", {3})};
        machine.deleteDataOnWrench = false;
        int n = 0;
        for (const Read& read : c.reads) {
            SCOPED_TRACE("read " + std::to_string(++n));
            // In case 3 the SQL marks setting 1 and sequence 1 deleted and adds a 25 N·m version
            // of J1. The wrench's J1 still holds 20 N·m, so its results stay linked to row 1.
            raw->exec(read.before);
            machine.get_Results().clear();
            for (const Result& r : read.results) {
                // In case 4, two identical results within the read and one matching an earlier row
                // add nothing. Rows with time "100abc", torque 20500.5 or serial 4712 do not count
                // as matches.
                machine.get_Results().push_back(result847(r.seq, r.joint, r.seconds, r.torque));
            }
            // In case 5 the refused read leaves no rows, so id 1 is free for the inserted "X". The
            // repeat creates its settings after it, as rows 2 and 3.
            EXPECT_EQ(static_cast<bool>(QXlib::StoreResultsFromDevice_847(machine)), read.stored);
            EXPECT_EQ(machine.storedResultCount, read.count);
        }
        EXPECT_EQ(rows("select time, max_torque, sequence_id, settings_id from joint_data order by id"),
                  c.results);
        EXPECT_EQ(rows("select id, name from joint_setting order by id"), c.joints);
        // The steps of each sequence are listed as joint setting ids in step order; a sequence
        // without steps shows NULL.
        EXPECT_EQ(rows("select s.id, s.name, (select group_concat(joint) from (select joint from "
                       "sequence_joints where sequence=s.id order by _order)) from sequence s order by s.id"),
                  c.sequences);
    }
}
