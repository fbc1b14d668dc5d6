#pragma once
// Puts a connected wrench's device record into a state machine as a complete read leaves it:
// online with the type code's family, the firmware version of the device information, the
// Device_Type, the presets' visibility mask and the direct-mode joint, which carries the
// device's identity as the drivers give it. For tests of what the program shows of a wrench
// without a wire exchange; taken under the machine's content lock.

#include <array>
#include <cstdint>

#include "records/QXlib_Joint.h"
#include "statemachine/QuelvStateMachine.h"

namespace testsupport {

struct DeviceRecord {
    int typeCode = 22;
    std::array<uint8_t, 3> firmware{1, 4, 0};  // major, minor, patch
    QXlib::Device_Type deviceType = 2;
    uint32_t modeVisible = 0xFFFFFFFFu;  // bit set: the setting is shown on the wrench
    QXlib::QXlib_Joint direct;
};

void putDeviceRecord(QXlib::QuelvStateMachine& machine, const DeviceRecord& record);

}  // namespace testsupport
