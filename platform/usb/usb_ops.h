#pragma once

// The libusb-1.0 calls that the USB HID adapter code makes, behind a table of function
// pointers. The table in force is the real libusb unless a test has installed its own, so
// report framing can be exercised without an adapter.

#include <sys/types.h>
#include <cstdint>

#include <libusb.h>

struct usb_ops {
    int (*init)(libusb_context** context);
    void (*exit)(libusb_context* context);
    ssize_t (*get_device_list)(libusb_context* context, libusb_device*** list);
    void (*free_device_list)(libusb_device** list, int unref_devices);
    libusb_device* (*ref_device)(libusb_device* device);
    void (*unref_device)(libusb_device* device);
    int (*get_device_descriptor)(libusb_device* device, libusb_device_descriptor* descriptor);
    int (*open)(libusb_device* device, libusb_device_handle** handle);
    void (*close)(libusb_device_handle* handle);
    // The real one asks libusb to detach a kernel driver (usbhid) from the interface first
    // and to attach it again when the interface is released.
    int (*claim_interface)(libusb_device_handle* handle, int interface_number);
    int (*interrupt_transfer)(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                              int length, int* transferred, unsigned int timeout_ms);
    int (*get_string_descriptor_ascii)(libusb_device_handle* handle, std::uint8_t index, unsigned char* data,
                                       int length);
    const char* (*error_name)(int code);
};

// The table over the real libusb-1.0.
const usb_ops& usb_ops_real();
// The table in force.
const usb_ops& usb_ops_current();
// Puts another table in force (the caller keeps it alive); null puts the real one back.
void usb_ops_install(const usb_ops* ops);
