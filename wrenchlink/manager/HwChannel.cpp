/*
 * Opens and closes one slot over a COM port, an FTDI adapter or a USB device, wrapping the device
 * handle in a port record that lives inside the embedded channel, and drives the slot's connector
 * through detection, connecting and connection-check sequences. Those sequences run one step per
 * call, and the "first step" flags are file-wide, so every slot shares one sequence position;
 * detection also starts afresh after a connector is created. The last finished detection leaves
 * its serial numbers in knownSNs_, which hasSN and collectSNs read. In simulation mode writeLineRN
 * sends the connector's simulated answer instead of the text, so the device hears what a tester
 * would reply.
 */
#include "wrenchlink/manager/HwChannel.h"

#include <cstdio>
#include <iostream>

#include "ftdi/ftdi_d2xx.h"
#include "usb/usb_ops.h"
#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/backends/libserial_serial.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/manager/ChannelConnector.h"
#include "wrenchlink/port/libserial_common.h"

namespace VHT_ChannelManager {

namespace {

// Shared by all slots: one detection runs over all of them in step.
bool g_detectionStart = true;
// Pass true into the first connect and check calls of a sequence and are set back to true when a
// sequence ends or restartConnectionSequences is called.
bool g_connectFirst = true;
bool g_checkFirst = true;
bool g_simulation = false;
// The connector created while simulation was on; cleared when its slot closes or is destroyed, so
// writeLineRN stops using it.
IChannelConnector* g_simulationConnector = nullptr;

// Receive and transmit queue size in bytes handed to SetupComm for a COM port.
constexpr win32::DWORD kQueueSize = 128;
constexpr int kBaud = 115200;
constexpr int kReadTimeoutMs = 20;

const usb_ops& usb() {
    return usb_ops_current();
}

}  // namespace

HwChannel::HwChannel() : comHandle_(win32::INVALID_HANDLE_VALUE) {
    channel_init(&channel_);
}

HwChannel::~HwChannel() {
    // A slot destroyed without closeSlot must not leave writeLineRN holding its connector.
    if (connector_ && connector_.get() == g_simulationConnector)
        g_simulationConnector = nullptr;
}

void HwChannel::setSimulation(bool on) {
    g_simulation = on;
}

bool HwChannel::simulation() {
    return g_simulation;
}

void HwChannel::restartConnectionSequences() {
    g_connectFirst = true;
    g_checkFirst = true;
}

// Returns false for an unknown type; on success the channel records the type and counts as
// present.
bool HwChannel::openSlot(int type, const HardwareConfig& entry) {
    switch (type) {
        case HW_FTDI:
            std::cout << "Try to open FTDI 0x" << std::hex << entry.param1 << ",0x" << entry.param2
                      << std::dec << std::endl;
            return openFTDI(entry);
        case HW_USB:
            std::cout << "Try to open USB 0x" << std::hex << entry.param1 << ",0x" << entry.param2 << std::dec
                      << std::endl;
            return openUSB(entry);
        case HW_SERIAL:
            std::cout << "Try to open SERIAL " << entry.param1 << std::endl;
            return openSerial(entry);
        default:
            std::cerr << "openSlot"
                      << ": Unknown hardware type to open\n";
            return false;
    }
}

void HwChannel::closeSlot(int type) {
    switch (type) {
        case HW_USB:
            closeUSB();
            break;
        case HW_SERIAL:
            closeSerial();
            break;
        case HW_FTDI:
            closeFTDI();
            break;
        default:
            std::cerr << "closeSlot"
                      << ": Unknown hardware type to close\n";
            break;
    }
    // The type-specific close above frees the port; dropping the connector and the serial numbers
    // follows, so a reopened slot needs a full detection before hasSN matches again.
    if (connector_ && connector_.get() == g_simulationConnector)
        g_simulationConnector = nullptr;
    connector_.reset();
    knownSNs_.clear();
}

// Only an FTDI device is cycled and closed here; for other types the port record stays until
// closeSlot frees it, and the slot merely counts as closed.
void HwChannel::reset() {
    if (channel_.hardware_type == HW_FTDI)
        resetFTDI();
    channel_.port_present = false;
}

bool HwChannel::isOpen() const {
    return channel_.port_present;
}

bool HwChannel::openSerial(const HardwareConfig& entry) {
    channel_.port_present = false;
    // COM port numbers start at 1; param1 5 opens the device name \\.\COM5.
    if (entry.param1 < 1) {
        std::cerr << "openSerial"
                  << ": portNo must be >0\n";
        return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "\\\\.\\COM%d", entry.param1);
    // Share mode 0 asks for exclusive access, so a port already held elsewhere fails to open.
    comHandle_ = win32::CreateFileA(name, win32::GENERIC_READ | win32::GENERIC_WRITE, 0, nullptr,
                                    win32::OPEN_EXISTING, 0, nullptr);
    if (ls_verbose_on())
        std::printf("try to open %s with handle %p\n", name, comHandle_);
    if (comHandle_ == nullptr || comHandle_ == win32::INVALID_HANDLE_VALUE) {
        std::cerr << "openSerial"
                  << ": ERROR opening the com port " << name << std::endl;
        comHandle_ = win32::INVALID_HANDLE_VALUE;
        return false;
    }
    // On a failed wrap the raw handle is closed here, since no port record exists yet to close it.
    ls_port* port = ls_wrap_SERIAL(comHandle_);
    if (port == nullptr) {
        win32::CloseHandle(comHandle_);
        comHandle_ = win32::INVALID_HANDLE_VALUE;
        std::cerr << "openSerial"
                  << ": failed allocating handle struct\n";
        return false;
    }
    channel_.port = port;
    // Sets the port's operations and opens a dump file when dumping is on; it must come before the
    // port calls below.
    ls_port_init(port, ls_serial_ops());
    win32::SetupComm(comHandle_, kQueueSize, kQueueSize);
    // Eight data bits, no parity, one stop bit, no flow control, with a 20 ms read time-out.
    ls_set_data_characteristics(port, kBaud, 8, 'N', 1, false);
    ls_set_read_timeout(port, kReadTimeoutMs);
    std::cout << "SERIAL port " << name << " opened. params set to:" << kBaud << " (baud), " << kReadTimeoutMs
              << "(ms)" << std::endl;
    ls_serial_restart_deadline();
    channel_.hardware_type = HW_SERIAL;
    channel_.shared = true;
    // Set only at the end, so isOpen stays false on every failure path.
    channel_.port_present = true;
    return true;
}

bool HwChannel::openUSB(const HardwareConfig& entry) {
    libusb_device_handle* handle = nullptr;
    int code = usb().open(entry.device, &handle);
    if (code != 0) {
        std::cerr << "openUSB"
                  << ": libusb_open failed with error(" << code << ") " << usb().error_name(code)
                  << std::endl;
        return false;
    }
    ls_port* port = ls_wrap_USB(handle);
    if (port == nullptr) {
        // No port record is given here, so closeUSB closes the bare libusb handle.
        closeUSB(handle);
        std::cerr << "openUSB"
                  << ": failed allocating handle struct\n";
        return false;
    }
    channel_.port = port;
    ls_port_init(port, ls_usb_ops());
    // Only interface 0 is claimed.
    code = usb().claim_interface(handle, 0);
    if (code != 0) {
        std::cerr << "openUSB"
                  << ": libusb_claim_interface failed with error(" << code << ") " << usb().error_name(code)
                  << std::endl;
        // The port record goes with its handle.
        ls_close(port);
        channel_.port = nullptr;
        channel_.port_present = false;
        deviceSerialNumber_.clear();
        std::cout << "Hardware Channel closed USB\n";
        return false;
    }
    if (ls_verbose_on())
        std::cout << "USB device with iSerno " << entry.serialNumber << " opened\n";
    deviceSerialNumber_ = entry.serialNumber;
    channel_.hardware_type = HW_USB;
    channel_.shared = true;
    channel_.port_present = true;
    return true;
}

bool HwChannel::openFTDI(const HardwareConfig& entry) {
    FT_HANDLE handle = nullptr;
    // Opens by the driver index stored by getFTDIDeviceList.
    if (FT_Open(static_cast<int>(entry.index), &handle) != FT_OK) {
        std::cout << "openFTDI"
                  << ": Failed to open FTDI device with iSerno " << entry.serialNumber << " \n";
        channel_.port_present = false;
        return false;
    }
    ls_port* port = ls_wrap_FTDI(handle);
    if (port == nullptr) {
        FT_Close(handle);
        std::cerr << "openFTDI"
                  << ": failed allocating handle struct\n";
        return false;
    }
    channel_.port = port;
    ls_port_init(port, ls_ftdi_ops());
    deviceSerialNumber_ = entry.serialNumber;
    channel_.hardware_type = HW_FTDI;
    channel_.shared = true;
    channel_.port_present = true;
    return true;
}

void HwChannel::closeSerial() {
    // The port record owns the handle once it exists; the bare handle is closed only when wrapping
    // never happened.
    if (channel_.port != nullptr)
        ls_close(channel_.port);  // closes the COM handle and the dump file
    else if (comHandle_ != win32::INVALID_HANDLE_VALUE)
        win32::CloseHandle(comHandle_);
    comHandle_ = win32::INVALID_HANDLE_VALUE;
    channel_.port = nullptr;
    channel_.port_present = false;
    std::cout << "Hardware Channel closed SERIAL\n";
}

void HwChannel::closeUSB(libusb_device_handle* handle) {
    // A bare handle is given only by openUSB before its port record holds it.
    if (handle != nullptr)
        usb().close(handle);
    else if (channel_.port != nullptr)
        ls_close(channel_.port);  // also after a reset: the record is freed once
    channel_.port = nullptr;
    channel_.port_present = false;
    deviceSerialNumber_.clear();
    std::cout << "Hardware Channel closed USB\n";
}

void HwChannel::closeFTDI() {
    if (channel_.port != nullptr)
        ls_close(channel_.port);  // a reset port only frees its record
    channel_.port = nullptr;
    channel_.port_present = false;
    deviceSerialNumber_.clear();
    std::cout << "Hardware Channel closed FTDI\n";
}

void HwChannel::resetFTDI() {
    // Nothing to do on a closed slot or on a port whose handle is already gone.
    if (!isOpen() || ls_ftdi_handle(channel_.port) == nullptr)
        return;
    FT_HANDLE handle = ls_ftdi_handle(channel_.port);
    FT_CyclePort(handle);
    FT_Close(handle);
    // Whoever still holds the port (the serial channel in transparent mode) sees it dead.
    ls_ftdi_mark_dead(channel_.port);
    std::cout << "Hardware Channel reset for FTDI\n";
}

bool HwChannel::detectStep(int connectorType) {
    // A closed slot ends detection at once, and no connector is created for it.
    if (!isOpen())
        return false;
    if (!connector_) {
        connector_ = createChannelConnector(this, connectorType);
        if (g_simulation && connector_)
            g_simulationConnector = connector_.get();
        g_detectionStart = true;
        // The new connector is only created here; the first probe follows at the next call with
        // the shared start flag set.
        return connector_ != nullptr;  // the first probe follows at the next step
    }
    if (g_detectionStart)
        connector_->resetState();
    if (connector_->probe(g_detectionStart)) {
        g_detectionStart = false;
        return true;
    }
    // A finished pass sets the flag back for the next slot, stores what the connector found and
    // resets it for the next pass.
    g_detectionStart = true;
    knownSNs_ = connector_->serialNumbers();
    connector_->resetState();
    return false;
}

bool HwChannel::hasSN(const std::string& sn, bool available, channel** slot, bool& isFTDI) {
    for (const auto& known : knownSNs_) {
        // Both the serial number and its availability must match; isFTDI is set only when slot is
        // given.
        if (known.sn == sn && known.available == available) {
            if (slot != nullptr) {
                *slot = &channel_;
                isFTDI = channel_.hardware_type == HW_FTDI;
            }
            return true;
        }
    }
    return false;
}

void HwChannel::collectSNs(std::vector<KnownSN>& devices) const {
    devices.insert(devices.end(), knownSNs_.begin(), knownSNs_.end());
}

void HwChannel::clearKnownSNs() {
    knownSNs_.clear();
}

bool HwChannel::connectStep(const std::string& sn) {
    if (!connector_)
        return false;
    // A sequence stops at the first false, which makes the next call the first step again.
    if (connector_->connect(g_connectFirst, sn)) {
        g_connectFirst = false;
        return true;
    }
    g_connectFirst = true;
    return false;
}

bool HwChannel::checkConnectingStep(const std::string& sn) {
    if (!connector_)
        return false;
    if (connector_->checkConnecting(g_checkFirst, sn)) {
        g_checkFirst = false;
        return true;
    }
    g_checkFirst = true;
    return false;
}

bool HwChannel::isConnected() const {
    return connector_ && connector_->isConnected();
}

bool HwChannel::isDirectConnection(int deviceType) const {
    // A slot without a connector counts as a direct connection.
    return connector_ ? connector_->isDirectConnection(deviceType) : true;
}

int HwChannel::writeLineRN(const std::string& text) {
    lastLine_ = text;
    // Input still waiting is discarded, so the next readLineRN sees only the answer to this line.
    if (channel_.port != nullptr)
        ls_purge(channel_.port);
    std::cout << "writeLineRN"
              << ": Send complete topic - " << text << std::endl;
    if (g_simulationConnector == nullptr) {
        const std::string line = text + "\r\n";
        // Returns what the port reports for text plus CR LF.
        return ls_write(channel_.port, reinterpret_cast<const uint8_t*>(line.data()),
                        static_cast<int>(line.size()));
    }
    const std::string answer = g_simulationConnector->simulatedAnswer(text);
    std::cout << "writeLineRN"
              << ": Send simulated topic - " << answer << std::endl;
    const std::string line = answer + "\r\n";
    ls_write(channel_.port, reinterpret_cast<const uint8_t*>(line.data()), static_cast<int>(line.size()));
    // Reports the length of the text plus CR LF as sent, though the simulated answer went out
    // instead.
    return static_cast<int>(text.size()) + 2;
}

int HwChannel::readLineRN(std::string& buffer, bool& complete) {
    // LS_PORT_ERROR when no port record exists.
    if (channel_.port == nullptr)
        return LS_PORT_ERROR;
    int count = 0;
    bool afterCR = false;
    for (;;) {
        uint8_t byte = 0;
        const int n = ls_read(channel_.port, &byte, 1);
        // A time-out (0) or port error (negative) returns at once; bytes taken so far stay in
        // buffer.
        if (n <= 0)
            return n;
        if (byte == '\r') {
            // A second CR in a row is a broken line.
            if (afterCR)
                return LINE_PROTOCOL_ERROR;
            afterCR = true;
            continue;
        }
        if (afterCR) {
            if (byte != '\n')
                return LINE_PROTOCOL_ERROR;
            // For the input OK CR LF, buffer gets OK, complete turns true and 2 is returned; the
            // CR and LF are not stored or counted.
            complete = true;
            std::cout << "readLineRN"
                      << ": Count of read bytes : " << count << std::endl;
            std::cout << "readLineRN"
                      << ": Buffer read : " << buffer << std::endl;
            return count;
        }
        // A runaway line is a protocol error, not a reason to grow the buffer without end.
        if (buffer.size() >= MAX_LINE_LENGTH)
            return LINE_PROTOCOL_ERROR;
        buffer += static_cast<char>(byte);
        ++count;
    }
}

}  // namespace VHT_ChannelManager
