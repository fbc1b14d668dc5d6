#include "store/CurrentDevice.h"

#include "records/QXlib_Device.h"
#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {
QuelvStateMachine* g_current_device = nullptr;
}

void SetCurrentDevice(QuelvStateMachine* machine) {
    g_current_device = machine;
}

QuelvStateMachine* GetCurrentDevice() {
    return g_current_device;
}

void ReleaseCurrentDevice(QuelvStateMachine* machine) {
    if (g_current_device == machine) {
        g_current_device = nullptr;
    }
}

int GetCurrentDeviceType(int& type) {
    if (g_current_device == nullptr) {
        return 0;
    }
    type = g_current_device->get_Device().get_DeviceType();
    return type;
}

bool IsCurrentDeviceType(int type) {
    return g_current_device != nullptr && g_current_device->get_Device().get_DeviceType() == type;
}

bool ConstraintViolatedOnCurrentDevice(int noted_type, const std::map<int, bool>& violations, int code) {
    if (!IsCurrentDeviceType(noted_type)) {
        return false;
    }
    const auto flag = violations.find(code);
    return flag != violations.end() && flag->second;
}

}  // namespace QXlib
