#pragma once

// A hardware channel, or slot: one opened device of the managed mode (a COM port, an FTDI
// adapter or a USB HID adapter). It owns the device's port, embedded in a serial channel record so
// that the port can be lent to the one serial channel in transparent mode, and the connector that
// speaks the protocol behind the device. It runs one detection step at a time, keeps the serial
// numbers that the last detection found, and carries the CR LF text lines of the tester protocol.

#include <memory>
#include <string>
#include <vector>

#include "comport/comport.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/manager/HardwareConfig.h"

struct libusb_device_handle;

namespace VHT_ChannelManager {

class IChannelConnector;

// Result of readLineRN for a broken CR LF line (or one longer than a tester line may be).
constexpr int LINE_PROTOCOL_ERROR = -100;
// The longest line the tester sends.
constexpr size_t MAX_LINE_LENGTH = 255;

class HwChannel {
public:
    HwChannel();
    virtual ~HwChannel();
    HwChannel(const HwChannel&) = delete;
    HwChannel& operator=(const HwChannel&) = delete;

    bool openSlot(int type, const HardwareConfig& entry);
    void closeSlot(int type);
    // Gives the device up (an FTDI device is cycled and closed); the slot counts as closed.
    void reset();
    bool isOpen() const;

    // One detection step with a connector of this type; true while the detection goes on.
    bool detectStep(int connectorType);
    // True when the last detection found the serial number with this availability; then `slot`
    // (when given) receives this slot's channel and isFTDI tells whether it is an FTDI slot.
    bool hasSN(const std::string& sn, bool available, channel** slot, bool& isFTDI);
    void collectSNs(std::vector<KnownSN>& devices) const;
    void clearKnownSNs();
    const std::vector<KnownSN>& knownSNs() const { return knownSNs_; }

    bool connectStep(const std::string& sn);
    bool checkConnectingStep(const std::string& sn);
    bool isConnected() const;
    bool isDirectConnection(int deviceType) const;

    // Sends the text followed by CR LF, after throwing away pending input.
    int writeLineRN(const std::string& text);
    // Reads one CR LF line, appending to `buffer`: the bytes taken, 0 on time-out, negative on a
    // port error, -100 for a broken line.
    int readLineRN(std::string& buffer, bool& complete);

    channel* getChannel() { return &channel_; }
    int hardwareType() const { return channel_.hardware_type; }
    const std::string& deviceSerialNumber() const { return deviceSerialNumber_; }
    const std::string& lastLine() const { return lastLine_; }
    IChannelConnector* connector() const { return connector_.get(); }

    // Process-wide: newly created connectors answer the slot's own lines (a loop-back test aid).
    static void setSimulation(bool on);
    static bool simulation();
    // The next check and connect steps are the first of their sequences: a new selection starts
    // from the beginning, also after an attempt that was broken off half-way.
    static void restartConnectionSequences();

protected:
    bool openSerial(const HardwareConfig& entry);
    bool openUSB(const HardwareConfig& entry);
    bool openFTDI(const HardwareConfig& entry);
    void closeSerial();
    void closeUSB(libusb_device_handle* handle = nullptr);
    void closeFTDI();
    void resetFTDI();

private:
    channel channel_;
    win32::HANDLE comHandle_;
    std::string lastLine_;
    std::string deviceSerialNumber_;
    std::vector<KnownSN> knownSNs_;
    std::unique_ptr<IChannelConnector> connector_;
};

}  // namespace VHT_ChannelManager
