/*
 * Checks how QXlib_Fastenerdata decodes a tightening result from the raw bytes of a wrench record,
 * how the device's type, size and flags choose the layout, and how the result is evaluated against
 * a joint. The constructor is given no state machine, yet the joints, the time base and the
 * running 874 time it uses come from the RecordingStateMachine each test builds. That machine is
 * therefore connected and filled before any record is constructed. Records that are too short or
 * inconsistent must throw QXlib_error with a length, consistency or device code.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

#include "record_fixture.h"
#include "records/QXlib_Fastenerdata.h"
#include "store/StoreState.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// Sequence 3, joint 5, 69136 s after the time base, -1.000 N·m (24 bits), -10.0°, position 2,
// status 0x0D: result 1, error 3.
const Bytes kResult847 = bytes({0x03, 0x05, 0x10, 0x0E, 0x01, 0x18, 0xFC, 0xFF, 0x9C, 0xFF, 0x02, 0x0D});

// Joint 5, sequence 3, 12.5 and 90.0 as floats, then the time 1700000000 as 64 bits.
const Bytes kResult846 = bytes({0xE1, 0x05, 0x03, 0x00, 0x00, 0x48, 0x41, 0x00, 0x00, 0xB4, 0x42, 0x00, 0xF1,
                                0x53, 0x65, 0x00, 0x00, 0x00, 0x00});

// Every test gets a time base of 1700000000 and a joint list holding joint 5, so decoded 847
// offsets land after that base and joint 5 can be looked up.
class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.timebase = 1700000000;
        QXlib_Joint joint;
        joint.device_joint_id = 5;
        joint.name = "J5";
        machine.get_Joints().push_back(joint);
    }
    RecordingStateMachine machine{true};
};

// With evaluation bytes the record is 12 bytes long, and result and error come from the wrench.
// The time is the base plus the 69136 s offset.
TEST_F(ResultTest, Reads847ResultWithEvaluation) {
    machine.connect(make_identity(20, 847, 5));
    QXlib_Device device = device_of(20, 847, 5);
    const QXlib_Fastenerdata r(device, ByteView(kResult847), QXlib_Joint());
    EXPECT_EQ(r.get_DevStructLen(), 12u);
    EXPECT_EQ(r.device_seq_id, 3);
    EXPECT_EQ(r.device_joint_id, 5);
    EXPECT_EQ(r.time, 1700069136);
    EXPECT_EQ(r.max_torque, -1000);
    EXPECT_EQ(r.max_angle, -100);
    EXPECT_EQ(r.seq_position, 2);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.error, 3);
}

// Clearing resultsCarryEvaluation shrinks the layout to 10 bytes, so the trailing position and
// status bytes in the same buffer are ignored even though they arrived.
TEST_F(ResultTest, Reads847ResultWithoutEvaluation) {
    machine.connect(make_identity(20, 847, 5));
    QXlib_Device device = device_of(20, 847, 5, 0);
    device.resultsCarryEvaluation = false;
    const QXlib_Fastenerdata r(device, ByteView(kResult847), QXlib_Joint());
    EXPECT_EQ(r.get_DevStructLen(), 10u);
    EXPECT_EQ(r.max_angle, 100) << "the angle's sign is turned";
    EXPECT_EQ(r.result, 0) << "the store evaluates it";
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.seq_position, 0) << "the 10-byte form has no position";
}

// The offset is added in 32-bit unsigned arithmetic: 0xFFFFFFFF + 69136 = 2^32 + 69135, and the
// wrap leaves 69135.
TEST_F(ResultTest, TimeOffsetIsAnUnsignedSumWithTheTimeBase) {
    machine.timebase = -1;  // 0xFFFFFFFF
    QXlib_Device device = device_of(20, 847, 5);
    const QXlib_Fastenerdata r(device, ByteView(kResult847), QXlib_Joint());
    EXPECT_EQ(r.time, 69135);
}

// Hardware version 2 appends the wrench's own 64-bit clock after the 11-byte record. The time
// therefore comes from that clock (1700000000), not from the time base, while get_DevStructLen
// still reports 11.
TEST_F(ResultTest, Reads846ResultWithTheWrenchClock) {
    machine.connect(make_identity(19, 846, 34));
    machine.machine()->hardware_version = 2;
    QXlib_Device device = device_of(19, 846, 34, 0);
    const QXlib_Fastenerdata r(device, ByteView(kResult846), QXlib_Joint());
    EXPECT_EQ(r.get_DevStructLen(), 11u);
    EXPECT_EQ(r.time, 1700000000);
    EXPECT_EQ(r.max_torque, 12500);
    EXPECT_EQ(r.max_angle, 900);
    EXPECT_EQ(r.device_joint_id, 5);
    EXPECT_EQ(r.device_seq_id, 3);
    EXPECT_EQ(r.result, 1) << "joint 5 has no tolerances: OK";
}

// Version 1 sends no clock, so the time is read from the host clock during construction, which is
// why it is bracketed by two std::time calls. Zeroed joint and sequence bytes decode as 0.
TEST_F(ResultTest, Reads846ResultWithoutClock) {
    machine.connect(make_identity(19, 846, 34));
    machine.machine()->hardware_version = 1;
    QXlib_Device device = device_of(19, 846, 34, 0);
    Bytes raw(kResult846.begin(), kResult846.begin() + 11);
    raw[1] = 0;  // no joint, no sequence
    raw[2] = 0;
    const std::time_t before = std::time(nullptr);
    const QXlib_Fastenerdata r(device, ByteView(raw), QXlib_Joint());
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(r.time, before);
    EXPECT_LE(r.time, after);
    EXPECT_EQ(r.device_joint_id, 0);
    EXPECT_EQ(r.device_seq_id, 0);
}

// Version 2 needs the clock bytes beyond the 11-byte record, so a buffer of only 11 bytes must
// raise the length error.
TEST_F(ResultTest, The846ClockMustHaveArrived) {
    machine.connect(make_identity(19, 846, 34));
    machine.machine()->hardware_version = 2;
    QXlib_Device device = device_of(19, 846, 34, 0);
    try {
        QXlib_Fastenerdata r(device, ByteView(kResult846.data(), 11), QXlib_Joint());
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH);
    }
}

// Every case lacks at least one byte of the layout its device needs, down to an empty buffer. All
// of them must raise the length code with the constructor's signature as the message.
TEST_F(ResultTest, ShortRecordsAreRefused) {
    machine.machine()->hardware_version = 1;
    QXlib_Joint matched;
    matched.device_joint_id = 5;
    struct Case {
        const char* what;
        QXlib_Device device;
        Bytes raw;
    };
    const Case cases[] = {
        {"847 12-byte form, 11 arrived", device_of(20, 847, 5, 1),
         Bytes(kResult847.begin(), kResult847.end() - 1)},
        {"847 10-byte form, 9 arrived", device_of(20, 847, 5, 0),
         Bytes(kResult847.begin(), kResult847.begin() + 9)},
        {"846 record of 10 bytes", device_of(19, 846, 34, 0),
         Bytes(kResult846.begin(), kResult846.begin() + 10)},
        {"874 kind 8 of 8 bytes", device_of(3, 874, 39, 0),
         bytes({0x08, 0x00, 0x00, 0x00, 0x80, 0x0A, 0x80, 0x5A})},
        {"nothing arrived", device_of(20, 847, 5, 1), Bytes()},
    };
    for (const Case& c : cases) {
        try {
            QXlib_Fastenerdata r(c.device, ByteView(c.raw), matched);
            ADD_FAILURE() << c.what;
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH) << c.what;
            EXPECT_EQ(
                e.get_Message(),
                "QXlib::QXlib_Fastenerdata::QXlib_Fastenerdata(const QXlib::QXlib_Device&, const void*, "
                "const QXlib::QXlib_Joint&)")
                << c.what;
        }
    }
}

// ---- 874 ----------------------------------------------------------------------------------------

// The relative times of 874 results count from the previous result read by the same state
// machine; a state machine built later starts again from 0.
TEST(Result874Time, CountsFromTheStateMachinesOwnPreviousResult) {
    // The running 874 time belongs to the live machine: the inner block destroys the first machine
    // before the second one is built.
    QXlib_Joint matched;
    matched.device_joint_id = 1;
    const QXlib_Device device = device_of(3, 874, 39, 0);
    const Bytes kind8 =
        bytes({0x08, 0x10, 0x0E, 0x00, 0x00, 0x0A, 0x00, 0x5A, 0x00});      // 3600 s after the epoch
    const Bytes kind9 = bytes({0x09, 0x3C, 0x00, 0x0A, 0x00, 0x2D, 0x00});  // 60 s after the previous
    {
        RecordingStateMachine first{true};
        first.connect(make_identity(3, 874, 39));
        first.get_Joints().push_back(matched);
        // An absolute 3600 s gives 1072915200, and the following kind 9 adds its 60 s, giving
        // 1072915260.
        EXPECT_EQ(QXlib_Fastenerdata(device, ByteView(kind8), matched).time, 1072915200);
        EXPECT_EQ(QXlib_Fastenerdata(device, ByteView(kind9), matched).time, 1072915260);
        EXPECT_EQ(first.LastTime874(), 1072915260);
    }
    RecordingStateMachine second{true};
    second.connect(make_identity(3, 874, 39));
    second.get_Joints().push_back(matched);
    EXPECT_EQ(second.LastTime874(), 0);
    // A fresh machine starts from 0, so the same kind 9 record now yields only its own 60 s.
    EXPECT_EQ(QXlib_Fastenerdata(device, ByteView(kind9), matched).time, 60);
    EXPECT_EQ(second.LastTime874(), 60);
}

// An 874 of size 39 with joint 1 in unit 0. The same joint is placed in the machine's list and
// passed to the constructor, which refuses a joint that does not match.
class Result874 : public ::testing::Test {
protected:
    void SetUp() override {
        machine.connect(make_identity(3, 874, 39));
        matched.device_joint_id = 1;
        matched.unit = 0;
        machine.get_Joints().push_back(matched);
    }
    RecordingStateMachine machine{true};
    QXlib_Device device = device_of(3, 874, 39, 0);
    QXlib_Joint matched;
};

// The kinds are read in this order because each relative time adds to the time the previous record
// left: 1072911600, then +60, +5 and +10, and finally kind 1 sets an absolute value 3600 s after
// the base.
TEST_F(Result874, AbsoluteAndRelativeTimes) {
    // kind 8: absolute time with bit 31 set (ignored), -1.0 N·m (sign and magnitude), 90°
    const Bytes kind8 = bytes({0x08, 0x00, 0x00, 0x00, 0x80, 0x0A, 0x80, 0x5A, 0x00});
    const QXlib_Fastenerdata a(device, ByteView(kind8), matched);
    // Kind 8 takes 9 bytes and leaves device_seq_id at 0. The result is 1 because the matched
    // joint has no tolerance set.
    EXPECT_EQ(a.get_DevStructLen(), 9u);
    EXPECT_EQ(a.time, 1072911600);
    EXPECT_EQ(a.max_torque, -1000);
    EXPECT_EQ(a.max_angle, 900);
    EXPECT_EQ(a.device_joint_id, 1);
    EXPECT_EQ(a.device_seq_id, 0);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(machine.LastTime874(), 1072911600);

    // kind 9: 60 s later (two bytes), 12.3 N·m, 45°
    const Bytes kind9 = bytes({0x09, 0x3C, 0x00, 0x7B, 0x00, 0x2D, 0x00});
    const QXlib_Fastenerdata b(device, ByteView(kind9), matched);
    EXPECT_EQ(b.get_DevStructLen(), 7u);
    EXPECT_EQ(b.time, 1072911660);
    EXPECT_EQ(b.max_torque, 12300);
    EXPECT_EQ(b.max_angle, 450);

    // kind 10: 5 s later (one byte), 10.0 N·m, 16°
    const Bytes kind10 = bytes({0x0A, 0x05, 0x64, 0x00, 0x10, 0x00});
    const QXlib_Fastenerdata c(device, ByteView(kind10), matched);
    EXPECT_EQ(c.get_DevStructLen(), 6u);
    EXPECT_EQ(c.time, 1072911665);
    EXPECT_EQ(c.max_angle, 160);

    // kind 2: 10 s later, no angle
    const Bytes kind2 = bytes({0x02, 0x0A, 0x00, 0xC8, 0x00, 0xEE, 0xEE});
    const QXlib_Fastenerdata d(device, ByteView(kind2), matched);
    EXPECT_EQ(d.time, 1072911675);
    EXPECT_EQ(d.max_torque, 20000);
    EXPECT_EQ(d.max_angle, 0);

    // kind 1: absolute again
    const Bytes kind1 = bytes({0x01, 0x10, 0x0E, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    const QXlib_Fastenerdata e(device, ByteView(kind1), matched);
    EXPECT_EQ(e.time, 1072911600 + 3600);
    EXPECT_EQ(e.max_torque, 100);
}

// The scale depends on the joint's unit and on the size. The same 123 becomes 123000 in in·lb,
// 12300 in ft·lb on size 39, and 123000 in ft·lb on size 44. The machine's joint is overwritten
// together with the local copy so both stay equal.
TEST_F(Result874, TorqueScaleFollowsTheSizeAndTheJointsUnit) {
    const Bytes kind2 = bytes({0x02, 0x00, 0x00, 0x7B, 0x00, 0x00, 0x00});
    matched.unit = 1;  // in·lb: no decimal on size 39
    machine.get_Joints()[0] = matched;
    EXPECT_EQ(QXlib_Fastenerdata(device, ByteView(kind2), matched).max_torque, 123000);
    matched.unit = 2;  // ft·lb: one decimal
    machine.get_Joints()[0] = matched;
    EXPECT_EQ(QXlib_Fastenerdata(device, ByteView(kind2), matched).max_torque, 12300);
    QXlib_Device size44 = device_of(3, 874, 44, 0);
    EXPECT_EQ(QXlib_Fastenerdata(size44, ByteView(kind2), matched).max_torque, 123000);
}

// An unmatched joint gives a consistency error, an 874 of size 5 gives an unknown device, and a
// device of another type is refused for this layout.
TEST_F(Result874, Refusals) {
    const Bytes kind2 = bytes({0x02, 0x00, 0x00, 0x7B, 0x00, 0x00, 0x00});
    QXlib_Joint unmatched;
    try {
        QXlib_Fastenerdata r(device, ByteView(kind2), unmatched);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_DATA_CONSISTENCY);
        EXPECT_EQ(
            e.get_Message(),
            "QXlib::QXlib_Fastenerdata::QXlib_Fastenerdata(const QXlib::QXlib_Device&, const void*, const "
            "QXlib::QXlib_Joint&)");
    }
    try {
        QXlib_Fastenerdata r(device_of(3, 874, 5, 0), ByteView(kind2), matched);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
    }
    // kind 0 decodes its torque at bytes 3-4, one byte past its 4-byte record
    const Bytes kind0 = bytes({0x00, 0x01, 0x00, 0x7B});
    EXPECT_THROW(QXlib_Fastenerdata(device, ByteView(kind0), matched), QXlib_error);
    const Bytes kind9_short = bytes({0x09, 0x3C, 0x00, 0x7B, 0x00, 0x2D});
    EXPECT_THROW(QXlib_Fastenerdata(device, ByteView(kind9_short), matched), QXlib_error);
    EXPECT_THROW(QXlib_Fastenerdata(device_of(34, 829), ByteView(kind2), matched), QXlib_error);
}

// ---- evaluation ------------------------------------------------------------------------------------

struct OkCase {
    const char* what;
    int method;
    int tolerance_fun;
    int tolerance_fun_angle;
    int max_torque;
    int max_angle;
    bool ok;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.what;
}

class IsOkWindow : public ::testing::TestWithParam<OkCase> {};

// Target 50.00 N·m with +10 % / -5 % (or +2.0 / -1.0 N·m absolute), 90.0° with +5.0° / -5.0°
// (or +10 % / -10 %).
TEST_P(IsOkWindow, TorqueAndAngle) {
    const OkCase& c = GetParam();
    QXlib_Fastenerdata r;
    r.joint.method = c.method;
    // Torque targets are in hundredths of N·m and results in thousandths, while angles are in
    // tenths of a degree. Percent tolerances are in tenths of a percent (100 = 10.0 %), and
    // absolute ones in tenths of the unit (20 = 2.0 N·m).
    r.joint.torque = 5000;
    r.joint.tolerance_fun = c.tolerance_fun;
    r.joint.tol_upper = c.tolerance_fun == 1 ? 100 : 20;
    r.joint.tol_lower = c.tolerance_fun == 1 ? 50 : 10;
    r.joint.angle = 900;
    r.joint.tolerance_fun_angle = c.tolerance_fun_angle;
    r.joint.tol_upper_angle = c.tolerance_fun_angle == 1 ? 100 : 50;
    r.joint.tol_lower_angle = c.tolerance_fun_angle == 1 ? 100 : 50;
    r.max_torque = c.max_torque;
    r.max_angle = c.max_angle;
    EXPECT_EQ(r.IsOk(), c.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, IsOkWindow,
    ::testing::Values(OkCase{"percent, lower edge", 1, 1, 0, 47500, 0, true},
                      OkCase{"percent, below", 1, 1, 0, 47499, 0, false},
                      OkCase{"percent, upper edge", 1, 1, 0, 55000, 0, true},
                      OkCase{"percent, above", 1, 1, 0, 55001, 0, false},
                      OkCase{"magnitude of a negative torque", 1, 1, 0, -50000, 0, true},
                      OkCase{"absolute, lower edge", 1, 2, 0, 49000, 0, true},
                      OkCase{"absolute, below", 1, 2, 0, 48999, 0, false},
                      OkCase{"absolute, upper edge", 1, 3, 0, 52000, 0, true},
                      OkCase{"absolute, above", 1, 3, 0, 52001, 0, false},
                      OkCase{"torque method ignores the angle", 1, 2, 2, 50000, 2000, true},
                      OkCase{"no torque function", 1, 0, 0, 999999, 0, true},
                      OkCase{"angle method ignores the torque", 2, 2, 2, 999999, 900, true},
                      OkCase{"angle above", 2, 0, 2, 0, 951, false},
                      OkCase{"angle edges", 3, 2, 2, 50000, 850, true},
                      OkCase{"angle below", 3, 2, 2, 50000, 849, false},
                      OkCase{"torque fails, angle passes", 3, 2, 2, 60000, 900, false},
                      OkCase{"angle percent edge", 4, 0, 1, 0, 990, true},
                      OkCase{"angle percent above", 4, 0, 1, 0, 991, false},
                      OkCase{"negative angle by its magnitude", 4, 0, 1, 0, -810, true},
                      OkCase{"nothing to check", 2, 0, 0, 0, 0, true}));

// IsOk and IsDirect look up the machine's joint whose number equals device_joint_id. For id 5 the
// window is 50.00 ± 1.0 N·m, so 60000 fails and 50900 passes, and an id absent from the list
// throws.
TEST_F(ResultTest, EvaluationUsesTheWrenchsJoint) {
    machine.connect(make_identity(20, 847, 5));
    QXlib_Joint& wrench_joint = machine.get_Joints()[0];
    wrench_joint.method = 1;
    wrench_joint.torque = 5000;
    wrench_joint.tolerance_fun = 2;
    wrench_joint.tol_upper = 10;
    wrench_joint.tol_lower = 10;
    wrench_joint.is_direct = true;
    QXlib_Fastenerdata r;
    r.max_torque = 60000;
    EXPECT_TRUE(r.IsOk()) << "no wrench joint: the embedded default joint";
    EXPECT_FALSE(r.IsDirect());
    r.device_joint_id = 5;
    EXPECT_FALSE(r.IsOk());
    EXPECT_TRUE(r.IsDirect());
    r.max_torque = 50900;
    EXPECT_TRUE(r.IsOk());
    r.device_joint_id = 6;
    EXPECT_THROW(r.IsOk(), QXlib_error) << "a joint number the image lacks";
}

// get_Torque converts thousandths of N·m into the joint's unit. For 10000 it gives 10000 in unit
// 0, 7376 in unit 2 and 1000000 in unit 4. In unit 1, -1 gives -9, not -8, so the conversion does
// not truncate toward zero.
TEST(ResultRecord, TorqueInTheJointsUnit) {
    QXlib_Fastenerdata r;
    r.max_torque = 10000;
    EXPECT_EQ(r.get_Torque(), 10000);
    r.joint.unit = 2;
    EXPECT_EQ(r.get_Torque(), 7376);
    r.joint.unit = 4;
    EXPECT_EQ(r.get_Torque(), 1000000);
    r.max_torque = -1;
    r.joint.unit = 1;
    EXPECT_EQ(r.get_Torque(), -9);
}

// AppendToBuffer adds nothing for 0xFF and otherwise appends one byte holding the value.
// get_ExtendedData on a missing key returns an empty string but inserts that key, as the count
// shows.
TEST(ResultRecord, BufferNameAndExtendedData) {
    QXlib_Fastenerdata r;
    std::string out;
    r.AppendToBuffer(out, 0xFF);
    EXPECT_TRUE(out.empty());
    r.AppendToBuffer(out, 5);
    EXPECT_EQ(out, "\x05");
    r.set_DeviceName("Sequence A");
    EXPECT_EQ(r.sequence_name, "Sequence A");
    EXPECT_EQ(r.get_ExtendedData(3), "");
    EXPECT_EQ(r.extended_data.count(3), 1u);
    r.extended_data[4] = "lot 17";
    EXPECT_EQ(r.get_ExtendedData(4), "lot 17");
}

// get_StoreAdapter throws until a state machine is registered. After registration, an id set
// through the adapter survives copying the record.
TEST(ResultRecord, StorePartNeedsARegisteredStateMachine) {
    QuelvStateMachine machine;
    QXlib_Fastenerdata r;
    EXPECT_THROW(r.get_StoreAdapter(), QXlib_error);
    RegisterStateMachine(&machine);
    r.get_StoreAdapter().id = 3;
    const QXlib_Fastenerdata copy = r;
    EXPECT_EQ(copy.get_StoreAdapter().id, 3);
}

}  // namespace
