/*
 * Converts a joint setting (torque and angle targets, tolerances, unit, method, mode, extension)
 * between the wrench records of the 846, 847 and 874 families and one in-memory form, and checks
 * whether a setting fits a device. The constructor sizes the record by family and hands it to
 * read_846, read_847 or read_874. All three store torques in hundredths of the joint's unit and
 * angles and tolerances in tenths. AppendToBuffer and CanWrite both run build_written_form on a
 * copy, so a refused write leaves the object as it was; the 847 path range-checks the targets and
 * may emit the 26-byte packed form. Supported fills the violations map for a device and records
 * the verdict, using CalcToleranceLimits for the tolerance bounds.
 */
#include "records/QXlib_Joint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Misc/Formatiere.h"
#include "Misc/itos.h"
#include "records/DeviceTables.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "records/StringFormat.h"
#include "records/StructLayouts.h"
#include "records/Translate.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/CurrentDevice.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// Signatures passed to QXlib_error as the place an error came from.
constexpr const char kConstructorSignature[] =
    "QXlib::QXlib_Joint::QXlib_Joint(const QXlib::QXlib_BaseDevice&, const void*, std::string)";
constexpr const char kSupportedSignature[] =
    "bool QXlib::QXlib_Joint::Supported(const QXlib::QXlib_BaseDevice&) const";
constexpr const char kAppendSignature[] =
    "virtual void QXlib::QXlib_Joint::AppendToBuffer(std::string&, unsigned char)";

// Record ids of the 847 joint structs.
constexpr unsigned char kIdJoint = 0x8B;         // joint of the list, 36-byte form
constexpr unsigned char kIdDirect = 0x8C;        // direct-mode joint, 36-byte form
constexpr unsigned char kIdJointPacked = 0x87;   // joint of the list, 26-byte form
constexpr unsigned char kIdDirectPacked = 0x88;  // direct-mode joint, 26-byte form
constexpr unsigned char kId846Joint = 0xE0;
constexpr unsigned char kDirectId = 0xFF;  // AppendToBuffer's id of the direct-mode joint

// The 847 record length is one byte: struct and name together must stay below 256.
constexpr size_t kLargestRecord = 0xFF;

// Tolerance fields of the 847 struct: 32768 stands for 100 %. Reading uses the wrench
// software's rounded factor, writing the exact one.
constexpr double kPercentPerStepRead = 0.0030517578;
// This is exactly 100/32768. Writing 10 % (100 tenths) gives 100 / 10 / 0.0030517578125 = 3276.8,
// stored as 3277. Reading 3277 back gives about 10.0 %, so 100 tenths again.
constexpr double kPercentPerStepWrite = 0.0030517578125;

// Decimals of the 874 torque fields; rows by size index, columns N·m, ft·lb, in·lb. The joint
// records and the presets merge read this one table, so a direct-mode target written through
// the presets reads back as it was written. The largest size (45) counts N·m in whole units and
// ft·lb and in·lb with one decimal; the other reading found for that size, whole units in every
// column, is not used.
constexpr int kDecimals874[7][3] = {
    {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},  // sizes 39 to 43
    {0, 0, 0},                                              // 44
    {0, 1, 1},                                              // 45
};

// Reinterprets the unsigned little-endian field as two's complement, so a field of 0xFFFFFFFF
// reads as -1 instead of a large positive number.
int32_t get_s32(const unsigned char* p) {
    return static_cast<int32_t>(GetLE32(p));
}
int16_t get_s16(const unsigned char* p) {
    return static_cast<int16_t>(GetLE16(p));
}

// Unsigned 16-bit fields hold their largest or smallest value instead of wrapping.
void put_u16_saturated(unsigned char* p, int value) {
    // The value is clamped before the cast, so 70000 is stored as 0xFFFF and -5 as 0.
    PutLE16(p, static_cast<uint32_t>(std::clamp(value, 0, 0xFFFF)));
}

// Tolerance of the struct (steps of 100/32768 %) -> tenths of a percent, or of the reference
// unit for the absolute functions.
int tolerance_from_field(uint16_t field, int function, double reference) {
    // Function 1 is relative: field 3277 gives about 10.0 %, returned as 100 tenths of a percent.
    // Functions 2 and 3 give that percentage of the reference: 10 % of a 50-unit target is 5
    // units, returned as 50 tenths.
    const double percent = field * kPercentPerStepRead;
    if (function == 2 || function == 3) {
        return RoundToInt(10 * percent / 100 * reference);
    }
    return RoundToInt(10 * percent);
}

int tolerance_to_field(int tenths, int function, double target) {
    // For absolute functions the divisor is one percent of the target, so the value turns into a
    // percentage first. Example: 50 tenths on a 50-unit target is 5 / 0.0030517578125 / 0.5 =
    // 3276.8, stored as 3277.
    const float reference = (function == 2 || function == 3) ? static_cast<float>(target * 0.01) : 1.0f;
    return RoundToInt(tenths / 10.0 / kPercentPerStepWrite / reference);
}

// Both bounds are inclusive.
bool in_range(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

std::string one_decimal(double value) {
    // Rounds to tenths first, e.g. 2.345 becomes 23, then formats it as a fixed-point number with
    // one decimal.
    return Formatiere(fixedpoint(RoundToInt(value * 10), 1), false, 0, nullptr, ".");
}

// The tenths digit of a value given in tenths.
int tenths_digit(int tenths) {
    // Takes the absolute value so that -123 yields 3, not -3.
    return static_cast<int>(std::llabs(static_cast<long long>(tenths)) % 10);
}

}  // namespace

// A size index outside 0..6 gives 0 decimals, and an unknown unit code falls back to the first
// column. For example, size index 6 with unit code 1 returns 1.
int Decimals874(int size_index, int unit_code) {
    if (size_index < 0 || size_index > 6) {
        return 0;
    }
    if (unit_code < 0 || unit_code > 2) {
        unit_code = 0;
    }
    return kDecimals874[size_index][unit_code];
}

