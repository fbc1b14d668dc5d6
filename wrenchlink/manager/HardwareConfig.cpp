/*
 * Enumerates the devices that match one enabled entry's vendor and product id, through the FTDI
 * D2XX driver or through libusb, and appends one HardwareConfig per device with its serial number
 * and either its driver index (FTDI) or a referenced libusb device (USB). Each device that is
 * skipped or fails is reported on stderr. FTDI devices are opened only to read their info and are
 * closed again, because the slot reopens them by index. USB entries keep their own device
 * reference after the device list is freed, so whoever takes the entries holds that reference.
 */
#include "wrenchlink/manager/HardwareConfig.h"

#include <algorithm>
#include <iostream>

#include "ftdi/ftdi_d2xx.h"
#include "usb/usb_ops.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/port/libserial_common.h"

namespace VHT_ChannelManager {

HardwareConfig::HardwareConfig(int type, int first, int second, int third)
    : hardwareType(type), param1(first), param2(second), param3(third) {}

// hardwareType, device and index play no part, so two entries with the same ids and serial number
// compare equal whatever device pointer or index they carry.
bool HardwareConfig::operator==(const HardwareConfig& other) const {
    return param1 == other.param1 && param2 == other.param2 && param3 == other.param3 &&
           serialNumber == other.serialNumber;
}

namespace {

// Buffer size for the USB serial string descriptor; the copied serial number is clamped to it.
constexpr int kSerialBufferSize = 127;

// "<V>:<P>" in hexadecimal, as every enumeration message ends.
struct Ids {
    int vendor, product;
};
// The stream is switched back to decimal, so numbers printed after it are unaffected; vendor
// 0x1234 and product 0x5678 print as 1234:5678.
std::ostream& operator<<(std::ostream& out, const Ids& ids) {
    return out << std::hex << ids.vendor << ":" << ids.product << std::dec;
}

}  // namespace

bool HardwareConfig::getFTDIDeviceList(std::vector<HardwareConfig>& devices) const {
    const Ids wanted{param1, param2};
    uint32_t count = 0;
    // This call only counts the attached FTDI devices; an error or a count of zero gives no
    // entries and false.
    FT_STATUS status = FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY);
    if (status != FT_OK) {
        std::cerr << "getFTDIDeviceList"
                  << ": (" << status << ") Error in FT_ListDevices" << wanted << std::endl;
        return false;
    }
    if (count == 0) {
        std::cerr << "getFTDIDeviceList"
                  << ": No devices found for " << wanted << std::endl;
        return false;
    }
    bool found = false;
    for (uint32_t i = 0; i < count; ++i) {
        char serial[FT_SERIAL_NUMBER_SIZE + 1] = "";
        // With FT_LIST_BY_INDEX the index travels in the pointer argument; a device reported in
        // use is skipped without being opened.
        status = FT_ListDevices(reinterpret_cast<void*>(static_cast<uintptr_t>(i)), serial,
                                FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER);
        if (status == FT_DEVICE_IN_USE) {
            std::cerr << "getFTDIDeviceList"
                      << ": Device " << i << " busy " << wanted << std::endl;
            continue;
        }
        FT_HANDLE handle = nullptr;
        // Opened by the same index only to read its packed id and its serial number.
        status = FT_Open(static_cast<int>(i), &handle);
        if (status != FT_OK) {
            std::cerr << "getFTDIDeviceList"
                      << ": (" << status << ") Error in FT_Open with index  " << i << " - " << wanted
                      << std::endl;
            continue;
        }
        uint32_t id = 0;
        char deviceSerial[FT_SERIAL_NUMBER_SIZE + 1] = "";
        status = FT_GetDeviceInfo(handle, nullptr, &id, deviceSerial, nullptr, nullptr);
        if (status != FT_OK) {
            std::cerr << "getFTDIDeviceList"
                      << ": (" << status << ") Error in FT_GetDeviceInfo " << wanted << std::endl;
            FT_Close(handle);
            continue;
        }
        // The id holds the vendor in its high 16 bits and the product in its low 16: 0x12345678
        // gives vendor 0x1234 and product 0x5678. Any other pair is closed and skipped.
        const Ids device{static_cast<int>(id >> 16), static_cast<int>(id & 0xFFFF)};
        if (device.vendor != param1 || device.product != param2) {
            FT_Close(handle);
            std::cerr << "getFTDIDeviceList"
                      << ": Ignore FTDI device " << device << std::endl;
            continue;
        }
        std::cerr << "getFTDIDeviceList"
                  << ": Found device on index,handle " << i << "," << handle << " - " << device << std::endl;
        HardwareConfig entry(HW_FTDI, param1, param2, 0);
        entry.serialNumber = deviceSerial;
        entry.index = i;
        devices.push_back(entry);
        // Only a matching device sets this, so a list holding only busy or foreign devices returns
        // false.
        found = true;
        FT_Close(handle);  // the slot opens it again by its index
    }
    return found;
}

