#pragma once

// Connectors: the protocol a slot speaks with what is behind its device, in small steps that the
// channel manager calls once per process step. A wrench on USB or FTDI needs no dialogue: its
// connector reports the device's own serial number. Behind a COM port sits the maker's tester,
// which reaches several wrenches and is driven by CR LF text lines ("topics"): attention, the list
// of reachable serial numbers, the check of one and the switch to transparent data mode for it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wrenchlink/manager/HardwareConfig.h"

namespace VHT_ChannelManager {

class HwChannel;

// Topic ids of the tester protocol and their texts.
enum : int {
    PXC_TOPIC_NONE = 0,
    PXC_TOPIC_ATTENTION = 1,  // "<|>", answered by "PXC_OK"
    PXC_TOPIC_LIST = 2,       // "PXC_LST": "PXC_OK,<n>" and n lines "PXC_LST,<sn>,<flag>"
    PXC_TOPIC_CHECK = 3,      // "PXC_SER,<sn>": "PXC_OK,1" when reachable
    PXC_TOPIC_DATA = 4,       // "PXC_DAT,<sn>": "PXC_OK,<sn>", then the line carries telegrams
    PXC_TOPIC_OK = 5,
    PXC_TOPIC_ERR = 6,
};
extern const std::map<int, std::string> PxcTopics;

// Connector types, one per kind of slot.
enum : int {
    CONNECTOR_FTDI = 1,
    CONNECTOR_USB = 2,
    CONNECTOR_PXC = 3,
};

class IChannelConnector {
public:
    explicit IChannelConnector(HwChannel* slot) : slot_(slot) {}
    virtual ~IChannelConnector() = default;
    IChannelConnector(const IChannelConnector&) = delete;
    IChannelConnector& operator=(const IChannelConnector&) = delete;

    // One step of the detection; true while it is not finished.
    virtual bool probe(bool start) = 0;
    // One step of connecting to a serial number; true while it is not finished.
    virtual bool connect(bool first, const std::string& sn);
    // One step of checking a serial number; true while it is not finished.
    virtual bool checkConnecting(bool first, const std::string& sn);
    virtual std::string simulatedAnswer(const std::string& line);
    // False when the wrench sits behind the tester.
    virtual bool isDirectConnection(int deviceType) const;

    void resetState();
    const std::vector<KnownSN>& serialNumbers() const { return serialNumbers_; }
    const std::string& argument() const { return argument_; }
    bool isConnected() const { return connected_; }

protected:
    std::vector<KnownSN> serialNumbers_;
    std::string argument_;
    HwChannel* slot_;
    bool connected_ = false;
};

class PXC_Connector : public IChannelConnector {
public:
    explicit PXC_Connector(HwChannel* slot);

    bool probe(bool start) override;
    bool connect(bool first, const std::string& sn) override;
    bool checkConnecting(bool first, const std::string& sn) override;
    std::string simulatedAnswer(const std::string& line) override;
    bool isDirectConnection(int deviceType) const override;

    void sendNextTopic();
    void receiveTopic();
    // True when the answer awaited for the topic is complete.
    bool handleTopic(int topic);

    int currentTopic() const { return currentTopic_; }
    int nextTopic() const { return nextTopic_; }
    int outstandingListLines() const { return outstandingLines_; }
    std::string& receiveBuffer() { return receiveBuffer_; }

private:
    bool runTopics();
    void endSequence();

    std::string receiveBuffer_;
    int currentTopic_ = PXC_TOPIC_NONE;
    int nextTopic_ = PXC_TOPIC_ATTENTION;
    // List lines still to come after "PXC_OK,<n>"; started afresh with every list request.
    int outstandingLines_ = 0;
};

class USB_Connector : public IChannelConnector {
public:
    using IChannelConnector::IChannelConnector;
    bool probe(bool start) override;
};

class FTDI_Connector : public IChannelConnector {
public:
    using IChannelConnector::IChannelConnector;
    bool probe(bool start) override;
};

std::unique_ptr<IChannelConnector> createChannelConnector(HwChannel* slot, int connectorType);

}  // namespace VHT_ChannelManager