// Returns 0 for any other family; the constructor treats 0 as an unknown device.
size_t QXlib_Joint::DevStructSize(int family) {
    switch (family) {
        case 846:
            return joint846::kSize;
        case 847:
            return joint847::kSize;
        case 874:
            return joint874::kSize;
        default:
            return 0;
    }
}

// Empty joint: no struct bytes and a default base device.
QXlib_Joint::QXlib_Joint() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

// The base adapter keeps at most one struct's worth of bytes; the checks below refuse an unknown
// family or data that is too short.
QXlib_Joint::QXlib_Joint(const QXlib_BaseDevice& device, ByteView data, std::string name_argument)
    : QXlib_BaseDevAdapter(data.data(), std::min(DevStructSize(device.get_ModelFamily()), data.size()),
                           device) {
    // The length is derived again from the adapter's family; 0 means the family has no joint
    // layout.
    const size_t length = DevStructSize(get_ModelFamily());
    if (length == 0) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kConstructorSignature);
    }
    if (!data.holds(length)) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    // Only 846, 847 and 874 get past the length check, so the default branch handles 874 only.
    switch (get_ModelFamily()) {
        case 847:
            // 847 gets the whole view because the name lies behind the struct, outside the
            // adapter's copy.
            read_847(data, name_argument);
            break;
        case 846:
            read_846(get_DevStruct(), name_argument);
            break;
        default:
            read_874(get_DevStruct());
            break;
    }
}

QXlib_Joint::~QXlib_Joint() = default;

void QXlib_Joint::read_847(ByteView data, const std::string& name_argument) {
    using namespace joint847;
    const unsigned char* s = get_DevStruct();
    // A supplied name wins, and in that case the record id and length byte are not checked.
    if (!name_argument.empty()) {
        name = name_argument;
    } else {
        // The length byte counts the struct and the name together.
        const size_t record_length = s[kRecordLength];
        // Only the 36-byte record ids are accepted here, and a length smaller than the struct is
        // refused.
        if ((s[kRecordId] != kIdJoint && s[kRecordId] != kIdDirect) || record_length < kSize) {
            throw QXlib_error(QXLIB_ERR_INVALID_DEVICE_STRUCT, "");
        }
        if (!data.holds(record_length)) {
            throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
        }
        // The name follows the struct up to the end of the record.
        set_DeviceName(QuelvStateMachine::StripNul(
            std::string(reinterpret_cast<const char*>(data.data()) + kSize, record_length - kSize)));
    }
    // Unit byte layout: bits 0-2 unit, bits 3-4 mode, bit 6 fixing detection, bit 7 direct-mode
    // flag. write_847 and PackJointStruct use the same layout.
    mode = static_cast<int>(GetBits(s[kUnitBits], 3, 2));
    is_direct = GetBit(s[kUnitBits], 7);
    unit = static_cast<int>(GetBits(s[kUnitBits], 0, 3));
    fixing_detection = GetBit(s[kUnitBits], 6);
    device_joint_id = s[kJointId];
    // Method byte layout: bits 0-3 method, bits 4-5 torque tolerance function, bits 6-7 angle
    // tolerance function.
    method = static_cast<int>(GetBits(s[kMethodBits], 0, 4));
    tolerance_fun = static_cast<int>(GetBits(s[kMethodBits], 4, 2));
    tolerance_fun_angle = static_cast<int>(GetBits(s[kMethodBits], 6, 2));
    attention = s[kAttention];
    const double factor = UnitFactor(static_cast<unsigned char>(unit));
    // The struct holds thousandths of N·m. Example: 50000 with factor 1 becomes 100 × 50000 ×
    // 0.001 = 5000 hundredths, that is 50.00.
    torque = RoundToInt(100 * factor * get_s32(s + kTorque) * 0.001);
    joining_torque = RoundToInt(100 * factor * get_s32(s + kJoiningTorque) * 0.001);
    fix_detection_torque = RoundToInt(100 * factor * get_s32(s + kFixTorque) * 0.001);
    // The field already holds tenths of a degree, so 900 stays 900 (90.0°).
    angle = RoundToInt(10 * get_s16(s + kAngle) * 0.1);
    fix_detection_angle = RoundToInt(10 * get_s16(s + kFixAngle) * 0.1);
    // The multiplier is stored in hundredths (100 means 1.0) and the extension in tenths.
    torque_multiplier = static_cast<float>(GetLE16(s + kMultiplier) / 100.0);
    extension = static_cast<float>(GetLE16(s + kExtension) * 0.1);
    // Tolerances must be read after torque and angle, because the absolute functions use those
    // targets as their reference.
    tol_upper = tolerance_from_field(GetLE16(s + kTolUpper), tolerance_fun, torque / 100.0);
    tol_lower = tolerance_from_field(GetLE16(s + kTolLower), tolerance_fun, torque / 100.0);
    tol_upper_angle = tolerance_from_field(GetLE16(s + kTolUpperAngle), tolerance_fun_angle, angle / 10.0);
    tol_lower_angle = tolerance_from_field(GetLE16(s + kTolLowerAngle), tolerance_fun_angle, angle / 10.0);
}

