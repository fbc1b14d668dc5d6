#pragma once

// StateMachine: the object-oriented face of the wrench link. It embeds the telegram state machine
// core and the channel manager, owns the serial channel, and turns the core's callback table into
// virtual operations that a derived class (the wrench state machine) overrides. It also builds
// telegrams for the family drivers, switches between the direct, managed and transparent modes,
// enables hardware (initialising libusb once) and runs one step of the whole link.

#include <cstdint>
#include <string>
#include <vector>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/manager/ChannelManager.h"
#include "wrenchlink/port/hardware_type.h"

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
    bool isManagedMode() const { return mode_ == MODE_MANAGED; }
    bool isTransparentMode() const { return mode_ == MODE_TRANSPARENT; }
    bool isLibserialMode() const { return mode_ == MODE_DIRECT; }
    void requestDetection();
    bool isDetecting() const;
    std::vector<VHT_ChannelManager::KnownSN> getDeviceList() const;
    // Repeated after every step while it returns false; true ends the attempt, and
    // isConnectedTransparent then tells success from failure.
    bool connectToSN(const std::string& sn);
    bool isConnectedTransparent() const;
    bool isDirectConnection(int deviceType) const;
    void setSlotBusy(bool busy);
    void resetSlot();

    void restartDetection();
    void disableChannelManager();
    bool isChannelManagerEnabled() const;
    bool isSlotOpen() const;
    // A value of 0 or less loads the own-channel reload value.
    void setIdleCounter(int value);
    void setSimulation(bool on);

    lsm_machine* machine() { return &core_; }
    const lsm_machine* machine() const { return &core_; }
    channel* getChannel() const { return core_.chan; }
    VHT_ChannelManager::ChannelManager& channelManager() { return channelManager_; }
    int mode() const { return mode_; }

protected:
    lsm_machine core_;
    VHT_ChannelManager::ChannelManager channelManager_;
    int mode_ = MODE_DIRECT;
    bool copy_ = false;

private:
    void releaseChannel();
};
