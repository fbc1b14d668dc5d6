#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/ByteView.h"
#include "records/QXlib_BaseDevAdapter.h"

namespace QXlib {

class QXlib_Joint;

// The device-wide settings of a wrench, read from and written to its family's presets struct:
// 847 (44 bytes, or 40 packed on older wrenches), 847 type 24 (48 bytes), 846 (57 or 62 bytes),
// 874 (18 bytes).
class QXlib_DevicePresets : private QXlib_BaseDevAdapter {
public:
    QXlib_DevicePresets();
    // Reads the family's struct; the 847 standard struct must be in its 44-byte form. Fewer
    // bytes than the family's struct length are refused with code 9.
    QXlib_DevicePresets(const QXlib_BaseDevice& device, ByteView raw);
    QXlib_DevicePresets(const QXlib_DevicePresets&) = default;
    QXlib_DevicePresets& operator=(const QXlib_DevicePresets&) = default;
    ~QXlib_DevicePresets() override;

    // Length of the presets struct of the device's family.
    static size_t DevStructSize(const QXlib_BaseDevice& device);

    void set_DeviceName(const std::string& text) override { name = text; }
    // Patches the fields into the kept struct and appends it (the byte is not used).
    void AppendToBuffer(std::string& buffer, unsigned char id) override;

    void SetToFactoryDefaults(QXlib_BaseDevice& device);
    // Takes the direct-mode joint's unit, extension and (874) target values.
    void merge_with_DirectJoint(const QXlib_Joint& joint);

    uint32_t get_CalibrationLoadsLeft() const;
    // Bit 0..20 of the mode visibility mask; 255 stands for all of them.
    bool get_ModeVisible(int bit) const;
    void set_ModeVisible(int bit, bool visible);
    // Allowed torque units (indices 0, 1, 2, 4) as unit bits.
    void set_AllowedModes(const std::vector<int>& units);
    std::vector<int> get_AllowedModes() const;

    // The identity block and raw struct of the record.
    using QXlib_BaseDevAdapter::AssignBaseDevice;
    using QXlib_BaseDevAdapter::get_BaseDevice;
    using QXlib_BaseDevAdapter::get_DeviceType;
    using QXlib_BaseDevAdapter::get_DevStruct;
    using QXlib_BaseDevAdapter::get_DevStructLen;
    using QXlib_BaseDevAdapter::get_ModelFamily;
    using QXlib_BaseDevAdapter::get_TypeCode;
    using QXlib_BaseDevAdapter::name;
    using QXlib_BaseDevAdapter::set_DeviceType;

    bool save_data = false;
    bool auto_save = false;  // 847: automatic saving; 847 type 24 and 846: automatic shutdown on
    bool auto_power_save = false;
    bool password_on = false;
    bool vibrator = false;
    bool buzzer = true;
    bool spare_flag = true;
    bool sequence_evaluation = false;
    bool confirm_nok_extended = false;
    bool confirm_nok = false;
    bool flexible_nok_confirmation = false;
    bool calibration_lock = false;
    bool overload_lock = false;
    bool switch_header_row = true;
    int32_t wrench_lock_mode = 0;        // 0, 1 or 2
    int32_t sequence_correction = 0;     // 0 to 3
    int32_t calibration_monitoring = 0;  // 0 none, 1 by load count, 2 by date, 3 both
    int64_t calibration_date = 0;        // seconds since 1970-01-01 UTC
    uint32_t calibration_due_count = 0;
    int32_t calibration_load_interval = 0;
    uint32_t loads_counted = 0;
    bool restart_load_counting = false;
    bool date_check_on = false;
    bool load_check_on = false;
    int32_t auto_tara_range = 0;
    bool auto_tara = false;
    bool zero_force = false;
    bool li_ion_battery = false;
    uint32_t mode_visibility_mask = 0;
    std::string password;         // four digits (847, 874) or up to 16 characters (846)
    std::string second_password;  // 847: adjustment password; 846: worker password
    std::string ident_number;     // 16 characters (847, 846) or four digits (874)
    int32_t auto_shutdown_minutes = 0;
    int32_t auto_power_save_time = 0;
    int32_t peak_display_time = 0;
    int32_t days_to_calibration = 0;
    int32_t calibration_loads_setting = 0;
    float extension = 0.0f;
    int32_t unit = 0;  // torque unit index
    bool default_unit_on = false;
    unsigned char unit_bits = 0;  // 0x01 N·m, 0x02 cN·m, 0x04 in·lb, 0x08 ft·lb
    int32_t option_byte = 0;
    int32_t option_code = 1;

private:
    void read_847(const unsigned char* s);
    void read_35qk2(const unsigned char* s);
    void read_846(const unsigned char* s);
    void read_874(const unsigned char* s);
    void write_847(std::string& buffer);
    void write_35qk2(std::string& buffer);
    void write_846(std::string& buffer);
    void write_874(std::string& buffer);
    void write_calibration_date(unsigned char* field);
};

// The 40-byte form of a 44-byte 847 presets struct (older wrenches).
void PackPresetsStruct(unsigned char* packed40, const unsigned char* struct44);

}  // namespace QXlib