void QXlib_Joint::read_846(const unsigned char* s, const std::string& name_argument) {
    using namespace joint846;
    if (!name_argument.empty()) {
        name = name_argument;
    } else {
        // The name comes from the fixed-width field inside the struct.
        FieldToString(name, s + kName, kNameWidth);
    }
    device_joint_id = s[kJointId];
    // SwapUnitCode converts the record's unit numbering; write_846 applies the same function when
    // writing.
    unit = SwapUnitCode(s[kUnit]);
    // The 846 form has no mode field; its joints are always mode 2.
    mode = 2;
    // Method byte 1 means method 2 (angle); any other value means method 1 (torque).
    method = s[kMethod] == 1 ? 2 : 1;
    torque = RoundToInt(GetFloatLE(s + kTorque) * 100.0);
    angle = RoundToInt(GetFloatLE(s + kAngle) * 10.0);
    joining_torque = RoundToInt(GetFloatLE(s + kJoiningTorque) * 100.0);
    extension = GetFloatLE(s + kExtension);
    // Attention is truncated, not rounded.
    attention = TruncToInt(GetFloatLE(s + kAttention));
    // One symmetric tolerance for the measured quantity.
    const int tolerance = RoundToInt(GetFloatLE(s + kTolerance) * 10.0);
    // 846 keeps one symmetric tolerance. A torque joint gets it as an absolute torque tolerance on
    // both sides; an angle joint gets it on the angle side.
    if (method == 1) {
        tolerance_fun = 2;
        tolerance_fun_angle = 0;
        tol_upper = tol_lower = tolerance;
        tol_upper_angle = tol_lower_angle = 0;
    } else {
        tolerance_fun = 0;
        tolerance_fun_angle = 2;
        tol_upper = tol_lower = 0;
        tol_upper_angle = tol_lower_angle = tolerance;
    }
}

void QXlib_Joint::read_874(const unsigned char* s) {
    using namespace joint874;
    // 874 records are always direct-mode joints.
    is_direct = true;
    // Flag bit 5 says the record carries its own extension in tenths; otherwise the device default
    // applies.
    extension =
        GetBit(s[kFlags], 5) ? static_cast<float>(GetLE16(s + kExtension) / 10.0) : get_DefaultExtension();
    const int unit_code = static_cast<int>(GetBits(s[kFlags], 0, 2));
    unit = SwapUnitCode(unit_code);
    // Only when both top bits of the method byte are set is the joint an angle joint.
    method = (s[kMethod] & 0xC0) == 0xC0 ? 2 : 1;
    // The 874 record carries no name, so a fixed name is chosen by method.
    name = method == 2 ? "Drehwinkel" : "Drehmoment";
    // Flag bit 7 selects mode 3; without it the mode is 1.
    mode = GetBit(s[kFlags], 7) ? 3 : 1;
    // The number of decimals depends on the wrench size, so a device type without a size index is
    // refused.
    const int size_index = SizeIndex874(get_DeviceType());
    if (size_index < 0) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kConstructorSignature);
    }
    // Example: size index 0 with unit code 0 has one decimal, so the divisor is 10. A raw value of
    // 455 becomes 100 × 45500 × 0.01 / 10 = 4550 hundredths, that is 45.50.
    const double divisor = Decimals874(size_index, unit_code) == 1 ? 10.0 : 1.0;
    torque = RoundToInt(100 * RoundToInt(GetLE16(s + kTorque) * 100.0) * 0.01 / divisor);
    // The angle is stored in whole degrees; multiplying by 10 gives tenths.
    angle = GetLE16(s + kAngle) * 10;
    if (method == 2) {
        // For an angle joint the target torque also serves as the joining torque.
        joining_torque = torque;
    }
    // Flag bit 6 makes the measured quantity's tolerance absolute (function 2); otherwise both
    // functions keep their current values.
    if (GetBit(s[kFlags], 6)) {
        (method == 2 ? tolerance_fun_angle : tolerance_fun) = 2;
    }
    // Torque tolerances use the same decimals as the torque. Raw 25 with divisor 10 becomes 2.5,
    // stored as 25 tenths.
    tol_upper = RoundToInt(GetLE16(s + kTolUpper) / divisor * 10);
    tol_lower = RoundToInt(GetLE16(s + kTolLower) / divisor * 10);
    // Angle tolerances are whole degrees, stored here as tenths.
    tol_upper_angle = s[kTolUpperAngle] * 10;
    tol_lower_angle = s[kTolLowerAngle] * 10;
    // The program code is kept as the text of its BCD digits.
    program_code = BcdToString(GetLE16(s + kProgramCode));
    attention = 0;
}

void QXlib_Joint::set_DeviceName(const std::string& text) {
    // On 847 the name is held as UTF-8 and converted to device text only here and in
    // get_DeviceName; other families store the text unchanged.
    name = get_ModelFamily() == 847 ? DeviceTextToUtf8(text) : text;
}

std::string QXlib_Joint::get_DeviceName() const {
    return get_ModelFamily() == 847 ? Utf8ToDeviceText(name) : name;
}

// ---- writing -----------------------------------------------------------------------------------

void QXlib_Joint::AppendToBuffer(std::string& buffer, unsigned char id) {
    // The write happens on a copy: a refusal must leave the record as the caller had it.
    QXlib_Joint written(*this);
    // build_written_form chooses the layout from the copy's model family once
    // AssignConnectedDevice has run on it.
    written.AssignConnectedDevice();
    std::string bytes;
    std::string why;
    const int refusal = written.build_written_form(bytes, id, why);
    // On a nonzero code ReportOrThrow receives the reason. If it returns, neither the buffer nor
    // *this has been changed.
    if (refusal != 0) {
        ReportOrThrow(QXlib_error(refusal, why));
        return;
    }
    *this = std::move(written);
    buffer += bytes;
}

// Dry run of AppendToBuffer: the bytes are discarded, and an error thrown while building becomes
// the reason returned in why.
bool QXlib_Joint::CanWrite(unsigned char id, std::string& why) const {
    QXlib_Joint written(*this);
    written.AssignConnectedDevice();
    std::string bytes;
    try {
        return written.build_written_form(bytes, id, why) == 0;
    } catch (const QXlib_error& error) {
        why = error.get_Message();
        return false;
    }
}

bool QXlib_Joint::CanWrite(std::string& why) const {
    // A direct joint is checked under the 0xFF id, which write_847 turns into a direct record; a
    // joint of the list uses its own id.
    return CanWrite(is_direct ? kDirectId : static_cast<unsigned char>(device_joint_id), why);
}

