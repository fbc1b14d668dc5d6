#pragma once

// Controllers: the hardware of one type for the channel manager. A controller turns the enabled
// entries of its type into concrete devices (COM ports directly, FTDI and USB adapters by
// enumeration), opens each as a slot and runs the detection over its slots, one step per call.

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "wrenchlink/manager/HardwareConfig.h"
#include "wrenchlink/manager/HwChannel.h"

namespace VHT_ChannelManager {

class IChannelController {
public:
    virtual ~IChannelController();
    IChannelController(const IChannelController&) = delete;
    IChannelController& operator=(const IChannelController&) = delete;

    // Opens a slot for every registered device; true when at least one opened.
    virtual bool initChannelSlots() = 0;
    // One detection step over all slots; true while the detection goes on.
    virtual bool detectDevices();
    virtual void registerHardware(const HardwareConfig& entry) = 0;
    virtual void unregisterHardware(const HardwareConfig& entry) = 0;

    void registerDevice(int family);
    void clearKnownSNs();
    void collectSNs(std::vector<KnownSN>& devices) const;

    int hardwareType() const { return hardwareType_; }
    const std::vector<std::unique_ptr<HwChannel>>& slots() const { return slots_; }
    const std::vector<HardwareConfig>& registeredHardware() const { return registeredHardware_; }
    const std::map<int, bool>& wrenchFamilies() const { return wrenchFamilies_; }

protected:
    IChannelController(int type, int connectorType);
    bool openSlots(const char* initMessage);

    int hardwareType_;
    std::map<int, bool> wrenchFamilies_;
    std::vector<std::unique_ptr<HwChannel>> slots_;
    std::vector<int> connectorTypes_;
    std::deque<int> connectorTypeQueue_;
    std::vector<HardwareConfig> registeredHardware_;
};

class ChannelController_FTDI : public IChannelController {
public:
    ChannelController_FTDI();
    bool initChannelSlots() override;
    void registerHardware(const HardwareConfig& entry) override;
    void unregisterHardware(const HardwareConfig& entry) override;
};

class ChannelController_USB : public IChannelController {
public:
    ChannelController_USB();
    ~ChannelController_USB() override;
    bool initChannelSlots() override;
    void registerHardware(const HardwareConfig& entry) override;
    void unregisterHardware(const HardwareConfig& entry) override;
};

class ChannelController_SERIAL : public IChannelController {
public:
    ChannelController_SERIAL();
    bool initChannelSlots() override;
    void registerHardware(const HardwareConfig& entry) override;
    void unregisterHardware(const HardwareConfig& entry) override;
};

}  // namespace VHT_ChannelManager
