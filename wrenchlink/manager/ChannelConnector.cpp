/*
 * Creates one connector per slot by type and runs its connection steps; callers repeat a step
 * while it returns true. The USB and FTDI connectors finish at once: a probe records the slot's
 * own serial number, and connecting counts as done. The PXC connector talks to a tester in CR/LF
 * lines. Each runTopics call writes the queued topic line and reads replies until handleTopic says
 * the topic is complete; handleTopic parses the reply, updates connected_ and serialNumbers_, and
 * sets nextTopic_. currentTopic_, nextTopic_, outstandingLines_ and argument_ carry the sequence
 * from one call to the next.
 */
#include "wrenchlink/manager/ChannelConnector.h"

#include <cstdlib>
#include <iostream>

#include "wrenchlink/manager/HwChannel.h"

namespace VHT_ChannelManager {

// topicText reads this map with at(), so a topic missing from it throws std::out_of_range.
const std::map<int, std::string> PxcTopics = {
    {PXC_TOPIC_ATTENTION, "<|>"}, {PXC_TOPIC_LIST, "PXC_LST"}, {PXC_TOPIC_CHECK, "PXC_SER"},
    {PXC_TOPIC_DATA, "PXC_DAT"},  {PXC_TOPIC_OK, "PXC_OK"},    {PXC_TOPIC_ERR, "PXC_ERR"},
};

namespace {

const std::string& topicText(int topic) {
    return PxcTopics.at(topic);
}

// "TAG,value": the tag before the first comma, the rest behind it.
bool splitTag(const std::string& line, std::string& tag, std::string& value) {
    // Only the first comma splits, so a value may hold more commas; e.g. "PXC_OK,3" gives tag
    // "PXC_OK" and value "3".
    const size_t comma = line.find(',');
    if (comma == std::string::npos)
        return false;
    tag = line.substr(0, comma);
    value = line.substr(comma + 1);
    return true;
}

bool isOkLine(const std::string& line, std::string& value) {
    std::string tag;
    // A bare "PXC_OK" has no comma and fails here; the attention handler compares the bare line
    // instead.
    return splitTag(line, tag, value) && tag == topicText(PXC_TOPIC_OK);
}

// "PXC_ERR,<code>"; a bare "PXC_ERR" carries code 0.
bool isErrLine(const std::string& line, int& code) {
    std::string tag, value;
    // Tested first because splitTag rejects a line without a comma.
    if (line == topicText(PXC_TOPIC_ERR)) {
        code = 0;
        return true;
    }
    if (!splitTag(line, tag, value) || tag != topicText(PXC_TOPIC_ERR))
        return false;
    // atoi gives 0 for a non-numeric value, so "PXC_ERR,x" restarts the sequence just as a bare
    // error does.
    code = std::atoi(value.c_str());
    return true;
}

// "PXC_LST,<sn>,<flag>": available when the flag is '1'.
bool isListLine(const std::string& line, KnownSN& entry) {
    const size_t first = line.find(',');
    if (first == std::string::npos)
        return false;
    // E.g. "PXC_LST,11223344,1": the commas sit at 7 and 16, sn is "11223344", and line[17] is
    // '1'.
    const size_t second = line.find(',', first + 1);
    if (second == std::string::npos || line.substr(0, first) != topicText(PXC_TOPIC_LIST))
        return false;
    entry.sn = line.substr(first + 1, second - first - 1);
    // When nothing follows the second comma, the entry counts as unavailable.
    entry.available = second + 1 < line.size() && line[second + 1] == '1';
    return true;
}

// Codes 0 and 1 make the tester ready again: start over with the attention request.
int topicAfterError(int code) {
    // Any other code yields no next topic, so the sequence stops.
    return code == 0 || code == 1 ? PXC_TOPIC_ATTENTION : PXC_TOPIC_NONE;
}

// A serial number goes into a command line only when it cannot break the line.
bool printableWithoutLineBreak(const std::string& text) {
    // Rejects CR, LF and every other byte outside printable ASCII; an empty string passes.
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

}  // namespace

// --- IChannelConnector -------------------------------------------------------------------------

bool IChannelConnector::connect(bool, const std::string&) {
    // Returns false because there is nothing more to run; connected_ is left as it is.
    return false;
}

bool IChannelConnector::checkConnecting(bool, const std::string&) {
    // A direct connection counts as connected at once and finishes in this one call.
    connected_ = true;
    return false;
}

std::string IChannelConnector::simulatedAnswer(const std::string&) {
    return std::string();
}

bool IChannelConnector::isDirectConnection(int) const {
    return true;
}

void IChannelConnector::resetState() {
    serialNumbers_.clear();
    argument_.clear();
    connected_ = false;
}

bool USB_Connector::probe(bool) {
    // Each call appends one entry, marked available, and finishes at once.
    if (slot_ != nullptr)
        serialNumbers_.push_back(KnownSN{slot_->deviceSerialNumber(), true});
    return false;
}

bool FTDI_Connector::probe(bool) {
    if (slot_ != nullptr)
        serialNumbers_.push_back(KnownSN{slot_->deviceSerialNumber(), true});
    return false;
}

// --- PXC_Connector -----------------------------------------------------------------------------

PXC_Connector::PXC_Connector(HwChannel* slot) : IChannelConnector(slot) {
    // Reserved so that reading a line of up to MAX_LINE_LENGTH characters needs no reallocation.
    receiveBuffer_.reserve(MAX_LINE_LENGTH);
}

bool PXC_Connector::runTopics() {
    // The line goes out before reading, so the replies read belong to the topic just sent; with no
    // slot, nothing runs.
    if (slot_ != nullptr) {
        sendNextTopic();
        receiveTopic();
    }
    // True while a topic is queued, so the caller calls again; e.g. after the attention request
    // gets "PXC_OK", nextTopic_ is the list topic.
    return currentTopic_ != PXC_TOPIC_NONE || nextTopic_ != PXC_TOPIC_NONE;
}

bool PXC_Connector::probe(bool start) {
    // Without start, the call only continues whatever topic is already queued.
    if (start)
        nextTopic_ = PXC_TOPIC_ATTENTION;
    return runTopics();
}

bool PXC_Connector::checkConnecting(bool first, const std::string& sn) {
    if (first) {
        // The serial number is taken only on the first call; later calls just continue the
        // exchange.
        nextTopic_ = PXC_TOPIC_CHECK;
        argument_ = sn;
        connected_ = false;
    }
    return runTopics();
}

bool PXC_Connector::connect(bool first, const std::string& sn) {
    if (first) {
        // connected_ becomes true only when the tester echoes this serial number (see
        // handleTopic).
        nextTopic_ = PXC_TOPIC_DATA;
        argument_ = sn;
        connected_ = false;
    }
    return runTopics();
}

bool PXC_Connector::isDirectConnection(int) const {
    // A PXC connection goes through the tester, so it is never direct, whatever the argument.
    return false;
}

void PXC_Connector::endSequence() {
    // With both topics cleared, receiveTopic's loop ends and runTopics returns false.
    currentTopic_ = PXC_TOPIC_NONE;
    nextTopic_ = PXC_TOPIC_NONE;
    outstandingLines_ = 0;
}

void PXC_Connector::sendNextTopic() {
    if (nextTopic_ == PXC_TOPIC_NONE)
        return;
    // nextTopic_ is not cleared here: the reply handler replaces it, and where it doesn't, the
    // same topic goes out again on the next call.
    currentTopic_ = nextTopic_;
    // Cleared so the reply is read into an empty line.
    receiveBuffer_.clear();
    auto topic = PxcTopics.find(currentTopic_);
    if (topic == PxcTopics.end()) {
        std::cerr << "sendNextTopic"
                  << "<<<<< Error: Cann't send unknown topic\n";
        return;
    }
    std::string line = topic->second;
    if (currentTopic_ == PXC_TOPIC_CHECK || currentTopic_ == PXC_TOPIC_DATA) {
        // E.g. a serial number containing CR or LF would split the command. Refusing it ends the
        // sequence, so runTopics returns false.
        if (!printableWithoutLineBreak(argument_)) {
            std::cerr << "sendNextTopic"
                      << ": Refused serial number that cannot be sent in a line\n";
            connected_ = false;
            endSequence();
            return;
        }
        // E.g. "PXC_SER,11223344".
        line += "," + argument_;
    }
    if (currentTopic_ == PXC_TOPIC_LIST)
        outstandingLines_ = 0;
    slot_->writeLineRN(line);
}

void PXC_Connector::receiveTopic() {
    // A list reply takes one pass per line; other topics finish after one line.
    while (currentTopic_ != PXC_TOPIC_NONE) {
        bool complete = false;
        const int result = slot_->readLineRN(receiveBuffer_, complete);
        // A result of 0 is a read time-out and a negative result is an error; both end the whole
        // sequence, so the caller starts over.
        if (result == 0) {
            std::cout << "receiveTopic"
                      << ": Read timeout, try to send again\n";
            endSequence();
            return;
        }
        if (result < 0) {
            std::cout << "receiveTopic"
                      << ": HW or protocol error, try again\n";
            endSequence();
            return;
        }
        std::cout << "receiveTopic"
                  << ": Handle complete topic - " << receiveBuffer_ << std::endl;
        const bool handled = handleTopic(currentTopic_);
        std::cout << "receiveTopic"
                  << ": Handle completed - " << (handled ? "yes" : "no") << std::endl;
        // While list lines are still due, the buffer is cleared so the next line is read fresh.
        if (handled)
            currentTopic_ = PXC_TOPIC_NONE;
        else
            receiveBuffer_.clear();
    }
}

bool PXC_Connector::handleTopic(int topic) {
    std::cout << "handleTopic"
              << ": Start to handle topic - " << topic << std::endl;
    const std::string& line = receiveBuffer_;
    std::string value;
    int code = 0;
    KnownSN entry;
    switch (topic) {
        case PXC_TOPIC_ATTENTION:
            // Only a bare "PXC_OK" is accepted. Any other non-error reply completes the topic with
            // nextTopic_ still on attention, so the request goes out again.
            if (line == topicText(PXC_TOPIC_OK)) {
                nextTopic_ = PXC_TOPIC_LIST;
            } else if (isErrLine(line, code)) {
                connected_ = false;
                nextTopic_ = topicAfterError(code);
            }
            return true;
        case PXC_TOPIC_LIST:
            // The header counts only when no lines are owed. E.g. "PXC_OK,2" sets 2 and returns
            // false so two PXC_LST lines are read; a count of 0 or less completes the topic at
            // once.
            if (isOkLine(line, value) && outstandingLines_ == 0) {
                outstandingLines_ = std::atoi(value.c_str());
                nextTopic_ = PXC_TOPIC_NONE;
                return outstandingLines_ <= 0;
            }
            if (outstandingLines_ > 0 && isListLine(line, entry)) {
                serialNumbers_.push_back(entry);
                // The last expected entry line completes the topic.
                if (--outstandingLines_ == 0) {
                    nextTopic_ = PXC_TOPIC_NONE;
                    return true;
                }
                return false;
            }
            // Any other line also completes the topic, and nextTopic_ keeps what it had.
            if (isErrLine(line, code)) {
                connected_ = false;
                outstandingLines_ = 0;
                nextTopic_ = topicAfterError(code);
            }
            return true;
        case PXC_TOPIC_CHECK:
        case PXC_TOPIC_DATA:
            if (isOkLine(line, value)) {
                nextTopic_ = PXC_TOPIC_NONE;
                if (topic == PXC_TOPIC_CHECK) {
                    // The value '1' means available; every list entry with this serial number gets
                    // the same flag.
                    connected_ = !value.empty() && value[0] == '1';
                    for (auto& known : serialNumbers_) {
                        if (known.sn == argument_)
                            known.available = connected_;
                    }
                } else {
                    // Success only when the tester echoes exactly the serial number that was sent.
                    connected_ = value == argument_;
                }
            } else if (isErrLine(line, code)) {
                connected_ = false;
                nextTopic_ = topicAfterError(code);
            } else {
                // An unexpected reply drops the connection and starts over with the attention
                // request.
                connected_ = false;
                nextTopic_ = PXC_TOPIC_ATTENTION;
            }
            return true;
        default:
            std::cout << "handleTopic"
                      << ": Cann't handle unknown topic - " << line << std::endl;
            // Returning true completes the topic, so receiveTopic stops reading.
            return true;
    }
}

std::string PXC_Connector::simulatedAnswer(const std::string& line) {
    // Gives the reply the tester would send to the line last written; a line other than the slot's
    // last one gets the mismatch text.
    if (slot_ == nullptr || line != slot_->lastLine())
        return "SEND BUFFER MISMATCH";
    switch (currentTopic_) {
        case PXC_TOPIC_ATTENTION:
            return "PXC_OK";
        case PXC_TOPIC_LIST:
            // The header and one entry line, joined by CR/LF.
            return "PXC_OK,1\r\nPXC_LST,11223344,1";
        case PXC_TOPIC_CHECK:
            return "PXC_OK,1";
        case PXC_TOPIC_DATA:
            return "PXC_OK," + argument_;
        default:
            return "INTERCEPTION NOT IMPLEMENTED";
    }
}

// An unknown type is logged and yields null, so callers must check the result.
std::unique_ptr<IChannelConnector> createChannelConnector(HwChannel* slot, int connectorType) {
    switch (connectorType) {
        case CONNECTOR_FTDI:
            return std::make_unique<FTDI_Connector>(slot);
        case CONNECTOR_USB:
            return std::make_unique<USB_Connector>(slot);
        case CONNECTOR_PXC:
            return std::make_unique<PXC_Connector>(slot);
        default:
            std::cerr << "createChannelConnector"
                      << ": Error. Unknown connector type. \n";
            return nullptr;
    }
}

}  // namespace VHT_ChannelManager
