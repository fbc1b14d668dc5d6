/*
 * Builds and reads byte records for three simulated device families, on top of little-endian
 * integer, float, fixed-width text and BCD helpers that write through bounds-checked at(). The
 * w847 part covers joints, sequences and results in an extended and a packed layout, and presets
 * in three forms. Its split_memory uses record_length to cut a memory image into records. The w846
 * part uses fixed-size records with float fields and space-padded names. The w874 part builds
 * presets and joint records from one shared settings body and sizes result records by kind from a
 * table.
 */
#include "sim/sim_layouts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace sim {

// Writes the low byte first, then the high byte, and drops bits above 16. For example, 0x1234
// gives 34 12. Both bytes go through at(), so the buffer must already be large enough; otherwise
// std::out_of_range is thrown.
void put_u16(Bytes& b, std::size_t at, std::uint32_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

// Adds bits 16..23 after the two bytes from put_u16, and drops anything higher. For example,
// 0x00ABCDEF gives EF CD AB.
void put_u24(Bytes& b, std::size_t at, std::uint32_t v) {
    put_u16(b, at, v);
    b.at(at + 2) = static_cast<std::uint8_t>(v >> 16);
}

// Writes two 16-bit halves with the low half first, so 0x11223344 gives 44 33 22 11.
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
    put_u16(b, at, v);
    put_u16(b, at + 2, v >> 16);
}

// Copies the float's bit pattern into an integer with memcpy, then stores it like any 32-bit
// value, low byte first.
void put_f32(Bytes& b, std::size_t at, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    put_u32(b, at, bits);
}

// Inverse of put_u16. It throws if either byte lies past the end.
std::uint32_t get_u16(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8;
}

std::uint32_t get_u24(const Bytes& b, std::size_t at) {
    return get_u16(b, at) | std::uint32_t(b.at(at + 2)) << 16;
}

std::uint32_t get_u32(const Bytes& b, std::size_t at) {
    // The high half is widened to 32 bits before the shift, so no bits are lost.
    return get_u16(b, at) | get_u16(b, at + 2) << 16;
}

