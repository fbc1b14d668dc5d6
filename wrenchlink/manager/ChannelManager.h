#pragma once

// The channel manager carries the managed mode of the wrench link: it finds the hardware channels
// of every enabled hardware type, learns which wrench serial numbers each can reach (a wrench on
// USB or FTDI, or the wrenches behind the maker's tester on a COM port) and, for a chosen serial
// number, connects the slot that reaches it and holds it in transparent mode.

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "wrenchlink/manager/HardwareConfig.h"
#include "wrenchlink/port/hardware_type.h"

struct channel;

namespace VHT_ChannelManager {

class HwChannel;
class IChannelController;

enum ChannelManagerState : int {
    CHMS_DISABLED = 0,  // managed mode off; no controllers exist
    CHMS_IDLE = 1,
    CHMS_DETECT = 2,
    CHMS_TRANSPARENT = 3,  // a slot is selected for a serial number
};

enum ChannelManagerSubState : int {
    CHMSS_IDLE = 0,
    CHMSS_DETECT_FTDI = 1,
    CHMSS_DETECT_USB = 2,
    CHMSS_DETECT_SERIAL = 3,
    CHMSS_DETECT_END = 4,  // end of a detection pass; printed as "unknown(4)"
    CHMSS_CHECK_CONNECTING = 5,
    CHMSS_CONNECTING = 6,
    CHMSS_TRANSPARENT = 7,
};

class ChannelManager {
public:
    using StateObserver = std::function<void(ChannelManagerState from, ChannelManagerState to)>;
    using SubStateObserver = std::function<void(ChannelManagerSubState from, ChannelManagerSubState to)>;

    ChannelManager();
    virtual ~ChannelManager();
    ChannelManager(const ChannelManager&) = delete;
    ChannelManager& operator=(const ChannelManager&) = delete;

    // Hardware that the managed mode (and the serial channel in direct mode) may use.
    void enableHardware(int type, int first, int second, int third);
    void disableHardware(int type);
    bool isHardwareEnabled(int type) const;

    // Closes the controller of a hardware type with its slots (the selection goes when it is one of
    // them); the next detection that reaches the type starts it afresh.
    void dropController(int type);

    void restartDetection();
    void requestDetection();
    bool isDetectionRequested() const;
    void disable();
    bool isEnabled() const;
    // One step of the managed mode; false (and nothing done) while it is disabled.
    bool process();

    void collectDevices(std::vector<KnownSN>& devices, int type) const;
    channel* findSlot(const std::string& sn, bool& isFTDI) const;
    bool selectSN(const std::string& sn);
    void clearSelection();
    bool isConnectedTo(const std::string& sn) const;
    bool isConnecting() const;
    bool isCheckConnecting() const;
    bool isSlotConnected() const;
    bool isSlotOpen() const;
    bool isDirectConnection(int deviceType) const;
    void resetSlot();
    bool connectStep();
    bool checkConnectingStep();

    ChannelManagerState state() const { return state_; }
    ChannelManagerSubState subState() const { return subState_; }
    const std::string& selectedSN() const { return selectedSN_; }
    const std::vector<HardwareConfig>& enabledHardware() const { return enabledHardware_; }
    const IChannelController* controller(int type) const;
    // Observers are called on every change, in the order of their registration numbers.
    int registerStateObserver(StateObserver observer);
    int registerSubStateObserver(SubStateObserver observer);

    void printStates(std::ostream& out) const;

protected:
    void setState(ChannelManagerState state);
    void setSubState(ChannelManagerSubState subState);
    void processState();
    void processSubState();
    bool detectDevices(int type);
    void resetDetectionPlan();
    void onStateChanged(ChannelManagerState from, ChannelManagerState to);
    void printSubStateChange(ChannelManagerSubState from, ChannelManagerSubState to);
    std::unique_ptr<IChannelController> createChannelController(int type,
                                                                const std::vector<HardwareConfig>& hardware);

private:
    // One detection step of a hardware type; true while it stays in its substate.
    bool detectionStep(int type);
    // The slot that reaches a serial number as available, by the one rule of selection.
    HwChannel* searchSlot(const std::string& sn) const;

    std::map<int, StateObserver> stateObservers_;
    int stateRegistrations_ = 0;
    std::map<int, SubStateObserver> subStateObservers_;
    int subStateRegistrations_ = 0;
    ChannelManagerState state_ = CHMS_DISABLED;
    ChannelManagerSubState subState_ = CHMSS_IDLE;
    bool detectionRequested_ = false;
    std::string selectedSN_;
    HwChannel* selectedSlot_ = nullptr;
    std::map<int, std::unique_ptr<IChannelController>> controllers_;
    std::vector<HardwareConfig> enabledHardware_;
    std::map<int, bool> detectionPlan_;
};

}  // namespace VHT_ChannelManager
