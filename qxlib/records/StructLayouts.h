#pragma once

#include <cstddef>

// Byte offsets of the wrench structs that the records read and write, one namespace per struct.
// The reading and the writing half of a record both use these names, so the two halves cannot
// drift apart. All multi-byte fields are little-endian.

namespace QXlib {

// ---- joint settings ----------------------------------------------------------------------------

// 847 joint, 36-byte form; the name follows the struct on the wrench.
namespace joint847 {
constexpr std::size_t kRecordId = 0;        // 0x8B joint of the list, 0x8C direct-mode joint
constexpr std::size_t kRecordLength = 1;    // 36 + name length (36 for the direct-mode joint)
constexpr std::size_t kJointId = 2;         // 0 for the direct-mode joint
constexpr std::size_t kAttention = 3;       // pre-warning threshold, percent
constexpr std::size_t kTorque = 4;          // signed 32, thousandths of N·m
constexpr std::size_t kTolUpper = 8;        // unsigned 16, 32768 = 100 %
constexpr std::size_t kTolLower = 10;       //
constexpr std::size_t kJoiningTorque = 12;  // signed 32, thousandths of N·m
constexpr std::size_t kFixTorque = 16;      // signed 32, thousandths of N·m
constexpr std::size_t kAngle = 20;          // signed 16, tenths of a degree
constexpr std::size_t kTolUpperAngle = 22;  // unsigned 16, 32768 = 100 %
constexpr std::size_t kTolLowerAngle = 24;  //
constexpr std::size_t kFixAngle = 26;       // signed 16, tenths of a degree
constexpr std::size_t kExtension = 28;      // unsigned 16, tenths
constexpr std::size_t kMultiplier = 30;     // unsigned 16, hundredths
constexpr std::size_t kMethodBits = 32;     // bits 0-3 method, 4-5 and 6-7 tolerance functions
constexpr std::size_t kUnitBits = 33;       // bits 0-2 unit, 3-4 mode, 6 fixing detection, 7 direct
constexpr std::size_t kPad = 34;            // 0x00 when written
constexpr std::size_t kEnd = 35;            // 0xFF when written
constexpr std::size_t kSize = 36;
}  // namespace joint847

// 847 joint, the 26-byte packed form of older wrenches.
namespace joint847packed {
constexpr std::size_t kRecordId = 0;  // 0x87 joint of the list, 0x88 direct-mode joint
constexpr std::size_t kRecordLength = 1;
constexpr std::size_t kJointId = 2;
constexpr std::size_t kAttention = 3;
constexpr std::size_t kJoiningTorque = 4;
constexpr std::size_t kTorque = 8;
constexpr std::size_t kFlags = 12;  // 16 bits: mode-and-method nibble, functions, unit, direct
constexpr std::size_t kAngle = 14;
constexpr std::size_t kTolUpper = 16;
constexpr std::size_t kTolLower = 18;
constexpr std::size_t kTolUpperAngle = 20;
constexpr std::size_t kTolLowerAngle = 22;
constexpr std::size_t kExtension = 24;
constexpr std::size_t kSize = 26;
}  // namespace joint847packed

// 846 joint, 44 bytes; the numbers are 32-bit floats.
namespace joint846 {
constexpr std::size_t kRecordKind = 0;  // 0xE0
constexpr std::size_t kJointId = 1;
constexpr std::size_t kMethod = 2;  // 1 angle, else torque
constexpr std::size_t kUnit = 3;    // 0 N·m, 1 ft·lb, 2 in·lb
constexpr std::size_t kName = 4;
constexpr std::size_t kNameWidth = 16;
constexpr std::size_t kTorque = 20;
constexpr std::size_t kAttention = 24;
constexpr std::size_t kJoiningTorque = 28;
constexpr std::size_t kAngle = 32;      // degrees
constexpr std::size_t kTolerance = 36;  // one symmetric tolerance of the measured quantity
constexpr std::size_t kExtension = 40;
constexpr std::size_t kSize = 44;
}  // namespace joint846

// 874 direct-mode values, 18 bytes: the joint record reads them, the presets write them.
namespace joint874 {
constexpr std::size_t kTorque = 0;  // unsigned 16, in steps of the size's decimals
constexpr std::size_t kTolUpper = 2;
constexpr std::size_t kTolLower = 4;
constexpr std::size_t kProgramCode = 8;  // four BCD digits
constexpr std::size_t kExtension = 10;   // tenths, valid with the extension bit
constexpr std::size_t kFlags = 12;       // bits 0-1 unit, 5 extension, 6 tolerance, 7 trigger mode
constexpr std::size_t kMethod = 13;      // bits 6 and 7 both set: angle
constexpr std::size_t kAngle = 14;       // whole degrees
constexpr std::size_t kTolUpperAngle = 16;
constexpr std::size_t kTolLowerAngle = 17;
constexpr std::size_t kSize = 18;
}  // namespace joint874

// ---- presets -----------------------------------------------------------------------------------

// 847 presets, 44-byte standard struct.
namespace presets847 {
constexpr std::size_t kRecordId = 0;  // 0x86
constexpr std::size_t kRecordLength = 1;
constexpr std::size_t kFlags = 2;   // auto save, lock mode, correction, monitoring, calibration lock
constexpr std::size_t kFlags2 = 3;  // save data, password, vibrator, auto tara range, spare, overload
constexpr std::size_t kCalibrationDate = 4;
constexpr std::size_t kDueCount = 8;
constexpr std::size_t kModeMask = 12;
constexpr std::size_t kLoadInterval = 16;
constexpr std::size_t kPassword = 18;
constexpr std::size_t kSecondPassword = 20;
constexpr std::size_t kOptionCode = 22;  // low nibble
constexpr std::size_t kIdent = 24;
constexpr std::size_t kIdentWidth = 16;
constexpr std::size_t kAutoShutdown = 40;
constexpr std::size_t kDaysToCalibration = 41;
constexpr std::size_t kCalibrationLoads = 42;
constexpr std::size_t kFlags3 = 43;  // sequence evaluation, NOK confirmations, header row
constexpr std::size_t kSize = 44;
}  // namespace presets847

// 847 presets, the 40-byte packed form of older wrenches.
namespace presets847packed {
constexpr std::size_t kRecordId = 0;
constexpr std::size_t kRecordLength = 1;
constexpr std::size_t kFlags = 2;
constexpr std::size_t kAutoTaraRange = 3;
constexpr std::size_t kZero = 4;
constexpr std::size_t kAutoShutdown = 5;
constexpr std::size_t kLoadInterval = 6;
constexpr std::size_t kDueCount = 8;
constexpr std::size_t kCalibrationDate = 12;
constexpr std::size_t kFlagWord = 16;
constexpr std::size_t kModeMask = 18;
constexpr std::size_t kIdent = 20;
constexpr std::size_t kPassword = 36;
constexpr std::size_t kSecondPassword = 38;
constexpr std::size_t kSize = 40;
}  // namespace presets847packed

// 847 presets of type code 24, 48 bytes.
namespace presets35qk2 {
constexpr std::size_t kRecordId = 0;  // 0x8E
constexpr std::size_t kRecordLength = 1;
constexpr std::size_t kFlags = 2;   // shutdown, power save, save data, vibrator, buzzer, tara, ...
constexpr std::size_t kFlags2 = 3;  // auto tara range, monitoring, unit, default unit on
constexpr std::size_t kUnitBits = 4;
constexpr std::size_t kZero = 5;
constexpr std::size_t kDaysToCalibration = 6;
constexpr std::size_t kCalibrationLoads = 7;
constexpr std::size_t kIdent = 8;
constexpr std::size_t kIdentWidth = 16;
constexpr std::size_t kCalibrationDate = 24;
constexpr std::size_t kDueCount = 28;
constexpr std::size_t kModeMask = 32;
constexpr std::size_t kLoadInterval = 36;
constexpr std::size_t kPowerSaveTime = 38;
constexpr std::size_t kAutoShutdown = 40;  // seconds
constexpr std::size_t kPeakDisplayTime = 42;
constexpr std::size_t kZero2 = 43;
constexpr std::size_t kTail = 44;  // four zero bytes
constexpr std::size_t kSize = 48;
}  // namespace presets35qk2

// 846 presets, 57 bytes below firmware main version 5, else 62.
namespace presets846 {
constexpr std::size_t kIdent = 0;
constexpr std::size_t kSecondPassword = 16;
constexpr std::size_t kPassword = 32;
constexpr std::size_t kTextWidth = 16;
constexpr std::size_t kAutoShutdown = 48;  // seconds
constexpr std::size_t kExtension = 50;     // float
constexpr std::size_t kUnit = 54;
constexpr std::size_t kOptionByte = 55;  // 57-byte struct only
constexpr std::size_t kOptionCode = 56;
constexpr std::size_t kCalibrationDate = 58;  // 62-byte struct only
constexpr std::size_t kSizeShort = 57;
constexpr std::size_t kSize = 62;
}  // namespace presets846

// 874 presets, 18 bytes around the direct-mode values of the joint struct.
namespace presets874 {
constexpr std::size_t kTorque = joint874::kTorque;
constexpr std::size_t kTolUpper = joint874::kTolUpper;
constexpr std::size_t kTolLower = joint874::kTolLower;
constexpr std::size_t kPassword = 6;  // four BCD digits
constexpr std::size_t kIdent = 8;     // four BCD digits
constexpr std::size_t kExtension = joint874::kExtension;
constexpr std::size_t kFlags = joint874::kFlags;  // and bit 2 auto tara, 3 password, 4 save data
constexpr std::size_t kMethod = joint874::kMethod;
constexpr std::size_t kAngle = joint874::kAngle;
constexpr std::size_t kTolUpperAngle = joint874::kTolUpperAngle;
constexpr std::size_t kTolLowerAngle = joint874::kTolLowerAngle;
constexpr std::size_t kSize = joint874::kSize;
}  // namespace presets874

}  // namespace QXlib
