#pragma once

// One hardware entry of the managed mode: what is enabled (a COM port number, or the vendor and
// product id of FTDI or USB adapters) and, after enumeration, one concrete device.

#include <cstdint>
#include <string>
#include <vector>

#include "wrenchlink/port/hardware_type.h"

struct libusb_device;

namespace VHT_ChannelManager {

// A wrench serial number that a slot can reach, and whether it is available now.
struct KnownSN {
    std::string sn;
    bool available = false;

    bool operator==(const KnownSN& other) const { return sn == other.sn && available == other.available; }
};

class HardwareConfig {
public:
    HardwareConfig() = default;
    HardwareConfig(int type, int first, int second, int third = 0);

    // Equal when the three parameters and the serial numbers are equal; the type is not compared.
    bool operator==(const HardwareConfig& other) const;

    // The FTDI adapters of this entry's vendor and product id, listed by their driver index;
    // true when at least one was found.
    bool getFTDIDeviceList(std::vector<HardwareConfig>& devices) const;
    // The USB devices of this entry's vendor and product id with their serial numbers; true when
    // the device list could be walked, also when nothing matched.
    bool getUSBDeviceList(std::vector<HardwareConfig>& devices) const;

    int hardwareType = HW_NONE;
    int param1 = 0;  // SERIAL: COM port number; FTDI and USB: vendor id
    int param2 = 0;  // FTDI and USB: product id
    int param3 = 0;
    std::string serialNumber;         // of an enumerated device; empty in an enabled entry
    libusb_device* device = nullptr;  // USB: the enumerated device, referenced
    int64_t index = -1;               // FTDI: the driver's device index
};

}  // namespace VHT_ChannelManager
