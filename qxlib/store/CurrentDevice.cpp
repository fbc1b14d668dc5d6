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

// The observer thread rewrites the device record when a wrench is identified; its type is read
// under the content lock (recursive, so a caller that holds it already is served too). No caller
// holds the database connection's lock here, which is only ever taken after the content lock.
int GetCurrentDeviceType(int& type) {
    if (g_current_device == nullptr) {
        return 0;
    }
    const QuelvStateMachine::ContentGuard content = g_current_device->LockContent();
    type = g_current_device->get_Device().get_DeviceType();
    return type;
}

bool IsCurrentDeviceType(int type) {
    if (g_current_device == nullptr) {
        return false;
    }
    const QuelvStateMachine::ContentGuard content = g_current_device->LockContent();
    return g_current_device->get_Device().get_DeviceType() == type;
}

bool ConstraintViolatedOnCurrentDevice(int noted_type, const std::map<int, bool>& violations, int code) {
    if (!IsCurrentDeviceType(noted_type)) {
        return false;
    }
    const auto flag = violations.find(code);
    return flag != violations.end() && flag->second;
}

}  // namespace QXlib