// Returns 0 or a refusal code. Only 846 and 847 have a written form; 874 and unknown families
// throw.
int QXlib_Joint::build_written_form(std::string& bytes, unsigned char id, std::string& why) {
    switch (get_ModelFamily()) {
        case 846:
            write_846(bytes, id);
            return 0;
        case 847:
            return write_847(bytes, id, why);
        default:
            throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kAppendSignature);
    }
}

void QXlib_Joint::write_846(std::string& bytes, unsigned char id) {
    using namespace joint846;
    // The raw struct is resized to the 846 size and every field is written below.
    set_raw_length(kSize);
    unsigned char* s = raw();
    s[kRecordKind] = kId846Joint;
    s[kJointId] = id;
    // The inverse of read_846's method mapping.
    s[kMethod] = method == 2 ? 1 : 0;
    s[kUnit] = static_cast<unsigned char>(SwapUnitCode(unit));
    StringToField(name, s + kName, kNameWidth);
    PutFloatLE(s + kTorque, static_cast<float>(torque / 100.0));
    PutFloatLE(s + kAttention, static_cast<float>(attention));
    PutFloatLE(s + kJoiningTorque, static_cast<float>(joining_torque / 100.0));
    PutFloatLE(s + kAngle, static_cast<float>(angle / 10.0));
    // The single tolerance field takes the lower side of the measured quantity; read_846 puts it
    // back on both sides.
    PutFloatLE(s + kTolerance, static_cast<float>((method == 2 ? tol_lower_angle : tol_lower) / 10.0));
    PutFloatLE(s + kExtension, extension);
    bytes.append(reinterpret_cast<const char*>(s), kSize);
}

int QXlib_Joint::write_847(std::string& bytes, unsigned char id, std::string& why) {
    using namespace joint847;
    set_raw_length(kSize);
    unsigned char* s = raw();
    // Captured before the flag is overwritten, because a direct joint on type code 24 restores it
    // further down.
    const bool direct_bit_before = GetBit(s[kUnitBits], 7);

    // Only id 0xFF makes a direct record, whose joint-id byte is 0. Any other id writes a joint of
    // the list with that id.
    is_direct = id == kDirectId;
    s[kRecordId] = is_direct ? kIdDirect : kIdJoint;
    s[kJointId] = is_direct ? 0 : id;
    s[kRecordLength] = static_cast<unsigned char>(kSize);
    PutBit(s[kUnitBits], 7, is_direct);
    PutBits(s[kUnitBits], 0, 3, static_cast<unsigned>(unit));

    // Torques in thousandths of N·m, angles in tenths of a degree.
    const double factor = UnitFactor(static_cast<unsigned char>(unit));
    // The inverse of read_847. Example: 5000 hundredths with factor 1 gives 50 / 1 / 0.001 = 50000
    // thousandths.
    PutLE32(s + kTorque, static_cast<uint32_t>(RoundToInt(torque / 100.0 / factor / 0.001)));
    PutLE32(s + kJoiningTorque, static_cast<uint32_t>(RoundToInt(joining_torque / 100.0 / factor / 0.001)));
    PutLE32(s + kFixTorque, static_cast<uint32_t>(RoundToInt(fix_detection_torque / 100.0 / factor / 0.001)));
    PutLE16(s + kAngle, static_cast<uint32_t>(RoundToInt(angle / 10.0 / 0.1)));
    PutLE16(s + kFixAngle, static_cast<uint32_t>(RoundToInt(fix_detection_angle / 10.0 / 0.1)));
    s[kAttention] = static_cast<unsigned char>(attention);

    // Method byte and unit byte as one 16-bit word; the unit bits and the direct flag set above
    // are kept.
    uint32_t word = GetLE16(s + kMethodBits);
    // The mask 0xA700 keeps bits 8-10 (unit) and bits 13 and 15 (direct flag) of the unit byte.
    // The method byte is rebuilt in the low 8 bits, the mode goes to bits 11-12 (unit-byte bits
    // 3-4), and fixing detection to bit 14 (unit-byte bit 6).
    word = (word & 0xA700u) | (method & 0x0F) | ((tolerance_fun & 0x03) << 4) |
           ((tolerance_fun_angle & 0x03) << 6) | ((mode & 0x03) << 11) | (fixing_detection ? 0x4000u : 0u);
    word &= ~0x2000u;  // bit 5 of the unit byte is always written as 0
    PutLE16(s + kMethodBits, word);
    // The multiplier is stored in hundredths: 1.0 becomes 100, and values outside 16 bits are
    // clamped.
    put_u16_saturated(s + kMultiplier, RoundToInt(torque_multiplier * 100.0));
    s[kPad] = 0x00;
    s[kEnd] = 0xFF;

    // CheckTargetsInRange clamps a direct joint's targets in the struct and reports success, so
    // only joints of the list can be refused here.
    if (!CheckTargetsInRange(s, why) && !is_direct) {
        // A joint of the list outside the measuring range is not written.
        return QXLIB_UNSUPPORTED;
    }

    // Absolute tolerances take the member torque as reference, not the value that may just have
    // been clamped in the struct.
    put_u16_saturated(s + kTolLower, tolerance_to_field(tol_lower, tolerance_fun, torque / 100.0));
    put_u16_saturated(s + kTolUpper, tolerance_to_field(tol_upper, tolerance_fun, torque / 100.0));
    put_u16_saturated(s + kTolLowerAngle,
                      tolerance_to_field(tol_lower_angle, tolerance_fun_angle, angle / 10.0));
    put_u16_saturated(s + kTolUpperAngle,
                      tolerance_to_field(tol_upper_angle, tolerance_fun_angle, angle / 10.0));
    put_u16_saturated(s + kExtension, RoundToInt(extension / 0.1));

    // Capability 1 selects the 36-byte form; without it the 26-byte packed form is written.
    const bool extended = get_Capability(1) != 0;
    const std::string device_name = is_direct ? std::string() : get_DeviceName();
    // Direct joints carry no name. Example: the packed form of 26 bytes plus an 11-byte name gives
    // 37, which fits and later gets one padding byte.
    const size_t record_length = (extended ? kSize : joint847packed::kSize) + device_name.size();
    // With the 36-byte form the name may have at most 219 bytes.
    if (record_length > kLargestRecord) {
        StringFormat text(
            Translate("The joint '%1' cannot be written: its record of %2 bytes does not fit the wrench's "
                      "length byte."));
        text.Append(name).Append(static_cast<unsigned>(record_length));
        why = text.str();
        return QXLIB_UNSUPPORTED;
    }
    if (extended) {
        s[kRecordLength] = static_cast<unsigned char>(record_length);
        // On type code 24 a direct record keeps the direct bit the raw struct had before this
        // write.
        if (is_direct && get_TypeCode() == 24) {
            PutBit(s[kUnitBits], 7, direct_bit_before);
        }
        bytes.append(reinterpret_cast<const char*>(s), kSize);
    } else {
        unsigned char packed[joint847packed::kSize];
        // PackJointStruct sets its own length byte, which is then replaced with the length of the
        // whole record.
        PackJointStruct(packed, s);
        packed[joint847packed::kRecordLength] = static_cast<unsigned char>(record_length);
        // The raw struct's length byte is updated too, so it matches what was written.
        s[kRecordLength] = static_cast<unsigned char>(record_length);
        bytes.append(reinterpret_cast<const char*>(packed), joint847packed::kSize);
    }
    if (!is_direct) {
        bytes += device_name;
        // The length byte does not count the padding byte, which is added only when the record
        // length is odd.
        if (record_length % 2 != 0) {
            bytes += static_cast<char>(0xFF);  // records stay even-sized
        }
    }
    return 0;
}

