#pragma once

// USB HID back end of the serial port layer: the maker's USB adapter carries the telegram byte
// stream in 64-byte interrupt reports (report id 0x3F, then 63 data bytes) on interface 0.
// The libusb calls go through the function table of usb/usb_ops.h.

#include <cstdint>

#include "usb/usb_ops.h"
#include "wrenchlink/port/libserial_common.h"

constexpr uint32_t LS_USB_VENDOR = 0x2047;
constexpr uint32_t LS_USB_PRODUCT = 0x080D;
// Accepted for an HID-class device of the wanted vendor whatever product was asked for.
constexpr uint32_t LS_USB_PRODUCT_ANY_HID = 0xFFE4;
// Accepted for a device of class 0, but only when exactly this pair is asked for.
constexpr uint32_t LS_USB_PRODUCT_CLASS0 = 0x0200;

constexpr uint8_t LS_USB_REPORT_ID = 0x3F;
constexpr int LS_USB_REPORT_SIZE = 64;
constexpr unsigned char LS_USB_ENDPOINT_OUT = 0x01;
constexpr unsigned char LS_USB_ENDPOINT_IN = 0x81;

// Searches the USB devices for the adapter and opens the first one whose interface 0 can be
// claimed. *vendor and *product give the wanted ids (0x2047 / 0x080D when 0, both defaults when
// either pointer is null) and receive the device's ids on success.
ls_port* ls_open_USB(uint32_t* vendor, uint32_t* product);

// Wraps a device that the caller opened (and claims itself). The record has neither operation
// table nor dump file yet: the caller completes it with ls_port_init(port, ls_usb_ops()).
ls_port* ls_wrap_USB(libusb_device_handle* handle);

ls_port_ops* ls_usb_ops();
libusb_device_handle* ls_usb_handle(ls_port* port);

// The process-wide libusb context, initialised when the USB hardware type is first managed.
libusb_context* ls_usb_context();
bool ls_usb_initialized();
void ls_usb_set_context(libusb_context* context, bool initialized);
