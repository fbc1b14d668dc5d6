#include "records/QXlib_Device.h"

#include "records/DeviceTables.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// Main-information block of the state machine: lower range limit at bytes 8..11.
constexpr size_t kMainInfoLowerLimit = 8;

}  // namespace

Device_Type QXlib_Device::GetTypeFromMA(const QXlib_BaseDevice& device, Device_Type default_type) {
    int measuring_range = 0;
    if (const QuelvStateMachine* machine = DeviceTablesStateMachine()) {
        if (machine->get_Device().IsOnline()) {
            measuring_range =
                static_cast<int32_t>(GetLE32(machine->get_MainInformation() + kMainInfoLowerLimit));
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
    if (presets_.get_ModelFamily() == kNoDevice) {
        presets_.AssignBaseDevice(*this);
    }
    presets_.AppendToBuffer(image, 0xFF);
}

}  // namespace QXlib