bool QXlib_Joint::CheckTargetsInRange(unsigned char* s, std::string& text) const {
    using namespace joint847;
    // The range limits are converted into thousandths of N·m, the unit of the struct fields.
    // Example: a maximum of 50 with factor 1 gives 50000.
    const Device_Type type = QXlib_Device::GetTypeFromMA(*this, get_DeviceType());
    const TorqueRange range = LookupTorqueRange(type, unit);
    const double factor = UnitFactor(static_cast<unsigned char>(unit));
    int64_t low = RoundToInt(range.first / factor * 1000);
    const int64_t high = RoundToInt(range.second / factor * 1000);
    int64_t target = get_s32(s + kTorque);
    int64_t joining = get_s32(s + kJoiningTorque);
    std::cout << "SAVE torque, joining_torq in    range: min, max " << target << ", " << joining << " in "
              << low << ", " << high << std::endl;

    // Direct joints are never refused. Their targets are clamped into the range, and on type code
    // 24 the lower bound is 0.
    if (is_direct) {
        if (get_TypeCode() == 24) {
            low = 0;
        }
        // Example: a target of 60000 with a high limit of 50000 is written back as 50000.
        target = std::min(std::max(target, low), high);
        joining = std::min(std::max(joining, low), high);
        PutLE32(s + kTorque, static_cast<uint32_t>(target));
        PutLE32(s + kJoiningTorque, static_cast<uint32_t>(joining));
        std::cout << "KORR: SAVE torque, joining_torq in    range: min, max " << target << ", " << joining
                  << " in " << low << ", " << high << std::endl;
        return true;
    }

    const int measuring_method = static_cast<int>(GetBits(s[kMethodBits], 0, 4));
    const int measuring_mode = static_cast<int>(GetBits(s[kUnitBits], 3, 2));
    // Magnitudes are compared, so a negative target counts as in range when its absolute value is.
    const bool target_in = in_range(std::llabs(target), low, high);
    const bool joining_in = in_range(std::llabs(joining), low, high);
    // Method 1 needs only the target in range, method 2 only the joining torque, and any other
    // method needs both.
    const bool ok = target_in ? (joining_in || measuring_method == 1) : (measuring_method == 2 && joining_in);
    if (ok) {
        return true;
    }
    // The reason goes back through text, which write_847 hands to its caller as why.
    text = Translate("There are target values out of device measure range. Saving data not possible");
    text += "\nOUT OF RANGE: " + name + "\n";
    text += "MA : nennwert  " + itos(get_LowerRangeLimit()) + ":" + itos(get_UpperRangeLimit());
    text += " min,max:" + std::to_string(low) + ":" + std::to_string(high) + "\n";
    text += "js->Torque_Set_Point:" + std::to_string(target) + "\n";
    text += "js->Joining_Torque:" + std::to_string(joining) + "\n";
    text += "js->Measuring_method:" + itos(measuring_method) + "\n";
    text += "js->Measuring_mode:" + itos(measuring_mode) + "\n";
    std::cout << text << std::flush;
    return false;
}

// ---- checks --------------------------------------------------------------------------------------

std::pair<float, float> QXlib_Joint::get_TorqueRange() const {
    // The range of the joint's own device type, in its unit.
    return LookupTorqueRange(get_DeviceType(), unit);
}

std::pair<float, float> QXlib_Joint::get_AngleTolReference() const {
    // A relative angle tolerance refers to 100 (percent); otherwise the reference is the target
    // angle in degrees.
    if (tolerance_fun_angle == 1) {
        return {100.0f, 100.0f};
    }
    const float degrees = static_cast<float>(angle / 10.0);
    return {degrees, degrees};
}

