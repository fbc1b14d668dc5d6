/*
 * Implements the connected-wrench object: initialisation from a type code, registration of serial
 * number and range from the state machine's main-information block, the feature switch and value
 * maps, and static version getters. InitFromTypeCode must run before RegisterConnected, because
 * GetTypeFromMA picks its table by the model family and throws when none is known. Every read from
 * the state machine falls back when DeviceTablesStateMachine returns null. In that case the
 * version getters give 0, and the serial number and range keep their old values.
 */
#include "records/QXlib_Device.h"

#include "Misc/EntryValueBool.h"
#include "records/DeviceTables.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/DeviceStore.h"
#include "wrenchlink/core/devtype_catalogue.h"

namespace QXlib {

namespace {

// Main-information block of the state machine, little-endian.
constexpr size_t kMainInfoSerial = 4;
// Each field is 4 bytes little-endian: serial at 4..7, lower limit at 8..11, upper limit at
// 12..15.
constexpr size_t kMainInfoLowerLimit = 8;
constexpr size_t kMainInfoUpperLimit = 12;

const QuelvStateMachine* state_machine() {
    return DeviceTablesStateMachine();
}

}  // namespace

// The online flag and identity are set before InitDefDevParams. If that throws for an unknown
// family, the device still reads as online with its type code and family.
void QXlib_Device::InitFromTypeCode(int type_code) {
    online_ = 1;
    set_TypeCode(type_code);
    set_ModelFamily(devtype_family(type_code));
    InitDefDevParams();
}

// Both maps are cleared and all 18 switches turned on before the family is checked, so an unknown
// family throws with every switch on and no values.
void QXlib_Device::InitDefDevParams() {
    feature_values_.clear();
    feature_switches_.clear();
    for (int feature = 0; feature < kFeatureCount; ++feature) {
        feature_switches_[feature] = true;
    }
    switch (get_ModelFamily()) {
        case 847:
            if (get_TypeCode() == 24) {
                for (int feature : {8, 9, 10, 12, 6}) {
                    feature_switches_[feature] = false;
                }
            }
            feature_values_[0] = Handle<EntryValueBase>(new EntryValueBool(true));
            break;
        case 846:
            feature_switches_[12] = false;
            feature_switches_[6] = false;
            break;
        case 874:
            break;
        default:
            throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, "void QXlib::QXlib_Device::InitDefDevParams()");
    }
}

// Limits are read as signed 32-bit values. The type is stored with set_DeviceTypeKeepingRange, so
// these reported limits are not replaced by the torque range table. Capability 2 becomes 1 only
// for type codes 19..22.
void QXlib_Device::RegisterConnected() {
    if (const QuelvStateMachine* m = state_machine()) {
        const unsigned char* info = m->get_MainInformation();
        serial_number_ = GetLE32(info + kMainInfoSerial);
        set_RangeLimits(static_cast<int32_t>(GetLE32(info + kMainInfoLowerLimit)),
                        static_cast<int32_t>(GetLE32(info + kMainInfoUpperLimit)));
    }
    set_DeviceTypeKeepingRange(GetTypeFromMA(*this, -1));
    const int type_code = get_TypeCode();
    set_Capability(2, type_code >= 19 && type_code <= 22 ? 1 : 0);
    StoreConnectedDevice();
}

// The range comes from the state machine's main information, not from the argument's own limits,
// and only while the state machine's device is online. Offline the range stays 0, which every
// family maps to the default (the 847 row for 0 defers to it, and 846 and 874 have no row for 0).
Device_Type QXlib_Device::GetTypeFromMA(const QXlib_BaseDevice& device, Device_Type default_type) {
    int measuring_range = 0;
    if (const QuelvStateMachine* m = state_machine()) {
        if (m->get_Device().IsOnline()) {
            measuring_range = static_cast<int32_t>(GetLE32(m->get_MainInformation() + kMainInfoLowerLimit));
        }
    }
    switch (device.get_ModelFamily()) {
        case 847:
            return TypeFromMA847(device, measuring_range, default_type);
        case 874:
            return TypeFromMA874(measuring_range, default_type);
        case 846:
            return TypeFromMA846(measuring_range, default_type);
        default:
            throw QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE,
                              "static Device_Type "
                              "QXlib::QXlib_Device::GetTypeFromMA(QXlib::QXlib_BaseDevice&, Device_Type)");
    }
}

