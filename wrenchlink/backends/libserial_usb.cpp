/*
 * Carries the serial-port layer's byte stream over a USB HID adapter using 64-byte interrupt
 * reports. ls_open_USB scans the libusb device list, opens and claims the first matching device,
 * and fills a usb_port whose first member is the generic ls_port. The operations in g_usb_ops cast
 * that ls_port back to usb_port to reach the handle, the timeouts and the descriptor. All libusb
 * calls go through usb(), and the context and initialised flag stay empty until ls_usb_set_context
 * stores them.
 */
#include "wrenchlink/backends/libserial_usb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/hardware_type.h"

namespace {

struct usb_port {
    ls_port base;  // must stay first: the operations get this pointer back
    libusb_device_handle* handle;
    int read_timeout_ms;
    int write_timeout_ms;
    libusb_device_descriptor descriptor;
};

// Valid only for ports built here, because base is the first member of usb_port.
usb_port* of(ls_port* port) {
    return reinterpret_cast<usb_port*>(port);
}

constexpr int kReadTimeoutMs = 20;
constexpr int kWriteTimeoutMs = 200;
constexpr unsigned int kPurgeTimeoutMs = 2;
constexpr int kPurgeMaxReports = 64;
// Each report spends its first byte on the report id, leaving 63 data bytes.
constexpr int kDataPerReport = LS_USB_REPORT_SIZE - 1;
constexpr int kInterface = 0;
constexpr uint8_t kClassHid = 3;

// Both globals are set only through ls_usb_set_context, and ls_open_USB refuses to scan while
// g_initialized is false.
libusb_context* g_context = nullptr;
bool g_initialized = false;

// Serial number handed out by get_active_serno; every call overwrites it.
char g_serial_number[1024];

const usb_ops& usb() {
    return usb_ops_current();
}

// Always asks for one whole report, so the buffer must hold LS_USB_REPORT_SIZE bytes, and the
// process aborts otherwise. A timeout reads as 0 bytes. A report that is full-length and carries
// the right id yields 63 data bytes. Anything else is dropped: it returns 0 if the transfer
// succeeded and LS_PORT_ERROR if it failed.
int op_read(ls_port* port, uint8_t* buffer, int max_count) {
    if (max_count < LS_USB_REPORT_SIZE) {
        std::fprintf(stderr, "libserial_usb:38: Assertion `blen>=64' failed.\n");
        std::fflush(stderr);
        std::abort();
    }
    usb_port* p = of(port);
    int transferred = 0;
    const int code = usb().interrupt_transfer(p->handle, LS_USB_ENDPOINT_IN, buffer, LS_USB_REPORT_SIZE,
                                              &transferred, static_cast<unsigned int>(p->read_timeout_ms));
    if (code == LIBUSB_ERROR_TIMEOUT)
        return 0;
    // A failing transfer is only logged here; the report checks below still decide the return
    // value.
    if (code != 0)
        std::fprintf(stderr, "usb_interrupt_read %d\n", code);
    if (buffer[0] == LS_USB_REPORT_ID && transferred == LS_USB_REPORT_SIZE) {
        // Shifts the data over the report id so the caller sees only payload bytes.
        std::memmove(buffer, buffer + 1, kDataPerReport);
        return kDataPerReport;
    }
    std::fprintf(stderr, "received packet with report id %x len %d\n", buffer[0], transferred);
    return code == 0 ? 0 : LS_PORT_ERROR;
}

// Splits the bytes into 63-byte reports. For example, 100 bytes go out as a 63-byte report and
// then a 37-byte report padded with 26 zeros. A count of 0 sends nothing and returns 0. On a
// failed transfer it returns the libusb code, and the reports already sent stay sent.
int op_write(ls_port* port, const uint8_t* bytes, int count) {
    usb_port* p = of(port);
    for (int offset = 0; offset < count; offset += kDataPerReport) {
        const int chunk = count - offset < kDataPerReport ? count - offset : kDataPerReport;
        unsigned char report[LS_USB_REPORT_SIZE] = {};
        report[0] = LS_USB_REPORT_ID;
        std::memcpy(report + 1, bytes + offset, static_cast<size_t>(chunk));
        int transferred = 0;
        const int code =
            usb().interrupt_transfer(p->handle, LS_USB_ENDPOINT_OUT, report, LS_USB_REPORT_SIZE, &transferred,
                                     static_cast<unsigned int>(p->write_timeout_ms));
        if (code != 0) {
            std::fprintf(stderr, "usb_interrupt_write %d\n", code);
            return code;
        }
    }
    return 0;
}

// The adapter has no line settings to change, so these are no-ops.
void op_set_baudrate(ls_port*, int) {}
void op_set_data_characteristics(ls_port*, int, int, char, int, bool) {}
// The adapter keeps reports that nobody fetched; they are fetched and dropped, so that what is read
// next answers what is sent next. Each fetch waits briefly; the first one that times out (or fails)
// ends the purge, and a line that keeps sending cannot hold it for longer than a bounded number.
void op_purge(ls_port* port) {
    usb_port* p = of(port);
    unsigned char report[LS_USB_REPORT_SIZE];
    for (int i = 0; i < kPurgeMaxReports; ++i) {
        int transferred = 0;
        if (usb().interrupt_transfer(p->handle, LS_USB_ENDPOINT_IN, report, LS_USB_REPORT_SIZE, &transferred,
                                     kPurgeTimeoutMs) != 0)
            return;
    }
}

// Closes the device before the dump file, then frees the whole usb_port record.
void op_close(ls_port* port) {
    usb_port* p = of(port);
    usb().close(p->handle);
    ls_port_close_dump(port);
    delete p;
}

void op_set_read_timeout(ls_port* port, int ms) {
    of(port)->read_timeout_ms = ms;
}

// Only the read timeout is adjustable; this op is a no-op.
void op_set_timeout(ls_port*, int) {}

// Always reports data as available, so callers go straight to op_read and its timeout.
bool op_data_available(ls_port*) {
    return true;
}

uint16_t op_product_id(ls_port* port) {
    return of(port)->descriptor.idProduct;
}

// Returns the shared buffer, so the string is valid only until the next call on any USB port. A
// negative result gives an empty string, and a result of 1024 or more is cut to 1023 characters to
// leave room for the terminator.
const char* op_get_active_serno(ls_port* port) {
    usb_port* p = of(port);
    const int n = usb().get_string_descriptor_ascii(p->handle, p->descriptor.iSerialNumber,
                                                    reinterpret_cast<unsigned char*>(g_serial_number),
                                                    static_cast<int>(sizeof g_serial_number));
    const int length = n < 0 ? 0 : n >= static_cast<int>(sizeof g_serial_number) ? 1023 : n;
    g_serial_number[length] = '\0';
    return g_serial_number;
}

// Positional initialiser: the order must match the fields of ls_port_ops.
ls_port_ops g_usb_ops = {
    op_read,
    op_write,
    op_set_baudrate,
    op_set_data_characteristics,
    op_purge,
    op_close,
    op_set_read_timeout,
    op_set_timeout,
    op_data_available,
    op_product_id,
    op_get_active_serno,
    1,  // whole packets
    1,  // one 64-byte report per read
};

// Takes an HID-class device of the wanted vendor when its product is the one asked for or
// LS_USB_PRODUCT_ANY_HID. For example, an HID device 0x2047/0xFFE4 matches even when 0x080D was
// asked for. A class-0 device matches only when 0x2047/0x0200 was asked for and found exactly.
bool is_candidate(const libusb_device_descriptor& d, uint32_t vendor, uint32_t product) {
    if (d.bDeviceClass == kClassHid && d.idVendor == vendor &&
        (d.idProduct == LS_USB_PRODUCT_ANY_HID || d.idProduct == product))
        return true;
    return d.bDeviceClass == 0 && d.idVendor == vendor && d.idProduct == product && vendor == LS_USB_VENDOR &&
           product == LS_USB_PRODUCT_CLASS0;
}

}  // namespace

