/*
 * Implements the presets record. The constructor decodes one of four struct layouts (847 standard,
 * 847 type code 24, 846, 874) into named settings. AppendToBuffer writes them back into the kept
 * raw struct, patching only known bits, so bytes the record does not model survive from the
 * wrench. DevStructSize picks the layout length from family, type code and, for 846, firmware
 * version. Factory defaults, the direct-mode joint merge and the mode and unit bit setters change
 * the fields that a later AppendToBuffer writes. For an 847 without capability 1, the full struct
 * is repacked into a shorter layout by PackPresetsStruct.
 */
#include "records/QXlib_DevicePresets.h"

#include <cstdlib>
#include <cstring>

#include "Misc/itos.h"
#include "records/FactorySettings.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"
#include "records/Rounding.h"
#include "records/StructLayouts.h"

namespace QXlib {

namespace {

// Used only for the too-short-input error of the reading constructor.
constexpr const char kConstructorSignature[] =
    "QXlib::QXlib_DevicePresets::QXlib_DevicePresets(const QXlib::QXlib_BaseDevice&, const void*)";

// Record ids of the 847 presets structs.
constexpr unsigned char kIdDefaults = 0x86;       // 847 standard struct
// Written into the record id byte by write_847 and write_35qk2 on every append; the 846 and 874
// writers set no id.
constexpr unsigned char kIdDefaults35QK2 = 0x8E;  // 847 type 24

// Wrenches count calibration dates from 1 January 2015 (local midnight at UTC+1); older dates
// cannot be shown and are raised to it.
constexpr int64_t kEarliestCalibrationDate = 1420066800;

constexpr int kModeBits = 21;
// Bits 0..20 set. Bits 21..31 of the visibility mask can still be set one by one, but they lie
// outside "all modes".
constexpr uint32_t kAllModesMask = (1u << kModeBits) - 1;

// A four-digit wrench password: the number as the C library reads leading digits, low 16 bits.
uint16_t password_value(const std::string& text) {
    // Examples: "0042" gives 42, "12ab" gives 12, and "" or "abc" gives 0. 70000 keeps its low 16
    // bits as 4464, and "-1" becomes 65535.
    return static_cast<uint16_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::string password_text(uint16_t value) {
    return itos0(value, 4);
}

// The wrench counts the automatic shutdown in seconds, 16 bits wide: the low 16 bits of the
// minutes times 60, computed without a signed overflow for any number of minutes.
uint32_t shutdown_seconds(int32_t minutes) {
    // Example: 15 minutes give 900 seconds. 1200 minutes give 72000, which PutLE16 stores as 72000
    // − 65536 = 6464.
    return static_cast<uint32_t>(minutes) * 60u;
}

// Sequence correction: the wrench codes 0..3 stand for the settings 1, 0, 3, 2.
int correction_from_code(unsigned code) {
    static const int kSetting[] = {1, 0, 3, 2};
    // The mask keeps the index in 0..3 whatever the field holds.
    return kSetting[code & 3];
}

// Inverse of correction_from_code for settings 0..3. Any other setting gets code 1, which reads
// back as setting 0.
unsigned correction_to_code(int setting) {
    switch (setting) {
        case 1:
            return 0;
        case 3:
            return 2;
        case 2:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

// No raw bytes and a default identity (family 255). AppendToBuffer throws until an identity is
// assigned, for example through SetToFactoryDefaults or QXlib_Device::AppendPresetsToBuffer.
QXlib_DevicePresets::QXlib_DevicePresets() : QXlib_BaseDevAdapter(nullptr, 0, QXlib_BaseDevice()) {}

QXlib_DevicePresets::QXlib_DevicePresets(const QXlib_BaseDevice& device, ByteView raw)
    : QXlib_BaseDevAdapter(raw.data(), std::min(DevStructSize(device), raw.size()), device) {
    // The base keeps at most as many bytes as the input holds before this check runs. Input
    // shorter than the family's struct is then refused. DevStructSize has already thrown in the
    // initializer for an unknown family.
    if (!raw.holds(DevStructSize(device))) {
        throw QXlib_error(QXLIB_ERR_DGM_INVALID_LENGTH, kConstructorSignature);
    }
    // Set before decoding because the 846 and 874 structs carry no vibrator bit; for them the
    // record reports it on.
    vibrator = true;
    const unsigned char* s = get_DevStruct();
    switch (get_ModelFamily()) {
        case 847:
            if (get_TypeCode() == 24) {
                read_35qk2(s);
            } else {
                read_847(s);
            }
            break;
        case 846:
            read_846(s);
            break;
        case 874:
            read_874(s);
            break;
        default:
            break;  // DevStructSize has refused every other family
    }
}

QXlib_DevicePresets::~QXlib_DevicePresets() = default;

// 846 firmware below main version 5 uses the short struct. The long one carries a calibration date
// instead of the option byte, and read_846 and write_846 tell the two apart by the kept length.
size_t QXlib_DevicePresets::DevStructSize(const QXlib_BaseDevice& device) {
    switch (device.get_ModelFamily()) {
        case 847:
            return device.get_TypeCode() == 24 ? presets35qk2::kSize : presets847::kSize;
        case 874:
            return presets874::kSize;
        case 846:
            return device.get_FirmwareMainVersion() < 5 ? presets846::kSizeShort : presets846::kSize;
        default:
            throw QXlib_error(
                QXLIB_ERR_UNKNOWN_DEVICE,
                "static size_t QXlib::QXlib_DevicePresets::DevStructSize(const QXlib::QXlib_BaseDevice&)");
    }
}

// ---- reading ---------------------------------------------------------------------------------

void QXlib_DevicePresets::read_847(const unsigned char* s) {
    using namespace presets847;
    // First flag byte: bit 0 auto save, bits 1-2 lock mode, bits 3-4 correction code, bits 5-6
    // monitoring, bit 7 calibration lock.
    auto_save = GetBit(s[kFlags], 0);
    wrench_lock_mode = static_cast<int32_t>(GetBits(s[kFlags], 1, 2));
    sequence_correction = correction_from_code(GetBits(s[kFlags], 3, 2));
    calibration_monitoring = static_cast<int32_t>(GetBits(s[kFlags], 5, 2));
    // Monitoring values: 1 loads, 2 date, 3 both, 0 neither. The two booleans are the form the
    // writers use.
    load_check_on = calibration_monitoring == 1 || calibration_monitoring == 3;
    date_check_on = calibration_monitoring == 2 || calibration_monitoring == 3;
    calibration_lock = GetBit(s[kFlags], 7);
    save_data = GetBit(s[kFlags2], 0);
    password_on = GetBit(s[kFlags2], 1);
    vibrator = GetBit(s[kFlags2], 2);
    auto_tara_range = static_cast<int32_t>(GetBits(s[kFlags2], 3, 3));
    spare_flag = GetBit(s[kFlags2], 6);
    overload_lock = GetBit(s[kFlags2], 7);
    const uint32_t date = GetLE32(s + kCalibrationDate);
    // A zero date is shown as the earliest date the wrench supports.
    calibration_date = date == 0 ? kEarliestCalibrationDate : date;
    calibration_due_count = GetLE32(s + kDueCount);
    mode_visibility_mask = GetLE32(s + kModeMask);
    calibration_load_interval = GetLE16(s + kLoadInterval);
    password = password_text(GetLE16(s + kPassword));
    second_password = password_text(GetLE16(s + kSecondPassword));
    option_code = static_cast<int32_t>(GetBits(s[kOptionCode], 0, 4));
    FieldToString(ident_number, s + kIdent, kIdentWidth);
    auto_shutdown_minutes = s[kAutoShutdown];
    days_to_calibration = s[kDaysToCalibration];
    calibration_loads_setting = s[kCalibrationLoads];
    sequence_evaluation = GetBit(s[kFlags3], 0);
    confirm_nok_extended = GetBit(s[kFlags3], 1);
    confirm_nok = GetBit(s[kFlags3], 2);
    flexible_nok_confirmation = GetBit(s[kFlags3], 5);
    switch_header_row = GetBit(s[kFlags3], 7);
}

// Same settings as the 847 struct in a different bit arrangement, plus unit, power-save, buzzer
// and peak-time fields that struct lacks.
void QXlib_DevicePresets::read_35qk2(const unsigned char* s) {
    using namespace presets35qk2;
    auto_save = GetBit(s[kFlags], 0);
    auto_power_save = GetBit(s[kFlags], 1);
    save_data = GetBit(s[kFlags], 2);
    vibrator = GetBit(s[kFlags], 3);
    buzzer = GetBit(s[kFlags], 4);
    auto_tara = GetBit(s[kFlags], 5);
    zero_force = GetBit(s[kFlags], 6);
    li_ion_battery = GetBit(s[kFlags], 7);
    auto_tara_range = static_cast<int32_t>(GetBits(s[kFlags2], 0, 3));
    calibration_monitoring = static_cast<int32_t>(GetBits(s[kFlags2], 3, 2));
    load_check_on = calibration_monitoring == 1 || calibration_monitoring == 3;
    date_check_on = calibration_monitoring == 2 || calibration_monitoring == 3;
    // The struct's 2-bit code 0..3 maps to unit indices. write_35qk2 inverts this, so any other
    // unit index (3 or 5) is written as code 0, N·m.
    static const int kUnitOfCode[] = {0, 4, 1, 2};  // N·m, cN·m, in·lb, ft·lb
    unit = kUnitOfCode[GetBits(s[kFlags2], 5, 2)];
    default_unit_on = GetBit(s[kFlags2], 7);
    unit_bits = static_cast<unsigned char>(GetBits(s[kUnitBits], 0, 4));
    days_to_calibration = s[kDaysToCalibration];
    calibration_loads_setting = s[kCalibrationLoads];
    FieldToString(ident_number, s + kIdent, kIdentWidth);
    const uint32_t date = GetLE32(s + kCalibrationDate);
    calibration_date = date == 0 ? kEarliestCalibrationDate : date;
    calibration_due_count = GetLE32(s + kDueCount);
    mode_visibility_mask = GetLE32(s + kModeMask);
    calibration_load_interval = GetLE16(s + kLoadInterval);
    auto_power_save_time = GetLE16(s + kPowerSaveTime);
    // Integer division truncates: 150 seconds read as 2 minutes and are written back as 120.
    auto_shutdown_minutes = GetLE16(s + kAutoShutdown) / 60;  // the wrench counts seconds
    peak_display_time = s[kPeakDisplayTime];
}

void QXlib_DevicePresets::read_846(const unsigned char* s) {
    using namespace presets846;
    FieldToString(ident_number, s + kIdent, kTextWidth);
    FieldToString(second_password, s + kSecondPassword, kTextWidth);
    FieldToString(password, s + kPassword, kTextWidth);
    // The 846 struct has no password switch, so a non-empty password counts as on. Likewise, a
    // non-zero shutdown time counts as auto save.
    password_on = !password.empty();
    auto_shutdown_minutes = GetLE16(s + kAutoShutdown) / 60;
    auto_save = auto_shutdown_minutes != 0;
    extension = GetFloatLE(s + kExtension);
    unit = SwapUnitCode(s[kUnit]);
    // The struct length decides which variant was read, since the kept length equals kSize only
    // for the long struct.
    const bool long_struct = get_DevStructLen() == kSize;
    if (!long_struct) {
        option_byte = s[kOptionByte];
    }
    // Wrench codes 1..4 map to option codes 2, 3, 5 and 4, and anything else to 1. write_846 maps
    // option 1 to code 0, so a read code 0 or 5 and above is written back as 0.
    switch (s[kOptionCode]) {
        case 1:
            option_code = 2;
            break;
        case 2:
            option_code = 3;
            break;
        case 3:
            option_code = 5;
            break;
        case 4:
            option_code = 4;
            break;
        default:
            option_code = 1;
            break;
    }
    if (long_struct) {
        calibration_date = GetLE32(s + kCalibrationDate);
    }
}

void QXlib_DevicePresets::read_874(const unsigned char* s) {
    using namespace presets874;
    password = BcdToString(GetLE16(s + kPassword));
    ident_number = BcdToString(GetLE16(s + kIdent));
    auto_tara = GetBit(s[kFlags], 2);
    password_on = GetBit(s[kFlags], 3);
    // With the password switch off, the BCD password is discarded, and a later write then stores
    // the BCD form of an empty text.
    if (!password_on) {
        password.clear();
    }
    save_data = GetBit(s[kFlags], 4);
}

// ---- writing ---------------------------------------------------------------------------------

void QXlib_DevicePresets::AppendToBuffer(std::string& buffer, unsigned char) {
    // The family is checked here so that an unknown family throws with this method's signature
    // before DevStructSize runs. The id argument is ignored.
    const int family = get_ModelFamily();
    if (family != 847 && family != 846 && family != 874) {
        throw QXlib_error(
            QXLIB_ERR_UNKNOWN_DEVICE,
            "virtual void QXlib::QXlib_DevicePresets::AppendToBuffer(std::string&, unsigned char)");
    }
    // A record that was not read from a wrench gets a zeroed struct of its family's length.
    resize_raw(DevStructSize(get_BaseDevice()));
    if (family == 847) {
        if (get_TypeCode() == 24) {
            write_35qk2(buffer);
        } else {
            write_847(buffer);
        }
    } else if (family == 846) {
        write_846(buffer);
    } else {
        write_874(buffer);
    }
}

// Raises the record's own date too, not only the struct. With the date check off, the earliest
// date is written, but calibration_date keeps its value for later.
void QXlib_DevicePresets::write_calibration_date(unsigned char* field) {
    if (calibration_date < kEarliestCalibrationDate) {
        calibration_date = kEarliestCalibrationDate;
    }
    PutLE32(field, static_cast<uint32_t>(date_check_on ? calibration_date : kEarliestCalibrationDate));
}

void QXlib_DevicePresets::write_847(std::string& buffer) {
    using namespace presets847;
    unsigned char* s = raw();
    s[kRecordId] = kIdDefaults;
    s[kRecordLength] = static_cast<unsigned char>(kSize);
    PutBit(s[kFlags], 0, auto_save);
    // Only type code 22 keeps its lock mode; every other 847 writes 0 even if a non-zero mode was
    // read.
    PutBits(s[kFlags], 1, 2, get_TypeCode() == 22 ? static_cast<unsigned>(wrench_lock_mode) : 0u);
    PutBits(s[kFlags], 3, 2, correction_to_code(sequence_correction));
    // The stored monitoring value is rebuilt from the two booleans, overriding what was read.
    // Example: date check on and load check off give 2.
    calibration_monitoring = date_check_on && load_check_on ? 3 : date_check_on ? 2 : load_check_on ? 1 : 0;
    PutBits(s[kFlags], 5, 2, static_cast<unsigned>(calibration_monitoring));
    PutBit(s[kFlags], 7, calibration_lock);
    PutBit(s[kFlags2], 0, save_data);
    PutBit(s[kFlags2], 1, password_on);
    PutBit(s[kFlags2], 2, vibrator);
    PutBit(s[kFlags2], 6, spare_flag);
    PutBit(s[kFlags2], 7, overload_lock);
    write_calibration_date(s + kCalibrationDate);
    // The due count and interval change only when load checking is on and a restart was requested;
    // otherwise the bytes read from the wrench stay. The flag is cleared so that a second append
    // does not reset the count again, but it stays set while load checking is off.
    if (load_check_on && restart_load_counting) {
        PutLE32(s + kDueCount, 0);
        PutLE16(s + kLoadInterval, static_cast<uint32_t>(calibration_load_interval));
        restart_load_counting = false;
    }
    PutLE32(s + kModeMask, mode_visibility_mask);
    PutLE16(s + kPassword, password_value(password));
    PutLE16(s + kSecondPassword, password_value(second_password));
    PutBits(s[kOptionCode], 0, 4, static_cast<unsigned>(option_code));
    StringToField(ident_number, s + kIdent, kIdentWidth);
    // One byte: minutes above 255 keep only their low 8 bits.
    s[kAutoShutdown] = static_cast<unsigned char>(auto_shutdown_minutes);
    s[kDaysToCalibration] = static_cast<unsigned char>(days_to_calibration);
    s[kCalibrationLoads] = static_cast<unsigned char>(calibration_loads_setting);
    PutBit(s[kFlags3], 0, sequence_evaluation);
    PutBit(s[kFlags3], 1, confirm_nok_extended);
    PutBit(s[kFlags3], 2, confirm_nok);
    PutBit(s[kFlags3], 5, flexible_nok_confirmation);
    PutBit(s[kFlags3], 7, switch_header_row);
    // Capability 1 defaults to 1 in the identity block, so the full struct is written unless the
    // wrench cleared it.
    if (get_Capability(1) != 0) {
        buffer.append(reinterpret_cast<const char*>(s), kSize);
    } else {
        unsigned char packed[presets847packed::kSize];
        PackPresetsStruct(packed, s);
        buffer.append(reinterpret_cast<const char*>(packed), presets847packed::kSize);
    }
}

void QXlib_DevicePresets::write_35qk2(std::string& buffer) {
    using namespace presets35qk2;
    unsigned char* s = raw();
    s[kRecordId] = kIdDefaults35QK2;
    s[kRecordLength] = static_cast<unsigned char>(kSize);
    PutBit(s[kFlags], 0, auto_save);
    PutBit(s[kFlags], 1, auto_power_save);
    PutBit(s[kFlags], 2, save_data);
    PutBit(s[kFlags], 3, vibrator);
    PutBit(s[kFlags], 4, buzzer);
    PutBit(s[kFlags], 5, auto_tara);
    PutBit(s[kFlags], 6, zero_force);
    PutBit(s[kFlags], 7, li_ion_battery);
    calibration_monitoring = date_check_on && load_check_on ? 3 : date_check_on ? 2 : load_check_on ? 1 : 0;
    PutBits(s[kFlags2], 3, 2, static_cast<unsigned>(calibration_monitoring));
    // Inverse of kUnitOfCode in read_35qk2: 2→3, 4→1, 1→2, everything else→0.
    const unsigned unit_code = unit == 2 ? 3 : unit == 4 ? 1 : unit == 1 ? 2 : 0;
    PutBits(s[kFlags2], 5, 2, unit_code);
    PutBit(s[kFlags2], 7, default_unit_on);
    PutBits(s[kUnitBits], 0, 4, unit_bits);
    s[kZero] = 0;
    s[kDaysToCalibration] = static_cast<unsigned char>(days_to_calibration);
    s[kCalibrationLoads] = static_cast<unsigned char>(calibration_loads_setting);
    StringToField(ident_number, s + kIdent, kIdentWidth);
    write_calibration_date(s + kCalibrationDate);
    // Unlike the 847 writer, a restart resets the due count even with load checking off. The
    // interval is written on a restart or whenever load checking is on, and the flag is cleared in
    // either case.
    const bool restart = restart_load_counting;
    if (restart) {
        PutLE32(s + kDueCount, 0);
    }
    if (restart || load_check_on) {
        PutLE16(s + kLoadInterval, static_cast<uint32_t>(calibration_load_interval));
        restart_load_counting = false;
    }
    PutLE32(s + kModeMask, mode_visibility_mask);
    PutLE16(s + kPowerSaveTime, static_cast<uint32_t>(auto_power_save_time));
    PutLE16(s + kAutoShutdown, shutdown_seconds(auto_shutdown_minutes));
    s[kPeakDisplayTime] = static_cast<unsigned char>(peak_display_time);
    s[kZero2] = 0;
    PutLE32(s + kTail, 0);
    buffer.append(reinterpret_cast<const char*>(s), kSize);
}

void QXlib_DevicePresets::write_846(std::string& buffer) {
    using namespace presets846;
    unsigned char* s = raw();
    // Clears the record's own passwords, not only the struct fields, so they stay empty after the
    // write.
    if (!password_on) {
        password.clear();
        second_password.clear();
    }
    StringToField(ident_number, s + kIdent, kTextWidth);
    StringToField(second_password, s + kSecondPassword, kTextWidth);
    StringToField(password, s + kPassword, kTextWidth);
    PutLE16(s + kAutoShutdown, shutdown_seconds(auto_shutdown_minutes));
    PutFloatLE(s + kExtension, extension);
    s[kUnit] = static_cast<unsigned char>(SwapUnitCode(unit));
    const bool long_struct = get_DevStructLen() == kSize;
    if (!long_struct) {
        s[kOptionByte] = static_cast<unsigned char>(option_byte);
    }
    switch (option_code) {
        case 4:
            s[kOptionCode] = 4;
            break;
        case 2:
            s[kOptionCode] = 1;
            break;
        case 3:
            s[kOptionCode] = 2;
            break;
        case 5:
            s[kOptionCode] = 3;
            break;
        default:
            s[kOptionCode] = 0;
            break;
    }
    if (long_struct) {
        PutLE32(s + kCalibrationDate, static_cast<uint32_t>(calibration_date));
    }
    // After resize_raw, the kept length equals DevStructSize, so this appends the short or long
    // 846 struct to match the firmware version.
    buffer.append(reinterpret_cast<const char*>(s), get_DevStructLen());
}

void QXlib_DevicePresets::write_874(std::string& buffer) {
    using namespace presets874;
    unsigned char* s = raw();
    PutLE16(s + kPassword, StringToBcd(password));
    PutLE16(s + kIdent, StringToBcd(ident_number));
    // The struct holds tenths as a 16-bit signed value, truncated toward zero: 17.5 gives 175, and
    // 17.56 also gives 175.
    PutLE16(s + kExtension, static_cast<uint16_t>(static_cast<int16_t>(TruncToInt(extension * 10.0))));
    PutBit(s[kFlags], 2, auto_tara);
    PutBit(s[kFlags], 3, password_on);
    PutBit(s[kFlags], 4, save_data);
    // Exact float comparison with the identity's default extension; get_DefaultExtension can throw
    // for an unknown family.
    PutBit(s[kFlags], 5, extension != get_BaseDevice().get_DefaultExtension());
    buffer.append(reinterpret_cast<const char*>(s), kSize);
}

void PackPresetsStruct(unsigned char* out, const unsigned char* in) {
    namespace to = presets847packed;
    namespace from = presets847;
    // Zeroing first leaves every packed byte that is not copied below at 0.
    std::memset(out, 0, to::kSize);
    out[to::kRecordId] = in[from::kRecordId];
    out[to::kRecordLength] = static_cast<unsigned char>(to::kSize);
    // wrench lock mode and sequence correction stay in bits 1-4, the calibration lock moves to bit 5
    out[to::kFlags] =
        static_cast<unsigned char>((in[from::kFlags] & 0x1E) | (GetBit(in[from::kFlags], 7) ? 0x20 : 0));
    out[to::kAutoTaraRange] = static_cast<unsigned char>(GetBits(in[from::kFlags2], 3, 3));
    out[to::kZero] = 0;
    out[to::kAutoShutdown] = in[from::kAutoShutdown];
    std::memcpy(out + to::kLoadInterval, in + from::kLoadInterval, 2);
    std::memcpy(out + to::kDueCount, in + from::kDueCount, 4);
    std::memcpy(out + to::kCalibrationDate, in + from::kCalibrationDate, 4);
    const unsigned monitoring = GetBits(in[from::kFlags], 5, 2);
    // The packed flag word always has bit 2 set; the other bits below come from load check, save
    // data, password, date check and vibrator.
    uint32_t flags = 1u << 2;
    if (monitoring == 1 || monitoring == 3) {
        flags |= 1u << 1;
    }
    if (GetBit(in[from::kFlags2], 0)) {
        flags |= 1u << 4;
    }
    if (GetBit(in[from::kFlags2], 1)) {
        flags |= 1u << 5;
    }
    if (monitoring == 2 || monitoring == 3) {
        flags |= 1u << 11;
    }
    if (GetBit(in[from::kFlags2], 2)) {
        flags |= 1u << 12;
    }
    PutLE16(out + to::kFlagWord, flags);
    const uint32_t mask = GetLE32(in + from::kModeMask);
    // Mode bits 0-1 stay and bits 7..17 move to 2..12, while bits 2..6 and 18 and above are
    // dropped. Example: all 21 modes (0x1FFFFF) pack to 0x1FFF.
    PutLE16(out + to::kModeMask, (mask & 0x3u) | (((mask >> 7) & 0x7FFu) << 2));
    std::memcpy(out + to::kIdent, in + from::kIdent, from::kIdentWidth);
    std::memcpy(out + to::kPassword, in + from::kPassword, 2);
    std::memcpy(out + to::kSecondPassword, in + from::kSecondPassword, 2);
}

// ---- factory defaults and the direct-mode joint ---------------------------------------------

void QXlib_DevicePresets::SetToFactoryDefaults(QXlib_BaseDevice& device) {
    // The identity is taken only from a device that has a type code, so a default-constructed
    // device leaves this record's identity as it is. An unknown family still throws below.
    if (device.get_TypeCode() != kNoDevice) {
        AssignBaseDevice(device);
    }
    const int type_code = get_TypeCode();
    switch (get_ModelFamily()) {
        case 847:
            save_data = type_code != 24;
            ident_number.clear();
            // OR sets all 21 mode bits and keeps bits 21..31 as they were.
            mode_visibility_mask |= kAllModesMask;
            date_check_on = false;
            load_check_on = false;
            calibration_load_interval = 5000;
            calibration_date = kEarliestCalibrationDate;
            auto_shutdown_minutes = type_code == 24 ? 2 : 15;
            auto_power_save_time = type_code == 24 ? 30 : 15;
            // Makes the next append reset the due count: the 847 writer does this only with load
            // checking on, while the type-24 writer always does.
            restart_load_counting = true;
            password_on = false;
            vibrator = true;
            auto_save = type_code != 22;
            password = GetFactorySetting(kFactoryPinSetting);
            second_password = GetFactorySetting(kFactoryAdjustmentPasswordSetting);
            overload_lock = false;
            sequence_evaluation = false;
            confirm_nok_extended = false;
            confirm_nok = false;
            flexible_nok_confirmation = false;
            calibration_lock = false;
            spare_flag = false;
            wrench_lock_mode = 0;
            auto_tara_range = 1;
            days_to_calibration = 0;
            calibration_loads_setting = 0;
            sequence_correction = type_code == 20 || type_code == 96 ? 1 : 0;
            li_ion_battery = false;
            option_byte = 12;
            option_code = 0;
            unit = 0;
            default_unit_on = false;
            unit_bits = 0;
            buzzer = true;
            auto_tara = false;
            zero_force = false;
            peak_display_time = 3;
            switch_header_row = true;
            // Depends on the identity's range limits and type code, and throws for an 847 type
            // code that get_DefaultExtensions does not handle.
            extension = get_BaseDevice().get_DefaultExtension();
            break;
        case 874:
            save_data = true;
            ident_number.clear();
            extension = get_BaseDevice().get_DefaultExtension();
            password.clear();
            password_on = false;
            unit = 0;
            auto_tara = false;
            break;
        case 846:
            ident_number.clear();
            auto_shutdown_minutes = 3;
            // The limit is in thousandths of N·m: an upper limit of 60000 gives 17.5 and 61000
            // gives 25.0.
            extension = get_UpperRangeLimit() < 61000 ? 17.5f : 25.0f;
            password.clear();
            second_password.clear();
            unit = 0;
            option_byte = 12;
            option_code = 1;
            break;
        default:
            throw QXlib_error(
                QXLIB_ERR_UNKNOWN_DEVICE,
                "void QXlib::QXlib_DevicePresets::SetToFactoryDefaults(QXlib::QXlib_BaseDevice&)");
    }
}

// 846 copies only unit and extension, for write_846 to store. 847 ignores the joint. 874 also
// patches the raw struct here, since write_874 writes no unit, torque or tolerance fields.
void QXlib_DevicePresets::merge_with_DirectJoint(const QXlib_Joint& joint) {
    const int family = get_ModelFamily();
    if (family == 846) {
        unit = joint.unit;
        extension = joint.extension;
        return;
    }
    if (family != 874) {
        return;
    }
    using namespace presets874;
    unit = joint.unit;
    extension = joint.extension;
    // A record never read from a wrench first gets a zero-filled struct of full length to patch.
    resize_raw(kSize);
    unsigned char* s = raw();
    const unsigned unit_code = static_cast<unsigned>(SwapUnitCode(joint.unit));
    PutBits(s[kFlags], 0, 2, unit_code);
    const int size_index = SizeIndex874(get_DeviceType());
    // Throws for a Device_Type outside 39..45, after unit, extension and the unit bits have
    // already been changed.
    if (size_index < 0) {
        throw QXlib_error(
            QXLIB_ERR_UNKNOWN_DEVICE,
            "void QXlib::QXlib_DevicePresets::merge_with_DirectJoint(const QXlib::QXlib_Joint&)");
    }
    // Values are scaled by 10 when the size and unit table gives one decimal, otherwise by 1.
    const int64_t factor = Decimals874(size_index, static_cast<int>(unit_code)) == 1 ? 10 : 1;
    // Tenths rounded to whole units (integer division as the wrench software does it), in 64
    // bits so that no value of the joint overflows; the fields take the low bits.
    auto tenths_to_units = [](int64_t tenths) { return static_cast<uint32_t>((tenths + 5) / 10); };
    // The tolerance flag and upper tolerances are cleared first, so switching the tolerance
    // function off leaves no earlier values behind.
    PutBit(s[kFlags], 6, false);
    std::memset(s + kTolUpper, 0, 4);
    std::memset(s + kTolUpperAngle, 0, 2);
    // Method 2 sets the top two bits of the method byte and writes the angle; any other method
    // clears them and zeroes the angle.
    if (joint.method == 2) {
        s[kMethod] = static_cast<unsigned char>(s[kMethod] | 0xC0);
        PutLE16(s + kAngle, tenths_to_units(joint.angle));
        PutLE16(s + kTorque, static_cast<uint32_t>(TruncToInt(joint.joining_torque * 0.01 * factor)));
        if (joint.tolerance_fun_angle == 2) {
            PutBit(s[kFlags], 6, true);
            s[kTolUpperAngle] = static_cast<unsigned char>(tenths_to_units(joint.tol_upper_angle));
            s[kTolLowerAngle] = static_cast<unsigned char>(tenths_to_units(joint.tol_lower_angle));
        }
    } else {
        s[kMethod] = static_cast<unsigned char>(s[kMethod] & 0x3F);
        PutLE16(s + kAngle, 0);
        const double v = joint.torque * 0.01 * static_cast<double>(factor);
        // Rounds v half away from zero to hundredths, then to whole units. Example: v = 123.5
        // gives w = 12350 and (12350 + 50) / 100 = 124, while v = 123.4 gives 123.
        const int64_t w = TruncToInt(v * 100 + (v > 0 ? 0.5 : -0.5));
        PutLE16(s + kTorque, static_cast<uint32_t>((w + 50) / 100));
        if (joint.tolerance_fun == 2) {
            PutBit(s[kFlags], 6, true);
            PutLE16(s + kTolUpper, tenths_to_units(joint.tol_upper * factor));
            PutLE16(s + kTolLower, tenths_to_units(joint.tol_lower * factor));
        }
    }
    PutBit(s[kFlags], 7, joint.mode == 3);
}

// ---- queries of the pages ----------------------------------------------------------------------

uint32_t QXlib_DevicePresets::get_CalibrationLoadsLeft() const {
    // Saturates at 0 instead of wrapping when more loads were counted than were due.
    return calibration_due_count > loads_counted ? calibration_due_count - loads_counted : 0;
}

bool QXlib_DevicePresets::get_ModeVisible(int bit_number) const {
    if (bit_number == 255) {
        // 255 asks whether all 21 mode bits are set; numbers outside 0..31 read as hidden.
        return (mode_visibility_mask & kAllModesMask) == kAllModesMask;
    }
    if (bit_number < 0 || bit_number > 31) {
        return false;
    }
    return (mode_visibility_mask >> bit_number) & 1u;
}

void QXlib_DevicePresets::set_ModeVisible(int bit_number, bool visible) {
    uint32_t mask = 0;
    if (bit_number == 255) {
        mask = kAllModesMask;
    } else if (bit_number >= 0 && bit_number <= 31) {
        mask = 1u << bit_number;
    }
    // With 255 all 21 mode bits change together; any other number outside 0..31 leaves the mask
    // unchanged.
    mode_visibility_mask = visible ? (mode_visibility_mask | mask) : (mode_visibility_mask & ~mask);
}

// Takes unit indices and rebuilds the 4-bit unit mask from scratch. Units 3 and 5 have no bit and
// are ignored, and duplicates set the same bit twice.
void QXlib_DevicePresets::set_AllowedModes(const std::vector<int>& units) {
    unit_bits = 0;
    for (int u : units) {
        switch (u) {
            case 0:
                unit_bits |= 0x01;
                break;
            case 1:
                unit_bits |= 0x04;
                break;
            case 2:
                unit_bits |= 0x08;
                break;
            case 4:
                unit_bits |= 0x02;
                break;
            default:
                break;
        }
    }
}

// The result always comes in the order 0, 1, 2, 4, whatever order set_AllowedModes was given.
std::vector<int> QXlib_DevicePresets::get_AllowedModes() const {
    std::vector<int> units;
    if (unit_bits & 0x01) {
        units.push_back(0);
    }
    if (unit_bits & 0x04) {
        units.push_back(1);
    }
    if (unit_bits & 0x08) {
        units.push_back(2);
    }
    if (unit_bits & 0x02) {
        units.push_back(4);
    }
    return units;
}

}  // namespace QXlib