// Inverse of put_f32. It rebuilds the integer little-endian and then copies its bits back into a
// float.
float get_f32(const Bytes& b, std::size_t at) {
    std::uint32_t bits = get_u32(b, at);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Always writes exactly width bytes. Longer text is cut, and shorter text is padded with spaces,
// so "AB" at width 4 gives 41 42 20 20.
void put_field(Bytes& b, std::size_t at, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        b.at(at + i) = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x20;
}

// Unlike the writers, this stops quietly at the end of the buffer instead of throwing. It skips
// zero bytes rather than ending at them, and trims trailing spaces, so it gives back put_field's
// text without its padding.
std::string get_field(const Bytes& b, std::size_t at, std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < width && at + i < b.size(); ++i) {
        if (b[at + i] != 0)
            text += static_cast<char>(b[at + i]);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::uint16_t to_bcd(const std::string& digits) {
    // Always works on four digits. Longer input keeps its first four digits, and shorter input is
    // left-padded with '0'. So "12" becomes "0012", "123456" becomes "1234", and an empty string
    // becomes "0000".
    std::string d = digits.size() > 3 ? digits.substr(0, 4) : std::string(4 - digits.size(), '0') + digits;
    std::uint16_t v = 0;
    // Each digit shifts the earlier ones up a nibble, so "1234" ends as 0x1234 with the first
    // digit in the top nibble.
    for (char c : d) v = static_cast<std::uint16_t>(v << 4 | ((c - '0') & 0x0F));
    return v;
}

namespace {

// Gives a byte with only the given bit set, or zero, for OR-ing flags together. Positions above 7
// fall outside the byte.
std::uint8_t bit(bool on, int position) {
    return static_cast<std::uint8_t>(on ? 1u << position : 0u);
}

bool test(std::uint32_t word, int position) {
    return (word >> position) & 1u;
}

// Returns at most the first n bytes. A shorter buffer comes back whole, so this never reads past
// the end.
Bytes cut(const Bytes& b, std::size_t n) {
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

}  // namespace

namespace w847 {

// Type codes 22, 24 and 96 use the extended layout at any firmware; every other code needs major
// version 2 or later. For example, type 20 on firmware 1.x gives false.
bool extended_layout(std::uint8_t type_code, std::uint8_t firmware_major) {
    return firmware_major >= 2 || type_code == 22 || type_code == 24 || type_code == 96;
}

// Compares (major, minor) in order: type 20 needs 2.8 or later, and 3.0 passes because its major
// is larger. Type 96 needs 1.3 or later, and every other type code gives false.
bool extended_loads(std::uint8_t type_code, std::uint8_t firmware_major, std::uint8_t firmware_minor) {
    auto at_least = [&](int major, int minor) {
        return firmware_major > major || (firmware_major == major && firmware_minor >= minor);
    };
    if (type_code == 20)
        return at_least(2, 8);
    if (type_code == 96)
        return at_least(1, 3);
    return false;
}

// A first byte below 0x80 marks a result record, whose fixed size depends only on the layout.
// Otherwise p[1] is a length byte, so the caller must make sure it is readable. A zero length
// counts as 2, so a walker always moves forward. An odd length is rounded up to match pad_to_even,
// so 7 gives 8.
std::size_t record_length(const std::uint8_t* p, bool extended) {
    if (p[0] < 0x80)
        return extended ? result::kExtendedSize : result::kSize;
    std::size_t n = p[1];
    if (n == 0)
        return 2;
    return n + (n & 1u);
}

namespace {

// Mode 1, 2, 3, 0 and method 1..4 as the packed form's nibble codes.
std::uint8_t packed_mode(std::uint8_t mode) {
    // decode_joint undoes this with (code + 1) % 4. For example, mode 0 becomes code 3 and back
    // again.
    return static_cast<std::uint8_t>((mode + 3) % 4);
}

// Looks at the length byte, not the vector size. The added 0xFF lies past the stated length, so
// decoders bounded by record[1] never see it. The length byte stays odd, matching record_length's
// rounding.
void pad_to_even(Bytes& record) {
    if (record[1] & 1u)
        record.push_back(0xFF);
}

}  // namespace

// The length byte is the fixed part plus the name, and only its low 8 bits are stored. Direct
// joints carry no name and number 0, so their length is just the fixed size.
Bytes joint_record(const Joint& j, bool extended) {
    Bytes r;
    std::size_t name_length = j.direct ? 0 : j.name.size();
    if (extended) {
        using namespace joint;
        r.assign(kSize, 0);
        r[kId] = j.direct ? kDirect : kJoint;
        r[kLength] = static_cast<std::uint8_t>(kSize + name_length);
        r[kNumber] = j.direct ? 0 : j.number;
        r[kAttention] = j.attention;
        put_u32(r, kTorque, static_cast<std::uint32_t>(j.torque));
        put_u16(r, kToleranceUpper, j.tolerance_upper);
        put_u16(r, kToleranceLower, j.tolerance_lower);
        put_u32(r, kJoiningTorque, static_cast<std::uint32_t>(j.joining_torque));
        put_u32(r, kFixingTorque, static_cast<std::uint32_t>(j.fixing_torque));
        put_u16(r, kAngle, static_cast<std::uint16_t>(j.angle));
        put_u16(r, kAngleToleranceUpper, j.angle_tolerance_upper);
        put_u16(r, kAngleToleranceLower, j.angle_tolerance_lower);
        put_u16(r, kFixingAngle, static_cast<std::uint16_t>(j.fixing_angle));
        put_u16(r, kExtension, j.extension);
        put_u16(r, kMultiplier, j.multiplier);
        // Method in bits 0-3, tolerance function in bits 4-5, angle tolerance function in bits
        // 6-7.
        r[kMethodBits] = static_cast<std::uint8_t>((j.method & 0x0F) | (j.tolerance_function & 3) << 4 |
                                                   (j.angle_tolerance_function & 3) << 6);
        // Unit in bits 0-2, mode in bits 3-4, fixing detection in bit 6 and the direct flag in bit
        // 7. decode_joint takes direct from the id byte instead of bit 7.
        r[kUnitBits] = static_cast<std::uint8_t>((j.unit & 7) | (j.mode & 3) << 3 |
                                                 bit(j.fixing_detection, 6) | bit(j.direct, 7));
        r[kZero] = 0x00;
        r[kEnd] = 0xFF;
    } else {
        using namespace packed_joint;
        // The packed layout has no fixing torque, fixing angle, multiplier or fixing detection. On
        // decode those stay at the Joint defaults, so they do not round-trip.
        r.assign(kSize, 0);
        r[kId] = j.direct ? kPackedDirect : kPackedJoint;
        r[kLength] = static_cast<std::uint8_t>(kSize + name_length);
        r[kNumber] = j.direct ? 0 : j.number;
        r[kAttention] = j.attention;
        put_u32(r, kJoiningTorque, static_cast<std::uint32_t>(j.joining_torque));
        put_u32(r, kTorque, static_cast<std::uint32_t>(j.torque));
        // Mode code in bits 0-1, method minus one in bits 2-3, the two tolerance functions in bits
        // 4-7, unit in bits 8-10 and direct in bit 15. For example, mode 1, method 2 and unit 3
        // give 0 | 1<<2 | 3<<8 = 0x0304.
        std::uint32_t bits = packed_mode(j.mode) | ((j.method - 1u) & 3u) << 2 |
                             (j.tolerance_function & 3u) << 4 | (j.angle_tolerance_function & 3u) << 6 |
                             (j.unit & 7u) << 8 | (j.direct ? 1u << 15 : 0u);
        put_u16(r, kBits, bits);
        put_u16(r, kAngle, static_cast<std::uint16_t>(j.angle));
        put_u16(r, kToleranceUpper, j.tolerance_upper);
        put_u16(r, kToleranceLower, j.tolerance_lower);
        put_u16(r, kAngleToleranceUpper, j.angle_tolerance_upper);
        put_u16(r, kAngleToleranceLower, j.angle_tolerance_lower);
        put_u16(r, kExtension, j.extension);
    }
    // The name follows the fixed part directly, without a terminator. Its end is known only from
    // the length byte.
    if (!j.direct)
        append(r, j.name.begin(), j.name.end());
    pad_to_even(r);
    return r;
}

// Picks the extended layout only when the first byte is kJoint or kDirect; any other id is read as
// packed. An empty record throws from at(0).
Joint decode_joint(const Bytes& record) {
    Joint j;
    std::size_t size = 0;
    if (record.at(0) == kJoint || record.at(0) == kDirect) {
        using namespace joint;
        size = kSize;
        j.direct = record[kId] == kDirect;
        j.number = record[kNumber];
        j.attention = record[kAttention];
        j.torque = static_cast<std::int32_t>(get_u32(record, kTorque));
        j.tolerance_upper = static_cast<std::uint16_t>(get_u16(record, kToleranceUpper));
        j.tolerance_lower = static_cast<std::uint16_t>(get_u16(record, kToleranceLower));
        j.joining_torque = static_cast<std::int32_t>(get_u32(record, kJoiningTorque));
        j.fixing_torque = static_cast<std::int32_t>(get_u32(record, kFixingTorque));
        j.angle = static_cast<std::int16_t>(get_u16(record, kAngle));
        j.angle_tolerance_upper = static_cast<std::uint16_t>(get_u16(record, kAngleToleranceUpper));
        j.angle_tolerance_lower = static_cast<std::uint16_t>(get_u16(record, kAngleToleranceLower));
        j.fixing_angle = static_cast<std::int16_t>(get_u16(record, kFixingAngle));
        j.extension = static_cast<std::uint16_t>(get_u16(record, kExtension));
        j.multiplier = static_cast<std::uint16_t>(get_u16(record, kMultiplier));
        j.method = record[kMethodBits] & 0x0F;
        j.tolerance_function = (record[kMethodBits] >> 4) & 3;
        j.angle_tolerance_function = (record[kMethodBits] >> 6) & 3;
        j.unit = record[kUnitBits] & 7;
        j.mode = (record[kUnitBits] >> 3) & 3;
        j.fixing_detection = test(record[kUnitBits], 6);
    } else {
        using namespace packed_joint;
        size = kSize;
        j.direct = record.at(kId) == kPackedDirect;
        j.number = record.at(kNumber);
        j.attention = record.at(kAttention);
        j.joining_torque = static_cast<std::int32_t>(get_u32(record, kJoiningTorque));
        j.torque = static_cast<std::int32_t>(get_u32(record, kTorque));
        std::uint32_t bits = get_u16(record, kBits);
        // Inverse of packed_mode: code 3 gives (3 + 1) % 4 = mode 0, and code 0 gives mode 1.
        j.mode = static_cast<std::uint8_t>(((bits & 3u) + 1) % 4);
        // Turns the stored method code 0..3 back into method 1..4.
        j.method = static_cast<std::uint8_t>(((bits >> 2) & 3u) + 1);
        j.tolerance_function = (bits >> 4) & 3;
        j.angle_tolerance_function = (bits >> 6) & 3;
        j.unit = (bits >> 8) & 7;
        j.angle = static_cast<std::int16_t>(get_u16(record, kAngle));
        j.tolerance_upper = static_cast<std::uint16_t>(get_u16(record, kToleranceUpper));
        j.tolerance_lower = static_cast<std::uint16_t>(get_u16(record, kToleranceLower));
        j.angle_tolerance_upper = static_cast<std::uint16_t>(get_u16(record, kAngleToleranceUpper));
        j.angle_tolerance_lower = static_cast<std::uint16_t>(get_u16(record, kAngleToleranceLower));
        j.extension = static_cast<std::uint16_t>(get_u16(record, kExtension));
    }
    // The name ends at the length byte, clamped to the record size, so the 0xFF pad byte is
    // excluded. Zero bytes inside the name are skipped.
    std::size_t end = std::min<std::size_t>(record.at(1), record.size());
    for (std::size_t i = size; i < end; ++i) {
        if (record[i] != 0)
            j.name += static_cast<char>(record[i]);
    }
    return j;
}

// The layout is the header up to kSteps, then one byte per step, then the name bytes. The length
// byte keeps only the low 8 bits of the total.
Bytes sequence_record(const Sequence& s) {
    using namespace sequence;
    std::size_t length = kSteps + s.steps.size() + s.name.size();
    Bytes r(length, 0);
    r[kId] = kSequence;
    r[kLength] = static_cast<std::uint8_t>(length);
    r[kNumber] = s.number;
    r[kStepCount] = static_cast<std::uint8_t>(s.steps.size());
    std::copy(s.steps.begin(), s.steps.end(), r.begin() + kSteps);
    std::copy(s.name.begin(), s.name.end(), r.begin() + static_cast<std::ptrdiff_t>(kSteps + s.steps.size()));
    pad_to_even(r);
    return r;
}

Sequence decode_sequence(const Bytes& record) {
    using namespace sequence;
    Sequence s;
    s.number = record.at(kNumber);
    std::size_t n = record.at(kStepCount);
    // Steps and name are both limited by the length byte, clamped to the record size, so padding
    // past the length is ignored.
    std::size_t end = std::min<std::size_t>(record.at(kLength), record.size());
    for (std::size_t i = 0; i < n && kSteps + i < end; ++i) s.steps.push_back(record[kSteps + i]);
    // The name is whatever lies between the last step and the length. Unlike decode_joint, zero
    // bytes are kept here. If the step count runs past the end, the name comes back empty.
    for (std::size_t i = kSteps + n; i < end; ++i) s.name += static_cast<char>(record[i]);
    return s;
}

// Time and torque keep only their low 24 bits. A negative torque is stored in 24-bit two's
// complement, so -5 becomes FB FF FF. Step and status exist only in the extended size.
Bytes result_record(const Result& r, bool extended) {
    using namespace result;
    Bytes b(extended ? kExtendedSize : kSize, 0);
    b[kSequenceNumber] = r.sequence;
    b[kJointNumber] = r.joint;
    put_u24(b, kTime, r.time_offset);
    put_u24(b, kTorque, static_cast<std::uint32_t>(r.torque));
    put_u16(b, kAngle, static_cast<std::uint16_t>(r.angle));
    if (extended) {
        b[kStep] = r.step;
        b[kStatus] = r.status;
    }
    return b;
}

Result decode_result(const Bytes& record) {
    using namespace result;
    Result r;
    r.sequence = record.at(kSequenceNumber);
    r.joint = record.at(kJointNumber);
    r.time_offset = get_u24(record, kTime);
    std::uint32_t torque = get_u24(record, kTorque);
    // Sign-extends bit 23. For example, 0xFFFFFB has that bit set, so it becomes 0xFFFFFFFB, which
    // is -5.
    r.torque = static_cast<std::int32_t>(torque & 0x800000u ? torque | 0xFF000000u : torque);
    r.angle = static_cast<std::int16_t>(get_u16(record, kAngle));
    // Chooses the extended fields from the record size rather than from a flag, so a short record
    // leaves step and status at their defaults.
    if (record.size() >= kExtendedSize) {
        r.step = record[kStep];
        r.status = record[kStatus];
    }
    return r;
}

Bytes version_record(std::uint8_t version) {
    // Id, length 4, the version, and a zero byte that keeps the record even.
    return {kVersion, 0x04, version, 0x00};
}

Bytes timebase_record(std::uint32_t seconds) {
    // Id, length 6, then the seconds as a 32-bit value at offset 2.
    Bytes r{kTimebase, 0x06, 0, 0, 0, 0};
    put_u32(r, 2, seconds);
    return r;
}

Bytes presets_record(const Presets& p, bool extended) {
    using namespace presets;
    Bytes r(kSize, 0);
    r[kId] = kDefaults;
    r[kLength] = kSize;
    // Flags 1: auto save in bit 0, lock mode in bits 1-2, sequence correction in bits 3-4,
    // calibration monitoring in bits 5-6 and calibration lock in bit 7.
    r[kFlags1] = static_cast<std::uint8_t>(bit(p.auto_save, 0) | (p.lock_mode & 3) << 1 |
                                           (p.sequence_correction & 3) << 3 |
                                           (p.calibration_monitoring & 3) << 5 | bit(p.calibration_lock, 7));
    // Flags 2: save data, password and vibrator in bits 0-2, auto tara range in bits 3-5, the
    // spare flag in bit 6 and overload lock in bit 7.
    r[kFlags2] = static_cast<std::uint8_t>(bit(p.save_data, 0) | bit(p.password_on, 1) | bit(p.vibrator, 2) |
                                           (p.auto_tara_range & 7) << 3 | bit(p.spare_flag, 6) |
                                           bit(p.overload_lock, 7));
    put_u32(r, kCalibrationDate, p.calibration_date);
    put_u32(r, kDueCount, p.calibration_due_count);
    put_u32(r, kModeMask, p.mode_mask);
    put_u16(r, kLoadInterval, p.calibration_load_interval);
    put_u16(r, kPassword, p.password);
    put_u16(r, kSecondPassword, p.second_password);
    r[kOptionCode] = p.option_code & 0x0F;
    put_field(r, kIdent, p.ident, 16);
    r[kAutoShutdown] = p.auto_shutdown_minutes;
    r[kDaysToCalibration] = p.days_to_calibration;
    r[kLoadsSetting] = p.calibration_loads_setting;
    r[kEvaluationFlags] = p.evaluation_flags;
    // The full layout is always built first, because the packed form takes its first flag byte
    // from it.
    if (extended)
        return r;

    // The packed form keeps a subset of the same values in other places.
    Bytes k(kPackedSize, 0);
    k[0] = kDefaults;
    k[1] = kPackedSize;
    // Keeps flags 1 bits 1-4 (lock mode and sequence correction) and moves calibration lock from
    // bit 7 to bit 5. Auto save and calibration monitoring are not carried here; k[4] stays zero.
    k[2] = static_cast<std::uint8_t>((r[kFlags1] & 0x1E) | (test(r[kFlags1], 7) ? 0x20 : 0));
    k[3] = p.auto_tara_range & 7;
    k[5] = p.auto_shutdown_minutes;
    put_u16(k, 6, p.calibration_load_interval);
    put_u32(k, 8, p.calibration_due_count);
    put_u32(k, 12, p.calibration_date);
    // Monitoring 1 means load check, 2 means date check, 3 means both and 0 means neither. These
    // become bits 1 and 11 of the packed flag word.
    bool load_check = p.calibration_monitoring == 1 || p.calibration_monitoring == 3;
    bool date_check = p.calibration_monitoring == 2 || p.calibration_monitoring == 3;
    // Bit 2 is set whatever the presets hold.
    std::uint32_t flags = (load_check ? 1u << 1 : 0u) | 1u << 2 | (p.save_data ? 1u << 4 : 0u) |
                          (p.password_on ? 1u << 5 : 0u) | (date_check ? 1u << 11 : 0u) |
                          (p.vibrator ? 1u << 12 : 0u);
    put_u16(k, 16, flags);
    // Keeps mode bits 0-1 and moves bits 7..17 down to bits 2..12; bits 2-6 and those above 17 are
    // dropped. For example, 0x81 gives 0x01 | 1<<2 = 0x05.
    std::uint32_t mask = (p.mode_mask & 3u) | ((p.mode_mask >> 7) & 0x7FFu) << 2;
    put_u16(k, 18, mask);
    put_field(k, 20, p.ident, 16);
    put_u16(k, 36, p.password);
    put_u16(k, 38, p.second_password);
    return k;
}

// A separate fixed layout with its own id. Bit 0 of r[2] only says whether auto shutdown is
// non-zero, because the time itself goes at offset 40. Bytes 4 and 5 stay zero.
Bytes presets_35qk2_record(const Presets& p) {
    Bytes r(presets::k35QK2Size, 0);
    r[0] = kDefaults35QK2;
    r[1] = presets::k35QK2Size;
    r[2] = static_cast<std::uint8_t>(bit(p.auto_shutdown_minutes != 0, 0) | bit(p.save_data, 2) |
                                     bit(p.vibrator, 3));
    r[3] = static_cast<std::uint8_t>((p.auto_tara_range & 7) | (p.calibration_monitoring & 3) << 3 |
                                     (p.unit_code & 3) << 5);
    r[6] = p.days_to_calibration;
    r[7] = p.calibration_loads_setting;
    put_field(r, 8, p.ident, 16);
    put_u32(r, 24, p.calibration_date);
    put_u32(r, 28, p.calibration_due_count);
    put_u32(r, 32, p.mode_mask);
    put_u16(r, 36, p.calibration_load_interval);
    put_u16(r, 38, p.auto_power_save_time);
    // Stored in seconds, so 5 minutes gives 300, and only the low 16 bits are kept.
    put_u16(r, 40, p.auto_shutdown_minutes * 60u);
    r[42] = p.peak_display_time;
    return r;
}

// Counters are written 4 bytes apart from kCounters, as many as the vector holds. kSize must cover
// them all, or at() throws.
Bytes messages_struct(const Messages& m) {
    using namespace messages;
    Bytes b(kSize, 0);
    put_u16(b, kActiveMask, m.inactive_mask);
    for (std::size_t i = 0; i < m.counters.size(); ++i) put_u32(b, kCounters + 4 * i, m.counters[i]);
    put_u16(b, kSecondMask, m.second_mask);
    return b;
}

// The extended size only adds zero bytes here; both sizes get the same four value/key pairs and
// the counter. Signed values are stored as two's complement.
Bytes loads_struct(const Loads& l, bool extended) {
    using namespace loads;
    Bytes b(extended ? kExtendedSize : kSize, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        put_u32(b, kValues + 4 * i, static_cast<std::uint32_t>(l.values[i]));
        put_u32(b, kKeys + 4 * i, l.keys[i]);
    }
    put_u32(b, kCounter, static_cast<std::uint32_t>(l.counter));
    return b;
}

// Torque keeps 24 bits, evaluation 2 bits and unit 3 bits. The text is cut at kTextSize, and
// unlike put_field a short text leaves zero bytes rather than spaces.
Bytes last_result_record(const LastResult& r) {
    using namespace last_result;
    Bytes b(kSize, 0);
    b[kByte0] = r.byte0;
    b[kByte1] = r.byte1;
    put_u24(b, kTorque, static_cast<std::uint32_t>(r.torque));
    put_u16(b, kAngle, static_cast<std::uint16_t>(r.angle));
    b[kEvaluation] = r.evaluation & 3;
    put_u32(b, kId, r.id);
    put_u32(b, kTargetTorque, static_cast<std::uint32_t>(r.target_torque));
    put_u16(b, kTolerance1, r.tolerance1);
    put_u16(b, kTolerance2, r.tolerance2);
    put_u16(b, kTargetAngle, static_cast<std::uint16_t>(r.target_angle));
    put_u16(b, kAngleTolerance1, r.angle_tolerance1);
    put_u16(b, kAngleTolerance2, r.angle_tolerance2);
    b[kModes] = r.tolerance_modes;
    b[kUnit] = r.unit & 7;
    for (std::size_t i = 0; i < kTextSize && i < r.text.size(); ++i)
        b[kText + i] = static_cast<std::uint8_t>(r.text[i]);
    return b;
}

// Only serial and the two limits are written; every other byte of the block stays zero.
Bytes main_info_block(std::uint32_t serial, std::uint32_t lower_limit, std::uint32_t upper_limit) {
    using namespace main_info;
    Bytes b(kSize, 0);
    put_u32(b, kSerial, serial);
    put_u32(b, kLowerLimit, lower_limit);
    put_u32(b, kUpperLimit, upper_limit);
    return b;
}

// Walks from offset 0 and keeps each record's start offset with a copy of its bytes. It stops at
// the first record that does not fit and returns the records before it. complete may be null. An
// empty image gives no records and reports complete.
std::vector<MemoryRecord> split_memory(const Bytes& memory, bool extended, bool* complete) {
    std::vector<MemoryRecord> records;
    std::size_t i = 0;
    bool whole = true;
    while (i < memory.size()) {
        // An id of 0x80 or more in the last byte has no length byte after it, so record_length
        // must not be called on it.
        if (memory[i] >= 0x80 && i + 1 >= memory.size()) {
            whole = false;
            break;
        }
        std::size_t n = record_length(memory.data() + i, extended);
        // Catches a record whose length, or fixed result size, runs past the image. For example, a
        // record at offset 8 with length 4 in a 10-byte image gives 12 > 10, which reports
        // incomplete.
        if (i + n > memory.size()) {
            whole = false;
            break;
        }
        records.push_back({i, Bytes(memory.begin() + static_cast<std::ptrdiff_t>(i),
                                    memory.begin() + static_cast<std::ptrdiff_t>(i + n))});
        i += n;
    }
    if (complete)
        *complete = whole;
    return records;
}

}  // namespace w847

namespace w846 {

// Fixed-size record: kind byte, number, method stored as 1 or 0, unit, a space-padded name cut to
// kNameWidth, then six little-endian floats.
Bytes joint_record(const Joint& j) {
    using namespace joint;
    Bytes b(kSize, 0);
    b[kKind] = w846::kJoint;
    b[kNumber] = j.number;
    b[kMethod] = j.angle_method ? 1 : 0;
    b[kUnit] = j.unit_code;
    put_field(b, kName, j.name, kNameWidth);
    put_f32(b, kTorque, j.torque);
    put_f32(b, kAttention, j.attention);
    put_f32(b, kJoiningTorque, j.joining_torque);
    put_f32(b, kAngle, j.angle);
    put_f32(b, kTolerance, j.tolerance);
    put_f32(b, kExtension, j.extension);
    return b;
}

// angle_method is true only when the byte is exactly 1. The name loses trailing spaces, so a name
// that ended in spaces does not round-trip exactly.
Joint decode_joint(const Bytes& record) {
    using namespace joint;
    Joint j;
    j.number = record.at(kNumber);
    j.angle_method = record.at(kMethod) == 1;
    j.unit_code = record.at(kUnit);
    j.name = get_field(record, kName, kNameWidth);
    j.torque = get_f32(record, kTorque);
    j.attention = get_f32(record, kAttention);
    j.joining_torque = get_f32(record, kJoiningTorque);
    j.angle = get_f32(record, kAngle);
    j.tolerance = get_f32(record, kTolerance);
    j.extension = get_f32(record, kExtension);
    return j;
}

Bytes sequence_record(const Sequence& s) {
    using namespace sequence;
    Bytes b(kSize, 0);
    b[kKind] = w846::kSequence;
    b[kNumber] = s.number;
    put_field(b, kName, s.name, kNameWidth);
    // Unused step slots are filled with 0xFF, and steps beyond kStepPlaces are dropped.
    for (std::size_t i = 0; i < kStepPlaces; ++i) b[kSteps + i] = i < s.steps.size() ? s.steps[i] : 0xFF;
    return b;
}

Sequence decode_sequence(const Bytes& record) {
    using namespace sequence;
    Sequence s;
    s.number = record.at(kNumber);
    s.name = get_field(record, kName, kNameWidth);
    for (std::size_t i = 0; i < kStepPlaces; ++i) {
        std::uint8_t step = record.at(kSteps + i);
        // Slots holding 0 or 0xFF are skipped wherever they appear, so those two step values never
        // come back from a decode.
        if (step != 0 && step != 0xFF)
            s.steps.push_back(step);
    }
    return s;
}

Bytes result_record(const Result& r, bool with_time) {
    using namespace result;
    Bytes b(with_time ? kTimedSize : kSize, 0);
    b[kKind] = w846::kResult;
    b[kJointNumber] = r.joint;
    b[kSequenceNumber] = r.sequence;
    put_f32(b, kTorque, r.torque);
    put_f32(b, kAngle, r.angle);
    if (with_time) {
        // Writes the 64-bit time as two 32-bit halves, low half first. A negative time keeps its
        // two's-complement bits.
        put_u32(b, kTime, static_cast<std::uint32_t>(r.time));
        put_u32(b, kTime + 4, static_cast<std::uint32_t>(static_cast<std::uint64_t>(r.time) >> 32));
    }
    return b;
}

Bytes presets_struct(const Presets& p, std::uint8_t firmware_major) {
    using namespace presets;
    // Major version 5 or later gets the long form, which carries a calibration date but no option
    // byte. Earlier versions get the short form with the option byte.
    bool long_form = firmware_major >= 5;
    Bytes b(long_form ? kLongSize : kSize, 0);
    put_field(b, kIdent, p.ident, kFieldWidth);
    put_field(b, kSecondPassword, p.second_password, kFieldWidth);
    put_field(b, kPassword, p.password, kFieldWidth);
    put_u16(b, kAutoShutdown, p.auto_shutdown_seconds);
    put_f32(b, kExtension, p.extension);
    b[kUnit] = p.unit_code;
    if (!long_form)
        b[kOptionByte] = p.option_byte;
    b[kOptionCode] = p.option_code;
    if (long_form)
        put_u32(b, kCalibrationDate, p.calibration_date);
    return b;
}

}  // namespace w846

namespace w874 {

namespace {

// Shared body of presets_struct and joint_record, which add their own BCD fields afterwards.
// Flags: unit in bits 0-1, then auto tara, password, save data, extension present, tolerance
// function 2 and mode 3 in bits 2-7. The method byte is 0xC0 for the angle method, 0 otherwise.
Bytes settings_struct(const Settings& s) {
    using namespace settings;
    Bytes b(kSize, 0);
    put_u16(b, kTorque, s.torque);
    put_u16(b, kToleranceUpper, s.tolerance_upper);
    put_u16(b, kToleranceLower, s.tolerance_lower);
    put_u16(b, kExtension, static_cast<std::uint16_t>(s.extension));
    b[kFlags] = static_cast<std::uint8_t>((s.unit_code & 3) | bit(s.auto_tara, 2) | bit(s.password_on, 3) |
                                          bit(s.save_data, 4) | bit(s.extension_present, 5) |
                                          bit(s.tolerance_function2, 6) | bit(s.mode3, 7));
    b[kMethod] = s.angle_method ? 0xC0 : 0x00;
    put_u16(b, kAngle, s.angle);
    b[kAngleToleranceUpper] = s.angle_tolerance_upper;
    b[kAngleToleranceLower] = s.angle_tolerance_lower;
    return b;
}

// A 16-bit word whose four nibbles are the digits, most significant digit first.
void put_bcd(Bytes& b, std::size_t at, const std::string& digits) {
    // The word is stored low byte first, so "1234" gives the bytes 34 12.
    put_u16(b, at, to_bcd(digits));
}

}  // namespace

// Adds password and ident as four-digit BCD to the shared settings body.
Bytes presets_struct(const Settings& s) {
    Bytes b = settings_struct(s);
    put_bcd(b, settings::kPassword, s.password);
    put_bcd(b, settings::kIdent, s.ident);
    return b;
}

Bytes joint_record(const Settings& s) {
    Bytes b = settings_struct(s);
    b[settings::kFlags] &= 0xE3;  // auto tara, password on and save data belong to the presets
    put_bcd(b, settings::kProgramCode, s.program_code);
    // The kJoint byte goes in front, so every settings offset moves up by one in the record.
    // Password and ident are not written, so those bytes stay zero.
    Bytes record{kJoint};
    append(record, b);
    return record;
}

namespace {

// Per result kind: the width of its time field and the length of its record. Kinds from 11
// on are laid out as kind 11.
struct KindLayout {
    // Number of time bytes after the kind byte, written low byte first.
    std::size_t time_width;
    // Total record length, including the kind byte.
    std::size_t length;
};
// Indexed by kind. For example, kind 8 needs 1 + 4 time + 2 torque + 2 angle = 9 bytes, which
// matches its length. Kind 1 has the same 9 bytes but no angle, so its last two bytes stay zero.
constexpr KindLayout kKinds[] = {
    {2, 4},  // 0
    {4, 9},  // 1
    {2, 7},  // 2
    {1, 6},  // 3
    {4, 7},  // 4
    {2, 5},  // 5
    {1, 4},  // 6
    {2, 4},  // 7
    {4, 9},  // 8: absolute time, angle
    {2, 7},  // 9: relative time, angle
    {1, 6},  // 10: short relative time, angle
    {2, 4},  // 11 and above
};

const KindLayout& kind_layout(std::uint8_t kind) {
    // Kinds past the table are clamped to the last entry, so kind 200 reads entry 11.
    return kKinds[std::min<std::size_t>(kind, std::size(kKinds) - 1)];
}

}  // namespace

std::size_t time_width(std::uint8_t kind) {
    return kind_layout(kind).time_width;
}

std::size_t result_length(std::uint8_t kind) {
    return kind_layout(kind).length;
}

// Bit 15 is the sign and bits 0-14 the magnitude. For example, -5 gives 0x8005 and 0 gives 0. For
// -32768 the magnitude 32768 masks to 0, giving 0x8000.
std::uint16_t signed_magnitude(std::int16_t v) {
    int magnitude = v < 0 ? -int(v) : int(v);
    return static_cast<std::uint16_t>((magnitude & 0x7FFF) | (v < 0 ? 0x8000 : 0));
}

Bytes result_record(const Result& r) {
    std::size_t w = time_width(r.kind);
    bool with_angle = r.kind == 8 || r.kind == 9 || r.kind == 10;
    // The record keeps the length of its kind even where a field would run past it (kinds
    // 0, 7 and 11 on): the reader steps by that length.
    Bytes b(std::max(result_length(r.kind), 3 + w + (with_angle ? 2 : 0)), 0);
    b[0] = r.kind;
    // Writes w time bytes low first; any higher bytes of the time are dropped.
    for (std::size_t i = 0; i < w; ++i) b[1 + i] = static_cast<std::uint8_t>(r.time >> (8 * i));
    put_u16(b, 1 + w, signed_magnitude(r.torque));
    // The angle follows the torque and is written as given, not in sign-magnitude form.
    if (with_angle)
        put_u16(b, 3 + w, r.angle);
    // Trims to the kind's length. For example, kind 0 gets 3 + 2 = 5 bytes but keeps 4, losing the
    // torque's high byte. Kind 3 gets 4 and grows to 6 with zeros.
    return cut(b, result_length(r.kind));
}

}  // namespace w874

}  // namespace sim
