/*
 * Tests QXlib_Joint, the joint record that is read from and written to the structs of 847, 846 and
 * 874 wrenches. Golden byte arrays serve as input to the constructor (identity, received bytes,
 * name) and as the expected output of AppendToBuffer. The RecordingStateMachine fixture stands for
 * the connected wrench, so connect() must come before any write: the connected identity, not the
 * joint's own, decides the written form (full 36-byte or packed 26-byte 847 struct), the range and
 * the record id. Further tests cover the CanWrite pre-check, tolerance limit arithmetic, the
 * Supported device check with its violation codes, factory defaults, Compare and the store
 * adapter.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record_fixture.h"
#include "records/QXlib_Joint.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// ---- golden structs, typed from the joint layouts --------------------------------------------

// 847 list joint: id 3, threshold 80 %, 25 N·m with +10 % / -5 %, joining 15 N·m, fixing
// detection 2 N·m and 15°, 90° with +10° / -5°, extension 17.5, multiplier 1.00, method 3,
// torque tolerance function 1, angle tolerance function 2, mode 3, name "M8x20".
const Bytes kJoint847 = concat({
    bytes({0x8B, 0x29, 0x03, 0x50, 0xA8, 0x61, 0x00, 0x00,  // 25000 thousandths of N·m
           0xCD, 0x0C,                                      // 3277: 10.0 %
           0x66, 0x06,                                      // 1638: 5.0 %
           0x98, 0x3A, 0x00, 0x00,                          // joining 15000
           0xD0, 0x07, 0x00, 0x00,                          // fixing detection 2000
           0x84, 0x03,                                      // 900 tenths of a degree
           0x39, 0x0E,                                      // 3641: 11.11 % of 90° = 10.0°
           0x1C, 0x07,                                      // 1820: 5.55 % of 90° = 5.0°
           0x96, 0x00,                                      // fixing detection angle 150
           0xAF, 0x00,                                      // extension 175 tenths
           0x64, 0x00,                                      // multiplier 100 hundredths
           0x93,                                            // method 3, functions 1 and 2
           0x58,                                            // unit 0, mode 3, fixing detection
           0x00, 0xFF}),
    text_bytes("M8x20"),
});

// The same joint in the packed form of older wrenches, with its name and the padding byte.
const Bytes kJoint847Packed = concat({
    bytes({0x87, 0x1F, 0x03, 0x50, 0x98, 0x3A, 0x00, 0x00,  // joining torque first
           0xA8, 0x61, 0x00, 0x00,                          // then the target torque
           0x9A, 0x00,  // nibble 0xA (mode 3, method 3), functions 1 and 2, unit 0
           0x84, 0x03, 0xCD, 0x0C, 0x66, 0x06, 0x39, 0x0E, 0x1C, 0x07, 0xAF, 0x00}),
    text_bytes("M8x20"),
    bytes({0xFF}),
});

// 847 direct-mode joint: 10 N·m, method 1, mode 3, no name.
const Bytes kDirect847 =
    bytes({0x8C, 0x24, 0x00, 0x50, 0x10, 0x27, 0x00, 0x00, 0, 0, 0, 0, 0,    0,    0,    0,    0,    0,
           0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0x64, 0x00, 0x01, 0x98, 0x00, 0xFF});

// 846 angle joint: id 7, ft·lb, 40.0 torque, 80 %, joining 12.5, 90°, tolerance 2.5°.
const Bytes kJoint846 = concat({
    bytes({0xE0, 0x07, 0x01, 0x01}), text_bytes("Rad 17"), spaces(10),
    bytes({0x00, 0x00, 0x20, 0x42,    // 40.0
           0x00, 0x00, 0xA0, 0x42,    // 80.0
           0x00, 0x00, 0x48, 0x41,    // 12.5
           0x00, 0x00, 0xB4, 0x42,    // 90.0
           0x00, 0x00, 0x20, 0x40,    // 2.5
           0x00, 0x00, 0x00, 0x00}),  // extension 0
});

// 874 torque joint: 12.3 N·m (one decimal) with +0.5 / -0.8, program code 4711, extension 25.0,
// tolerance bit, trigger mode.
const Bytes kJoint874 = bytes({0x7B, 0x00, 0x05, 0x00, 0x08, 0x00, 0xAA, 0xBB, 0x11, 0x47, 0xFA, 0x00, 0xE0,
                               0x00, 0x00, 0x00, 0x00, 0x00});

// Builds an 847 identity with type code 20 and device type 5 by default, the size the range tests
// treat as 10 - 100 N·m. Capability slot 1 chooses the written form: 1 gives the 36-byte struct, 0
// the packed 26-byte form of older wrenches.
QXlib_BaseDevice w847(int device_type = 5, unsigned char capability1 = 1, int type_code = 20) {
    QXlib_BaseDevice d = make_identity(type_code, 847, device_type);
    d.set_Capability(1, capability1);
    return d;
}

class JointTest : public ::testing::Test {
protected:
    // With true, reported errors are collected in errors() and the call returns. The tests that
    // clear cb_Error or pass false expect the refusal to be thrown instead.
    RecordingStateMachine machine{true};
};

TEST_F(JointTest, Reads847Struct) {
    // The record length byte of kJoint847 is 0x29 = 41, the 36-byte struct plus the 5 name bytes.
    // The struct length reported below excludes the name.
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    EXPECT_EQ(j.get_DevStructLen(), 36u);
    EXPECT_EQ(j.name, "M8x20");
    EXPECT_EQ(j.device_joint_id, 3);
    EXPECT_FALSE(j.is_direct);
    EXPECT_EQ(j.attention, 80);
    EXPECT_EQ(j.unit, 0);
    EXPECT_EQ(j.mode, 3);
    EXPECT_EQ(j.method, 3);
    EXPECT_EQ(j.tolerance_fun, 1);
    EXPECT_EQ(j.tolerance_fun_angle, 2);
    // Torques drop from thousandths to hundredths of N·m: 25000 becomes 2500.
    EXPECT_EQ(j.torque, 2500);
    // Tolerances are read as tenths of a percent: the field's 3277, 10.0 % per the golden comment,
    // becomes 100.
    EXPECT_EQ(j.tol_upper, 100);
    EXPECT_EQ(j.tol_lower, 50);
    EXPECT_EQ(j.joining_torque, 1500);
    EXPECT_TRUE(j.fixing_detection);
    EXPECT_EQ(j.fix_detection_torque, 200);
    EXPECT_EQ(j.angle, 900);
    // Angle tolerances are read as tenths of a degree: 11.11 % of the 90° target is 10.0°, stored
    // as 100.
    EXPECT_EQ(j.tol_upper_angle, 100);
    EXPECT_EQ(j.tol_lower_angle, 50);
    EXPECT_EQ(j.fix_detection_angle, 150);
    EXPECT_FLOAT_EQ(j.extension, 17.5f);
    EXPECT_FLOAT_EQ(j.torque_multiplier, 1.0f);
}

TEST_F(JointTest, Writes847StructAndName) {
    // Writing follows the connected wrench, so the identity must be connected before
    // AppendToBuffer is called.
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    std::string out;
    // The 41-byte record is odd, so one 0xFF byte is appended after the name to keep the record
    // even. The output therefore matches the golden bytes plus that one byte.
    j.AppendToBuffer(out, 3);
    EXPECT_EQ(to_bytes(out), concat({kJoint847, bytes({0xFF})}));
}

TEST_F(JointTest, Writes847PackedFormForOlderWrenches) {
    // Capability 0 on the connected wrench selects the packed form. The joint itself was read with
    // capability 1, which shows the write does not go by the joint's own identity.
    machine.connect(w847(5, 0));
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    std::string out;
    j.AppendToBuffer(out, 3);
    EXPECT_EQ(to_bytes(out), kJoint847Packed);
    // 26 packed struct bytes plus the 5 name bytes give 31. The struct kept in the record is
    // replaced by the packed one.
    EXPECT_EQ(j.get_DevStruct()[1], 31) << "the packed length is kept in the struct too";
}

// Covers both struct forms and both name parities. For example, 36 + 5 = 41 gains a 0xFF pad to
// 42, and 36 + 6 = 42 stays as it is. Likewise 26 + 5 = 31 is padded to 32.
TEST_F(JointTest, NamePaddingKeepsRecordsEven) {
    machine.connect(w847());
    for (unsigned char capability : {1, 0}) {
        machine.connect(w847(5, capability));
        const size_t struct_len = capability ? 36 : 26;
        for (const std::string name : {"M10x2", "M10x25"}) {
            QXlib_Joint j(w847(), ByteView(kJoint847), name);
            std::string out;
            j.AppendToBuffer(out, 3);
            const size_t record = struct_len + name.size();
            // Byte 1 is the record length byte and holds struct plus name, never the pad.
            ASSERT_EQ(static_cast<uint8_t>(out[1]), record);
            const size_t expected_size = record + (record % 2);
            ASSERT_EQ(out.size(), expected_size) << name;
            // The name follows the struct directly, with no terminator between them.
            EXPECT_EQ(out.substr(struct_len, name.size()), name);
            if (record % 2) {
                EXPECT_EQ(static_cast<uint8_t>(out.back()), 0xFF);
            }
        }
    }
}

TEST_F(JointTest, DirectJointIsWrittenWithoutName) {
    machine.connect(w847());
    // kDirect847 starts with record id 0x8C where list joints use 0x8B. Byte 33 is 0x98, with its
    // 0x80 bit set, so the constructor marks the joint direct and reads no name.
    QXlib_Joint j(w847(), ByteView(kDirect847), "");
    EXPECT_TRUE(j.is_direct);
    EXPECT_EQ(j.name, "");
    EXPECT_EQ(j.torque, 1000);
    std::string out;
    // Id 0xFF asks for a direct-mode write, which carries no name even when one is set.
    j.AppendToBuffer(out, 0xFF);
    // The direct-mode joint's torques are held inside the range: joining 0 is raised to 10 N·m.
    Bytes expected = kDirect847;
    // Bytes 12 - 15 hold the joining torque. The stored 0 is raised to 10000 thousandths (0x2710),
    // the 10 N·m bottom of device type 5's range.
    expected[12] = 0x10;
    expected[13] = 0x27;
    EXPECT_EQ(to_bytes(out), expected);

    // With the packed form connected, the direct joint is written as 26 bytes with record id 0x88
    // and no name. The joining torque is still raised to 0x2710 here.
    machine.connect(w847(5, 0));
    QXlib_Joint k(w847(), ByteView(kDirect847), "");
    k.name = "ignored";
    out.clear();
    k.AppendToBuffer(out, 0xFF);
    EXPECT_EQ(to_bytes(out),
              bytes({0x88, 0x1A, 0x00, 0x50, 0x10, 0x27, 0x00, 0x00, 0x10, 0x27, 0x00, 0x00, 0x02,
                     0x80, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0}));
}

// A list joint written with id 0xFF becomes a direct joint. Its record id becomes 0x8C, its joint
// id byte 0 and the 0x80 bit of byte 33 is set. Its name is dropped, so the record is exactly 36
// bytes.
TEST_F(JointTest, ListJointWrittenAsDirectTakesTheDirectIds) {
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    std::string out;
    j.AppendToBuffer(out, 0xFF);
    EXPECT_TRUE(j.is_direct);
    ASSERT_EQ(out.size(), 36u);
    EXPECT_EQ(static_cast<uint8_t>(out[0]), 0x8C);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(static_cast<uint8_t>(out[33]) & 0x80, 0x80);
}

// A wrong record id (0x82) or a length byte of 35, below the 36-byte struct, is refused with
// QXLIB_ERR_INVALID_DEVICE_STRUCT and an empty message.
TEST_F(JointTest, RefusesForeign847Structs) {
    Bytes wrong_id = kJoint847;
    wrong_id[0] = 0x82;
    Bytes too_short = kJoint847;
    too_short[1] = 35;
    for (const Bytes* raw : {&wrong_id, &too_short}) {
        try {
            QXlib_Joint j(w847(), ByteView(*raw), "");
            FAIL();
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_INVALID_DEVICE_STRUCT);
            EXPECT_EQ(e.get_Message(), "");
        }
    }
    // with a name given the record id is not looked at
    EXPECT_NO_THROW(QXlib_Joint(w847(), ByteView(wrong_id), "given"));
}

// Each case passes fewer bytes than the struct or record needs. The constructor must throw
// QXLIB_ERR_DGM_INVALID_LENGTH, carrying its own signature as message, instead of reading on.
TEST_F(JointTest, NeverReadsPastTheBytesReceived) {
    struct Case {
        const char* what;
        QXlib_BaseDevice device;
        const Bytes* raw;
        size_t received;
        const char* name;
    };
    // Without a name the 847 check uses the length byte: 41 required, 40 given. With a name, only
    // the 36 struct bytes are needed, so 35 fails. The 846 struct needs 44 bytes and the 874
    // struct 18.
    const Case cases[] = {
        {"847 record says 41 bytes, 40 arrived", w847(), &kJoint847, 40, ""},
        {"847 struct cut, name given", w847(), &kJoint847, 35, "given"},
        {"846 struct of 43 bytes", make_identity(19, 846, 34), &kJoint846, 43, ""},
        {"874 struct of 17 bytes", make_identity(3, 874, 39), &kJoint874, 17, ""},
        {"nothing arrived", w847(), &kJoint847, 0, "given"},
    };
    for (const Case& c : cases) {
        try {
            // ByteView takes a pointer and a count, so the check sees only c.received bytes even
            // though the array is longer.
            QXlib_Joint j(c.device, ByteView(c.raw->data(), c.received), c.name);
            ADD_FAILURE() << c.what;
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH) << c.what;
            EXPECT_EQ(
                e.get_Message(),
                "QXlib::QXlib_Joint::QXlib_Joint(const QXlib::QXlib_BaseDevice&, const void*, std::string)")
                << c.what;
        }
    }
    QXlib_Joint exact(w847(), ByteView(kJoint847), "");
    EXPECT_EQ(exact.name, "M8x20");
    // Exactly 36 bytes and a given name succeed, because the name is then not read from the bytes.
    QXlib_Joint named(w847(), ByteView(kJoint847.data(), 36), "given");
    EXPECT_EQ(named.torque, 2500) << "with a name given the struct alone is read";
}

// Name bytes are mapped from the wrench's characters to UTF-8. 0x60 becomes the two bytes C2 B0,
// and a zero byte inside the name is left out.
TEST_F(JointTest, NameInWrenchCharacters) {
    Bytes raw = kJoint847;
    raw[36] = 0x60;  // the wrench's degree sign
    raw[37] = 0x00;  // a zero byte inside the name is dropped
    QXlib_Joint j(w847(), ByteView(raw), "");
    EXPECT_EQ(j.name,
              "\xC2\xB0"
              "x20");
    // get_DeviceName keeps the wrench's own byte 0x60, also without the zero byte.
    EXPECT_EQ(j.get_DeviceName(), "\x60x20");
}

TEST_F(JointTest, Reads846AngleJointAndWritesItBack) {
    // Family 846, device type 34, type code 19.
    const QXlib_BaseDevice d = make_identity(19, 846, 34);
    machine.connect(d);
    // The 846 layout has four header bytes, a 16-byte name padded with spaces, then six
    // little-endian floats. Each float is scaled into the joint's integer fields.
    QXlib_Joint j(d, ByteView(kJoint846), "");
    EXPECT_EQ(j.get_DevStructLen(), 44u);
    EXPECT_EQ(j.name, "Rad 17");
    EXPECT_EQ(j.device_joint_id, 7);
    // Byte 2 = 1 (angle) is read as method 2 and byte 3 = 1 (ft·lb) as unit 2. The 846 codes are
    // shifted against the joint's own numbering.
    EXPECT_EQ(j.method, 2);
    EXPECT_EQ(j.unit, 2);
    EXPECT_EQ(j.mode, 2);
    EXPECT_EQ(j.torque, 4000);
    EXPECT_EQ(j.attention, 80);
    EXPECT_EQ(j.joining_torque, 1250);
    EXPECT_EQ(j.angle, 900);
    EXPECT_EQ(j.tolerance_fun, 0);
    // The 846 struct has one tolerance. For an angle joint it goes to both angle tolerances as 25
    // tenths of a degree (2.5°), with angle function 2 and no torque function.
    EXPECT_EQ(j.tolerance_fun_angle, 2);
    EXPECT_EQ(j.tol_upper, 0);
    EXPECT_EQ(j.tol_lower, 0);
    EXPECT_EQ(j.tol_upper_angle, 25);
    EXPECT_EQ(j.tol_lower_angle, 25);
    std::string out;
    // Writing back with id 7 must reproduce all 44 bytes, trailing spaces of the name included.
    j.AppendToBuffer(out, 7);
    EXPECT_EQ(to_bytes(out), kJoint846);
}

TEST_F(JointTest, Reads846TorqueJoint) {
    // The same struct as a torque joint: method byte 0 gives method 1 and unit byte 2 gives unit 1
    // (in·lb).
    Bytes raw = kJoint846;
    raw[2] = 0;  // torque method
    raw[3] = 2;  // in·lb
    QXlib_Joint j(make_identity(19, 846), ByteView(raw), "Given");
    EXPECT_EQ(j.name, "Given");
    EXPECT_EQ(j.method, 1);
    EXPECT_EQ(j.unit, 1);
    // For a torque joint the single tolerance goes to the torque side (function 2, 25 each), and
    // the angle side stays empty.
    EXPECT_EQ(j.tolerance_fun, 2);
    EXPECT_EQ(j.tolerance_fun_angle, 0);
    EXPECT_EQ(j.tol_upper, 25);
    EXPECT_EQ(j.tol_lower, 25);
    EXPECT_EQ(j.tol_upper_angle, 0);
}

TEST_F(JointTest, Reads874TorqueJoint) {
    // The given name "ignored" is not used. 874 structs have no name, and the joint is named after
    // its method.
    QXlib_Joint j(make_identity(3, 874, 39), ByteView(kJoint874), "ignored");
    EXPECT_EQ(j.get_DevStructLen(), 18u);
    EXPECT_TRUE(j.is_direct);
    EXPECT_EQ(j.name, "Drehmoment");
    EXPECT_EQ(j.method, 1);
    EXPECT_EQ(j.mode, 3);
    EXPECT_EQ(j.unit, 0);
    // The raw 123 (0x7B) with one decimal, 12.3 N·m, becomes 1230 hundredths.
    EXPECT_EQ(j.torque, 1230);
    EXPECT_EQ(j.tolerance_fun, 2);
    EXPECT_EQ(j.tolerance_fun_angle, 0);
    EXPECT_EQ(j.tol_upper, 5);
    EXPECT_EQ(j.tol_lower, 8);
    // Bytes 8 - 9 (0x11, 0x47) give the program code "4711", the hex digits of the little-endian
    // word.
    EXPECT_EQ(j.program_code, "4711");
    // Byte 10 = 0xFA = 250 tenths gives the 25.0 extension.
    EXPECT_FLOAT_EQ(j.extension, 25.0f);
    EXPECT_EQ(j.attention, 0);
    EXPECT_EQ(j.angle, 0);
}

TEST_F(JointTest, Reads874AngleJoint) {
    // Bytes 12 and 13 carry unit, tolerance bit, extension bit and mode. Per the comment,
    // 0x41/0xC0 mean ft·lb, tolerance bit, no extension, mode 1.
    Bytes raw = kJoint874;
    raw[12] = 0x41;  // ft·lb, tolerance bit, no extension, mode 1
    raw[13] = 0xC0;
    // 0x5A = 90 whole degrees, read as 900 tenths.
    raw[14] = 0x5A;  // 90°
    // The angle tolerances 3 and 4 are read as 30 and 40 tenths of a degree.
    raw[16] = 3;
    raw[17] = 4;
    QXlib_Joint j(make_identity(3, 874, 39), ByteView(raw), "Name");
    EXPECT_EQ(j.name, "Drehwinkel");
    EXPECT_EQ(j.method, 2);
    EXPECT_EQ(j.mode, 1);
    EXPECT_EQ(j.unit, 2);
    EXPECT_EQ(j.angle, 900);
    // An angle joint from an 874 struct takes its target torque as joining torque.
    EXPECT_EQ(j.joining_torque, j.torque);
    EXPECT_EQ(j.tolerance_fun, 0);
    EXPECT_EQ(j.tolerance_fun_angle, 2);
    EXPECT_EQ(j.tol_upper_angle, 30);
    EXPECT_EQ(j.tol_lower_angle, 40);
    EXPECT_FLOAT_EQ(j.extension, 17.5f) << "the default extension of the size";
}

// Whether the 874 torque has one decimal depends on size and raw unit. Raw 123 becomes 1230 with a
// decimal and 12300 without one, as listed below.
struct Decimals874Case {
    int device_type;
    int raw_unit;
    int torque;
};

void PrintTo(const Decimals874Case& c, std::ostream* os) {
    *os << "type " << c.device_type << " raw unit " << c.raw_unit;
}

class Joint874Decimals : public ::testing::TestWithParam<Decimals874Case> {};

TEST_P(Joint874Decimals, TorqueScaleBySize) {
    QuelvStateMachine machine;
    Bytes raw = kJoint874;
    // 0x20 keeps the tolerance bit set while the low bits choose the raw unit under test.
    raw[12] = static_cast<uint8_t>(0x20 | GetParam().raw_unit);
    const QXlib_Joint j(make_identity(3, 874, GetParam().device_type), ByteView(raw), "");
    EXPECT_EQ(j.torque, GetParam().torque);
}

// Type 45 shows the rule is per unit: unit 0 reads without a decimal (12300), units 1 and 2 with
// one (1230).
INSTANTIATE_TEST_SUITE_P(Sizes, Joint874Decimals,
                         ::testing::Values(Decimals874Case{39, 0, 1230}, Decimals874Case{42, 1, 1230},
                                           Decimals874Case{43, 2, 12300}, Decimals874Case{44, 0, 12300},
                                           Decimals874Case{44, 1, 12300}, Decimals874Case{45, 0, 12300},
                                           Decimals874Case{45, 1, 1230}, Decimals874Case{45, 2, 1230}));

TEST_F(JointTest, FamilyRulesForUnknownWrenches) {
    // Seventy zero bytes, enough for any struct, so only the identity can cause the refusal.
    const Bytes raw(70, 0);
    try {
        // Family 874 with device type 5 is not a known 874 size, so the constructor throws
        // QXLIB_ERR_UNKNOWN_DEVICE.
        QXlib_Joint j(make_identity(3, 874, 5), ByteView(raw), "");
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(
            e.get_Message(),
            "QXlib::QXlib_Joint::QXlib_Joint(const QXlib::QXlib_BaseDevice&, const void*, std::string)");
    }
    // Family 829 is refused in the same way.
    EXPECT_THROW(QXlib_Joint(make_identity(34, 829), ByteView(raw), ""), QXlib_error);

    machine.connect(make_identity(3, 874, 39));
    // A default-built joint written to a connected 874 wrench is refused with
    // QXLIB_ERR_UNKNOWN_DEVICE from AppendToBuffer. The CanWrite case below gets the same answer
    // for an 847 joint.
    QXlib_Joint j;
    std::string out;
    try {
        j.AppendToBuffer(out, 1);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(),
                  "virtual void QXlib::QXlib_Joint::AppendToBuffer(std::string&, unsigned char)");
    }
    // The refusal appends nothing to the buffer.
    EXPECT_TRUE(out.empty());
}

// ---- the packed form's nibble ------------------------------------------------------------------

TEST(ModeBits, EncodeAndDecode) {
    // Each row pairs a method and mode with the packed nibble and whether EncodeModeBits knows the
    // pair. The shown rows fit (method - 1) << 2 | mode bits, with mode 2 as 1 and mode 3 as 2.
    // For example 3/2 gives 0x8 | 0x1 = 0x9, and the golden packed joint's 3/3 gives 0xA.
    struct Row {
        int method, mode;
        unsigned char bits;
        bool known;
    };
    const Row rows[] = {{1, 1, 0x0, true}, {1, 0, 0x0, true},  {1, 2, 0x1, true},
                        {1, 3, 0x2, true}, {2, 1, 0x4, true},  {3, 2, 0x9, true},
                        {4, 3, 0xE, true}, {5, 3, 0x2, false}, {0, 2, 0x1, false}};
    for (const Row& r : rows) {
        // bits starts at 0xFF so the test sees that the nibble is written even for unknown pairs.
        // Method 5 and method 0 keep only the mode bits (0x2, 0x1) and return false.
        unsigned char bits = 0xFF;
        EXPECT_EQ(EncodeModeBits(bits, r.method, r.mode), r.known) << r.method << "/" << r.mode;
        EXPECT_EQ(bits, r.bits) << r.method << "/" << r.mode;
    }
    int method = 0;
    int mode = 0;
    // Modes 0 and 1 both encode to 0, and decoding 0 yields mode 1. A mode field of 3 decodes to
    // mode 0.
    DecodeModeBits(0x0, method, mode);
    EXPECT_EQ(method, 1);
    EXPECT_EQ(mode, 1);
    DecodeModeBits(0x3, method, mode);
    EXPECT_EQ(mode, 0);
    DecodeModeBits(0xE, method, mode);
    EXPECT_EQ(method, 4);
    EXPECT_EQ(mode, 3);
}

// ---- range check before writing ---------------------------------------------------------------

TEST_F(JointTest, DirectJointAboveTheRangeIsClamped) {
    machine.connect(w847());  // Device_Type 5: 10 - 100 N·m
    QXlib_Joint j(w847(), ByteView(kDirect847), "");
    // 15000 hundredths is 150 N·m, above the 100 N·m top of device type 5.
    j.torque = 15000;  // 150 N·m
    std::string out;
    // Captures what the write prints on stream 1, so its correction lines can be checked.
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 0xFF);
    const std::string text = printed.text();
    const Bytes b = to_bytes(out);
    // A direct joint is clamped and written rather than refused: torque 100000 thousandths (100
    // N·m), joining torque raised to 10000.
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 8), bytes({0xA0, 0x86, 0x01, 0x00})) << "100000";
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 16), bytes({0x10, 0x27, 0x00, 0x00})) << "raised to 10000";
    EXPECT_NE(text.find("SAVE torque, joining_torq in    range: min, max"), std::string::npos);
    EXPECT_NE(text.find("KORR: SAVE torque, joining_torq in    range: min, max"), std::string::npos);
    // Clamping reports nothing through the error handler. It only prints the SAVE and KORR lines.
    EXPECT_TRUE(RecordingStateMachine::errors().empty());
}

TEST_F(JointTest, DirectJointOfType24MayGoDownToZero) {
    // Type code 24 with device type 16, whose range starts at 1 N·m per the comment below.
    const QXlib_BaseDevice d = w847(16, 1, 24);
    machine.connect(d);
    Bytes raw = kDirect847;
    // 0x18 is the kDirect847 flags byte with the 0x80 direct bit cleared.
    raw[33] = 0x18;  // direct bit clear
    QXlib_Joint j(d, ByteView(raw), "");
    j.torque = 50;  // 0.5 N·m, below the 1 N·m of the range
    j.joining_torque = 0;
    std::string out;
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 0xFF);
    const Bytes b = to_bytes(out);
    // 50 hundredths are written as 500 thousandths (0x01F4), below the range minimum. Type 24
    // keeps them, and the joining torque 0 stays 0 instead of being raised.
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 8), bytes({0xF4, 0x01, 0x00, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 16), bytes({0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(b[33] & 0x80, 0) << "type 24 keeps the direct bit the struct had";
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 0x8C);
}

TEST_F(JointTest, ListJointOutsideTheRangeIsNotWritten) {
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    // Method 1 makes only the target torque count, and 15000 hundredths is 150000 thousandths,
    // above the 100000 limit.
    j.method = 1;
    j.torque = 15000;
    // The buffer holds earlier data. A refused joint must leave it unchanged, not truncated or
    // partly written.
    std::string out = "image";
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 3);
    const std::string text = printed.text();
    EXPECT_EQ(out, "image") << "nothing of the joint reaches the image";
    // The refusal goes through the handler as one QXLIB_UNSUPPORTED error. Its message starts with
    // the fixed sentence and the joint's name, then lists the range, set point and method.
    ASSERT_EQ(RecordingStateMachine::errors().size(), 1u);
    const QXlib_error& e = RecordingStateMachine::errors()[0];
    EXPECT_EQ(e.get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(e.get_Message().rfind(
                  "There are target values out of device measure range. Saving data not possible\n"
                  "OUT OF RANGE: M8x20\n",
                  0),
              0u);
    EXPECT_NE(e.get_Message().find("MA : nennwert  10000:100000 min,max:10000:100000\n"), std::string::npos);
    EXPECT_NE(e.get_Message().find("js->Torque_Set_Point:150000\n"), std::string::npos);
    EXPECT_NE(e.get_Message().find("js->Measuring_method:1\n"), std::string::npos);
    EXPECT_NE(text.find("There are target values out of device measure range"), std::string::npos);
}

TEST_F(JointTest, ListJointRefusalIsThrownWithoutHandler) {
    // Without an error handler, the same kind of refusal (5 N·m, below the 10 N·m minimum) is
    // thrown.
    machine.cb_Error = nullptr;
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    j.torque = 500;  // 5 N·m
    j.joining_torque = 500;
    std::string out;
    testsupport::CapturedStream printed(1);
    EXPECT_THROW(j.AppendToBuffer(out, 3), QXlib_error);
    EXPECT_TRUE(out.empty());
}

// ---- refused writes ----------------------------------------------------------------------------

// The record length byte of an 847 list joint holds struct and name: 36 + 219 = 255 is the
// longest record, 26 + 229 in the packed form.
struct LengthCase {
    // Capability slot 1 of the connected wrench: 1 for the 36-byte struct, 0 for the packed
    // 26-byte form.
    unsigned char capability1;
    size_t name_length;
    int length_byte;  // -1: refused
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "capability " << int(c.capability1) << " name of " << c.name_length;
}

class JointRecordLength : public ::testing::TestWithParam<LengthCase> {
protected:
    RecordingStateMachine machine{true};
};

TEST_P(JointRecordLength, MustFitItsByte) {
    const LengthCase& c = GetParam();
    machine.connect(w847(5, c.capability1));
    // A name of c.name_length 'N' characters makes the record struct length plus name length. 219
    // is the longest that fits the full form and 229 the packed form.
    QXlib_Joint j(w847(), ByteView(kJoint847), std::string(c.name_length, 'N'));
    std::string out = "image";
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 3);
    if (c.length_byte < 0) {
        EXPECT_EQ(out, "image") << "nothing of the joint is appended";
        ASSERT_EQ(RecordingStateMachine::errors().size(), 1u);
        EXPECT_EQ(RecordingStateMachine::errors()[0].get_Code(), QXLIB_UNSUPPORTED);
        // The record size in the message is computed the same way, for example 36 + 220 = 256.
        const size_t record = (c.capability1 ? 36 : 26) + c.name_length;
        EXPECT_EQ(RecordingStateMachine::errors()[0].get_Message(),
                  "The joint '" + std::string(c.name_length, 'N') + "' cannot be written: its record of " +
                      std::to_string(record) + " bytes does not fit the wrench's length byte.");
        // 0x29 is the 41-byte length the struct was read with, so a refusal does not leave the new
        // length behind.
        EXPECT_EQ(j.get_DevStruct()[1], 0x29) << "the record keeps the struct it was read with";
    } else {
        ASSERT_GT(out.size(), 5u);
        // The buffer already holds the five bytes of "image", so the record's length byte sits at
        // index 5 + 1.
        EXPECT_EQ(static_cast<uint8_t>(out[5 + 1]), c.length_byte);
        // 255 is odd, so the appended record has one pad byte: 5 + 255 + 1 bytes in all.
        EXPECT_EQ(out.size(), 5u + static_cast<size_t>(c.length_byte) + (c.length_byte % 2));
        EXPECT_TRUE(RecordingStateMachine::errors().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, JointRecordLength,
                         ::testing::Values(LengthCase{1, 219, 255}, LengthCase{1, 220, -1},
                                           LengthCase{1, 230, -1}, LengthCase{1, 260, -1},
                                           LengthCase{0, 229, 255}, LengthCase{0, 230, -1},
                                           LengthCase{0, 260, -1}));

TEST_F(JointTest, DirectJointWithALongNameIsWrittenWithoutIt) {
    machine.connect(w847());
    // A direct write carries no name, so even 300 characters cannot overflow the length byte. The
    // record is the 36-byte struct and no error is reported.
    QXlib_Joint j(w847(), ByteView(kDirect847), std::string(300, 'N'));
    std::string out;
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 0xFF);
    ASSERT_EQ(out.size(), 36u);
    EXPECT_EQ(static_cast<uint8_t>(out[1]), 36);
    EXPECT_TRUE(RecordingStateMachine::errors().empty());
}

TEST_F(JointTest, RefusedWriteLeavesTheJointAsItWas) {
    // The connected wrench uses the packed form while the joint's own identity (type code 21,
    // device type 7, capability 1) differs. Any change left by a refused write would therefore
    // show.
    machine.connect(w847(5, 0));  // connected: type 5, packed records
    const QXlib_BaseDevice own = w847(7, 1, 21);
    struct Case {
        const char* what;
        void (*change)(QXlib_Joint&);
    };
    // One refusal by range and one by length. With packed records, 26 + 240 exceeds 255.
    const Case cases[] = {
        {"target outside the range",
         [](QXlib_Joint& j) {
             j.method = 1;
             j.torque = 15000;
         }},
        {"name too long", [](QXlib_Joint& j) { j.name.assign(240, 'N'); }},
    };
    for (const Case& c : cases) {
        QXlib_Joint j(own, ByteView(kJoint847), "");
        c.change(j);
        std::string out = "image";
        testsupport::CapturedStream printed(1);
        j.AppendToBuffer(out, 9);
        EXPECT_EQ(out, "image") << c.what;
        // After a refusal the joint must hold the 36 struct bytes and the identity it was read
        // with, still as a list joint with id 3.
        EXPECT_EQ(Bytes(j.get_DevStruct(), j.get_DevStruct() + j.get_DevStructLen()),
                  Bytes(kJoint847.begin(), kJoint847.begin() + 36))
            << c.what << ": the struct as read";
        EXPECT_EQ(j.get_TypeCode(), 21) << c.what << ": the joint's own identity";
        EXPECT_EQ(j.get_DeviceType(), 7) << c.what;
        EXPECT_EQ(j.get_Capability(1), 1) << c.what;
        EXPECT_FALSE(j.is_direct) << c.what;
        EXPECT_EQ(j.device_joint_id, 3) << c.what;
    }
    // Each refusal reported exactly one error.
    EXPECT_EQ(RecordingStateMachine::errors().size(), 2u);

    // A write that goes through does change the record: identity and struct of the write.
    QXlib_Joint j(own, ByteView(kJoint847), "");
    std::string out;
    testsupport::CapturedStream printed(1);
    // A write that goes through adopts the connected wrench's identity (type code 20) and the
    // direct struct written (record id 0x8C).
    j.AppendToBuffer(out, 0xFF);
    EXPECT_EQ(j.get_TypeCode(), 20);
    EXPECT_TRUE(j.is_direct);
    EXPECT_EQ(j.get_DevStruct()[0], 0x8C);
}

TEST_F(JointTest, RefusalThrownWithoutHandlerLeavesTheJointAsItWas) {
    machine.cb_Error = nullptr;
    machine.connect(w847());
    // 36 + 230 = 266 does not fit the length byte, so the write is refused. Without a handler the
    // refusal is thrown, and the buffer, device type and read length 0x29 must still be as they
    // were.
    QXlib_Joint j(w847(7), ByteView(kJoint847), std::string(230, 'N'));
    std::string out = "image";
    testsupport::CapturedStream printed(1);
    EXPECT_THROW(j.AppendToBuffer(out, 3), QXlib_error);
    EXPECT_EQ(out, "image");
    EXPECT_EQ(j.get_DeviceType(), 7);
    EXPECT_EQ(j.get_DevStruct()[1], 0x29);
}

// The pre-check answers what the write will do, for every kind of refusal, and changes and
// reports nothing.
struct CanWriteCase {
    const char* what;
    int connected_family;
    unsigned char id;
    int torque;
    size_t name_length;
    bool writes;
    const char* why_begins;
};

void PrintTo(const CanWriteCase& c, std::ostream* os) {
    *os << c.what;
}

class JointCanWrite : public ::testing::TestWithParam<CanWriteCase> {
protected:
    RecordingStateMachine machine{true};
};

// CanWrite(id, why) must predict what AppendToBuffer does with the same id. why begins with the
// text the write would report, and the check itself reports nothing and changes nothing.
TEST_P(JointCanWrite, AgreesWithTheWrite) {
    const CanWriteCase& c = GetParam();
    // Any family other than 847 connects an 874 wrench of device type 39.
    machine.connect(c.connected_family == 847 ? w847() : make_identity(3, c.connected_family, 39));
    QXlib_Joint j(w847(7), ByteView(kJoint847), std::string(c.name_length, 'N'));
    j.method = 1;
    j.torque = c.torque;
    std::string why;
    testsupport::CapturedStream printed(1);
    // Output goes to a captured stream so any printing by the check does not reach the test log.
    EXPECT_EQ(j.CanWrite(c.id, why), c.writes);
    EXPECT_EQ(why.rfind(c.why_begins, 0), 0u) << why;
    EXPECT_TRUE(RecordingStateMachine::errors().empty()) << "the pre-check reports nothing";
    EXPECT_EQ(j.get_DeviceType(), 7) << "and changes nothing";
    EXPECT_EQ(j.get_DevStruct()[1], 0x29);

    std::string out;
    // The write is then run for real. A thrown refusal is swallowed, so only whether anything was
    // appended is compared.
    try {
        j.AppendToBuffer(out, c.id);
    } catch (const QXlib_error&) {
    }
    EXPECT_EQ(!out.empty(), c.writes);
}

// The direct case passes despite a 220-character name and a 150 N·m target, because direct writes
// drop the name and clamp the torque. The 874 case gives the AppendToBuffer signature as its
// reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, JointCanWrite,
    ::testing::Values(
        CanWriteCase{"list joint in range", 847, 3, 5000, 5, true, ""},
        CanWriteCase{"list joint above the range", 847, 3, 15000, 5, false,
                     "There are target values out of device measure range"},
        CanWriteCase{"list joint with a name too long", 847, 3, 5000, 220, false, "The joint 'NNN"},
        CanWriteCase{"direct joint above the range is clamped", 847, 0xFF, 15000, 220, true, ""},
        CanWriteCase{"wrench of a family without joint list", 874, 3, 5000, 5, false,
                     "virtual void QXlib::QXlib_Joint::AppendToBuffer(std::string&, unsigned char)"}));

TEST_F(JointTest, CanWriteWithoutIdTakesTheJointsOwnForm) {
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), std::string(220, 'N'));
    std::string why;
    testsupport::CapturedStream printed(1);
    // Without an id, CanWrite uses the joint's own is_direct. A list joint is checked with its
    // 220-character name, 36 + 220 > 255.
    EXPECT_FALSE(j.CanWrite(why)) << "a list joint is checked with its name";
    j.is_direct = true;
    EXPECT_TRUE(j.CanWrite(why)) << "the direct-mode joint is written without it";
}

// ---- range check in other units -----------------------------------------------------------------

// Device_Type 5 holds 10 - 100 N·m, 90 - 900 in·lb and 7.4 - 75 ft·lb. The check compares the
// struct's thousandths of N·m with the range of the joint's unit converted back to N·m:
// ft·lb 7.4 / 0.73756215 and 75 / 0.73756215 give 10033 and 101686, in·lb 90 / 8.85074577 and
// 900 / 8.85074577 give 10169 and 101686.
struct UnitRangeCase {
    int unit;
    uint32_t target;  // thousandths of N·m in the struct
    bool in_range;
};

void PrintTo(const UnitRangeCase& c, std::ostream* os) {
    *os << "unit " << c.unit << " target " << c.target;
}

class TargetsInRangeByUnit : public ::testing::TestWithParam<UnitRangeCase> {
protected:
    RecordingStateMachine machine{true};
};

// CheckTargetsInRange reads the target from the struct bytes given, not from the joint's torque
// field. It writes the range it used into text.
TEST_P(TargetsInRangeByUnit, RangeConvertedToNewtonMetres) {
    const UnitRangeCase& c = GetParam();
    QXlib_Joint j;
    // No wrench is connected here. The range comes from the identity assigned to the joint.
    j.AssignBaseDevice(w847(5));
    j.unit = c.unit;
    j.name = "U";
    // method 1, unit in bits 0-2 of byte 33, the target at bytes 4-7
    Bytes s = bytes({0x8B, 0x25, 0x03, 0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0, 0,    0,
                     0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0x00, 0xFF});
    s[33] = static_cast<uint8_t>(c.unit);
    s[4] = static_cast<uint8_t>(c.target);
    s[5] = static_cast<uint8_t>(c.target >> 8);
    s[6] = static_cast<uint8_t>(c.target >> 16);
    std::string text;
    testsupport::CapturedStream printed(1);
    EXPECT_EQ(j.CheckTargetsInRange(s.data(), text), c.in_range);
    if (!c.in_range) {
        // The limits printed are the unit's range converted back to thousandths of N·m. For
        // example 7.4 ft·lb / 0.73756215 = 10033.1 gives 10033, so a target of 10032 is out.
        EXPECT_NE(text.find(c.unit == 2 ? " min,max:10033:101686\n" : " min,max:10169:101686\n"),
                  std::string::npos)
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Units, TargetsInRangeByUnit,
                         ::testing::Values(UnitRangeCase{2, 10033, true}, UnitRangeCase{2, 10032, false},
                                           UnitRangeCase{2, 60000, true}, UnitRangeCase{2, 101686, true},
                                           UnitRangeCase{2, 101687, false}, UnitRangeCase{1, 10169, true},
                                           UnitRangeCase{1, 10168, false}, UnitRangeCase{1, 60000, true},
                                           UnitRangeCase{1, 101686, true}, UnitRangeCase{1, 101687, false}));

struct RangeCase {
    int method;
    int torque;
    int joining;
    bool written;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "method " << c.method << " torque " << c.torque << " joining " << c.joining;
}

class ListJointRange : public ::testing::TestWithParam<RangeCase> {
protected:
    RecordingStateMachine machine{true};
};

// The range check for list joints by method, against device type 5 (10 - 100 N·m, in hundredths
// 1000 - 10000).
TEST_P(ListJointRange, Rule) {
    machine.connect(w847());  // 10 - 100 N·m
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    j.method = GetParam().method;
    j.torque = GetParam().torque;
    j.joining_torque = GetParam().joining;
    std::string out;
    testsupport::CapturedStream printed(1);
    // Id 3 makes a list write, which is refused rather than clamped. An empty buffer means
    // refused.
    j.AppendToBuffer(out, 3);
    EXPECT_EQ(!out.empty(), GetParam().written);
}

// Method 1 checks only the target. Method 3 adds the joining torque, and method 2 checks only the
// joining torque, so 20000 passes. Signs are ignored and both limits are inclusive: 1000 and 10000
// pass, 999 and 10001 do not.
INSTANTIATE_TEST_SUITE_P(Cases, ListJointRange,
                         ::testing::Values(RangeCase{1, 5000, 0, true},      // joining ignored for method 1
                                           RangeCase{3, 5000, 0, false},     // joining below the range
                                           RangeCase{3, 5000, 2000, true},   //
                                           RangeCase{2, 20000, 5000, true},  // angle: joining decides
                                           RangeCase{2, 20000, 500, false},  //
                                           RangeCase{1, -5000, 0, true},     // magnitudes are compared
                                           RangeCase{1, 10001, 0, false},    //
                                           RangeCase{1, 1000, 0, true},      // the limits belong to the range
                                           RangeCase{1, 999, 0, false}));

// ---- tolerance limits --------------------------------------------------------------------------

struct LimitCase {
    int family;
    int tolerance_fun;
    int torque;
    float upper;
    float lower;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "family " << c.family << " function " << c.tolerance_fun << " torque " << c.torque;
}

class ToleranceLimits : public ::testing::TestWithParam<LimitCase> {
protected:
    QuelvStateMachine machine;
};

// CalcToleranceLimits returns (upper, lower) in percent from tolerance_fun and torque. The 874
// identity uses the general arithmetic, the 847 identity its own rounding and floors.
TEST_P(ToleranceLimits, PerFunction) {
    const LimitCase& c = GetParam();
    QXlib_Joint j;
    j.AssignBaseDevice(c.family == 847 ? make_identity(20, 847, 5)
                                       : make_identity(3, 874, 39));  // 10 - 100 N·m
    j.tolerance_fun = c.tolerance_fun;
    j.torque = c.torque;
    testsupport::CapturedStream printed(1);
    // Zero for both arguments makes the method use the device's range table. The test below passes
    // positive values instead.
    const auto limits = j.CalcToleranceLimits(0, 0);
    EXPECT_NEAR(limits.first, c.upper, 1e-4);
    EXPECT_NEAR(limits.second, c.lower, 1e-4);
}

// For example, 847 function 2 at 1234 hundredths gives 12.3 and 4.3, and at 1256 gives 12.6 and
// 4.6. Below 0.8 of the minimum, such as 500, the 847 lower limit is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToleranceLimits,
    ::testing::Values(
        // the general arithmetic (874 here)
        LimitCase{874, 0, 5000, 0, 0}, LimitCase{874, 1, 5000, 100, 84}, LimitCase{874, 1, 6000, 100, 86.7f},
        LimitCase{874, 1, 9000, 33.3f, 91.1f}, LimitCase{874, 2, 9000, 29.97f, 81.99f},
        LimitCase{874, 2, 6000, 60, 52.02f},  // at 0.6 of the maximum the upper limit is the target
        LimitCase{874, 1, 500, 100, 1000},    // below the range minimum
        LimitCase{874, 3, 0, 0, 0},           // no target: no division, no window
        // the 847 wrench's own arithmetic
        LimitCase{847, 1, 5000, 100, 84}, LimitCase{847, 1, 9000, 33, 92},
        LimitCase{847, 1, 500, 100, 0},   // target below 0.8 of the minimum: lower limit held at 0
        LimitCase{847, 1, 0, 100, 1000},  // no target: the general percent result
        LimitCase{847, 2, 5000, 50, 42}, LimitCase{847, 3, 9000, 30, 82},
        LimitCase{847, 2, 1234, 12.3f, 4.3f}, LimitCase{847, 2, 1256, 12.6f, 4.6f},  // lower to 0.1 by 100ths
        LimitCase{847, 2, 500, 5, 0},  // below 0.8 of the minimum
        LimitCase{847, 0, 5000, 0, 0}));

// Positive arguments replace the range from the device table. With 20 and 50 for 5000 hundredths
// the limits come out as 20 and 68.
TEST(ToleranceLimitsArguments, PositiveLimitsReplaceTheTableRange) {
    QuelvStateMachine machine;
    QXlib_Joint j;
    j.AssignBaseDevice(make_identity(3, 874, 39));
    j.tolerance_fun = 1;
    j.torque = 5000;
    const auto limits = j.CalcToleranceLimits(20, 50);  // g = 60: 50 > 30
    EXPECT_NEAR(limits.first, 20.0f, 1e-4);
    EXPECT_NEAR(limits.second, 68.0f, 1e-4);
}

// The 847 arithmetic prints its result on stream 1. Function 1 prints integers (33,92) and
// function 2 one decimal (30.0,82.0).
TEST(ToleranceLimitsOutput, ThePrintedLines) {
    QuelvStateMachine machine;
    QXlib_Joint j;
    j.AssignBaseDevice(make_identity(20, 847, 5));
    j.tolerance_fun = 1;
    j.torque = 9000;
    testsupport::CapturedStream printed(1);
    j.CalcToleranceLimits(0, 0);
    j.tolerance_fun = 2;
    j.CalcToleranceLimits(0, 0);
    EXPECT_EQ(printed.text(),
              "tol faked relative RANGES pos, neg:33,92\ntol faked RANGES pos, neg:30.0,82.0\n");
}

// ---- device check ------------------------------------------------------------------------------

// A joint every 847 wrench of type 20, size 5 (10 - 100 N·m) accepts.
QXlib_Joint good_joint() {
    // Torque 5000 hundredths is 50 N·m, in the middle of device type 5's range. The tolerances are
    // ±5.0 % with function 1.
    QXlib_Joint j;
    j.name = "OK 1";
    j.method = 1;
    j.mode = 3;
    j.unit = 0;
    j.torque = 5000;
    j.tolerance_fun = 1;
    j.tol_upper = 50;
    j.tol_lower = 50;
    return j;
}

struct CheckCase {
    const char* what;
    int type_code;
    int family;
    int device_type;
    void (*change)(QXlib_Joint&);
    int code;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.what;
}

class SupportedCheck : public ::testing::TestWithParam<CheckCase> {
protected:
    RecordingStateMachine machine{true};
};

// Each case first checks the family-adjusted good joint, then applies one change. It expects
// Supported to fail with exactly that case's violation code set, and an UNSUPPORTED error carrying
// Supported's signature to be reported.
TEST_P(SupportedCheck, OneViolationPerCode) {
    const CheckCase& c = GetParam();
    QXlib_BaseDevice device = make_identity(c.type_code, c.family, c.device_type);
    // Capability slot 6 is cleared before connecting, and all cases use that identity.
    device.set_Capability(6, 0);
    machine.connect(device);
    QXlib_Joint j = good_joint();
    // 874 wrenches take no attention value and only tolerance function 2, so the base joint is
    // adjusted before the unchanged check.
    if (c.family == 874) {
        j.attention = 0;
        j.tolerance_fun = 2;
        j.tol_upper = j.tol_lower = 10;
    }
    // 846 wrenches need mode 2 and equal torque tolerances under function 2.
    if (c.family == 846) {
        j.mode = 2;
        j.tolerance_fun = 2;
        j.tol_upper = j.tol_lower = 10;
    }
    // Type 24 needs mode 1, with a 10 N·m target inside its range.
    if (c.type_code == 24) {
        j.mode = 1;
        j.torque = 1000;
    }
    // For type 96 the base target is lowered to 5 N·m, so that the type 96 cases start from a
    // joint Supported accepts.
    if (c.type_code == 96) {
        j.torque = 500;
    }
    testsupport::CapturedStream printed(1);
    ASSERT_TRUE(j.Supported(device)) << "the unchanged joint passes";
    c.change(j);
    EXPECT_FALSE(j.Supported(device));
    EXPECT_TRUE(j.violations[c.code]) << "code " << c.code;
    EXPECT_FALSE(j.supported);
    // verdict_device_type records the connected wrench's device type. In these cases it equals the
    // checked one.
    EXPECT_EQ(j.verdict_device_type, c.device_type);
    ASSERT_FALSE(RecordingStateMachine::errors().empty());
    EXPECT_EQ(RecordingStateMachine::errors().back().get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(RecordingStateMachine::errors().back().get_Message(),
              "bool QXlib::QXlib_Joint::Supported(const QXlib::QXlib_BaseDevice&) const");
}

// The codes are the indices set in violations, for example 28 for the target torque, 29 for the
// joining torque, 30 for the tolerance, 35 for the method and 36 for the mode.
INSTANTIATE_TEST_SUITE_P(
    Codes, SupportedCheck,
    ::testing::Values(
        CheckCase{"name", 20, 847, 5, [](QXlib_Joint& j) { j.name = "a@b"; }, 34},
        CheckCase{"torque", 20, 847, 5, [](QXlib_Joint& j) { j.torque = 20000; }, 28},
        CheckCase{"joining torque", 20, 847, 5,
                  [](QXlib_Joint& j) {
                      j.method = 2;
                      j.joining_torque = 500;
                  },
                  29},
        CheckCase{"tolerance", 20, 847, 5, [](QXlib_Joint& j) { j.tol_upper = 1500; }, 30},
        CheckCase{"function 3", 20, 847, 5, [](QXlib_Joint& j) { j.tolerance_fun_angle = 3; }, 32},
        CheckCase{"fixing detection", 20, 847, 5, [](QXlib_Joint& j) { j.fixing_detection = true; }, 37},
        CheckCase{"multiplier", 20, 847, 5, [](QXlib_Joint& j) { j.torque_multiplier = 1.5f; }, 38},
        CheckCase{"cN·m", 20, 847, 5, [](QXlib_Joint& j) { j.unit = 4; }, 39},
        CheckCase{"type 24 mode", 24, 847, 16, [](QXlib_Joint& j) { j.mode = 3; }, 36},
        CheckCase{"type 24 method", 24, 847, 16, [](QXlib_Joint& j) { j.method = 3; }, 35},
        CheckCase{"type 24 extension", 24, 847, 16, [](QXlib_Joint& j) { j.extension = 10; }, 40},
        CheckCase{"type 96 method", 96, 847, 32, [](QXlib_Joint& j) { j.method = 4; }, 35},
        CheckCase{"type 96 extension", 96, 847, 32, [](QXlib_Joint& j) { j.extension = 10; }, 40},
        CheckCase{"874 mode", 3, 874, 39, [](QXlib_Joint& j) { j.mode = 2; }, 36},
        CheckCase{"874 method", 3, 874, 39, [](QXlib_Joint& j) { j.method = 3; }, 35},
        CheckCase{"874 attention", 3, 874, 39, [](QXlib_Joint& j) { j.attention = 80; }, 41},
        CheckCase{"874 functions", 3, 874, 39, [](QXlib_Joint& j) { j.tolerance_fun = 1; }, 32},
        CheckCase{"874 torque step", 3, 874, 39, [](QXlib_Joint& j) { j.torque = 5010; }, 28},
        CheckCase{"874 joining step", 3, 874, 39, [](QXlib_Joint& j) { j.joining_torque = 1230; }, 29},
        CheckCase{"874 tolerance step", 3, 874, 39, [](QXlib_Joint& j) { j.tol_upper = 11; }, 30},
        CheckCase{"846 mode", 19, 846, 34, [](QXlib_Joint& j) { j.mode = 3; }, 36},
        CheckCase{"846 method", 18, 846, 34, [](QXlib_Joint& j) { j.method = 2; }, 35},
        CheckCase{"846 functions", 19, 846, 34, [](QXlib_Joint& j) { j.tolerance_fun_angle = 2; }, 32},
        CheckCase{"846 tolerances differ", 19, 846, 34, [](QXlib_Joint& j) { j.tol_lower = 20; }, 33},
        CheckCase{"846 angle tolerances", 19, 846, 34,
                  [](QXlib_Joint& j) {
                      j.method = 2;
                      j.tolerance_fun = 0;
                      j.tolerance_fun_angle = 2;
                      j.joining_torque = 2000;
                      j.tol_upper_angle = 10;
                      j.tol_lower_angle = 20;
                  },
                  29}));

// A family the check does not know fails with the index QXLIB_ERR_UNKNOWN_DEVICE set in
// violations.
TEST(SupportedUnknownFamily, AlwaysFails) {
    RecordingStateMachine machine{true};
    const QXlib_BaseDevice device = make_identity(34, 829, 5);
    QXlib_Joint j = good_joint();
    EXPECT_FALSE(j.Supported(device));
    EXPECT_TRUE(j.violations[QXLIB_ERR_UNKNOWN_DEVICE]);
}

struct StepCase {
    int device_type;
    int unit;
    int torque;
    bool passes;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "type " << c.device_type << " unit " << c.unit << " torque " << c.torque;
}

class TorqueSteps874 : public ::testing::TestWithParam<StepCase> {
protected:
    RecordingStateMachine machine{true};
};

// For 874 wrenches the target, rounded to tenths of the unit, must have a tenths digit divisible
// by the size's step. For example, type 39 has step 2: 1236 rounds to 12.4 and passes, while 1234
// rounds to 12.3 and fails.
TEST_P(TorqueSteps874, TenthsDigitDivisibleByTheStep) {
    const StepCase& c = GetParam();
    const QXlib_BaseDevice device = make_identity(3, 874, c.device_type);
    QXlib_Joint j = good_joint();
    j.attention = 0;
    j.tolerance_fun = 0;
    j.unit = c.unit;
    j.torque = c.torque;
    EXPECT_EQ(j.Supported(device), c.passes);
    EXPECT_EQ(j.violations[QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE], !c.passes);
}

// Type 40 takes step 5 for unit 0 but step 20 for unit 2, where 3200 passes and 3250 fails.
INSTANTIATE_TEST_SUITE_P(
    Steps, TorqueSteps874,
    ::testing::Values(StepCase{40, 0, 3230, false}, StepCase{40, 0, 3250, true},  // step 5
                      StepCase{39, 0, 1240, true}, StepCase{39, 0, 1230, false},  // step 2
                      StepCase{39, 0, 1236, true},                                // 12.36 rounds to 12.4
                      StepCase{39, 0, 1234, false},                               // 12.34 rounds to 12.3
                      StepCase{40, 2, 3250, false}, StepCase{40, 2, 3200, true},  // step 20
                      StepCase{41, 0, 5050, false}, StepCase{41, 0, 5000, true}));

TEST(SupportedWithoutHandler, ThrowsCode45) {
    // With false, the error is recorded and then thrown with QXLIB_UNSUPPORTED.
    RecordingStateMachine machine{false};
    const QXlib_BaseDevice device = make_identity(20, 847, 5);
    QXlib_Joint j = good_joint();
    j.torque = 20000;
    try {
        j.Supported(device);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_UNSUPPORTED);
    }
    EXPECT_EQ(RecordingStateMachine::errors().size(), 1u) << "the slot was asked first";
}

TEST(SupportedVerdict, NotesTheCurrentDeviceType) {
    RecordingStateMachine machine{true};
    // The connected wrench (device type 7) differs from the one checked (device type 5).
    machine.connect(make_identity(20, 847, 7));
    const QXlib_BaseDevice device = make_identity(20, 847, 5);
    QXlib_Joint j = good_joint();
    EXPECT_TRUE(j.Supported(device));
    EXPECT_TRUE(j.supported);
    // verdict_device_type is taken from the connected wrench even when a different identity is
    // checked.
    EXPECT_EQ(j.verdict_device_type, 7) << "the connected wrench's type, not the checked one";
    EXPECT_TRUE(RecordingStateMachine::errors().empty());
}

// ---- the rest of the record --------------------------------------------------------------------

TEST(JointRecord, DefaultValues) {
    QXlib_Joint j;
    // A default joint has no identity: type code and model family 255, no struct, and
    // verdict_device_type -1 until Supported runs.
    EXPECT_EQ(j.get_TypeCode(), 255);
    EXPECT_EQ(j.get_ModelFamily(), 255);
    EXPECT_EQ(j.get_DevStructLen(), 0u);
    EXPECT_EQ(j.verdict_device_type, -1);
    EXPECT_EQ(j.attention, 80);
    EXPECT_FLOAT_EQ(j.torque_multiplier, 1.0f);
    EXPECT_EQ(j.torque, 0);
    EXPECT_FALSE(j.is_direct);
    EXPECT_TRUE(j.violations.empty());
}

TEST(JointRecord, Compare) {
    QXlib_Joint a = good_joint();
    QXlib_Joint b = a;
    b.is_direct = true;
    b.device_joint_id = 9;
    b.AssignBaseDevice(make_identity(20, 847));
    // Compare gives 2 when only direct flag, joint id and identity differ, 1 when a setting such
    // as extension, attention or a tolerance differs, and 0 once the names differ.
    EXPECT_EQ(a.Compare(b), 2);
    b.extension = 17.5f;
    EXPECT_EQ(a.Compare(b), 1);
    b = a;
    b.attention = 70;
    EXPECT_EQ(a.Compare(b), 1);
    b = a;
    b.tol_lower_angle = 1;
    EXPECT_EQ(a.Compare(b), 1);
    b.name = "other";
    EXPECT_EQ(a.Compare(b), 0);
}

TEST(JointRecord, FactoryDefaults847) {
    QuelvStateMachine machine;
    struct Row {
        int type_code;
        int device_type;
        int mode;
        int torque;
        float extension;
    };
    const Row rows[] = {{20, 5, 3, 10000, 17.5f}, {21, 14, 2, 20000, 38.5f}, {24, 16, 1, 0, 0.0f}};
    for (const Row& r : rows) {
        QXlib_BaseDevice d = make_identity(r.type_code, 847, r.device_type);
        // Every row starts from the read list joint, so the defaults must overwrite name, id and
        // direct flag, not only fill empty fields.
        QXlib_Joint j(w847(), ByteView(kJoint847), "");
        // SetToFactoryDefaults gives a direct, unnamed joint with id 0 and method 1. Per type
        // code, 20 gives mode 3, 10000 and 17.5, 21 gives mode 2, 20000 and 38.5, and 24 gives
        // mode 1, 0 and 0.0.
        j.SetToFactoryDefaults(d);
        EXPECT_EQ(j.get_TypeCode(), r.type_code);
        EXPECT_TRUE(j.is_direct);
        EXPECT_EQ(j.name, "");
        EXPECT_EQ(j.device_joint_id, 0);
        EXPECT_EQ(j.mode, r.mode) << r.type_code;
        EXPECT_EQ(j.method, 1);
        EXPECT_EQ(j.torque, r.torque) << r.type_code;
        EXPECT_FLOAT_EQ(j.extension, r.extension);
        EXPECT_EQ(j.attention, 80);
        EXPECT_EQ(j.angle, 0);
        EXPECT_EQ(j.joining_torque, 0);
        EXPECT_EQ(j.tolerance_fun, 0);
        EXPECT_EQ(j.tolerance_fun_angle, 0);
        EXPECT_FALSE(j.fixing_detection);
        EXPECT_EQ(j.fix_detection_torque, 0);
        EXPECT_EQ(j.fix_detection_angle, 0);
        EXPECT_EQ(j.tol_upper + j.tol_lower + j.tol_upper_angle + j.tol_lower_angle, 0);
    }
}

TEST(JointRecord, FactoryDefaults874And846) {
    QuelvStateMachine machine;
    QXlib_BaseDevice d874 = make_identity(3, 874, 41);  // 40 - 400 N·m
    QXlib_Joint a;
    a.SetToFactoryDefaults(d874);
    EXPECT_TRUE(a.is_direct);
    EXPECT_EQ(a.method, 1);
    EXPECT_EQ(a.mode, 3);
    // 4000 hundredths is 40 N·m, the lower range limit of device type 41.
    EXPECT_EQ(a.torque, 4000) << "from the lower range limit";
    EXPECT_FLOAT_EQ(a.extension, 25.0f);
    // The 874 defaults do not set attention, so the default 80 stays.
    EXPECT_EQ(a.attention, 80) << "not named for the 874 family: kept";

    QXlib_BaseDevice d846 = make_identity(19, 846, 33);  // 3 - 60 N·m
    QXlib_Joint b;
    b.SetToFactoryDefaults(d846);
    EXPECT_EQ(b.mode, 2);
    // For 846 the target is 6000 hundredths, 60 N·m, the top of device type 33's range per the
    // comment above. Both tolerance functions are 2 with 30000 tolerances.
    EXPECT_EQ(b.torque, 6000);
    EXPECT_EQ(b.tolerance_fun, 2);
    EXPECT_EQ(b.tolerance_fun_angle, 2);
    EXPECT_EQ(b.tol_upper, 30000);
    EXPECT_EQ(b.tol_lower_angle, 30000);
    EXPECT_FLOAT_EQ(b.extension, 17.5f);

    // A default identity has no family, so SetToFactoryDefaults throws with its signature as
    // message.
    QXlib_BaseDevice none;
    QXlib_Joint c;
    try {
        c.SetToFactoryDefaults(none);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(), "void QXlib::QXlib_Joint::SetToFactoryDefaults(QXlib::QXlib_BaseDevice&)");
    }
}

TEST(JointRecord, StorePartNeedsARegisteredStateMachine) {
    QuelvStateMachine machine;
    QXlib_Joint j;
    try {
        // Before RegisterStateMachine, get_StoreAdapter throws QXLIB_DB_NOINIT with an empty
        // message, from both the non-const and the const overload.
        j.get_StoreAdapter();
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_DB_NOINIT);
        EXPECT_EQ(e.get_Message(), "");
    }
    const QXlib_Joint& constant = j;
    EXPECT_THROW(constant.get_StoreAdapter(), QXlib_error);
    RegisterStateMachine(&machine);
    // After registration both overloads return the same adapter, so an id set through one is seen
    // through the other. A copy of the joint carries the id.
    j.get_StoreAdapter().id = 42;
    EXPECT_EQ(constant.get_StoreAdapter().id, 42);
    QXlib_Joint copy = j;
    EXPECT_EQ(copy.get_StoreAdapter().id, 42);
}

TEST(JointRecord, RangeAndAngleReference) {
    QuelvStateMachine machine;
    QXlib_Joint j;
    // Device type 29: unit 5 gives a range of 17 - 170, and unit 3 has no range, (0, 0).
    j.AssignBaseDevice(make_identity(20, 847, 29));
    j.unit = 5;
    EXPECT_EQ(j.get_TorqueRange(), std::make_pair(17.0f, 170.0f));
    j.unit = 3;
    EXPECT_EQ(j.get_TorqueRange(), std::make_pair(0.0f, 0.0f));
    j.angle = 455;
    j.tolerance_fun_angle = 2;
    // Angle function 2 refers tolerances to the target: 455 tenths is 45.5°. Function 1 refers
    // them to a fixed 100.
    EXPECT_EQ(j.get_AngleTolReference(), std::make_pair(45.5f, 45.5f));
    j.tolerance_fun_angle = 1;
    EXPECT_EQ(j.get_AngleTolReference(), std::make_pair(100.0f, 100.0f));
}

TEST(JointRecord, TolerancesBeyondTheFieldAreHeldAtItsEnd) {
    RecordingStateMachine machine{true};
    machine.connect(w847());
    QXlib_Joint j(w847(), ByteView(kJoint847), "");
    // The tolerance field of the 847 struct is held at its end, 0xFFFF at bytes 8 - 9, instead of
    // wrapping.
    j.tol_upper = 2500;  // 250 %: beyond the 200 % the field can hold
    std::string out;
    testsupport::CapturedStream printed(1);
    j.AppendToBuffer(out, 3);
    EXPECT_EQ(static_cast<uint8_t>(out[8]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(out[9]), 0xFF);
}

}  // namespace

namespace {

// Reading divides thousandths by ten and rounds halves away from zero: 12345 becomes 1235 and
// -12345 becomes -1235, not -1234.
TEST(JointRounding, HalvesGoAwayFromZero) {
    using namespace QXlib;
    using namespace qxtest;
    // 12.345 N·m and -12.345 N·m as thousandths: 1234.5 and -1234.5 hundredths.
    Bytes raw = kJoint847;
    raw[4] = 0x39;
    raw[5] = 0x30;
    raw[6] = 0x00;
    raw[7] = 0x00;
    raw[12] = 0xC7;  // joining torque -12345
    raw[13] = 0xCF;
    raw[14] = 0xFF;
    raw[15] = 0xFF;
    const QXlib_Joint j(w847(), ByteView(raw), "");
    EXPECT_EQ(j.torque, 1235);
    EXPECT_EQ(j.joining_torque, -1235);
    // in·lb: 1.000 N·m is 8.85074577 in·lb, 885.07 hundredths
    raw[33] = static_cast<uint8_t>((raw[33] & ~0x07) | 1);
    // Bytes 4 - 5 set the target to 1000 thousandths, 1.000 N·m. In·lb this is 8.85074577, so
    // 885.07 hundredths, which rounds to 885.
    raw[4] = 0xE8;
    raw[5] = 0x03;
    EXPECT_EQ(QXlib_Joint(w847(), ByteView(raw), "").torque, 885);
}

}  // namespace
