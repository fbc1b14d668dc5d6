#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Misc/EntryValueBase.h"
#include "Misc/Handles"
#include "records/QXlib_BaseDevice.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Loads.h"
#include "records/QXlib_Messages.h"

namespace QXlib {

// The wrench that is connected right now, as the state machine sees it: its identity, the
// records that exist once per wrench and its feature switches. The state machine holds one
// for its whole life; it is re-initialised when a wrench is identified and reset when it goes.
class QXlib_Device : public QXlib_BaseDevice {
public:
    static constexpr int kFeatureCount = 18;

    QXlib_Device() = default;
    QXlib_Device(const QXlib_Device&) = default;
    QXlib_Device& operator=(const QXlib_Device&) = default;
    ~QXlib_Device() override = default;

    // A wrench identified itself: online, its type code and family, the family's features.
    void InitFromTypeCode(int type_code);
    // Rebuilds the feature switches and values of the family (unknown family: code 1).
    void InitDefDevParams();
    // Takes serial number and range from the state machine's main information, derives the
    // Device_Type and records the wrench in the database.
    void RegisterConnected();
    // Device_Type of the connected wrench's measuring range, by the family of `device`.
    static Device_Type GetTypeFromMA(const QXlib_BaseDevice& device, Device_Type default_type);

    // Factory defaults of the direct-mode joint and of the presets.
    void SetToFactoryDefaults();
    // Takes the direct-mode joint into the presets before they are written.
    void MergeDirectJoint();
    // Appends the presets struct (a presets record without identity takes this device's).
    void AppendPresetsToBuffer(std::string& image);

    // The value cell of a feature and whether the feature is on (an off feature gives a new
    // empty cell).
    std::pair<Handle<EntryValueBase>, bool> get_Feature(int feature);
    // Back to no wrench; loads, messages, lock state and the feature values stay.
    void Reset();

    bool IsOnline() const { return online_ != 0; }
    uint32_t get_SerialNumber() const { return serial_number_; }

    // Versions in the device information of the connected wrench (0..255).
    static int get_FirmwareVersionMajor();
    static int get_FirmwareVersionMinor();
    static int get_FirmwareVersionPatch();
    static int get_BootloaderVersionMajor();
    static int get_BootloaderVersionMinor();
    static int get_BootloaderVersionPatch();
    static int get_HardwareVersion();

    QXlib_DevicePresets& get_Presets() { return presets_; }
    const QXlib_DevicePresets& get_Presets() const { return presets_; }
    QXlib_Joint& get_DirectJoint() { return direct_joint_; }
    const QXlib_Joint& get_DirectJoint() const { return direct_joint_; }
    QXlib_Loads& get_Loads() { return loads_; }
    const QXlib_Loads& get_Loads() const { return loads_; }
    QXlib_Messages& get_Messages() { return messages_; }
    const QXlib_Messages& get_Messages() const { return messages_; }
    const std::map<int, bool>& get_FeatureSwitches() const { return feature_switches_; }
    const std::map<int, Handle<EntryValueBase>>& get_FeatureValues() const { return feature_values_; }

    // Results read from the wrench carry their own evaluation bits.
    bool resultsCarryEvaluation = true;
    // 0 unknown, 1 locked, 2 unlocked.
    int32_t lockState = 0;

private:
    std::map<int, bool> feature_switches_;
    std::map<int, Handle<EntryValueBase>> feature_values_;
    uint32_t serial_number_ = 0;
    unsigned char online_ = 0;
    QXlib_DevicePresets presets_;
    QXlib_Joint direct_joint_;
    QXlib_Loads loads_;
    QXlib_Messages messages_;
};

}  // namespace QXlib
