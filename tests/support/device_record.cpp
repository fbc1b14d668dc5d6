/*
 * Writes a device record straight into the machine's core and device objects, holding the content
 * lock until the function returns.
 */
#include "support/device_record.h"

namespace testsupport {

void putDeviceRecord(QXlib::QuelvStateMachine& machine, const DeviceRecord& record) {
    auto content = machine.LockContent();
    lsm_machine* core = machine.machine();
    core->device_type = static_cast<uint8_t>(record.typeCode);
    // The device information keeps the firmware as patch, minor, major behind the bootloader's four.
    core->version[4] = record.firmware[2];
    core->version[5] = record.firmware[1];
    core->version[6] = record.firmware[0];

    QXlib::QXlib_Device& device = machine.get_Device();
    device.InitFromTypeCode(record.typeCode);
    device.set_DeviceType(record.deviceType);

    QXlib::QXlib_DevicePresets& presets = device.get_Presets();
    presets.AssignBaseDevice(device);
    presets.mode_visibility_mask = record.modeVisible;

    // The joint is copied, so the caller's record is left unchanged. The copy is bound to the
    // device and marked direct before it replaces the device's direct joint.
    QXlib::QXlib_Joint direct = record.direct;
    direct.AssignBaseDevice(device);
    direct.is_direct = true;
    device.get_DirectJoint() = direct;
}

}  // namespace testsupport
