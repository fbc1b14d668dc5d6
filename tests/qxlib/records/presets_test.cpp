/*
 * Tests QXlib_DevicePresets across four struct layouts: the 847 standard (44 bytes, written in a
 * packed 40-byte form when capability 1 is 0), the 847 type-24 struct (48 bytes), the 846 struct
 * (57 or 62 bytes, chosen by firmware main version), and the 874 struct (18 bytes). Most tests
 * read a byte image, check the decoded fields, write the record back with AppendToBuffer, and
 * compare the output byte by byte, often reading it back again. Other tests cover
 * merge_with_DirectJoint, DevStructSize, rejection of unknown families and short inputs, the page
 * helpers, and SetToFactoryDefaults. The factory-defaults fixture resets factory settings after
 * each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "record_fixture.h"
#include "records/FactorySettings.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "support/captured_stream.h"

namespace {

using namespace QXlib;
using namespace qxtest;

// ---- 847 standard struct (44 bytes) ----------------------------------------------------------

// Typed from the struct table: id, length, flags, date 1700000000, due count 5000, mode mask
// 0x1ECB7D, interval 250, passwords 42 and 7315, option code 5 (upper nibble 0xA kept),
// byte 23 kept, ident, shutdown 15, days 30, loads 12, byte 43 with kept bits 3 and 6.
const Bytes kStruct847 = concat({
    bytes({0x86, 0x2C,
           0xF5,  // auto save, lock mode 2, correction code 2, monitoring 3, calibration lock
           0xAD,  // save data, vibrator, auto tara range 5, overload lock
           0x00, 0xF1, 0x53, 0x65,  // calibration date
           0x88, 0x13, 0x00, 0x00,  // calibration due count
           0x7D, 0xCB, 0x1E, 0x00,  // mode visibility mask
           0xFA, 0x00,              // calibration load interval
           0x2A, 0x00,              // password 42
           0x93, 0x1C,              // second password 7315
           0xA5, 0x77}),
    text_bytes("SN 4711"),
    spaces(9),
    bytes({0x0F, 0x1E, 0x0C, 0x6D}),
});

// Capability 1 defaults to 1, which writes the 44-byte form. A value of 0 makes AppendToBuffer
// write the packed 40-byte form.
QXlib_BaseDevice wrench847(unsigned char capability1 = 1, int type_code = 20) {
    QXlib_BaseDevice device = make_identity(type_code, 847);
    device.set_Capability(1, capability1);
    return device;
}

TEST(Presets847, ReadsEveryField) {
    ASSERT_EQ(kStruct847.size(), 44u);
    QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
    EXPECT_EQ(p.get_DevStructLen(), 44u);
    EXPECT_TRUE(p.auto_save);
    // The lock mode is read for every type code, but it is written back only for type code 22.
    EXPECT_EQ(p.wrench_lock_mode, 2);
    // The raw correction code 2 reads as setting 3, because the code is the setting with its low
    // bit flipped (see SequenceCorrectionCodes).
    EXPECT_EQ(p.sequence_correction, 3);
    // Monitoring code 3 turns on both the load check and the date check.
    EXPECT_EQ(p.calibration_monitoring, 3);
    EXPECT_TRUE(p.load_check_on);
    EXPECT_TRUE(p.date_check_on);
    EXPECT_TRUE(p.calibration_lock);
    EXPECT_TRUE(p.save_data);
    EXPECT_FALSE(p.password_on);
    EXPECT_TRUE(p.vibrator);
    EXPECT_EQ(p.auto_tara_range, 5);
    EXPECT_FALSE(p.spare_flag);
    EXPECT_TRUE(p.overload_lock);
    EXPECT_EQ(p.calibration_date, 1700000000);
    EXPECT_EQ(p.calibration_due_count, 5000u);
    EXPECT_EQ(p.mode_visibility_mask, 0x1ECB7Du);
    EXPECT_EQ(p.calibration_load_interval, 250);
    // The password is stored as a 16-bit number and read back zero-padded to four digits, so 42
    // becomes "0042".
    EXPECT_EQ(p.password, "0042");
    EXPECT_EQ(p.second_password, "7315");
    EXPECT_EQ(p.option_code, 5);
    EXPECT_EQ(p.ident_number, "SN 4711");
    EXPECT_EQ(p.auto_shutdown_minutes, 15);
    EXPECT_EQ(p.days_to_calibration, 30);
    EXPECT_EQ(p.calibration_loads_setting, 12);
    EXPECT_TRUE(p.sequence_evaluation);
    EXPECT_FALSE(p.confirm_nok_extended);
    EXPECT_TRUE(p.confirm_nok);
    EXPECT_TRUE(p.flexible_nok_confirmation);
    EXPECT_FALSE(p.switch_header_row);
    // loads_counted is not part of the struct and stays 0.
    EXPECT_EQ(p.loads_counted, 0u);
}

TEST(Presets847, WritesBackPatchingOnlyItsFields) {
    QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
    std::string out;
    p.AppendToBuffer(out, 0);
    Bytes expected = kStruct847;
    // Only bit 2 of byte 2 differs from the input, because the lock mode is zeroed for every type
    // code other than 22.
    expected[2] = 0xF1;  // the lock mode is written for type code 22 only
    EXPECT_EQ(to_bytes(out), expected);
}

TEST(Presets847, TypeCode22WritesTheLockMode) {
    QXlib_DevicePresets p(wrench847(1, 22), ByteView(kStruct847));
    std::string out;
    p.AppendToBuffer(out, 0);
    // With type code 22 the whole image comes back unchanged, including the bits and bytes that
    // are kept without being decoded.
    EXPECT_EQ(to_bytes(out), kStruct847);
}

TEST(Presets847, OlderWrenchGetsThePacked40ByteForm) {
    // The packed form uses length byte 0x28 and its own field order. Shutdown minutes sit at 5,
    // the interval at 6, the due count at 8, the date at 12, the flags at 16 and 17, the mask at
    // 18 and 19, the ident at 20, and the passwords at 36.
    QXlib_DevicePresets p(wrench847(0), ByteView(kStruct847));
    std::string out;
    p.AppendToBuffer(out, 0);
    const Bytes expected = concat({
        bytes({0x86, 0x28,
               0x30,  // correction code 2 in bits 3-4, calibration lock in bit 5
               0x05,  // auto tara range
               0x00,
               0x0F,                    // auto shutdown minutes
               0xFA, 0x00,              // interval
               0x88, 0x13, 0x00, 0x00,  // due count
               0x00, 0xF1, 0x53, 0x65,  // date
               0x16, 0x18,              // load check, fixed bit 2, save data, date check, vibrator
               0x59, 0x16}),            // mask bits 0-1 and 7-17
        text_bytes("SN 4711"),
        spaces(9),
        bytes({0x2A, 0x00, 0x93, 0x1C}),
    });
    EXPECT_EQ(to_bytes(out), expected);
}

// PackPresetsStruct turns a 44-byte standard image directly into the 40-byte form. The output is
// pre-filled with 0xEE so that every byte checked below must have been written.
TEST(Presets847, PackPresetsStructOnItsOwn) {
    Bytes in(44, 0);
    in[0] = 0x86;
    in[2] = 0x81 | 0x40;  // auto save, monitoring 2 (date), calibration lock
    in[3] = 0x06;         // password on, vibrator
    in[12] = 0x7F;        // mask bits 0-6: only 0 and 1 survive
    Bytes out(40, 0xEE);
    PackPresetsStruct(out.data(), in.data());
    EXPECT_EQ(out[0], 0x86);
    EXPECT_EQ(out[1], 40);
    // Only the calibration lock survives in byte 2, at bit 5. Auto save is not carried over, and
    // the correction code in the input was 0.
    EXPECT_EQ(out[2], 0x20);
    EXPECT_EQ(out[16], 0x24);  // bit 2 always, bit 5 password on
    EXPECT_EQ(out[17], 0x18);  // bit 11 date check, bit 12 vibrator
    // Input mask bits 0 to 6 shrink to 0x03, because the packed mask keeps only bits 0 and 1 of
    // that range.
    EXPECT_EQ(out[18], 0x03);
    EXPECT_EQ(out[19], 0x00);
}

TEST(Presets847, CalibrationDateRules) {
    Bytes raw = kStruct847;
    raw[4] = raw[5] = raw[6] = raw[7] = 0;
    QXlib_DevicePresets p(wrench847(), ByteView(raw));
    EXPECT_EQ(p.calibration_date, 1420066800) << "a zero date reads as the earliest date";

    // A date below the earliest one is raised when written, and the record's own field is raised
    // as well.
    p.calibration_date = 1000;
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(p.calibration_date, 1420066800) << "raised in the record too";
    EXPECT_EQ(Bytes(out.begin() + 4, out.begin() + 8), bytes({0xF0, 0x7F, 0xA4, 0x54}));

    p.calibration_date = 1700000000;
    // Turning the date check off writes the earliest date whatever the field holds. Bits 5 and 6
    // of byte 2 hold the monitoring code, so 0x20 is code 1.
    p.date_check_on = false;
    out.clear();
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 4, out.begin() + 8), bytes({0xF0, 0x7F, 0xA4, 0x54}))
        << "without date check the earliest date is written";
    EXPECT_EQ(out[2] & 0x60, 0x20) << "monitoring code 1: load check only";
}

TEST(Presets847, LoadCountingRestartsOnlyWithLoadCheck) {
    QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
    // With the load check on, a restart zeroes the due count at bytes 8 to 11, writes the new
    // interval at 16 and 17, and clears the flag once written.
    p.restart_load_counting = true;
    p.calibration_load_interval = 0x1234;
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), bytes({0, 0, 0, 0}));
    EXPECT_EQ(Bytes(out.begin() + 16, out.begin() + 18), bytes({0x34, 0x12}));
    EXPECT_FALSE(p.restart_load_counting);

    QXlib_DevicePresets q(wrench847(), ByteView(kStruct847));
    // Without the load check, the restart is ignored: the count and interval keep their read
    // values and the flag stays set.
    q.load_check_on = false;
    q.restart_load_counting = true;
    q.calibration_load_interval = 0x1234;
    out.clear();
    q.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), bytes({0x88, 0x13, 0x00, 0x00}));
    EXPECT_EQ(Bytes(out.begin() + 16, out.begin() + 18), bytes({0xFA, 0x00}));
    EXPECT_TRUE(q.restart_load_counting);
}

// Each case gives the text to assign, the expected low and high bytes at offsets 18 and 19, and
// the text read back from the written image.
struct PasswordCase {
    std::string text;
    uint8_t low;
    uint8_t high;
    std::string read_back;
};

// Lets gtest label each case by its password text.
void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Password847 : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(Password847, WrittenAsNumberReadAsFourDigits) {
    const PasswordCase& c = GetParam();
    QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
    p.password = c.text;
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(static_cast<uint8_t>(out[18]), c.low);
    EXPECT_EQ(static_cast<uint8_t>(out[19]), c.high);
    const Bytes written = to_bytes(out);
    QXlib_DevicePresets back(wrench847(), ByteView(written));
    EXPECT_EQ(back.password, c.read_back);
}

// "12345" is written as 0x3039, and "70000" keeps only its low 16 bits, 4464. An empty text is
// written as 0. For "12ab" only the leading digits, 12, are kept.
INSTANTIATE_TEST_SUITE_P(Texts, Password847,
                         ::testing::Values(PasswordCase{"0042", 0x2A, 0x00, "0042"},
                                           PasswordCase{"12345", 0x39, 0x30, "12345"},
                                           PasswordCase{"70000", 0x70, 0x11, "4464"},  // 70000 & 0xFFFF
                                           PasswordCase{"", 0x00, 0x00, "0000"},
                                           PasswordCase{"12ab", 0x0C, 0x00, "0012"}));

// Settings 0 to 3 are written into bits 3 and 4 of byte 2 with their low bit flipped, and reading
// the image back restores the setting.
TEST(Presets847, SequenceCorrectionCodes) {
    const int settings[] = {0, 1, 2, 3};
    const int codes[] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
        p.sequence_correction = settings[i];
        std::string out;
        p.AppendToBuffer(out, 0);
        EXPECT_EQ((static_cast<uint8_t>(out[2]) >> 3) & 3, codes[i]) << "setting " << settings[i];
        const Bytes written = to_bytes(out);
        EXPECT_EQ(QXlib_DevicePresets(wrench847(), ByteView(written)).sequence_correction, settings[i]);
    }
}

// ---- 847 type 24 struct (48 bytes) -----------------------------------------------------------

const Bytes kStruct35QK2 = concat({
    bytes({0x8E, 0x30,
           0xB5,  // auto shutdown, save data, buzzer, auto tara, Li-ion
           0xF3,  // tara range 3, monitoring 2, unit code 3 (ft·lb), default unit on
           0x5B,  // unit bits 0x0B, upper nibble kept
           0x11,  // written as 0
           0x07, 0x03}),
    text_bytes("QK2-001"),
    spaces(9),
    bytes({0x00, 0x00, 0x00, 0x00,  // calibration date 0
           0xE8, 0x03, 0x00, 0x00,  // due count 1000
           0xFF, 0xFF, 0x1F, 0x00,  // mode mask
           0xF4, 0x01,              // interval 500
           0x1E, 0x00,              // auto power save time 30
           0x78, 0x00,              // auto shutdown 120 s
           0x03,                    // peak display time
           0x99,                    // written as 0
           0x01, 0x02, 0x03, 0x04}),
});

TEST(Presets35QK2, ReadsEveryField) {
    ASSERT_EQ(kStruct35QK2.size(), 48u);
    // Type code 24 selects the 48-byte layout even though the device is family 847.
    QXlib_DevicePresets p(wrench847(1, 24), ByteView(kStruct35QK2));
    EXPECT_EQ(p.get_DevStructLen(), 48u);
    EXPECT_TRUE(p.auto_save);
    EXPECT_FALSE(p.auto_power_save);
    EXPECT_TRUE(p.save_data);
    EXPECT_FALSE(p.vibrator);
    EXPECT_TRUE(p.buzzer);
    EXPECT_TRUE(p.auto_tara);
    EXPECT_FALSE(p.zero_force);
    EXPECT_TRUE(p.li_ion_battery);
    EXPECT_EQ(p.auto_tara_range, 3);
    EXPECT_EQ(p.calibration_monitoring, 2);
    EXPECT_TRUE(p.date_check_on);
    EXPECT_FALSE(p.load_check_on);
    // Raw unit code 3 reads as unit 2. UnitCodes shows how units map back to codes.
    EXPECT_EQ(p.unit, 2);
    EXPECT_TRUE(p.default_unit_on);
    EXPECT_EQ(p.unit_bits, 0x0B);
    EXPECT_EQ(p.days_to_calibration, 7);
    EXPECT_EQ(p.calibration_loads_setting, 3);
    EXPECT_EQ(p.ident_number, "QK2-001");
    // A calibration date of 0 in the image reads as the earliest date.
    EXPECT_EQ(p.calibration_date, 1420066800);
    EXPECT_EQ(p.calibration_due_count, 1000u);
    EXPECT_EQ(p.mode_visibility_mask, 0x1FFFFFu);
    EXPECT_EQ(p.calibration_load_interval, 500);
    EXPECT_EQ(p.auto_power_save_time, 30);
    // The 120 seconds stored at bytes 40 and 41 read as 2 minutes.
    EXPECT_EQ(p.auto_shutdown_minutes, 2);
    EXPECT_EQ(p.peak_display_time, 3);
}

TEST(Presets35QK2, WritesBack) {
    QXlib_DevicePresets p(wrench847(1, 24), ByteView(kStruct35QK2));
    std::string out;
    p.AppendToBuffer(out, 0);
    Bytes expected = kStruct35QK2;
    // On write-back, bytes 5, 43 and 44 to 47 are zeroed, and the date is written as the earliest
    // date it was raised to on reading.
    expected[5] = 0;
    expected[24] = 0xF0;  // the date that was read
    expected[25] = 0x7F;
    expected[26] = 0xA4;
    expected[27] = 0x54;
    expected[43] = 0;
    expected[44] = expected[45] = expected[46] = expected[47] = 0;
    EXPECT_EQ(to_bytes(out), expected);
}

TEST(Presets35QK2, UnitCodes) {
    // The code sits in bits 5 and 6 of byte 3: unit 0 gives 0, 1 gives 2, 2 gives 3, and 4 gives
    // 1. Units 3 and 5 are written as 0.
    const int units[] = {0, 1, 2, 4, 3, 5};
    const int codes[] = {0, 2, 3, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        QXlib_DevicePresets p(wrench847(1, 24), ByteView(kStruct35QK2));
        p.unit = units[i];
        std::string out;
        p.AppendToBuffer(out, 0);
        EXPECT_EQ((static_cast<uint8_t>(out[3]) >> 5) & 3, codes[i]) << "unit " << units[i];
    }
}

TEST(Presets35QK2, LoadCounting) {
    // restart alone resets the count and writes the interval
    QXlib_DevicePresets p(wrench847(1, 24), ByteView(kStruct35QK2));
    // Unlike the 847 standard struct, type 24 honors a restart without the load check. 700 is
    // written as 0xBC 0x02.
    p.restart_load_counting = true;
    p.calibration_load_interval = 700;
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 28, out.begin() + 32), bytes({0, 0, 0, 0}));
    EXPECT_EQ(Bytes(out.begin() + 36, out.begin() + 38), bytes({0xBC, 0x02}));
    EXPECT_FALSE(p.restart_load_counting);
    // load check alone writes the interval and keeps the count
    QXlib_DevicePresets q(wrench847(1, 24), ByteView(kStruct35QK2));
    q.load_check_on = true;
    q.calibration_load_interval = 700;
    out.clear();
    q.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 28, out.begin() + 32), bytes({0xE8, 0x03, 0x00, 0x00}));
    EXPECT_EQ(Bytes(out.begin() + 36, out.begin() + 38), bytes({0xBC, 0x02}));
    // Bits 3 and 4 of byte 3 hold the monitoring code, and turning the load check on together with
    // the date check read from the image gives code 3.
    EXPECT_EQ(static_cast<uint8_t>(out[3]) & 0x18, 0x18) << "monitoring code 3";
}

// ---- 846 struct (57 and 62 bytes) ------------------------------------------------------------

const Bytes k846Common = concat({
    text_bytes("846-ID"), spaces(10), text_bytes("WORK"), spaces(12), text_bytes("PASS1"), spaces(11),
    bytes({0xB4, 0x00,              // auto shutdown 180 s
           0x00, 0x00, 0xC8, 0x41,  // extension 25.0
           0x01}),                  // unit code 1: ft·lb
});
// k846Common holds three 16-byte texts (ident, second password, password), the shutdown seconds at
// offset 48, the float extension at 50 and the unit code at 54, 55 bytes in all. The short struct
// adds the option byte at 55 and the option code at 56.
const Bytes kStruct846Short = concat({k846Common, bytes({0x0C, 0x03})});
// The long struct adds seven bytes to reach 62, and its calibration date is read from them.
const Bytes kStruct846Long = concat({k846Common, bytes({0xEE, 0x04, 0x5A, 0x00, 0x10, 0x5E, 0x5F})});

// Firmware main version 4 selects the 57-byte struct and version 5 the 62-byte one.
QXlib_BaseDevice wrench846(int firmware) {
    QXlib_BaseDevice device = make_identity(19, 846);
    device.set_Capability(1, 0);
    device.set_FirmwareMainVersion(firmware);
    return device;
}

TEST(Presets846, Short57ByteStruct) {
    ASSERT_EQ(kStruct846Short.size(), 57u);
    QXlib_DevicePresets p(wrench846(4), ByteView(kStruct846Short));
    EXPECT_EQ(p.get_DevStructLen(), 57u);
    EXPECT_EQ(p.ident_number, "846-ID");
    EXPECT_EQ(p.second_password, "WORK");
    EXPECT_EQ(p.password, "PASS1");
    EXPECT_TRUE(p.password_on);
    // The 180 seconds at offset 48 read as 3 minutes.
    EXPECT_EQ(p.auto_shutdown_minutes, 3);
    EXPECT_TRUE(p.auto_save);
    EXPECT_FLOAT_EQ(p.extension, 25.0f);
    // Raw unit code 1 reads as unit 2. MergeTakesUnitAndExtensionOnly writes unit 1 back as code
    // 2.
    EXPECT_EQ(p.unit, 2);
    EXPECT_EQ(p.option_byte, 12);
    // Raw option code 3 reads as 5.
    EXPECT_EQ(p.option_code, 5);
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(to_bytes(out), kStruct846Short);
}

TEST(Presets846, Long62ByteStruct) {
    ASSERT_EQ(kStruct846Long.size(), 62u);
    QXlib_DevicePresets p(wrench846(5), ByteView(kStruct846Long));
    EXPECT_EQ(p.get_DevStructLen(), 62u);
    EXPECT_EQ(p.option_byte, 0) << "byte 55 is no option byte in the long struct";
    EXPECT_EQ(p.option_code, 4);
    EXPECT_EQ(p.calibration_date, 1600000000);
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(to_bytes(out), kStruct846Long);
}

// With the password switched off, both password fields at bytes 16 to 47 are written as spaces,
// and the record's strings are emptied.
TEST(Presets846, PasswordsClearedWhenSwitchedOff) {
    QXlib_DevicePresets p(wrench846(4), ByteView(kStruct846Short));
    p.password_on = false;
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(Bytes(out.begin() + 16, out.begin() + 48), spaces(32));
    EXPECT_EQ(p.password, "");
    EXPECT_EQ(p.second_password, "");
}

TEST(Presets846, OptionCodes) {
    // The code is written to byte 56: 1 gives 0, 2 gives 1, 3 gives 2, 4 gives 4, 5 gives 3, and 0
    // gives 0.
    const int values[] = {1, 2, 3, 4, 5, 0};
    const int codes[] = {0, 1, 2, 4, 3, 0};
    for (int i = 0; i < 6; ++i) {
        QXlib_DevicePresets p(wrench846(4), ByteView(kStruct846Short));
        p.option_code = values[i];
        std::string out;
        p.AppendToBuffer(out, 0);
        EXPECT_EQ(out[56], codes[i]) << "option code " << values[i];
    }
}

// ---- 874 struct (18 bytes) -------------------------------------------------------------------

const Bytes kStruct874 = bytes({0x7B, 0x00, 0x11, 0x22, 0x33, 0x44, 0x34, 0x12,  // password 1234
                                0x15, 0x08,                                      // ident 0815
                                0xAF, 0x00,                                      // extension (not read)
                                0x6D,  // unit code 1, auto tara, password on, extension set, bit 6
                                0xC0, 0x5A, 0x00, 0x03, 0x04});

// The device type sets the size that merge_with_DirectJoint uses for its decimal rules. The tests
// use 39, 41, 43, 44 and 45, and 5 is rejected by the merge.
QXlib_BaseDevice wrench874(int device_type) {
    QXlib_BaseDevice device = make_identity(3, 874);
    device.set_Capability(1, 0);
    device.set_DeviceType(device_type);
    return device;
}

TEST(Presets874, ReadsAndWritesBack) {
    QuelvStateMachine machine;  // device tables
    QXlib_DevicePresets p(wrench874(39), ByteView(kStruct874));
    EXPECT_EQ(p.get_DevStructLen(), 18u);
    EXPECT_EQ(p.password, "1234");
    EXPECT_EQ(p.ident_number, "0815");
    EXPECT_TRUE(p.auto_tara);
    EXPECT_TRUE(p.password_on);
    EXPECT_FALSE(p.save_data);
    // The extension bytes are not read, so the field stays 0.
    EXPECT_FLOAT_EQ(p.extension, 0.0f);
    std::string out;
    p.AppendToBuffer(out, 0);
    Bytes expected = kStruct874;
    expected[10] = expected[11] = 0;  // extension 0 differs from the default 17.5: bit 5 stays
    EXPECT_EQ(to_bytes(out), expected);

    // 17.5 is written as 175 (0xAF) at byte 10.
    p.extension = 17.5f;
    out.clear();
    p.AppendToBuffer(out, 0);
    expected[10] = 0xAF;
    expected[12] = 0x4D;  // the default extension clears bit 5
    EXPECT_EQ(to_bytes(out), expected);
}

TEST(Presets874, PasswordOffEmptiesTheText) {
    QuelvStateMachine machine;
    Bytes raw = kStruct874;
    // Clearing bit 3 of byte 12 turns the password off, and the password then reads as empty.
    raw[12] &= ~0x08;
    QXlib_DevicePresets p(wrench874(39), ByteView(raw));
    EXPECT_FALSE(p.password_on);
    EXPECT_EQ(p.password, "");
}

TEST(Presets874, MergeTorqueJoint) {
    QuelvStateMachine machine;
    QXlib_DevicePresets p(wrench874(39), ByteView(kStruct874));
    QXlib_Joint j;
    // A torque joint for size 39 in unit 0 uses one decimal. The target 1234 becomes (1234 + 5) /
    // 10 = 123 = 0x7B at bytes 0 and 1. The tolerances 15 and 25 are written as they are at bytes
    // 2 to 5.
    j.method = 1;
    j.unit = 0;
    j.mode = 3;
    j.torque = 1234;
    j.tolerance_fun = 2;
    j.tol_upper = 15;
    j.tol_lower = 25;
    j.extension = 17.5f;
    p.merge_with_DirectJoint(j);
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(to_bytes(out), bytes({0x7B, 0x00, 0x0F, 0x00, 0x19, 0x00, 0x34, 0x12, 0x15, 0x08, 0xAF, 0x00,
                                    0xCC, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The unit stays at its read value of 0, while the extension is taken from the joint.
    EXPECT_EQ(p.unit, 0);
    EXPECT_FLOAT_EQ(p.extension, 17.5f);
}

TEST(Presets874, MergeAngleJointOnSizeWithoutDecimals) {
    QuelvStateMachine machine;
    QXlib_DevicePresets p(wrench874(44), ByteView(kStruct874));
    QXlib_Joint j;
    // Size 44 in unit 2 has no decimals. The joining torque 5000 is written as 50 (0x32). The
    // angle 905 becomes (905 + 5) / 10 = 91 = 0x5B. The tolerances 34 and 46 become 3 and 5 at
    // bytes 16 and 17.
    j.method = 2;
    j.unit = 2;  // ft·lb, raw code 1
    j.mode = 1;
    j.angle = 905;
    j.joining_torque = 5000;
    j.tolerance_fun_angle = 2;
    j.tol_upper_angle = 34;
    j.tol_lower_angle = 46;
    j.extension = 25.0f;
    p.merge_with_DirectJoint(j);
    std::string out;
    p.AppendToBuffer(out, 0);
    const Bytes b = to_bytes(out);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), bytes({0x32, 0x00, 0x00, 0x00, 0x00, 0x00})) << "F = 1";
    EXPECT_EQ(b[12] & 0xC3, 0x41) << "unit code 1, tolerance bit, no trigger mode";
    EXPECT_EQ(b[13] & 0xC0, 0xC0);
    EXPECT_EQ(Bytes(b.begin() + 14, b.end()), bytes({0x5B, 0x00, 0x03, 0x05}));
}

struct FactorCase {
    int device_type;
    int unit;
    // raw_torque is 123 for one decimal and 12 for none.
    int raw_torque;  // bytes 0-1 for a target of 12.34 in the unit
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << "type " << c.device_type << " unit " << c.unit;
}

class Merge874Decimals : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Merge874Decimals, OneDecimalWhereTheTableSays) {
    QuelvStateMachine machine;
    QXlib_DevicePresets p(wrench874(GetParam().device_type), ByteView(kStruct874));
    QXlib_Joint j;
    j.method = 1;
    j.unit = GetParam().unit;
    j.torque = 1234;
    p.merge_with_DirectJoint(j);
    std::string out;
    p.AppendToBuffer(out, 0);
    // Reads bytes 0 and 1 as a little-endian 16-bit value.
    EXPECT_EQ(static_cast<uint8_t>(out[0]) | (static_cast<uint8_t>(out[1]) << 8), GetParam().raw_torque);
}

// Sizes 39 and 43 use one decimal except in unit 1. Sizes 44 and 45 use none in unit 0, and size
// 45 uses one in units 1 and 2.
INSTANTIATE_TEST_SUITE_P(Sizes, Merge874Decimals,
                         ::testing::Values(FactorCase{39, 0, 123}, FactorCase{39, 1, 12},  // in·lb: none
                                           FactorCase{39, 2, 123}, FactorCase{43, 0, 123},
                                           FactorCase{44, 0, 12}, FactorCase{45, 0, 12},
                                           FactorCase{45, 2, 123},  // ft·lb of the largest size: one
                                           FactorCase{45, 1, 123}));

TEST(Presets874, MergeNeedsAnEightSevenFourSize) {
    QuelvStateMachine machine;
    // Device type 5 is not one of the 874 sizes, so the merge throws UNKNOWN_DEVICE.
    QXlib_DevicePresets p(wrench874(5), ByteView(kStruct874));
    try {
        p.merge_with_DirectJoint(QXlib_Joint());
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(),
                  "void QXlib::QXlib_DevicePresets::merge_with_DirectJoint(const QXlib::QXlib_Joint&)");
    }
}

TEST(Presets846, MergeTakesUnitAndExtensionOnly) {
    QXlib_DevicePresets p(wrench846(4), ByteView(kStruct846Short));
    QXlib_Joint j;
    j.unit = 1;
    j.extension = 17.5f;
    j.torque = 999;
    // For the 846 only the unit and extension are taken from the joint, and the torque is ignored.
    // Unit 1 is written as code 2 at byte 54.
    p.merge_with_DirectJoint(j);
    EXPECT_EQ(p.unit, 1);
    EXPECT_FLOAT_EQ(p.extension, 17.5f);
    std::string out;
    p.AppendToBuffer(out, 0);
    EXPECT_EQ(out[54], 2);
}

// ---- family rules ------------------------------------------------------------------------------

TEST(Presets, StructSizes) {
    // DevStructSize picks the length from the family, the type code and the firmware version,
    // without any struct bytes.
    EXPECT_EQ(QXlib_DevicePresets::DevStructSize(wrench847()), 44u);
    EXPECT_EQ(QXlib_DevicePresets::DevStructSize(wrench847(1, 24)), 48u);
    EXPECT_EQ(QXlib_DevicePresets::DevStructSize(make_identity(3, 874)), 18u);
    EXPECT_EQ(QXlib_DevicePresets::DevStructSize(wrench846(4)), 57u);
    EXPECT_EQ(QXlib_DevicePresets::DevStructSize(wrench846(5)), 62u);
}

TEST(Presets, UnknownFamilyIsRefused) {
    const Bytes raw(70, 0);
    // The error names DevStructSize, so the constructor fails at the size lookup before reading
    // any bytes.
    const QXlib_BaseDevice other = make_identity(34, 829);
    try {
        QXlib_DevicePresets p(other, ByteView(raw));
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
        EXPECT_EQ(e.get_Message(),
                  "static size_t QXlib::QXlib_DevicePresets::DevStructSize(const QXlib::QXlib_BaseDevice&)");
    }
    // A default-constructed record has no family, so both AppendToBuffer and SetToFactoryDefaults
    // throw.
    QXlib_DevicePresets p;
    std::string out;
    try {
        p.AppendToBuffer(out, 0);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(),
                  "virtual void QXlib::QXlib_DevicePresets::AppendToBuffer(std::string&, unsigned char)");
    }
    QXlib_BaseDevice none;
    try {
        p.SetToFactoryDefaults(none);
        FAIL();
    } catch (const QXlib_error& e) {
        EXPECT_EQ(e.get_Message(),
                  "void QXlib::QXlib_DevicePresets::SetToFactoryDefaults(QXlib::QXlib_BaseDevice&)");
    }

    // A family without direct-mode values in its presets takes nothing of the joint.
    QXlib_DevicePresets foreign;
    // AssignBaseDevice attaches the identity without reading a struct, so the struct length stays
    // 0.
    foreign.AssignBaseDevice(other);
    foreign.unit = 1;
    foreign.extension = 17.5f;
    QXlib_Joint j;
    j.unit = 2;
    j.extension = 25.0f;
    j.method = 1;
    j.torque = 1234;
    EXPECT_NO_THROW(foreign.merge_with_DirectJoint(j));
    EXPECT_EQ(foreign.unit, 1);
    EXPECT_FLOAT_EQ(foreign.extension, 17.5f);
    EXPECT_EQ(foreign.get_DevStructLen(), 0u) << "no struct is made for it";
}

TEST(Presets, ShortStructsAreRefused) {
    const Bytes raw(70, 0);
    struct Case {
        const char* what;
        QXlib_BaseDevice device;
        size_t received;
    };
    const Case cases[] = {
        {"847 standard struct of 43 bytes", wrench847(), 43},
        {"847 standard struct in its packed length", wrench847(0), 40},
        {"type 24 struct of 47 bytes", wrench847(1, 24), 47},
        {"846 older struct of 56 bytes", wrench846(4), 56},
        {"846 newer struct of 57 bytes", wrench846(5), 57},
        {"874 struct of 17 bytes", wrench874(39), 17},
        {"nothing arrived", wrench847(), 0},
    };
    for (const Case& c : cases) {
        try {
            QXlib_DevicePresets p(c.device, ByteView(raw.data(), c.received));
            ADD_FAILURE() << c.what;
        } catch (const QXlib_error& e) {
            EXPECT_EQ(e.get_Code(), QXLIB_ERR_DGM_INVALID_LENGTH) << c.what;
            EXPECT_EQ(e.get_Message(),
                      "QXlib::QXlib_DevicePresets::QXlib_DevicePresets(const QXlib::QXlib_BaseDevice&, const "
                      "void*)")
                << c.what;
        }
    }
    // Exactly 57 bytes are accepted for firmware 4.
    EXPECT_EQ(QXlib_DevicePresets(wrench846(4), ByteView(raw.data(), 57)).get_DevStructLen(), 57u);
}

// The wrench counts the automatic shutdown in seconds in 16 bits: the low 16 bits of minutes
// times 60, for every number of minutes the page can hold.
TEST(Presets, AutoShutdownSecondsKeepTheLow16Bits) {
    struct Case {
        int32_t minutes;
        Bytes seconds;
    };
    const Case cases[] = {
        {1, bytes({0x3C, 0x00})},          // 60
        {1092, bytes({0xF0, 0xFF})},       // 65520
        {1093, bytes({0x2C, 0x00})},       // 65580 - 65536 = 44
        {INT32_MAX, bytes({0xC4, 0xFF})},  // (2^31 - 1) * 60 = -60 modulo 2^16
        {-1, bytes({0xC4, 0xFF})},         //
        {INT32_MIN, bytes({0x00, 0x00})},  // 2^31 * 60 is a multiple of 2^16
    };
    for (const Case& c : cases) {
        // Type 24 keeps the seconds at bytes 40 and 41, and the long 846 struct keeps them at 48
        // and 49.
        QXlib_DevicePresets qk2(wrench847(1, 24), ByteView(kStruct35QK2));
        qk2.auto_shutdown_minutes = c.minutes;
        std::string out;
        qk2.AppendToBuffer(out, 0);
        EXPECT_EQ(Bytes(out.begin() + 40, out.begin() + 42), c.seconds) << "type 24, " << c.minutes;

        QXlib_DevicePresets p846(wrench846(5), ByteView(kStruct846Long));
        p846.auto_shutdown_minutes = c.minutes;
        out.clear();
        p846.AppendToBuffer(out, 0);
        EXPECT_EQ(Bytes(out.begin() + 48, out.begin() + 50), c.seconds) << "846, " << c.minutes;
    }
}

TEST(Presets874, MergeOfExtremeValuesKeepsTheLowBits) {
    QuelvStateMachine machine;
    QXlib_DevicePresets p(wrench874(39), ByteView(kStruct874));
    QXlib_Joint angle;
    angle.method = 2;
    angle.angle = INT32_MAX;  // (2147483647 + 5) / 10 = 214748365 = 0x0CCCCCCD
    angle.tolerance_fun_angle = 2;
    angle.tol_upper_angle = INT32_MAX;
    p.merge_with_DirectJoint(angle);
    std::string out;
    p.AppendToBuffer(out, 0);
    // Byte 14 and byte 15 hold the low 16 bits of the angle, 0xCCCD. Byte 16 holds the low byte of
    // the upper angle tolerance after the same rounding.
    EXPECT_EQ(Bytes(out.begin() + 14, out.begin() + 17), bytes({0xCD, 0xCC, 0xCD}));

    QXlib_Joint torque;
    torque.method = 1;
    torque.tolerance_fun = 2;
    torque.tol_upper = INT32_MAX;  // one decimal: (2147483647 * 10 + 5) / 10 = 0x7FFFFFFF
    p.merge_with_DirectJoint(torque);
    out.clear();
    p.AppendToBuffer(out, 0);
    // Bytes 2 and 3 keep the low 16 bits, 0xFFFF.
    EXPECT_EQ(Bytes(out.begin() + 2, out.begin() + 4), bytes({0xFF, 0xFF}));
}

TEST(Presets, DefaultsAndPageHelpers) {
    QXlib_DevicePresets p;
    EXPECT_TRUE(p.buzzer);
    EXPECT_TRUE(p.spare_flag);
    EXPECT_TRUE(p.switch_header_row);
    EXPECT_FALSE(p.vibrator);
    EXPECT_EQ(p.option_code, 1);

    p.calibration_due_count = 5000;
    p.loads_counted = 4990;
    // get_CalibrationLoadsLeft is the due count minus the loads counted, and it stops at 0 once
    // the count is passed.
    EXPECT_EQ(p.get_CalibrationLoadsLeft(), 10u);
    p.loads_counted = 6000;
    EXPECT_EQ(p.get_CalibrationLoadsLeft(), 0u);

    p.mode_visibility_mask = 0xFFFFFFFF;
    EXPECT_TRUE(p.get_ModeVisible(255));
    // Mode 255 stands for mask bits 0 to 20 together. Clearing it clears 0x1FFFFF, and it reads as
    // visible only when all 21 bits are set.
    p.set_ModeVisible(255, false);
    EXPECT_EQ(p.mode_visibility_mask, 0xFFE00000u);
    EXPECT_FALSE(p.get_ModeVisible(255));
    p.set_ModeVisible(3, true);
    EXPECT_TRUE(p.get_ModeVisible(3));
    EXPECT_FALSE(p.get_ModeVisible(255));
    p.set_ModeVisible(255, true);
    EXPECT_TRUE(p.get_ModeVisible(255));
    p.set_ModeVisible(3, false);
    EXPECT_FALSE(p.get_ModeVisible(255));

    p.unit_bits = 0x0F;
    // set_AllowedModes replaces unit_bits, so 0x0F becomes 0x03 for {0, 3, 4}. Mode 3 is dropped,
    // and get_AllowedModes returns ascending order whatever order was given.
    p.set_AllowedModes({0, 3, 4});
    EXPECT_EQ(p.unit_bits, 0x03);
    EXPECT_EQ(p.get_AllowedModes(), (std::vector<int>{0, 4}));
    p.set_AllowedModes({4, 2, 1, 0});
    EXPECT_EQ(p.get_AllowedModes(), (std::vector<int>{0, 1, 2, 4}));
}

// ---- factory defaults --------------------------------------------------------------------------

class FactoryDefaults : public ::testing::Test {
protected:
    // Resets the factory settings so that values changed with SetFactorySetting do not carry into
    // later tests.
    void TearDown() override { ResetFactorySettings(); }
    QuelvStateMachine machine;
};

TEST_F(FactoryDefaults, Family847) {
    QXlib_BaseDevice device = wrench847(1, 20);
    device.set_DeviceType(5);
    QXlib_DevicePresets p(wrench847(), ByteView(kStruct847));
    // The device passed here decides the defaults, not the identity the record was read with. The
    // ident is cleared, the date becomes the earliest one, and a load-count restart is requested.
    p.SetToFactoryDefaults(device);
    EXPECT_TRUE(p.save_data);
    EXPECT_EQ(p.ident_number, "");
    EXPECT_EQ(p.mode_visibility_mask & 0x1FFFFFu, 0x1FFFFFu);
    EXPECT_FALSE(p.date_check_on);
    EXPECT_FALSE(p.load_check_on);
    EXPECT_EQ(p.calibration_load_interval, 5000);
    EXPECT_EQ(p.calibration_date, 1420066800);
    EXPECT_EQ(p.auto_shutdown_minutes, 15);
    EXPECT_EQ(p.auto_power_save_time, 15);
    EXPECT_TRUE(p.restart_load_counting);
    EXPECT_FALSE(p.password_on);
    EXPECT_TRUE(p.vibrator);
    EXPECT_TRUE(p.auto_save);
    // The password and second password come from the factory PIN and adjustment password settings,
    // whose defaults are "0" and "7315".
    EXPECT_EQ(p.password, "0");
    EXPECT_EQ(p.second_password, "7315");
    EXPECT_FALSE(p.overload_lock);
    EXPECT_FALSE(p.sequence_evaluation);
    EXPECT_FALSE(p.confirm_nok);
    EXPECT_FALSE(p.confirm_nok_extended);
    EXPECT_FALSE(p.flexible_nok_confirmation);
    EXPECT_FALSE(p.calibration_lock);
    EXPECT_FALSE(p.spare_flag);
    EXPECT_EQ(p.wrench_lock_mode, 0);
    EXPECT_EQ(p.auto_tara_range, 1);
    EXPECT_EQ(p.sequence_correction, 1);
    EXPECT_EQ(p.option_byte, 12);
    EXPECT_EQ(p.option_code, 0);
    EXPECT_EQ(p.peak_display_time, 3);
    EXPECT_TRUE(p.switch_header_row);
    EXPECT_FLOAT_EQ(p.extension, 17.5f);
}

TEST_F(FactoryDefaults, Family847Types24And22) {
    QXlib_BaseDevice t24 = wrench847(1, 24);
    t24.set_DeviceType(16);
    QXlib_DevicePresets p;
    // A record that never read a struct takes its identity from the device, as the type code check
    // shows.
    p.SetToFactoryDefaults(t24);
    EXPECT_EQ(p.get_TypeCode(), 24) << "the identity block is taken from the device";
    EXPECT_FALSE(p.save_data);
    EXPECT_EQ(p.auto_shutdown_minutes, 2);
    EXPECT_EQ(p.auto_power_save_time, 30);
    EXPECT_EQ(p.sequence_correction, 0);
    EXPECT_FLOAT_EQ(p.extension, 0.0f);

    QXlib_BaseDevice t22 = wrench847(1, 22);
    QXlib_DevicePresets q;
    q.SetToFactoryDefaults(t22);
    EXPECT_FALSE(q.auto_save);
    EXPECT_TRUE(q.save_data);
}

TEST_F(FactoryDefaults, Families874And846) {
    QXlib_BaseDevice d874 = wrench874(41);
    QXlib_DevicePresets p(wrench874(39), ByteView(kStruct874));
    p.SetToFactoryDefaults(d874);
    EXPECT_TRUE(p.save_data);
    EXPECT_EQ(p.password, "");
    EXPECT_FALSE(p.password_on);
    EXPECT_FLOAT_EQ(p.extension, 25.0f);  // lower limit 40000
    EXPECT_FALSE(p.auto_tara);

    QXlib_BaseDevice d846 = wrench846(4);
    d846.set_DeviceType(34);  // 10 - 200 N·m
    QXlib_DevicePresets q(wrench846(4), ByteView(kStruct846Short));
    q.SetToFactoryDefaults(d846);
    EXPECT_EQ(q.auto_shutdown_minutes, 3);
    EXPECT_FLOAT_EQ(q.extension, 25.0f);
    EXPECT_EQ(q.password, "");
    EXPECT_EQ(q.second_password, "");
    EXPECT_EQ(q.option_byte, 12);
    EXPECT_EQ(q.option_code, 1);
    d846.set_DeviceType(33);  // 3 - 60 N·m
    q.SetToFactoryDefaults(d846);
    EXPECT_FLOAT_EQ(q.extension, 17.5f);
}

TEST_F(FactoryDefaults, PasswordAndPinComeFromTheirSettings) {
    EXPECT_EQ(GetFactorySetting(kFactoryAdjustmentPasswordSetting), "7315");
    EXPECT_EQ(GetFactorySetting(kFactoryPinSetting), "0");
    EXPECT_TRUE(SetFactorySetting(kFactoryAdjustmentPasswordSetting, "2468"));
    EXPECT_TRUE(SetFactorySetting(kFactoryPinSetting, "5"));
    // SetFactorySetting returns false for a name it does not know.
    EXPECT_FALSE(SetFactorySetting("FactorySomethingElse", "1"));

    QXlib_BaseDevice device = wrench847();
    QXlib_DevicePresets p;
    // Captures output on file descriptors 1 and 2 while the defaults are set and written, so the
    // check below can search everything printed.
    testsupport::CapturedStream out(1);
    testsupport::CapturedStream err(2);
    p.SetToFactoryDefaults(device);
    std::string image;
    p.AppendToBuffer(image, 0);
    const std::string printed = out.text() + err.text();
    EXPECT_EQ(p.password, "5");
    EXPECT_EQ(p.second_password, "2468");
    // The password 5 is written at bytes 18 and 19, and 2468 (0x09A4) at bytes 20 and 21, both
    // little-endian.
    EXPECT_EQ(Bytes(image.begin() + 18, image.begin() + 22), bytes({0x05, 0x00, 0xA4, 0x09}));
    EXPECT_EQ(printed.find("2468"), std::string::npos) << "the factory password is never logged";
}

}  // namespace