ls_port* ls_open_USB(uint32_t* vendor, uint32_t* product) {
    uint32_t v = LS_USB_VENDOR;
    uint32_t pid = LS_USB_PRODUCT;
    // A zero id, or a null pointer for either id, keeps that default.
    if (vendor != nullptr && product != nullptr) {
        if (*vendor != 0)
            v = *vendor;
        if (*product != 0)
            pid = *product;
    }
    SearchReport report(HW_USB);
    if (!g_initialized) {
        report.line("ls_open_USB: USB not available, libusb still not initialized\n");
        return nullptr;
    }
    libusb_device** list = nullptr;
    const ssize_t count = usb().get_device_list(g_context, &list);
    if (count < 0) {
        report.line("libusb_get_device_list failed with error %d\n", static_cast<int>(count));
        return nullptr;
    }
    if (count == 0) {
        report.line("libusb_get_device_list returned empty device list\n");
        usb().free_device_list(list, 1);
        return nullptr;
    }
    ls_port* result = nullptr;
    for (ssize_t i = 0; i < count && result == nullptr; ++i) {
        libusb_device_descriptor descriptor;
        // One unreadable descriptor ends the whole scan, not just this device.
        if (usb().get_device_descriptor(list[i], &descriptor) != 0) {
            report.line("failed to get device descriptor");
            break;
        }
        if (!is_candidate(descriptor, v, pid))
            continue;
        usb_port* p = new (std::nothrow) usb_port{};
        if (p == nullptr)
            break;
        // Initialised before opening, so a failed attempt has to close the dump file again as well
        // as free the record.
        ls_port_init(&p->base, &g_usb_ops);
        int code = usb().open(list[i], &p->handle);
        if (code != 0) {
            report.line("libusb_open failed %d\n", code);
        } else {
            code = usb().claim_interface(p->handle, kInterface);
            if (code != 0) {
                report.line("usb_claim_interface failed %d\n", code);
                // The open succeeded but the claim failed, so the handle is closed here and the
                // record is freed below.
                usb().close(p->handle);
            }
        }
        if (code != 0) {
            ls_port_close_dump(&p->base);
            delete p;
            continue;
        }
        p->read_timeout_ms = kReadTimeoutMs;
        p->write_timeout_ms = kWriteTimeoutMs;
        p->descriptor = descriptor;
        if (channel* ch = channel_current()) {
            // The channel's fields are reused to store the vendor and product ids.
            ch->com_port = descriptor.idVendor;
            ch->open_param2 = descriptor.idProduct;
            ch->open_param3 = 0;
            ch->hardware_type = HW_USB;
        }
        if (vendor != nullptr)
            *vendor = descriptor.idVendor;
        if (product != nullptr)
            *product = descriptor.idProduct;
        result = &p->base;
        report.found();
    }
    // The opened handle holds its own reference to its device.
    usb().free_device_list(list, 1);
    return result;
}

// The record is zero-initialised, so its descriptor is all zero: op_product_id reports 0 and the
// serial index is 0.
ls_port* ls_wrap_USB(libusb_device_handle* handle) {
    usb_port* p = new (std::nothrow) usb_port{};
    if (p == nullptr)
        return nullptr;
    p->handle = handle;
    p->read_timeout_ms = kReadTimeoutMs;
    p->write_timeout_ms = kWriteTimeoutMs;
    return &p->base;
}

ls_port_ops* ls_usb_ops() {
    return &g_usb_ops;
}

libusb_device_handle* ls_usb_handle(ls_port* port) {
    return port == nullptr ? nullptr : of(port)->handle;
}

libusb_context* ls_usb_context() {
    return g_context;
}

bool ls_usb_initialized() {
    return g_initialized;
}

// StateMachine::manageHardware and unmanageHardware call this after libusb_init and libusb_exit.
void ls_usb_set_context(libusb_context* context, bool initialized) {
    g_context = context;
    g_initialized = initialized;
}
