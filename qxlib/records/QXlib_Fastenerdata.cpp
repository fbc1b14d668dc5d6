/*
 * Decodes one stored tightening result of an 847, 846 or 874 wrench into a result record and
 * judges it against a joint. The constructor rejects other families, checks the length
 * DevStructSize gives, then hands the bytes to the family's reader, which fills time, torque,
 * angle, ids and the result code. IsOk and IsDirect use the joint setting the registered state
 * machine holds for device_joint_id, or else the record's own joint. 874 relative times build on
 * the state machine's last 874 time, so results of one image must be read in their stored order.
 */
#include "records/QXlib_Fastenerdata.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "records/DeviceTables.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// Passed as context with every error the constructor and readers throw.
constexpr const char kConstructorSignature[] =
    "QXlib::QXlib_Fastenerdata::QXlib_Fastenerdata(const QXlib::QXlib_Device&, const void*, const "
    "QXlib::QXlib_Joint&)";

constexpr size_t kLen847Long = 12;
constexpr size_t kLen847Short = 10;
constexpr size_t kLen846 = 11;
// Read from just behind the 11-byte 846 record.
constexpr size_t kLen846Time = 8;  // the 64-bit time behind the record (hardware revision 2 on)

// 874 result records: the kind byte decides the width of the time field and whether an angle
// follows the torque.
size_t record_length_874(unsigned kind) {
    // Unknown kinds count as the shortest, 4-byte record.
    switch (kind) {
        case 1:
        case 8:
            return 9;
        case 2:
        case 4:
        case 9:
            return 7;
        case 3:
        case 10:
            return 6;
        case 5:
            return 5;
        default:
            return 4;
    }
}

// Any kind not listed here, such as 2 or 5, uses a 2-byte time.
size_t time_width_874(unsigned kind) {
    switch (kind) {
        case 1:
        case 4:
        case 8:
            return 4;  // absolute time
        case 3:
        case 6:
        case 10:
            return 1;  // seconds after the previous result
        default:
            return 2;
    }
}

bool has_angle_874(unsigned kind) {
    return kind == 8 || kind == 9 || kind == 10;
}

}  // namespace

namespace {

// Bytes of the record a family keeps, from the bytes that arrived (874: by the kind byte).
size_t record_length(const QXlib_BaseDevice& device, ByteView data) {
    // An empty view passes null, which makes an 874 record count as 4 bytes.
    return QXlib_Fastenerdata::DevStructSize(device, data.empty() ? nullptr : data.data());
}

}  // namespace

size_t QXlib_Fastenerdata::DevStructSize(const QXlib_BaseDevice& device, const void* data) {
    switch (device.get_ModelFamily()) {
        case 847:
            // Capability 1 selects the 12-byte form, otherwise 10 bytes.
            return device.get_Capability(1) != 0 ? kLen847Long : kLen847Short;
        case 846:
            return kLen846;
        case 874:
            // The record's first byte is its kind.
            return data != nullptr ? record_length_874(*static_cast<const unsigned char*>(data)) : 4;
        default:
            // Zero for any other family; the constructor refuses those.
            return 0;
    }
}

QXlib_Fastenerdata::QXlib_Fastenerdata() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

QXlib_Fastenerdata::QXlib_Fastenerdata(const QXlib_Device& device, ByteView data, const QXlib_Joint& matched)
    : QXlib_BaseDevAdapter(data.data(), std::min(record_length(device, data), data.size()), device) {
    const int family = get_ModelFamily();
    if (family != 847 && family != 846 && family != 874) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kConstructorSignature);
    }
    // The family is checked first, so an unknown device reports that error rather than a length
    // error.
    if (data.empty() || !data.holds(record_length(device, data))) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    if (family == 847) {
        // 847 decodes the kept copy; 846 and 874 get the whole view because 846 reads a time
        // behind the record and 874 may read past it.
        read_847(device, get_DevStruct());
    } else if (family == 846) {
        read_846(device, data);
    } else {
        read_874(device, data, matched);
    }
}

QXlib_Fastenerdata::~QXlib_Fastenerdata() = default;

