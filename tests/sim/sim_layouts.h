#pragma once

// The wrench's own memory records, laid out byte by byte as the three wrench families keep
// them. Every offset is named once here and used by both the builders and the decoders, so
// the simulator cannot drift from itself; the tests check the builders against bytes typed
// from the record tables, never against the decoders alone.
//
// All multi-byte numbers are little-endian unless a comment says otherwise.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_codec.h"

namespace sim {

// Byte helpers shared by the layouts.
void put_u16(Bytes& b, std::size_t at, std::uint32_t v);
void put_u24(Bytes& b, std::size_t at, std::uint32_t v);
void put_u32(Bytes& b, std::size_t at, std::uint32_t v);
void put_f32(Bytes& b, std::size_t at, float v);
std::uint32_t get_u16(const Bytes& b, std::size_t at);
std::uint32_t get_u24(const Bytes& b, std::size_t at);
std::uint32_t get_u32(const Bytes& b, std::size_t at);
float get_f32(const Bytes& b, std::size_t at);
// A fixed-width text field: the text cut to the width and filled up with spaces.
void put_field(Bytes& b, std::size_t at, const std::string& text, std::size_t width);
// The field's bytes with trailing spaces and NUL bytes removed.
std::string get_field(const Bytes& b, std::size_t at, std::size_t width);
// Four decimal digits as packed BCD, most significant digit first ("1234" -> 0x1234).
std::uint16_t to_bcd(const std::string& digits);

// ---------------------------------------------------------------------------------------
// Family 847: one memory of records, each beginning with an id byte. Ids below 0x80 are
// stored results; from 0x80 on the second byte is the record's length, which the memory
// rounds up to an even number of bytes (0 counts as 2).
namespace w847 {

constexpr std::uint8_t kDeleted = 0x80;
constexpr std::uint8_t kOldJointLayout = 0x81;
constexpr std::uint8_t kSequence = 0x82;
constexpr std::uint8_t kTimebase = 0x83;
constexpr std::uint8_t kVersion = 0x85;
constexpr std::uint8_t kDefaults = 0x86;
constexpr std::uint8_t kPackedJoint = 0x87;
constexpr std::uint8_t kPackedDirect = 0x88;
constexpr std::uint8_t kSaveStruct = 0x89;
constexpr std::uint8_t kJoint = 0x8B;
constexpr std::uint8_t kDirect = 0x8C;
constexpr std::uint8_t kDefaults35QK2 = 0x8E;
// An id no table lists (the faulty chunk carries it).
constexpr std::uint8_t kUnlistedId = 0x84;

// The most memory bytes one read answer carries (length byte 72 = command + 71).
constexpr std::size_t kMaxChunk = 71;
// The marker that opens the name of a one-step sequence in the wrench's character set.
constexpr std::uint8_t kOneStepMarker = 0x7F;

// Whether the wrench uses the extended layouts: 12-byte results, 44-byte presets and the
// 36-byte joint form (else 10-byte results, 40-byte presets, 26-byte packed joints). The
// wrench decides it from its type code and firmware major version.
bool extended_layout(std::uint8_t type_code, std::uint8_t firmware_major);
// Whether the load record is 44 bytes long (else 40).
bool extended_loads(std::uint8_t type_code, std::uint8_t firmware_major, std::uint8_t firmware_minor);

// Bytes the record beginning at p occupies in memory (p[1] is read for ids from 0x80).
std::size_t record_length(const std::uint8_t* p, bool extended);

struct Joint {
    std::uint8_t number = 0;  // 0 for the direct-mode joint
    bool direct = false;
    std::uint8_t attention = 80;        // pre-warning threshold, percent
    std::int32_t torque = 0;            // thousandths of a newton metre
    std::uint16_t tolerance_upper = 0;  // 32768 = 100 %
    std::uint16_t tolerance_lower = 0;
    std::int32_t joining_torque = 0;
    std::int32_t fixing_torque = 0;
    std::int16_t angle = 0;  // tenths of a degree
    std::uint16_t angle_tolerance_upper = 0;
    std::uint16_t angle_tolerance_lower = 0;
    std::int16_t fixing_angle = 0;
    std::uint16_t extension = 0;     // tenths
    std::uint16_t multiplier = 100;  // hundredths
    std::uint8_t method = 1;         // 1..4
    std::uint8_t tolerance_function = 0;
    std::uint8_t angle_tolerance_function = 0;
    std::uint8_t unit = 0;  // 0..7
    std::uint8_t mode = 3;  // 0..3
    bool fixing_detection = false;
    std::string name;  // in the wrench's character set; the direct-mode joint has none
};

namespace joint {  // the 36-byte form
constexpr std::size_t kId = 0, kLength = 1, kNumber = 2, kAttention = 3, kTorque = 4, kToleranceUpper = 8,
                      kToleranceLower = 10, kJoiningTorque = 12, kFixingTorque = 16, kAngle = 20,
                      kAngleToleranceUpper = 22, kAngleToleranceLower = 24, kFixingAngle = 26,
                      kExtension = 28, kMultiplier = 30, kMethodBits = 32, kUnitBits = 33, kZero = 34,
                      kEnd = 35, kSize = 36;
}
namespace packed_joint {  // the 26-byte form of wrenches without the extended layouts
constexpr std::size_t kId = 0, kLength = 1, kNumber = 2, kAttention = 3, kJoiningTorque = 4, kTorque = 8,
                      kBits = 12, kAngle = 14, kToleranceUpper = 16, kToleranceLower = 18,
                      kAngleToleranceUpper = 20, kAngleToleranceLower = 22, kExtension = 24, kSize = 26;
}

// The joint record as the wrench keeps it: the 36-byte or packed form, then the name, then
// one 0xFF when the length byte is odd.
Bytes joint_record(const Joint& j, bool extended);
// Reads either form back; the name loses its NUL bytes.
Joint decode_joint(const Bytes& record);

struct Sequence {
    std::uint8_t number = 0;
    std::vector<std::uint8_t> steps;  // joint numbers; 0xFF = joint not on the wrench
    std::string name;                 // wrench character set, the one-step marker included
};
namespace sequence {
constexpr std::size_t kId = 0, kLength = 1, kNumber = 2, kStepCount = 3, kSteps = 4;
}
Bytes sequence_record(const Sequence& s);
Sequence decode_sequence(const Bytes& record);

struct Result {
    std::uint8_t sequence = 0;  // below 0x80: it is the id byte of the record
    std::uint8_t joint = 0;
    std::uint32_t time_offset = 0;  // seconds after the time base, 24 bits
    std::int32_t torque = 0;        // thousandths, signed 24 bits
    std::int16_t angle = 0;         // tenths of a degree
    std::uint8_t step = 0;          // extended layout only
    std::uint8_t status = 0;        // extended layout only: bits 0-1 result, 2-5 error
};
namespace result {
constexpr std::size_t kSequenceNumber = 0, kJointNumber = 1, kTime = 2, kTorque = 5, kAngle = 8, kStep = 10,
                      kStatus = 11;
constexpr std::size_t kSize = 10, kExtendedSize = 12;
}  // namespace result
Bytes result_record(const Result& r, bool extended);
Result decode_result(const Bytes& record);

Bytes version_record(std::uint8_t version);
Bytes timebase_record(std::uint32_t seconds);

struct Presets {
    bool auto_save = true;
    std::uint8_t lock_mode = 0;               // 0..3
    std::uint8_t sequence_correction = 1;     // the wrench's code 0..3
    std::uint8_t calibration_monitoring = 0;  // 1 load check, 2 date check, 3 both
    bool calibration_lock = false;
    bool save_data = true;
    bool password_on = false;
    bool vibrator = true;
    std::uint8_t auto_tara_range = 1;  // 0..7
    bool spare_flag = false;
    bool overload_lock = false;
    std::uint32_t calibration_date = 1420066800;
    std::uint32_t calibration_due_count = 0;
    std::uint32_t mode_mask = 0x1FFFFF;
    std::uint16_t calibration_load_interval = 5000;
    std::uint16_t password = 0;
    std::uint16_t second_password = 7315;
    std::uint8_t option_code = 0;
    std::string ident;
    std::uint8_t auto_shutdown_minutes = 15;
    std::uint8_t days_to_calibration = 0;
    std::uint8_t calibration_loads_setting = 0;
    std::uint8_t evaluation_flags = 0x80;  // byte 43: sequence evaluation, confirm NOK ..., header row
    // Only in the 35QK2 form.
    std::uint8_t unit_code = 0;
    std::uint16_t auto_power_save_time = 30;
    std::uint8_t peak_display_time = 3;
};
namespace presets {
constexpr std::size_t kId = 0, kLength = 1, kFlags1 = 2, kFlags2 = 3, kCalibrationDate = 4, kDueCount = 8,
                      kModeMask = 12, kLoadInterval = 16, kPassword = 18, kSecondPassword = 20,
                      kOptionCode = 22, kIdent = 24, kAutoShutdown = 40, kDaysToCalibration = 41,
                      kLoadsSetting = 42, kEvaluationFlags = 43, kSize = 44, kPackedSize = 40,
                      k35QK2Size = 48;
}
// The 44-byte record, or the 40-byte packed form for wrenches without the extended layouts.
Bytes presets_record(const Presets& p, bool extended);
// The 48-byte record of the 35QK2 wrench (type code 24).
Bytes presets_35qk2_record(const Presets& p);

// The 72-byte message struct (read with 0x22, written with 0x23).
struct Messages {
    std::uint16_t inactive_mask = 0xFFFF;  // bit i set: message i not active
    std::array<std::uint32_t, 16> counters{};
    std::uint16_t second_mask = 0xFFFF;
};
namespace messages {
constexpr std::size_t kActiveMask = 2, kCounters = 4, kSecondMask = 68, kSize = 72;
}
Bytes messages_struct(const Messages& m);

// The load struct behind the sub id and its parameter of the 0xC3 loads answer.
struct Loads {
    std::array<std::int32_t, 4> values{};                                       // thousandths
    std::array<std::uint32_t, 4> keys{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};  // 0xFFFFFF: empty
    std::int32_t counter = 0;
};
namespace loads {
constexpr std::size_t kValues = 4, kKeys = 20, kCounter = 36, kSize = 40, kExtendedSize = 44;
}
Bytes loads_struct(const Loads& l, bool extended);

// The 72-byte record behind 0xE1 (the answer carries its first 71 bytes).
struct LastResult {
    std::uint8_t byte0 = 0;
    std::uint8_t byte1 = 0;
    std::int32_t torque = 0;  // thousandths, 24 bits
    std::int16_t angle = 0;   // tenths of a degree
    std::uint8_t evaluation = 1;
    std::uint32_t id = 0;
    std::int32_t target_torque = 0;  // thousandths of a newton metre
    std::uint16_t tolerance1 = 0, tolerance2 = 0;
    std::int16_t target_angle = 0;
    std::uint16_t angle_tolerance1 = 0, angle_tolerance2 = 0;
    std::uint8_t tolerance_modes = 0;  // byte 48
    std::uint8_t unit = 0;
    std::string text;  // up to 20 bytes
};
namespace last_result {
constexpr std::size_t kByte0 = 0, kByte1 = 1, kTorque = 5, kAngle = 8, kEvaluation = 11, kId = 12,
                      kTargetTorque = 20, kTolerance1 = 24, kTolerance2 = 26, kTargetAngle = 36,
                      kAngleTolerance1 = 38, kAngleTolerance2 = 40, kModes = 48, kUnit = 49, kText = 52,
                      kTextSize = 20, kSize = 72;
}
Bytes last_result_record(const LastResult& r);

// The 32-byte main-information block of the 0xC3 answer with sub id 0.
namespace main_info {
constexpr std::size_t kSerial = 4, kLowerLimit = 8, kUpperLimit = 12, kSize = 32;
}
Bytes main_info_block(std::uint32_t serial, std::uint32_t lower_limit, std::uint32_t upper_limit);

struct MemoryRecord {
    std::size_t offset = 0;
    Bytes bytes;  // the whole record as it occupies memory (padding included)
};
// Splits a memory image into its records. A record that would run past the end stops the
// split; complete is false then.
std::vector<MemoryRecord> split_memory(const Bytes& memory, bool extended, bool* complete = nullptr);

}  // namespace w847

// ---------------------------------------------------------------------------------------
// Family 846: a list of records, one per read answer, each beginning with a kind byte.
namespace w846 {

constexpr std::uint8_t kJoint = 0xE0;
constexpr std::uint8_t kResult = 0xE1;
constexpr std::uint8_t kSequence = 0xE8;
constexpr std::uint8_t kEnd = 0xFF;
// A kind no table lists (the faulty record carries it).
constexpr std::uint8_t kUnlistedKind = 0x90;

struct Joint {
    std::uint8_t number = 0;
    bool angle_method = false;
    std::uint8_t unit_code = 0;  // 1 ft·lb, 2 in·lb, other N·m
    std::string name;
    float torque = 0, attention = 80, joining_torque = 0, angle = 0, tolerance = 0, extension = 0;
};
namespace joint {
constexpr std::size_t kKind = 0, kNumber = 1, kMethod = 2, kUnit = 3, kName = 4, kNameWidth = 16,
                      kTorque = 20, kAttention = 24, kJoiningTorque = 28, kAngle = 32, kTolerance = 36,
                      kExtension = 40, kSize = 44;
}
Bytes joint_record(const Joint& j);
Joint decode_joint(const Bytes& record);

struct Sequence {
    std::uint8_t number = 0;
    std::string name;
    std::vector<std::uint8_t> steps;  // at most 15
};
namespace sequence {
constexpr std::size_t kKind = 0, kNumber = 1, kName = 2, kNameWidth = 16, kSteps = 18, kStepPlaces = 15,
                      kSize = 34;
}
Bytes sequence_record(const Sequence& s);
Sequence decode_sequence(const Bytes& record);

struct Result {
    std::uint8_t joint = 0;
    std::uint8_t sequence = 0;
    float torque = 0, angle = 0;
    std::int64_t time = 0;  // only written for hardware revision 2 and above
};
namespace result {
constexpr std::size_t kKind = 0, kJointNumber = 1, kSequenceNumber = 2, kTorque = 3, kAngle = 7, kTime = 11,
                      kSize = 11, kTimedSize = 19;
}
Bytes result_record(const Result& r, bool with_time);

struct Presets {
    std::string ident, second_password, password;
    std::uint16_t auto_shutdown_seconds = 180;
    float extension = 17.5f;
    std::uint8_t unit_code = 0;
    std::uint8_t option_byte = 12;
    std::uint8_t option_code = 1;
    std::uint32_t calibration_date = 0;
};
namespace presets {
constexpr std::size_t kIdent = 0, kSecondPassword = 16, kPassword = 32, kFieldWidth = 16, kAutoShutdown = 48,
                      kExtension = 50, kUnit = 54, kOptionByte = 55, kOptionCode = 56, kCalibrationDate = 58,
                      kSize = 57, kLongSize = 62;
}
// 57 bytes below firmware major 5, else 62.
Bytes presets_struct(const Presets& p, std::uint8_t firmware_major);

}  // namespace w846

// ---------------------------------------------------------------------------------------
// Family 874: a memory image read in 128-byte segments; joint records (0x07 + 18 bytes)
// each followed by the results measured with them.
namespace w874 {

constexpr std::uint8_t kJoint = 0x07;
constexpr std::size_t kSegmentSize = 128;
// 2003-12-31 23:00 UTC, the zero of the wrench's clock.
constexpr std::uint32_t kEpoch = 1072911600;

// The 18-byte settings struct: the presets, and in the memory the joint setting.
struct Settings {
    std::uint16_t torque = 0;  // units of 10^-d of the unit
    std::uint16_t tolerance_upper = 0, tolerance_lower = 0;
    std::string program_code;    // four BCD digits
    std::string password;        // four BCD digits (presets)
    std::string ident;           // four BCD digits (presets)
    std::int16_t extension = 0;  // tenths
    std::uint8_t unit_code = 0;  // 1 ft·lb, 2 in·lb, other N·m
    bool auto_tara = false, password_on = false, save_data = true, extension_present = false;
    bool tolerance_function2 = false, mode3 = true;
    bool angle_method = false;
    std::uint16_t angle = 0;  // whole degrees
    std::uint8_t angle_tolerance_upper = 0, angle_tolerance_lower = 0;
};
namespace settings {
constexpr std::size_t kTorque = 0, kToleranceUpper = 2, kToleranceLower = 4, kPassword = 6, kProgramCode = 8,
                      kIdent = 8, kExtension = 10, kFlags = 12, kMethod = 13, kAngle = 14,
                      kAngleToleranceUpper = 16, kAngleToleranceLower = 17, kSize = 18;
}
// As presets (password and ident in bytes 6..9) or as a joint (program code in 8..9).
Bytes presets_struct(const Settings& s);
Bytes joint_record(const Settings& s);  // 0x07 and the 18 bytes

struct Result {
    std::uint8_t kind = 8;
    std::uint32_t time = 0;   // absolute kinds: seconds since the wrench epoch; else seconds since the last
    std::int16_t torque = 0;  // sign and magnitude on the wire
    std::uint16_t angle = 0;  // whole degrees, kinds 8, 9 and 10
};
std::size_t result_length(std::uint8_t kind);
std::size_t time_width(std::uint8_t kind);
Bytes result_record(const Result& r);
// Torque as sign and magnitude: bit 15 set means minus the lower 15 bits.
std::uint16_t signed_magnitude(std::int16_t v);

}  // namespace w874

}  // namespace sim