bool HardwareConfig::getUSBDeviceList(std::vector<HardwareConfig>& devices) const {
    const usb_ops& usb = usb_ops_current();
    // The libusb context comes from the USB backend; until it is set up nothing can be listed.
    if (!ls_usb_initialized()) {
        std::cerr << "getUSBDeviceList"
                  << "USB not available: libusb still not initialized\n";
        return false;
    }
    libusb_device** list = nullptr;
    const ssize_t count = usb.get_device_list(ls_usb_context(), &list);
    if (count < 0) {
        const int code = static_cast<int>(count);
        std::cerr << "getUSBDeviceList"
                  << ": libusb_get_device_list failed with error(" << code << ") " << usb.error_name(code)
                  << std::endl;
        return false;
    }
    // A walk that stops half-way gives no entries at all.
    std::vector<HardwareConfig> found;
    // Cleared by any failing libusb call; the loop then stops and the collected entries are
    // discarded.
    bool walked = true;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor;
        int code = usb.get_device_descriptor(list[i], &descriptor);
        if (code != 0) {
            std::cerr << "getUSBDeviceList"
                      << ": libusb_get_device_descriptor failed with error(" << code << ") "
                      << usb.error_name(code) << std::endl;
            walked = false;
            break;
        }
        if (descriptor.idVendor != param1 || descriptor.idProduct != param2)
            continue;
        libusb_device_handle* handle = nullptr;
        code = usb.open(list[i], &handle);
        if (code != 0) {
            std::cerr << "getUSBDeviceList"
                      << ": libusb_open failed with error(" << code << ") " << usb.error_name(code)
                      << std::endl;
            walked = false;
            break;
        }
        unsigned char serial[kSerialBufferSize] = {};
        // Returns the string length or a negative error; the length is clamped to the buffer
        // before the copy.
        code = usb.get_string_descriptor_ascii(handle, descriptor.iSerialNumber, serial, kSerialBufferSize);
        if (code < 0) {
            std::cerr << "getUSBDeviceList"
                      << ": libusb_get_string_descriptor_ascii failed with error(" << code << ") "
                      << usb.error_name(code) << std::endl;
            usb.close(handle);
            walked = false;
            break;
        }
        HardwareConfig entry(HW_USB, param1, param2, 0);
        entry.serialNumber.assign(reinterpret_cast<const char*>(serial),
                                  static_cast<size_t>(std::min(code, kSerialBufferSize)));
        // An extra reference keeps the device alive after free_device_list below; openUSB later
        // opens it through this pointer.
        entry.device = usb.ref_device(list[i]);
        entry.index = -1;
        found.push_back(entry);
        usb.close(handle);
        if (ls_verbose_on())
            std::cout << "USB device 0x" << std::hex << param1 << ",0x" << param2 << std::dec
                      << " with iSerialNumber " << entry.serialNumber << " found\n";
    }
    // The 1 makes libusb drop its reference on every listed device, so only the references taken
    // for entries remain.
    usb.free_device_list(list, 1);
    if (!walked) {
        // On a broken walk the references taken for entries built so far are given back and
        // devices stays as it was.
        for (auto& entry : found) usb.unref_device(entry.device);
        return false;
    }
    devices.insert(devices.end(), found.begin(), found.end());
    return true;
}

}  // namespace VHT_ChannelManager