void QXlib_Fastenerdata::read_847(const QXlib_Device& device, const unsigned char* s) {
    // Seconds after the wrench's time base, in 24 bits.
    const uint32_t offset = static_cast<uint32_t>(s[4]) * 65536u + GetLE16(s + 2);
    const QuelvStateMachine* machine = DeviceTablesStateMachine();
    // Without a state machine the time base is 0 and time is the raw offset.
    const uint32_t timebase = machine != nullptr ? static_cast<uint32_t>(machine->timebase) : 0u;
    time = static_cast<uint32_t>(offset + timebase);
    int32_t torque = static_cast<int32_t>(s[5] | (s[6] << 8) | (s[7] << 16));
    if (torque & 0x800000) {
        // Example: 0xFFFFFE becomes -2.
        torque -= 0x1000000;  // 24-bit two's complement
    }
    max_torque = torque;
    max_angle = static_cast<int16_t>(GetLE16(s + 8));
    serno = static_cast<int>(device.get_SerialNumber());
    device_joint_id = s[1];
    device_seq_id = s[0];
    if (get_Capability(1) != 0) {
        seq_position = s[10];
    }
    if (device.resultsCarryEvaluation) {
        // Low two bits are the result, bits 2 to 5 the error code.
        result = s[11] & 0x03;
        error = (s[11] >> 2) & 0x0F;
    } else {
        // Without evaluation the stored angle's sign is inverted.
        max_angle = -max_angle;
    }
}

void QXlib_Fastenerdata::read_846(const QXlib_Device& device, ByteView data) {
    const unsigned char* s = get_DevStruct();
    if (QXlib_Device::get_HardwareVersion() < 2) {
        // Older wrenches keep no clock: the result is dated when it is read, by the
        // program's calendar clock.
        const QuelvStateMachine* machine = DeviceTablesStateMachine();
        time = machine != nullptr ? machine->calendarClock() : static_cast<int64_t>(std::time(nullptr));
    } else {
        // From hardware revision 2 the view must hold 11 + 8 = 19 bytes.
        if (!data.holds(kLen846 + kLen846Time)) {
            throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
        }
        const unsigned char* clock = data.data() + kLen846;
        // Low 32 bits come first.
        time = static_cast<int64_t>(static_cast<uint64_t>(GetLE32(clock)) |
                                    (static_cast<uint64_t>(GetLE32(clock + 4)) << 32));
    }
    // Torque to thousandths and angle to tenths: 12.5 becomes 12500.
    max_torque = RoundToInt(GetFloatLE(s + 3) * 1000.0);
    max_angle = RoundToInt(GetFloatLE(s + 7) * 10.0);
    serno = static_cast<int>(device.get_SerialNumber());
    seq_position = 0;
    // A zero id leaves the current id unchanged.
    if (s[1] != 0) {
        device_joint_id = s[1];
    }
    if (s[2] != 0) {
        device_seq_id = s[2];
    }
    error = 0;
    // 1 when OK, 2 otherwise; IsOk looks up the joint by device_joint_id, so the ids must be set
    // before this line.
    result = 2 - (IsOk() ? 1 : 0);
}

void QXlib_Fastenerdata::read_874(const QXlib_Device& device, ByteView view, const QXlib_Joint& matched) {
    // An 874 record carries no joint id of its own, so the matched joint must supply one.
    if (matched.device_joint_id == 0) {
        throw QXlib_error(QXLIB_ERR_DATA_CONSISTENCY, kConstructorSignature);
    }
    serno = static_cast<int>(device.get_SerialNumber());
    seq_position = 0;
    error = 0;
    const int size_index = SizeIndex874(get_DeviceType());
    if (size_index < 0) {
        throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, kConstructorSignature);
    }
    const unsigned char* data = view.data();
    const unsigned kind = data[0];
    const size_t width = time_width_874(kind);
    // Torque behind the time, angle behind the torque; some kinds decode past their record
    // length, so the bytes actually received are what limits the reading.
    const size_t needed = 1 + width + 2 + (has_angle_874(kind) ? 2 : 0);
    // Example: kind 8 needs 1 + 4 + 2 + 2 = 9 bytes.
    if (!view.holds(needed)) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    const int unit_code = SwapUnitCode(matched.unit);
    // One decimal for this size and unit means the raw value is in tenths.
    const double divisor = Decimals874(size_index, unit_code) == 1 ? 10.0 : 1.0;
    const uint16_t raw_torque = GetLE16(data + 1 + width);
    // Sign and magnitude: bit 15 set means minus the lower 15 bits.
    const int torque = (raw_torque & 0x8000) ? -static_cast<int>(raw_torque & 0x7FFF) : raw_torque;
    // Example: raw 123 with one decimal gives 12.3, stored as 12300.
    max_torque = RoundToInt(torque / divisor * 1000);
    max_angle = has_angle_874(kind) ? GetLE16(data + 3 + width) * 10 : 0;
    device_joint_id = matched.device_joint_id;
    device_seq_id = 0;
    // Relative times count from the previous result of the same image; the state machine that
    // reads the image keeps that time.
    QuelvStateMachine* machine = DeviceTablesStateMachine();
    const int64_t previous = machine != nullptr ? machine->LastTime874() : 0;
    if (width == 4) {
        // Absolute times drop the top bit and count from kEpoch874.
        time = static_cast<int64_t>(GetLE32(data + 1) & 0x7FFFFFFFu) + kEpoch874;
    } else if (width == 2) {
        time = previous + GetLE16(data + 1);
    } else {
        time = previous + data[1];
    }
    if (machine != nullptr) {
        // The next relative record counts from this time.
        machine->set_LastTime874(time);
    }
    result = 2 - (IsOk() ? 1 : 0);
}

