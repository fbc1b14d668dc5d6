#pragma once

// StateMachine: the object-oriented face of the wrench link. It embeds the telegram state machine
// core and the channel manager, owns the serial channel, and turns the core's callback table into
// virtual operations that a derived class (the wrench state machine) overrides. It also builds
// telegrams for the family drivers, switches between the direct, managed and transparent modes,
// enables hardware (initialising libusb once) and runs one step of the whole link.
//
// Threads: the observer thread runs step() while the user interface asks the link for devices,
// connects serial numbers and switches modes. One recursive mutex, the link lock, keeps them
// apart: step() holds it for the whole step, and every public operation that touches the core,
// the channel or the channel manager takes it. A derived class guards its own content with the
// same lock, and a caller that needs several calls to see one state holds it around them. Code
// that holds the lock never waits for another thread.

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/manager/ChannelManager.h"
#include "wrenchlink/port/hardware_type.h"

struct ls_port_ops;

class StateMachine {
public:
    // Connection modes.
    enum Mode : int {
        MODE_DIRECT = 0,       // the serial channel opens its own port
        MODE_MANAGED = 1,      // the channel manager detects hardware and serial numbers
        MODE_TRANSPARENT = 2,  // the serial channel uses the port of a channel-manager slot
    };

    StateMachine(int comPort, int param2);
    // A copy shares this object's channel and never frees it.
    StateMachine(const StateMachine& other);
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine();

    // --- operations a derived class overrides (the core's callbacks) -----------------------------
    virtual void log(const char* text);
    virtual void reserved();
    virtual bool stateReached();
    virtual bool handleTimeout();
    virtual int spare();
    virtual bool handleTelegram();
    virtual bool sendNextTelegram();
    virtual bool isHardwareManaged(int type);
    virtual int disconnectDevice();

    // --- channel ---------------------------------------------------------------------------------
    void reopenChannel(int comPort, int param2);
    void reopenChannelWithImpl(int comPort, int param2, const char* impl);
    void closeChannel();
    // Puts "name=value" into the process environment; replace must be true.
    static int setenv(const char* name, const char* value, int replace);
    static int unsetenv(const char* name);

    // --- telegrams -------------------------------------------------------------------------------
    // Starts a telegram in the send buffer with the device address (or, when it is 0, the serial
    // number of the last device information) as parameter and records the command.
    void startTelegram(uint8_t command);
    void startTelegramNoRecord(uint8_t command);
    int sendTelegram();
    uint8_t lastCommand() const;
    void setMaxTelegramLength(uint8_t sendLimit, uint8_t receiveLimit);
    void resetMaxTelegramLength();
    tgm_buffer* sendBuffer();
    const tgm_buffer* receiveBuffer() const;

    // One step of the whole link: the channel manager in managed mode, else the telegram core.
    void step();

    // --- hardware and modes ------------------------------------------------------------------------
    bool manageHardware(int type, int first, int second);
    void unmanageHardware(int type);
    bool enterManagedMode();
    bool leaveManagedMode();
    bool isManagedMode() const;
    bool isTransparentMode() const;
    bool isLibserialMode() const;
    void requestDetection();
    bool isDetecting() const;
    std::vector<VHT_ChannelManager::KnownSN> getDeviceList() const;
    // Repeated after every step while it returns false; true ends the attempt, and
    // isConnectedTransparent then tells success from failure.
    bool connectToSN(const std::string& sn);
    bool isConnectedTransparent() const;
    bool isDirectConnection(int deviceType) const;
    // Switches the reading mode of the back end of the channel's port (every port of that kind);
    // leaving managed mode, and the destructor, put the back ends' modes back.
    void setSlotBusy(bool busy);
    void resetSlot();

    void restartDetection();
    void disableChannelManager();
    bool isChannelManagerEnabled() const;
    bool isSlotOpen() const;
    // A value of 0 or less loads the own-channel reload value.
    void setIdleCounter(int value);
    void setSimulation(bool on);

    // The link lock (see above). What the accessors below hand out is read or changed only while
    // it is held.
    std::recursive_mutex& linkLock() const { return linkLock_; }

    lsm_machine* machine() { return &core_; }
    const lsm_machine* machine() const { return &core_; }
    channel* getChannel() const;
    VHT_ChannelManager::ChannelManager& channelManager() { return channelManager_; }
    int mode() const;

protected:
    using LinkGuard = std::lock_guard<std::recursive_mutex>;

    mutable std::recursive_mutex linkLock_;
    lsm_machine core_;
    VHT_ChannelManager::ChannelManager channelManager_;
    int mode_ = MODE_DIRECT;
    bool copy_ = false;

private:
    void releaseChannel();
    // Closes the USB port of the channel and the USB slots of the channel manager.
    void releaseUsbPorts();
    void restoreReadModes();

    // Back-end tables whose reading mode setSlotBusy changed, with the mode they had before.
    std::vector<std::pair<ls_port_ops*, uint8_t>> changedReadModes_;
};