// Returns the largest upper and lower tolerance the device allows. A min or max of 0 or less means
// the device range is used. Relative functions give percent; absolute ones give units of the
// joint.
std::pair<float, float> QXlib_Joint::CalcToleranceLimits(float min, float max) const {
    const TorqueRange range = LookupTorqueRange(get_DeviceType(), unit);
    const double max_range = max > 0 ? max : range.second;
    const double min_range = min > 0 ? min : range.first;
    const int target_hundredths = torque;
    const double target = target_hundredths / 100.0;

    // On 847 a relative tolerance with a target of 0 or less skips this branch and uses the
    // general formula below.
    if (get_ModelFamily() == 847 &&
        (tolerance_fun == 2 || tolerance_fun == 3 || (tolerance_fun == 1 && target > 0))) {
        // The wrench's own arithmetic, in thousandths of the unit.
        const int64_t m_max = TruncToInt(1000 * max_range);
        // a is 1.2 times the maximum, in thousandths: a maximum of 50 gives m_max 50000 and a =
        // 60000.
        const int64_t a = m_max + m_max / 5;
        const int64_t c = RoundToInt(1000 * target);
        const int64_t m_min = TruncToInt(1000 * min_range);
        if (tolerance_fun == 1) {
            // When the target is at most half of a, the upper limit is 100 %. Example: c = 40000
            // gives 2c > a, so the limit is (60000 - 40000) × 100 / 40000 = 50 %.
            const int64_t upper = (2 * c <= a ? c : a - c) * 100 / c;
            const int64_t d = TruncToInt(1000 * target);
            // The result is the percentage that brings the target down to 0.8 times the minimum.
            // Example: m_min 10000 and d 40000 give 100 - 20 = 80 %.
            int64_t lower = d == 0 ? 0 : 100 - (80 * m_min / std::llabs(d));
            // Below 0.8 times the range minimum no lower tolerance keeps the window inside.
            lower = std::max<int64_t>(lower, 0);
            std::cout << "tol faked relative RANGES pos, neg:" << upper << "," << lower << std::endl;
            return {static_cast<float>(upper), static_cast<float>(lower)};
        }
        // Absolute case: the upper limit is a - c, capped at c when a ≥ 2c. Example: c = 40000
        // gives 20000, returned as 20.0.
        int64_t u = a - c;
        if (u > 0 && a >= 2 * c) {
            u = c;
        }
        const double upper = RoundToInt(10.0 * u / 1000) / 10.0;
        // v is the target minus 0.8 times the minimum, rounded to a hundred thousandths. Example:
        // 32070 has remainder 70 and becomes 32100, returned as 32.1.
        int64_t v = TruncToInt(1000 * target) - (m_min - m_min / 5);
        const int64_t remainder = v % 100;
        v = v - remainder + (remainder > 49 ? 100 : 0);
        v = std::max<int64_t>(v, 0);
        const double lower = RoundToInt(10.0 * v / 1000) / 10.0;
        std::cout << "tol faked RANGES pos, neg:" << one_decimal(upper) << "," << one_decimal(lower)
                  << std::endl;
        return {static_cast<float>(upper), static_cast<float>(lower)};
    }

    // g is 1.2 times the maximum, and the limits are in tenths of a percent. Example: maximum 50
    // gives g = 60. Target 40 gives 4000 > 3000, so upper = 1000 × 20 / 40 = 500. Function 1
    // returns 50 %; function 2 returns 500 × 0.001 × 40 = 20.
    const double g = 1.2 * max_range;
    double upper = 1000;
    if (target_hundredths > RoundToInt(100 * 0.5 * g)) {
        upper = RoundToInt(1000 * (g - target) / target);
    }
    // When the target is below the minimum, or exactly 0.8 times it, the lower limit stays at
    // 10000 (1000 % for function 1).
    double lower = 10000;
    if (target_hundredths >= RoundToInt(100 * min_range)) {
        const float r = static_cast<float>(target - 0.8 * min_range);
        if (r != 0) {
            lower = RoundToInt(1000 * r / target);
        }
    }
    // Function 0 or an unknown function gives (0, 0).
    switch (tolerance_fun) {
        case 1:
            return {static_cast<float>(upper / 10), static_cast<float>(lower / 10)};
        case 2:
        case 3:
            return {static_cast<float>(upper * 0.001 * target), static_cast<float>(lower * 0.001 * target)};
        default:
            return {0.0f, 0.0f};
    }
}

