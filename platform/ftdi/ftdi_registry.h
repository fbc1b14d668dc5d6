#pragma once

// Where the FTDI calls find their devices, and what tests may ask of them.
//
// A listing is, in this order:
// 1. adapters found in sysfs: every <sys>/bus/usb-serial/devices/ttyUSBn whose USB parent
//    has vendor 0403 (or whose driver is ftdi_sio), served through <dev>/ttyUSBn; serial
//    number, product id and description come from the USB parent;
// 2. the entries of QUELVIX_FTDI_DEVICES, "path:serial:vendor:product;..." with the ids in
//    hexadecimal (an entry that does not parse is reported once on standard error);
// 3. devices added through add_test_device.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ftdi_registry {

struct Device {
    std::string path;    // the tty that carries the adapter's data
    std::string serial;  // at most 15 characters are reported
    std::uint16_t vendor = 0x0403;
    std::uint16_t product = 0;
    std::string description;
    std::string latency_file;  // sysfs latency_timer of the adapter, empty when there is none
};

bool operator==(const Device& a, const Device& b);

// One configuration call made on an open device, with its arguments as given.
struct Call {
    std::string function;
    std::vector<std::uint32_t> arguments;
};

bool operator==(const Call& a, const Call& b);
// "FT_SetBaudRate(57600)", for test output.
std::string to_string(const Call& call);

// The devices as a listing now finds them.
std::vector<Device> scan();

void add_test_device(const Device& device);
// Drops the added devices and every configuration log, so that a test starts from nothing.
void clear_test_devices();

// Roots of the sysfs scan; "/sys" and "/dev" unless a test points them at a prepared tree.
void set_system_roots(const std::string& sys, const std::string& dev);
void reset_system_roots();

// How many calls the log of one device keeps. The program purges the adapter before every
// telegram it sends, so a wrench left connected and idle adds about one call a second (its pings
// and identity checks) for as long as it stays connected; the log keeps only the newest calls,
// and its memory stays flat (a few tens of kB at most). The bound leaves the set-up of an open
// (seven calls) and many changes after it in view.
constexpr std::size_t kCallLogLimit = 256;

// Configuration calls (baud rate, data characteristics, flow control, special characters,
// latency timer, time-outs, purge) on the device with this serial number, in order, since
// it was last opened: the newest kCallLogLimit of them.
std::vector<Call> configuration_calls(const std::string& serial);

}  // namespace ftdi_registry
