#include "store/CurrentDevice.h"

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

}  // namespace QXlib