bool QXlib_Joint::Supported(const QXlib_BaseDevice& device) const {
    // Each call starts with an empty map, so only this call's checks decide the verdict.
    violations.clear();
    const TorqueRange range = LookupTorqueRange(device.get_DeviceType(), unit);
    // The limits are in hundredths, the same unit as torque and joining_torque.
    const int max_h = RoundToInt(100.0 * range.second);
    const int min_h = RoundToInt(100.0 * range.first);
    auto outside = [&](int value) { return value < min_h || value > max_h; };
    const int family = device.get_ModelFamily();
    const int type_code = device.get_TypeCode();

    violations[QXLIB_JOINTDEV_NAME_OUT_OF_CHARSET] = !IsNameInCharset(name, family);
    // The torque is checked for methods 1, 3 and 4, the joining torque for 2, 3 and 4. On 846 the
    // joining entry flags unequal angle tolerances instead.
    if (method == 1 || method == 3 || method == 4) {
        violations[QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE] = outside(torque);
    }
    if (method == 2 || method == 3 || method == 4) {
        violations[QXLIB_JOINTDEV_JTORQUE_OUT_OF_RANGE] =
            family == 846 ? tol_upper_angle != tol_lower_angle : outside(joining_torque);
    }
    // Tolerances in tenths are compared with ten times the limits. On 846 only the upper side
    // counts.
    if (tolerance_fun >= 1 && tolerance_fun <= 3) {
        const std::pair<float, float> limits = CalcToleranceLimits(range.first, range.second);
        violations[QXLIB_JOINTDEV_TORQUE_TOLERANCE_OUT_OF_RANGE] =
            tol_upper > RoundToInt(10.0 * limits.first) ||
            (family != 846 && tol_lower > RoundToInt(10.0 * limits.second));
    }
    violations[QXLIB_JOINTDEV_FIXED_FASTENER_DETECTION_NOT_SUPPORTED] =
        fixing_detection && device.get_Capability(5) == 0;
    violations[QXLIB_JOINTDEV_TORQ_MULTIPLIER_NOT_SUPPORTED] =
        torque_multiplier != 1.0f && device.get_Capability(4) == 0;
    // Unit code 4 is accepted only on type codes 96 and 24.
    violations[QXLIB_JOINTDEV_UNIT_NOT_SUPPORTED] = unit == 4 && type_code != 96 && type_code != 24;
    // Capability 3 is needed for tolerance function 3 on either quantity.
    const bool function3_refused =
        (tolerance_fun == 3 || tolerance_fun_angle == 3) && device.get_Capability(3) == 0;
    violations[QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED] = function3_refused;

    bool steps_ok = true;
    switch (family) {
        case 847:
            if (type_code == 24) {
                violations[QXLIB_JOINTDEV_MEASUREMENT_MODE_NOT_SUPPORTED] = mode != 1 && mode != 2;
                violations[QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED] = method != 1;
                violations[QXLIB_JOINTDEV_EXTENSION_NOT_SUPPORTED] =
                    device.get_Capability(6) != 0 ? extension > 800 : extension != 0;
                violations[QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED] = function3_refused;
            } else if (type_code == 96) {
                violations[QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED] = method != 1;
                violations[QXLIB_JOINTDEV_EXTENSION_NOT_SUPPORTED] =
                    extension != 0 && device.get_Capability(6) == 0;
            }
            break;
        case 874: {
            violations[QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED] = method != 1 && method != 2;
            violations[QXLIB_JOINTDEV_MEASUREMENT_MODE_NOT_SUPPORTED] = mode != 1 && mode != 3;
            violations[QXLIB_JOINTDEV_ATTENTION_NOT_SUPPORTED] = attention != 0;
            bool allowed = true;
            if (method == 1) {
                allowed = (tolerance_fun == 0 || tolerance_fun == 2) && tolerance_fun_angle == 0;
            } else if (method == 2) {
                allowed = tolerance_fun == 0 && (tolerance_fun_angle == 0 || tolerance_fun_angle == 2);
            }
            violations[QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED] = !allowed;
            // The step comes from the table keyed by unit and device type; when there is no entry
            // or the step is 0, no step check runs. Example with step 5: torque 1250 gives 125,
            // whose tenths digit 5 passes; 1230 gives 123, whose digit 3 fails.
            const auto& step_table = TorqueStepTable();
            const auto step = step_table.find({unit, device.get_DeviceType()});
            if (step != step_table.end() && step->second != 0) {
                const int s = step->second;
                auto mark = [&](int code) {
                    steps_ok = false;
                    violations[code] = true;  // stays set when it was set already
                };
                if (tenths_digit(RoundToInt(torque / 10.0)) % s != 0) {
                    mark(QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE);
                }
                if (tenths_digit(RoundToInt(joining_torque / 10.0)) % s != 0) {
                    mark(QXLIB_JOINTDEV_JTORQUE_OUT_OF_RANGE);
                }
                if (tenths_digit(tol_upper) % s != 0 || tenths_digit(tol_lower) % s != 0) {
                    mark(QXLIB_JOINTDEV_TORQUE_TOLERANCE_OUT_OF_RANGE);
                }
            }
            break;
        }
        case 846: {
            violations[QXLIB_JOINTDEV_MEASUREMENT_MODE_NOT_SUPPORTED] = mode != 2;
            // Type code 18 accepts only the torque method.
            violations[QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED] =
                type_code == 18 ? method != 1 : (method != 1 && method != 2);
            bool allowed = true;
            if (method == 1) {
                allowed = tolerance_fun == 2 && tolerance_fun_angle == 0;
            } else if (method == 2) {
                allowed = tolerance_fun == 0 && tolerance_fun_angle == 2;
            }
            violations[QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED] = !allowed;
            // 846 stores a single tolerance, so the upper and lower sides must be equal.
            violations[QXLIB_JOINTDEV_TOLERANCE_DIFFERENT_ON_MODE] =
                tol_upper != tol_lower || tol_upper_angle != tol_lower_angle;
            break;
        }
        default:
            // An unknown family is recorded under the error code as key, which makes the verdict
            // false.
            violations[QXLIB_ERR_UNKNOWN_DEVICE] = true;
            break;
    }

    // The setting is supported only when no entry is set and the step check passed. The result is
    // stored in supported, together with verdict_device_type.
    bool answer = steps_ok;
    for (const auto& entry : violations) {
        answer = answer && !entry.second;
    }
    supported = answer;
    GetCurrentDeviceType(verdict_device_type);
    if (answer) {
        return true;
    }
    // A refusal goes through ReportOrThrow; false is returned when it does not throw.
    ReportOrThrow(QXlib_error(QXLIB_UNSUPPORTED, kSupportedSignature));
    return false;
}

int QXlib_Joint::Compare(const QXlib_Joint& other) const {
    // Returns 0 for different names, 1 for the same name with other settings, 2 when identical.
    // device_joint_id, is_direct and program_code are not compared.
    if (name != other.name) {
        return 0;
    }
    const bool equal =
        unit == other.unit && method == other.method && mode == other.mode &&
        tolerance_fun == other.tolerance_fun && tolerance_fun_angle == other.tolerance_fun_angle &&
        fixing_detection == other.fixing_detection && fix_detection_torque == other.fix_detection_torque &&
        fix_detection_angle == other.fix_detection_angle && torque_multiplier == other.torque_multiplier &&
        torque == other.torque && angle == other.angle && tol_upper == other.tol_upper &&
        tol_lower == other.tol_lower && joining_torque == other.joining_torque &&
        tol_upper_angle == other.tol_upper_angle && tol_lower_angle == other.tol_lower_angle &&
        attention == other.attention && extension == other.extension;
    return equal ? 2 : 1;
}

bool QXlib_Joint::SameStoredWrench(const QXlib_Joint& other) const {
    // Compares only the kind of slot and the wrench type, not the settings.
    return is_direct == other.is_direct && get_TypeCode() == other.get_TypeCode() &&
           get_DeviceType() == other.get_DeviceType();
}

