/*
 * Binds the usb_ops table to libusb-1.0 and keeps an atomic pointer to the table in force, which
 * starts at the real one; usb_ops_install swaps it and usb_ops_current reads it.
 */
#include "usb/usb_ops.h"

#include <atomic>

namespace {

int claim_with_auto_detach(libusb_device_handle* handle, int interface_number) {
    // Not every platform can detach kernel drivers; the claim then says whether it worked.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    return libusb_claim_interface(handle, interface_number);
}

const usb_ops real_ops = {
    libusb_init,
    libusb_exit,
    libusb_get_device_list,
    libusb_free_device_list,
    libusb_ref_device,
    libusb_unref_device,
    libusb_get_device_descriptor,
    libusb_open,
    libusb_close,
    claim_with_auto_detach,
    libusb_interrupt_transfer,
    libusb_get_string_descriptor_ascii,
    libusb_error_name,
};

std::atomic<const usb_ops*> current{&real_ops};

}  // namespace

const usb_ops& usb_ops_real() {
    return real_ops;
}

const usb_ops& usb_ops_current() {
    return *current.load();
}

void usb_ops_install(const usb_ops* ops) {
    // A null argument restores the real table, so a test can always undo its install.
    current.store(ops ? ops : &real_ops);
}
