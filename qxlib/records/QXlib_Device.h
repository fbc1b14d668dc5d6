#pragma once

#include <cstdint>
#include <string>

#include "records/QXlib_BaseDevice.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"

namespace QXlib {

// The wrench that is connected right now, as the state machine sees it: its identity, the
// records that exist once per wrench and its feature switches. The state machine holds one
// for its whole life; it is re-initialised when a wrench is identified and reset when it goes.
class QXlib_Device : public QXlib_BaseDevice {
public:
    QXlib_Device() = default;
    QXlib_Device(const QXlib_Device&) = default;
    QXlib_Device& operator=(const QXlib_Device&) = default;
    ~QXlib_Device() override = default;

    // Device_Type of the connected wrench's measuring range, by the family of `device`.
    static Device_Type GetTypeFromMA(const QXlib_BaseDevice& device, Device_Type default_type);

    // Factory defaults of the direct-mode joint and of the presets.
    void SetToFactoryDefaults();
    // Takes the direct-mode joint into the presets before they are written.
    void MergeDirectJoint();
    // Appends the presets struct (a presets record without identity takes this device's).
    void AppendPresetsToBuffer(std::string& image);

    bool IsOnline() const { return online_ != 0; }
    uint32_t get_SerialNumber() const { return serial_number_; }

    QXlib_DevicePresets& get_Presets() { return presets_; }
    const QXlib_DevicePresets& get_Presets() const { return presets_; }
    QXlib_Joint& get_DirectJoint() { return direct_joint_; }
    const QXlib_Joint& get_DirectJoint() const { return direct_joint_; }

    // Results read from the wrench carry their own evaluation bits.
    bool resultsCarryEvaluation = true;
    // 0 unknown, 1 locked, 2 unlocked.
    int32_t lockState = 0;

private:
    uint32_t serial_number_ = 0;
    unsigned char online_ = 0;
    QXlib_DevicePresets presets_;
    QXlib_Joint direct_joint_;
};

}  // namespace QXlib
