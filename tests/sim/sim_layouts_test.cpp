// The simulator's record layouts against bytes typed from the wrench's record tables.

#include <string>

#include <gtest/gtest.h>

#include "sim/sim_layouts.h"

using sim::Bytes;

namespace {

// Turns a string into its raw bytes unchanged, so names in the wrench's character set can sit
// beside typed header bytes in an expected record.
Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Concatenates the parts in the order given, so an expected record can be built as a fixed header,
// a text field and padding bytes.
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// The length byte counts the id, length, number and step-count bytes, then the steps and the name:
// with three steps and "NUTS" that is 4 + 3 + 4 = 11 (0x0B).
TEST(Sim847Layout, SequenceRecordIsPaddedToAnEvenLength) {
    sim::w847::Sequence s;
    s.number = 5;
    s.steps = {1, 2, 3};
    s.name = "NUTS";
    // id, length 4 + 3 + 4 = 11, number, step count, steps, name, one 0xFF for the odd length
    EXPECT_EQ(sim::w847::sequence_record(s),
              join({{0x82, 0x0B, 0x05, 0x03, 0x01, 0x02, 0x03}, text("NUTS"), {0xFF}}));
    // A five-byte name makes the length 4 + 3 + 5 = 12 (0x0C), which is even, so the record ends
    // right after the name with no 0xFF.
    s.name = "NUTS2";
    EXPECT_EQ(sim::w847::sequence_record(s),
              join({{0x82, 0x0C, 0x05, 0x03, 0x01, 0x02, 0x03}, text("NUTS2")}));
}

TEST(Sim847Layout, ResultRecordInBothSizes) {
    sim::w847::Result r;
    r.sequence = 4;
    r.joint = 1;
    // 0x010203 is stored as its low 16 bits little-endian (03 02) and then the high byte 01.
    // Torque -1000 is 0xFFFC18 in 24 bits (18 FC FF). Angle -100 is 0xFF9C (9C FF).
    r.time_offset = 0x010203;
    r.torque = -1000;
    r.angle = -100;
    r.step = 2;
    r.status = 0x0D;
    // time low 16 bits then high 8 bits; torque signed 24 bits; angle signed 16 bits
    const Bytes extended{0x04, 0x01, 0x03, 0x02, 0x01, 0x18, 0xFC, 0xFF, 0x9C, 0xFF, 0x02, 0x0D};
    EXPECT_EQ(sim::w847::result_record(r, true), extended);
    // The 10-byte form is the extended one with the step and status bytes cut off. Every other
    // offset is the same in both.
    EXPECT_EQ(sim::w847::result_record(r, false), Bytes(extended.begin(), extended.begin() + 10));
    // Decoding must sign-extend the 24-bit torque to get -1000 back, and must join the split time
    // bytes again.
    sim::w847::Result back = sim::w847::decode_result(extended);
    EXPECT_EQ(back.torque, -1000);
    EXPECT_EQ(back.time_offset, 0x010203u);
}

// 12000 is 0x2EE0, stored as E0 2E. The length byte 0x24 is 36. The multiplier default 100 is 0x64
// at byte 30. Byte 33 packs unit 0, mode 3 shifted left 3 (0x18) and the direct bit 0x80, which
// gives 0x98.
TEST(Sim847Layout, DirectJointInBothForms) {
    sim::w847::Joint j;
    j.direct = true;
    j.attention = 80;
    j.torque = 12000;
    j.mode = 3;
    j.method = 1;
    // 36-byte form: id 8C, length 36, number 0, pre-warning 0x50, torque E0 2E 00 00, zeros up to
    // the multiplier 100, method 1, unit 0 | mode 3 << 3 | direct bit 7, 00, FF
    Bytes full(36, 0x00);
    full[0] = 0x8C;
    full[1] = 0x24;
    full[3] = 0x50;
    full[4] = 0xE0;
    full[5] = 0x2E;
    full[30] = 0x64;
    full[32] = 0x01;
    full[33] = 0x98;
    full[35] = 0xFF;
    EXPECT_EQ(sim::w847::joint_record(j, true), full);
    // Packed form: id 88, length 26, number, pre-warning, joining torque, torque, then the bit
    // word: mode 3 as code 2, method 1 as code 0, direct bit 15
    const Bytes packed{0x88, 0x1A, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x2E, 0x00, 0x00, 0x02,
                       0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The bit word at bytes 12-13 is 0x8002 read little-endian. The direct flag is bit 15, and the
    // mode and method codes fill the low bits.
    EXPECT_EQ(sim::w847::joint_record(j, false), packed);
}

// Each case fixes the length byte at the fixed size plus the name length: 36 + 5 = 41 and 26 + 5 =
// 31 are odd, so one 0xFF pads them to 42 and 32.
TEST(Sim847Layout, JointNamesAndPadding) {
    struct Case {
        bool extended;
        std::string name;
        std::uint8_t length_byte;
        std::size_t size;
    } cases[] = {
        {true, "ABCDE", 41, 42},   // odd length byte: one 0xFF follows the name
        {true, "ABCDEF", 42, 42},  // even: no padding
        {false, "ABCDE", 31, 32},
        {false, "ABCDEF", 32, 32},
    };
    for (const auto& c : cases) {
        sim::w847::Joint j;
        j.number = 3;
        j.torque = 25000;
        j.method = 2;
        j.mode = 1;
        j.unit = 2;
        j.name = c.name;
        Bytes r = sim::w847::joint_record(j, c.extended);
        SCOPED_TRACE(c.name + (c.extended ? " extended" : " packed"));
        EXPECT_EQ(r[1], c.length_byte);
        ASSERT_EQ(r.size(), c.size);
        // The name starts right after the fixed part of whichever form was built.
        std::size_t name_at = c.extended ? 36 : 26;
        EXPECT_EQ(Bytes(r.begin() + name_at, r.begin() + name_at + c.name.size()), text(c.name));
        // Only an odd length byte adds the trailing 0xFF. For an even length the last byte is the
        // name's own last letter.
        if (c.length_byte & 1) {
            EXPECT_EQ(r.back(), 0xFF);
        }
        // The round trip must recover the fields from both the 36-byte and the 26-byte form.
        auto back = sim::w847::decode_joint(r);
        EXPECT_EQ(back.name, c.name);
        EXPECT_EQ(back.number, 3);
        EXPECT_EQ(back.torque, 25000);
        EXPECT_EQ(back.method, 2);
        EXPECT_EQ(back.mode, 1);
        EXPECT_EQ(back.unit, 2);
    }
}

TEST(Sim847Layout, SmallRecordsAndLengthsInMemory) {
    // The version record is 85 04 and the version byte, then one zero byte to fill its four bytes.
    EXPECT_EQ(sim::w847::version_record(1), (Bytes{0x85, 0x04, 0x01, 0x00}));
    // 1700000000 = 0x6553F100
    EXPECT_EQ(sim::w847::timebase_record(1700000000), (Bytes{0x83, 0x06, 0x00, 0xF1, 0x53, 0x65}));

    // Ids from 0x80 take their length from the second byte, rounded up to even (5 becomes 6, 0
    // becomes 2). Ids below 0x80 are results, whose length follows the layout (12 or 10) whatever
    // the second byte holds.
    struct Case {
        Bytes record;
        bool extended;
        std::size_t length;
    } cases[] = {
        {{0x80, 0x05}, true, 6},                              // odd length bytes are rounded up
        {{0x80, 0x00}, true, 2},                              // 0 counts as 2
        {{0x85, 0x04}, false, 4},  {{0x10, 0x01}, true, 12},  // results: by the layout
        {{0x10, 0x01}, false, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::w847::record_length(c.record.data(), c.extended), c.length) << sim::hex(c.record);
}

// The cases fix the boundaries. Type 20 gets the extended layout from firmware major 2 and the
// extended loads from 2.8. Type 96 gets the extended loads from 1.3. Types 22 and 24 get the
// extended layout at any version shown. Type 21 at 1.0 gets neither.
TEST(Sim847Layout, LayoutChoiceByTypeAndFirmware) {
    struct Case {
        std::uint8_t type, major, minor;
        bool extended, extended_loads;
    } cases[] = {
        {20, 1, 9, false, false}, {20, 2, 7, true, false}, {20, 2, 8, true, true}, {22, 0, 0, true, false},
        {24, 0, 9, true, false},  {96, 1, 2, true, false}, {96, 1, 3, true, true}, {21, 1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " fw " + std::to_string(c.major) + "." +
                     std::to_string(c.minor));
        EXPECT_EQ(sim::w847::extended_layout(c.type, c.major), c.extended);
        EXPECT_EQ(sim::w847::extended_loads(c.type, c.major, c.minor), c.extended_loads);
    }
}

TEST(Sim847Layout, PresetsInBothForms) {
    sim::w847::Presets p;
    p.calibration_date = 0x01020304;
    p.ident = "AB";
    // Length byte 0x2C is 44. The calibration date is at byte 4 and the 16-byte ident at byte 24,
    // filled up with spaces.
    Bytes full = sim::w847::presets_record(p, true);
    ASSERT_EQ(full.size(), 44u);
    EXPECT_EQ(Bytes(full.begin(), full.begin() + 2), (Bytes{0x86, 0x2C}));
    EXPECT_EQ(Bytes(full.begin() + 4, full.begin() + 8), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Bytes(full.begin() + 24, full.begin() + 40), text("AB              "));

    // Length byte 0x28 is 40. In the packed form the date moves to byte 12 and the ident to byte
    // 20.
    Bytes packed = sim::w847::presets_record(p, false);
    ASSERT_EQ(packed.size(), 40u);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 2), (Bytes{0x86, 0x28}));
    EXPECT_EQ(Bytes(packed.begin() + 12, packed.begin() + 16), (Bytes{0x04, 0x03, 0x02, 0x01}));
    // Flag word: bit 2 always, save data bit 4, vibrator bit 12.
    EXPECT_EQ(Bytes(packed.begin() + 16, packed.begin() + 18), (Bytes{0x14, 0x10}));
    // All 21 mask bits: bits 0-1 and 7-17 survive as 13 bits.
    EXPECT_EQ(Bytes(packed.begin() + 18, packed.begin() + 20), (Bytes{0xFF, 0x1F}));
    EXPECT_EQ(Bytes(packed.begin() + 20, packed.begin() + 36), text("AB              "));
}

TEST(Sim847Layout, MessagesLoadsAndLastResult) {
    sim::w847::Messages m;
    m.inactive_mask = 0xFFFE;
    m.counters[0] = 3;
    Bytes mb = sim::w847::messages_struct(m);
    ASSERT_EQ(mb.size(), 72u);
    // Bytes 2-3 hold the inactive mask 0xFFFE (FE FF), and the first counter follows at byte 4.
    EXPECT_EQ(Bytes(mb.begin() + 2, mb.begin() + 8), (Bytes{0xFE, 0xFF, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(mb.begin() + 68, mb.begin() + 70), (Bytes{0xFF, 0xFF}));

    sim::w847::Loads l;
    // values[1] sits at 4 + 4 = 8. keys[0] at byte 20 is the empty key 0xFFFFFF written in four
    // bytes, FF FF FF 00. The counter 42 is at byte 36.
    l.values[1] = -12345;  // 0xFFFFCFC7
    l.counter = 42;
    Bytes lb = sim::w847::loads_struct(l, false);
    ASSERT_EQ(lb.size(), 40u);
    EXPECT_EQ(Bytes(lb.begin() + 8, lb.begin() + 12), (Bytes{0xC7, 0xCF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(lb.begin() + 20, lb.begin() + 24), (Bytes{0xFF, 0xFF, 0xFF, 0x00}));
    EXPECT_EQ(Bytes(lb.begin() + 36, lb.begin() + 40), (Bytes{0x2A, 0x00, 0x00, 0x00}));
    // The extended struct grows to 44 bytes.
    EXPECT_EQ(sim::w847::loads_struct(l, true).size(), 44u);

    sim::w847::LastResult r;
    r.torque = -1000;
    r.id = 0x11223344;
    r.unit = 2;
    r.text = "OK";
    // As in the stored result, torque -1000 is written as 24 bits at byte 5. The id is at 12, the
    // unit at 49 and the text at 52.
    Bytes rb = sim::w847::last_result_record(r);
    ASSERT_EQ(rb.size(), 72u);
    EXPECT_EQ(Bytes(rb.begin() + 5, rb.begin() + 8), (Bytes{0x18, 0xFC, 0xFF}));
    EXPECT_EQ(Bytes(rb.begin() + 12, rb.begin() + 16), (Bytes{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(rb[49], 2);
    EXPECT_EQ(Bytes(rb.begin() + 52, rb.begin() + 54), text("OK"));
}

TEST(Sim847Layout, SplitStopsAtARecordRunningPastTheEnd) {
    // The four-byte version record is followed by a record whose length byte claims 8 bytes while
    // only 3 remain.
    Bytes memory = join({sim::w847::version_record(1), {0x80, 0x08, 0x00}});
    // The flag starts out true, so the check proves that split_memory cleared it and kept only the
    // version record.
    bool complete = true;
    auto records = sim::w847::split_memory(memory, true, &complete);
    EXPECT_FALSE(complete);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].bytes, sim::w847::version_record(1));
}

TEST(Sim846Layout, SequenceJointResultAndPresets) {
    sim::w846::Sequence s;
    s.number = 2;
    s.name = "COVER";
    s.steps = {3, 7};
    Bytes sb = sim::w846::sequence_record(s);
    // Kind E8, then the number and the name space-padded to 16 bytes. Fifteen step places follow:
    // the two used steps, then 13 bytes of 0xFF. A final 0x00 brings the size to 34.
    Bytes expected = join({{0xE8, 0x02}, text("COVER           "), {0x03, 0x07}, Bytes(13, 0xFF), {0x00}});
    EXPECT_EQ(sb, expected);
    EXPECT_EQ(sim::w846::decode_sequence(sb).steps, (std::vector<std::uint8_t>{3, 7}));

    sim::w846::Joint j;
    j.number = 4;
    j.angle_method = true;
    j.unit_code = 1;
    j.name = "M6";
    // Byte 2 is 1 for the angle method, byte 3 is the unit code, and the name starts at byte 4.
    // The float torque is little-endian at byte 20.
    j.torque = 1.0f;  // 0x3F800000
    Bytes jb = sim::w846::joint_record(j);
    ASSERT_EQ(jb.size(), 44u);
    EXPECT_EQ(Bytes(jb.begin(), jb.begin() + 6), (Bytes{0xE0, 0x04, 0x01, 0x01, 'M', '6'}));
    EXPECT_EQ(Bytes(jb.begin() + 20, jb.begin() + 24), (Bytes{0x00, 0x00, 0x80, 0x3F}));

    sim::w846::Result r;
    r.joint = 1;
    r.sequence = 2;
    r.torque = 2.0f;  // 0x40000000
    r.time = 0x0102030405060708;
    // Kind E1, then the joint and sequence numbers and torque 2.0 at byte 3. The 8-byte time goes
    // little-endian at byte 11, giving 19 bytes. Without the time the record stops at 11 bytes.
    Bytes rb = sim::w846::result_record(r, true);
    ASSERT_EQ(rb.size(), 19u);
    EXPECT_EQ(Bytes(rb.begin(), rb.begin() + 7), (Bytes{0xE1, 0x01, 0x02, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_EQ(Bytes(rb.begin() + 11, rb.end()), (Bytes{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(sim::w846::result_record(r, false).size(), 11u);

    sim::w846::Presets p;
    p.option_byte = 12;
    p.option_code = 1;
    // Firmware major 4 gives the 57-byte struct, which ends with the option byte at 55 and the
    // option code at 56. Major 5 gives 62 bytes.
    Bytes old_presets = sim::w846::presets_struct(p, 4);
    ASSERT_EQ(old_presets.size(), 57u);
    EXPECT_EQ(old_presets[55], 12);
    EXPECT_EQ(old_presets[56], 1);
    EXPECT_EQ(sim::w846::presets_struct(p, 5).size(), 62u);
}

// The time width follows the kind: 4 bytes for kinds 8 and 1, 2 for 9, 5 and 0, and 1 for 10 and
// 3. Kinds 1 and 3 carry two zero bytes where an angle would be.
TEST(Sim874Layout, ResultRecordsByKind) {
    struct Case {
        std::uint8_t kind;
        std::uint32_t time;
        Bytes expected;
    } cases[] = {
        // kind, time (4, 2 or 1 bytes), torque -10 as sign and magnitude 0A 80, angle 45 for 8, 9, 10
        {8, 3600, {0x08, 0x10, 0x0E, 0x00, 0x00, 0x0A, 0x80, 0x2D, 0x00}},
        {1, 3600, {0x01, 0x10, 0x0E, 0x00, 0x00, 0x0A, 0x80, 0x00, 0x00}},
        {9, 60, {0x09, 0x3C, 0x00, 0x0A, 0x80, 0x2D, 0x00}},
        {10, 5, {0x0A, 0x05, 0x0A, 0x80, 0x2D, 0x00}},
        {5, 60, {0x05, 0x3C, 0x00, 0x0A, 0x80}},
        {3, 5, {0x03, 0x05, 0x0A, 0x80, 0x00, 0x00}},
        {0, 60, {0x00, 0x3C, 0x00, 0x0A}},  // four bytes: the torque does not fit
    };
    for (const auto& c : cases) {
        sim::w874::Result r;
        r.kind = c.kind;
        r.time = c.time;
        r.torque = -10;
        r.angle = 45;
        EXPECT_EQ(sim::w874::result_record(r), c.expected) << "kind " << int(c.kind);
    }
    // A non-negative value has no sign bit, so 10 stays 0x000A.
    EXPECT_EQ(sim::w874::signed_magnitude(10), 0x000A);
}

TEST(Sim874Layout, JointAndPresetsShareTheSettingsStruct) {
    sim::w874::Settings s;
    // 500 is 0x01F4. Program code "0001" packs as BCD 0x0001 at byte 8. Flags 0x82 are unit 2 plus
    // the mode-3 bit 7, and the angle method sets byte 13 to 0xC0. The joint record leaves the
    // save-data bit clear.
    s.torque = 500;
    s.tolerance_upper = 25;
    s.tolerance_lower = 25;
    s.program_code = "0001";
    s.password = "1234";
    s.ident = "0042";
    s.unit_code = 2;
    s.angle_method = true;
    s.angle = 90;
    s.angle_tolerance_upper = 5;
    s.angle_tolerance_lower = 4;
    // torque F4 01, tolerances 19 00 19 00, 6-7 not read, program code 0x0001, extension 0,
    // flags: unit 2, mode 3 (bit 7); method C0; angle 5A 00; angle tolerances 5, 4
    EXPECT_EQ(sim::w874::joint_record(s), (Bytes{0x07, 0xF4, 0x01, 0x19, 0x00, 0x19, 0x00, 0x00, 0x00, 0x01,
                                                 0x00, 0x00, 0x00, 0x82, 0xC0, 0x5A, 0x00, 0x05, 0x04}));
    // The presets carry password 0x1234 and ident 0x0042 instead, and the save-data bit 4.
    Bytes p = sim::w874::presets_struct(s);
    ASSERT_EQ(p.size(), 18u);
    EXPECT_EQ(Bytes(p.begin() + 6, p.begin() + 10), (Bytes{0x34, 0x12, 0x42, 0x00}));
    EXPECT_EQ(p[12], 0x92);
}