void QXlib_Joint::SetToFactoryDefaults(QXlib_BaseDevice& device) {
    // A device whose type code is kNoDevice leaves the current base device in place.
    if (device.get_TypeCode() != kNoDevice) {
        AssignBaseDevice(device);
    }
    const int type_code = get_TypeCode();
    switch (get_ModelFamily()) {
        case 847:
            device_joint_id = 0;
            name.clear();
            is_direct = true;
            unit = 0;
            method = 1;
            if (type_code == 24) {
                mode = 1;
                torque = 0;
            } else {
                mode = type_code == 21 ? 2 : 3;
                // The integer division drops the fraction before scaling: an upper limit of 50500
                // gives 50, stored as 5000 hundredths.
                torque = 100 * (get_UpperRangeLimit() / 1000);
            }
            extension = get_DefaultExtension();
            attention = 80;
            angle = 0;
            joining_torque = 0;
            torque_multiplier = 1.0f;
            tolerance_fun = 0;
            tolerance_fun_angle = 0;
            fixing_detection = false;
            fix_detection_torque = 0;
            fix_detection_angle = 0;
            tol_upper = tol_lower = tol_upper_angle = tol_lower_angle = 0;
            break;
        case 874:
            is_direct = true;
            method = 1;
            unit = 0;
            mode = 3;
            extension = get_DefaultExtension();
            // Unlike 847 and 846, the 874 default target starts from the lower range limit.
            torque = 100 * (get_LowerRangeLimit() / 1000);
            angle = 0;
            tolerance_fun = 0;
            tolerance_fun_angle = 0;
            tol_upper = tol_lower = tol_upper_angle = tol_lower_angle = 0;
            break;
        case 846:
            is_direct = true;
            method = 1;
            unit = 0;
            mode = 2;
            extension = get_DefaultExtension();
            torque = 100 * (get_UpperRangeLimit() / 1000);
            angle = 0;
            // 846 defaults to symmetric absolute tolerances of 30000 tenths on both quantities.
            tol_upper = tol_lower = tol_upper_angle = tol_lower_angle = 30000;
            tolerance_fun = 2;
            tolerance_fun_angle = 2;
            break;
        default:
            throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                              "void QXlib::QXlib_Joint::SetToFactoryDefaults(QXlib::QXlib_BaseDevice&)");
    }
}

QXlib_JointStoreAdapter& QXlib_Joint::get_StoreAdapter() {
    // The store adapter is handed out only once a state machine is registered.
    RequireRegisteredStateMachine();
    return store_;
}

const QXlib_JointStoreAdapter& QXlib_Joint::get_StoreAdapter() const {
    RequireRegisteredStateMachine();
    return store_;
}

// ---- packed form -----------------------------------------------------------------------------

bool EncodeModeBits(unsigned char& bits, int method, int mode) {
    // Mode 2 maps to 1 and mode 3 to 2; any other mode maps to 0, in bits 0-1. Methods 1..4 map to
    // 0..3 in bits 2-3; an unknown method is encoded as 0 and false is returned.
    const unsigned mode_bits = mode == 2 ? 1 : mode == 3 ? 2 : 0;
    const bool known_method = method >= 1 && method <= 4;
    const unsigned method_bits = known_method ? static_cast<unsigned>(method - 1) : 0;
    bits = static_cast<unsigned char>(mode_bits | (method_bits << 2));
    return known_method;
}

void DecodeModeBits(unsigned char bits, int& method, int& mode) {
    // The inverse of EncodeModeBits: bit pattern 3 gives mode 0, and the method is always 1..4.
    static const int kModeOfBits[] = {1, 2, 3, 0};
    mode = kModeOfBits[bits & 0x03];
    method = ((bits >> 2) & 0x03) + 1;
}

void PackJointStruct(unsigned char* out, const unsigned char* in) {
    namespace to = joint847packed;
    namespace from = joint847;
    // The output is zeroed first. The 36-byte record ids become their 26-byte counterparts.
    std::memset(out, 0, to::kSize);
    out[to::kRecordId] = in[from::kRecordId] == kIdDirect ? kIdDirectPacked : kIdJointPacked;
    out[to::kRecordLength] = static_cast<unsigned char>(to::kSize);
    out[to::kJointId] = in[from::kJointId];
    out[to::kAttention] = in[from::kAttention];
    std::memcpy(out + to::kJoiningTorque, in + from::kJoiningTorque, 4);
    std::memcpy(out + to::kTorque, in + from::kTorque, 4);
    const unsigned char method_bits = in[from::kMethodBits];
    const unsigned char unit_bits = in[from::kUnitBits];
    unsigned char nibble = 0;
    EncodeModeBits(nibble, static_cast<int>(GetBits(method_bits, 0, 4)),
                   static_cast<int>(GetBits(unit_bits, 3, 2)));
    // nibble, the two tolerance functions, the unit in bits 8-10 and the direct flag in bit 15
    const uint32_t word =
        nibble | (method_bits & 0xF0u) | ((unit_bits & 0x07u) << 8) | ((unit_bits & 0x80u) << 8);
    // Example: method byte 0x21 (method 1, torque function 2) with unit byte 0x92 (direct, mode 2,
    // unit 2) gives nibble 0x01 and the word 0x8221. The fixing-detection bit is not carried over.
    PutLE16(out + to::kFlags, word);
    // The remaining little-endian fields are copied byte for byte into their packed positions.
    std::memcpy(out + to::kAngle, in + from::kAngle, 2);
    std::memcpy(out + to::kTolUpper, in + from::kTolUpper, 2);
    std::memcpy(out + to::kTolLower, in + from::kTolLower, 2);
    std::memcpy(out + to::kTolUpperAngle, in + from::kTolUpperAngle, 2);
    std::memcpy(out + to::kTolLowerAngle, in + from::kTolLowerAngle, 2);
    std::memcpy(out + to::kExtension, in + from::kExtension, 2);
}

}  // namespace QXlib
