#pragma once

#include <string>
#include <vector>

namespace QXlib {

// Measuring-range type of a wrench, 0 to 45 (each family uses a band of it); -1 = none.
using Device_Type = int;

// Identity of the wrench a record belongs to. Every record copies the block of the device it
// is built for, so it can answer family-dependent questions (layouts, ranges, names) itself.
class QXlib_BaseDevice {
public:
    static constexpr int kNoDevice = 255;

    QXlib_BaseDevice() = default;
    QXlib_BaseDevice(const QXlib_BaseDevice&) = default;
    QXlib_BaseDevice& operator=(const QXlib_BaseDevice&) = default;
    virtual ~QXlib_BaseDevice() = default;

    // Copies the whole identity block of another device or record into this one.
    void AssignBaseDevice(const QXlib_BaseDevice& other) { QXlib_BaseDevice::operator=(other); }
    const QXlib_BaseDevice& get_BaseDevice() const { return *this; }

    int get_TypeCode() const { return type_code_; }
    void set_TypeCode(int type_code) { type_code_ = type_code; }
    int get_ModelFamily() const { return model_family_; }
    void set_ModelFamily(int family) { model_family_ = family; }
    Device_Type get_DeviceType() const { return device_type_; }
    // Stores the type and takes the range limits (thousandths of N·m) from its N·m row of the
    // torque range table; a type without row gets the range 0 to 0 (and the row is added).
    void set_DeviceType(Device_Type type);
    // Stores the type alone; the range limits stay (the connected wrench reports its own).
    void set_DeviceTypeKeepingRange(Device_Type type) { device_type_ = type; }

    // Capability bytes 1 to 8: 1 extended record layouts (847), 2 type code 19..22,
    // 3 tolerance function 3, 4 torque multiplier, 5 fixed fastener detection, 6 extensions,
    // 7 option flag, 8 extended loads.
    unsigned char get_Capability(int number) const;
    void set_Capability(int number, unsigned char value);
    unsigned char get_OptionFlag() const { return get_Capability(7); }
    void set_OptionFlag(unsigned char flag) { set_Capability(7, flag); }

    unsigned char get_HardwareRevision() const { return hardware_revision_; }
    void set_HardwareRevision(unsigned char revision) { hardware_revision_ = revision; }
    int get_LowerRangeLimit() const { return lower_range_limit_; }
    int get_UpperRangeLimit() const { return upper_range_limit_; }
    void set_RangeLimits(int lower, int upper) {
        lower_range_limit_ = lower;
        upper_range_limit_ = upper;
    }
    int get_FirmwareMainVersion() const { return firmware_main_version_; }
    void set_FirmwareMainVersion(int version) { firmware_main_version_ = version; }

    // Device_Types of a family in ascending order (255 = this block's own family).
    std::vector<int> get_DeviceTypes(int family = kNoDevice) const;
    // The three default extension lengths of this wrench.
    std::vector<float> get_DefaultExtensions() const;
    // The default extension length that fits this wrench's measuring range.
    float get_DefaultExtension() const;

    // Whether the family's name filter leaves the name unchanged (255 = own family).
    bool IsNameInCharset(const std::string& name, int family = kNoDevice) const;
    // Filters the name for this family and cuts it to what the wrench shows (20 bytes on the
    // 847 family, 16 elsewhere).
    void FitNameToDevice(std::string& name) const;

private:
    int type_code_ = kNoDevice;
    int model_family_ = kNoDevice;
    Device_Type device_type_ = -1;
    unsigned char capability_[8] = {1, 0, 0, 0, 0, 1, 0, 0};
    unsigned char hardware_revision_ = 0;
    int lower_range_limit_ = 0;
    int upper_range_limit_ = 0;
    int firmware_main_version_ = 0;
};

// True when the type code has a row in the type-span table.
bool IsKnownTypeCode(int type_code);

// True for the type codes whose settings (presets, direct-mode joint, joint settings and
// sequences) this program shows and writes. A known type outside them (21) is read and its
// results are erased after the read, but its settings are never written.
bool SettingsWritableTypeCode(int type_code);

// Device_Type of a wrench from the measuring-range value it reports (its lower range limit in
// thousandths of N·m); a value the family does not know gives the default.
Device_Type TypeFromMA846(int measuring_range, Device_Type default_type);
Device_Type TypeFromMA847(const QXlib_BaseDevice& device, int measuring_range, Device_Type default_type);
Device_Type TypeFromMA874(int measuring_range, Device_Type default_type);

// Row of the 874 per-size tables for a Device_Type; -1 for a type that is no 874 size.
int SizeIndex874(Device_Type type);

}  // namespace QXlib
