#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "usb/usb_ops.h"

namespace testsupport {

// USB devices that exist only for a test, served through the libusb function table. While
// a FakeUsb lives its table is in force (one at a time); its destructor puts the real
// libusb back. Interrupt transfers to an IN endpoint deliver the queued reports (a time-out,
// LIBUSB_ERROR_TIMEOUT, when none is queued); transfers to an OUT endpoint are recorded.
class FakeUsb {
public:
    struct Device {
        std::uint16_t vendor = 0x2047;
        std::uint16_t product = 0x080D;
        std::uint8_t device_class = 3;  // HID
        std::string serial;
        int open_result = 0;        // a libusb error code makes libusb_open fail
        int claim_result = 0;       // ... libusb_claim_interface
        int descriptor_result = 0;  // ... libusb_get_device_descriptor
        int serial_result = 0;      // ... the serial-number string
    };

    FakeUsb();
    ~FakeUsb();
    FakeUsb(const FakeUsb&) = delete;
    FakeUsb& operator=(const FakeUsb&) = delete;

    // Returns the device's position, used by the calls below.
    std::size_t add_device(const Device& device);
    void set_init_result(int code);
    // The next transfer to an OUT endpoint of the device fails with this code.
    void fail_next_write(std::size_t device, int code);

    void queue_in_report(std::size_t device, std::vector<std::uint8_t> report);
    std::vector<std::vector<std::uint8_t>> out_reports(std::size_t device) const;
    // Endpoint and time-out of the last transfer on the device.
    unsigned char last_endpoint(std::size_t device) const;
    unsigned int last_timeout(std::size_t device) const;

    bool claimed(std::size_t device) const;
    int open_handles() const;
    // References beyond the one the fake itself holds: 0 when every list and ref was given back.
    int extra_references(std::size_t device) const;
    int contexts() const;  // initialised and not yet exited

private:
    struct FakeDevice;
    struct FakeHandle;
    friend struct FakeUsbCalls;

    FakeDevice& device(std::size_t index) const;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<FakeDevice>> devices_;
    std::vector<std::unique_ptr<FakeHandle>> handles_;
    int init_result_ = 0;
    int contexts_ = 0;
};

}  // namespace testsupport