void QXlib_Device::SetToFactoryDefaults() {
    direct_joint_.SetToFactoryDefaults(*this);
    presets_.SetToFactoryDefaults(*this);
}

void QXlib_Device::MergeDirectJoint() {
    presets_.merge_with_DirectJoint(direct_joint_);
}

void QXlib_Device::AppendPresetsToBuffer(std::string& image) {
    // A presets record still carrying family 255 (for example a default-constructed one) takes
    // this device's identity. A record with its own identity keeps it. The id byte passed below is
    // not used by the presets writer.
    if (presets_.get_ModelFamily() == kNoDevice) {
        presets_.AssignBaseDevice(*this);
    }
    presets_.AppendToBuffer(image, 0xFF);
}

std::pair<Handle<EntryValueBase>, bool> QXlib_Device::get_Feature(int feature) {
    // emplace adds an unknown feature as off and leaves an existing entry unchanged, so asking for
    // any number records that feature as off from then on.
    auto inserted = feature_switches_.emplace(feature, false);
    if (!inserted.first->second) {
        // An off feature gets a fresh cell that is not stored, so writes to it are lost.
        return {Handle<EntryValueBase>(new EntryValueBase()), false};
    }
    auto value = feature_values_.find(feature);
    if (value == feature_values_.end()) {
        // An on feature without a value gets an empty cell stored in the map, so later calls
        // return the same handle.
        value = feature_values_.emplace(feature, Handle<EntryValueBase>(new EntryValueBase())).first;
    }
    return {value->second, true};
}

// Using set_DeviceTypeKeepingRange avoids a torque-table lookup for type -1; the limits are zeroed
// explicitly afterwards. The presets and direct joint become default-constructed, so the presets
// identity is family 255 again.
void QXlib_Device::Reset() {
    set_TypeCode(kNoDevice);
    set_ModelFamily(kNoDevice);
    set_DeviceTypeKeepingRange(-1);
    serial_number_ = 0;
    online_ = 0;
    resultsCarryEvaluation = true;
    feature_switches_.clear();
    set_RangeLimits(0, 0);
    presets_ = QXlib_DevicePresets();
    direct_joint_ = QXlib_Joint();
}

// ---- versions of the device information ---------------------------------------------------

namespace {

// Index in the version bytes of the telegram core's device information: bootloader patch,
// minor, major, fourth; firmware the same.
int version_byte(size_t index) {
    // Indexes 3 and 7 (the fourth bytes) are read by none of the getters below.
    const QuelvStateMachine* m = state_machine();
    return m != nullptr ? m->machine()->version[index] : 0;
}

}  // namespace

int QXlib_Device::get_BootloaderVersionPatch() {
    return version_byte(0);
}
int QXlib_Device::get_BootloaderVersionMinor() {
    return version_byte(1);
}
int QXlib_Device::get_BootloaderVersionMajor() {
    return version_byte(2);
}
int QXlib_Device::get_FirmwareVersionPatch() {
    return version_byte(4);
}
int QXlib_Device::get_FirmwareVersionMinor() {
    return version_byte(5);
}
int QXlib_Device::get_FirmwareVersionMajor() {
    return version_byte(6);
}

int QXlib_Device::get_HardwareVersion() {
    const QuelvStateMachine* m = state_machine();
    return m != nullptr ? m->machine()->hardware_version : 0;
}

}  // namespace QXlib