void QXlib_Fastenerdata::AppendToBuffer(std::string& buffer, unsigned char id) {
    // 0xFF appends nothing; otherwise only the id byte is appended, never the record's own bytes.
    if (id != 0xFF) {
        buffer += static_cast<char>(id);
    }
}

// ---- evaluation ------------------------------------------------------------------------------------

const QXlib_Joint& QXlib_Fastenerdata::evaluated_joint() const {
    if (device_joint_id != 0) {
        if (const QuelvStateMachine* machine = DeviceTablesStateMachine()) {
            return machine->get_JSetting(static_cast<unsigned>(device_joint_id));
        }
    }
    return joint;
}

bool QXlib_Fastenerdata::IsOk() const {
    const QXlib_Joint& j = evaluated_joint();
    bool ok = true;
    // Method 2 or tolerance function 0 skips the torque check.
    if (j.method != 2 && j.tolerance_fun != 0) {
        const int64_t measured = std::llabs(static_cast<long long>(get_Torque()));
        const int64_t target = static_cast<int64_t>(j.torque) * 10;  // thousandths
        int64_t up = 0;
        int64_t low = 0;
        if (j.tolerance_fun == 1) {
            const float t = static_cast<float>(j.torque / 100.0);
            // Tolerances in tenths of a percent: torque 2000 gives t = 20.0 and tolerance 50 gives
            // 5.0 * 20.0 * 10 = 1000, against a target of 20000.
            up = TruncToInt(j.tol_upper / 10.0 * t * 10);
            low = TruncToInt(t * (j.tol_lower / 10.0) * 10);
        } else {
            // Otherwise the tolerances are absolute, scaled by 100 to thousandths.
            up = static_cast<int64_t>(j.tol_upper) * 100;
            low = static_cast<int64_t>(j.tol_lower) * 100;
        }
        ok = measured >= target - low && measured <= target + up;
    }
    // Method 1 judges torque alone.
    if (j.method == 1) {
        return ok;
    }
    if (j.tolerance_fun_angle != 0) {
        const int64_t measured = std::llabs(static_cast<long long>(max_angle));
        int64_t up = j.tol_upper_angle;
        int64_t low = j.tol_lower_angle;
        if (j.tolerance_fun_angle == 1) {
            const float a = static_cast<float>(j.angle / 10.0);
            // Example: angle 900 gives a = 90.0; tolerance 100 gives 10.0 * 90.0 / 10 = 90.
            up = TruncToInt(j.tol_upper_angle / 10.0 * a / 10);
            low = TruncToInt(j.tol_lower_angle / 10.0 * a / 10);
        }
        ok = ok && measured >= j.angle - low && measured <= j.angle + up;
    }
    return ok;
}

bool QXlib_Fastenerdata::IsDirect() const {
    return evaluated_joint().is_direct;
}

int QXlib_Fastenerdata::get_Torque() const {
    // Scales by the factor of the record's own joint unit; the 1000 and 0.001 cancel.
    return RoundToInt(1000 * UnitFactor(static_cast<unsigned char>(joint.unit)) * max_torque * 0.001);
}

std::string QXlib_Fastenerdata::get_ExtendedData(int id) {
    return extended_data[id];
}

QXlib_StoreAdapter& QXlib_Fastenerdata::get_StoreAdapter() {
    // Access requires a registered state machine.
    RequireRegisteredStateMachine();
    return store_;
}

const QXlib_StoreAdapter& QXlib_Fastenerdata::get_StoreAdapter() const {
    RequireRegisteredStateMachine();
    return store_;
}

}  // namespace QXlib
