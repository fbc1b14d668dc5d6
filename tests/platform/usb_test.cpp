/*
 * Tests the usb_ops function table through which libusb is called. usb_ops_current returns the
 * real table unless a FakeUsb is alive. A FakeUsb installs its own table for its lifetime and
 * keeps simulated devices, queued and sent interrupt reports, injected failures, and counts of
 * contexts, handles and device references. The first test runs the real library and, when no bus
 * is present, demands only error codes and no crash.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/fake_usb.h"
#include "usb/usb_ops.h"

using testsupport::FakeUsb;

TEST(UsbOps, RealLibusbInitialisesAndListsWithoutAUsbBus) {
    struct stat st {};
    // Whether a bus is visible is recorded as a test property; it also decides whether an empty
    // device list is required.
    bool bus_visible = ::stat("/dev/bus/usb", &st) == 0;
    RecordProperty("usb_bus_visible", bus_visible ? "yes" : "no");

    const usb_ops& usb = usb_ops_current();
    ASSERT_EQ(&usb, &usb_ops_real());
    libusb_context* context = nullptr;
    int rc = usb.init(&context);
    if (rc != 0) {
        // Some systems refuse to start libusb without a bus; that must be an error code, not a crash.
        EXPECT_LT(rc, 0);
        EXPECT_NE(std::string(usb.error_name(rc)), "");
        return;
    }
    libusb_device** list = nullptr;
    ssize_t n = usb.get_device_list(context, &list);
    ASSERT_GE(n, 0) << usb.error_name(static_cast<int>(n));
    if (!bus_visible) {
        EXPECT_EQ(n, 0);
    }
    for (ssize_t i = 0; i < n; ++i) {
        libusb_device_descriptor d{};
        EXPECT_EQ(usb.get_device_descriptor(list[i], &d), 0);
    }
    // The second argument 1 also drops the list's reference on each device.
    usb.free_device_list(list, 1);
    usb.exit(context);
    EXPECT_STREQ(usb.error_name(LIBUSB_ERROR_TIMEOUT), "LIBUSB_ERROR_TIMEOUT");
}

TEST(UsbOps, AnInstalledTableIsInForceUntilRemoved) {
    {
        FakeUsb fake;
        EXPECT_NE(&usb_ops_current(), &usb_ops_real());
        libusb_context* context = nullptr;
        EXPECT_EQ(usb_ops_current().init(&context), 0);
        EXPECT_EQ(fake.contexts(), 1);
        usb_ops_current().exit(context);
        EXPECT_EQ(fake.contexts(), 0);
    }
    EXPECT_EQ(&usb_ops_current(), &usb_ops_real());
}

TEST(UsbOps, FakeAdapterCarriesReportsThroughTheTable) {
    FakeUsb fake;
    // Fields as used here: vendor, product, class, serial string, then zeros. add_device returns
    // the device's index, which is used below to query the fake.
    fake.add_device({0x1234, 0x5678, 0, "OTHER", 0, 0, 0, 0});
    std::size_t adapter = fake.add_device({0x2047, 0x080D, 3, "VH0815", 0, 0, 0, 0});
    const usb_ops& usb = usb_ops_current();

    libusb_device** list = nullptr;
    // Devices are listed in insertion order, so the adapter is at index 1.
    ASSERT_EQ(usb.get_device_list(nullptr, &list), 2);
    libusb_device_descriptor d{};
    ASSERT_EQ(usb.get_device_descriptor(list[1], &d), 0);
    EXPECT_EQ(d.idVendor, 0x2047);
    EXPECT_EQ(d.idProduct, 0x080D);
    EXPECT_EQ(d.bDeviceClass, LIBUSB_CLASS_HID);

    libusb_device_handle* h = nullptr;
    ASSERT_EQ(usb.open(list[1], &h), 0);
    // The list is freed after opening; the open handle must keep the device alive on its own,
    // which extra_references checks after close.
    usb.free_device_list(list, 1);
    EXPECT_EQ(usb.claim_interface(h, 0), 0);
    EXPECT_TRUE(fake.claimed(adapter));

    unsigned char serial[1024];
    // The length is 6, with no terminating NUL counted.
    int len = usb.get_string_descriptor_ascii(h, d.iSerialNumber, serial, sizeof serial);
    ASSERT_EQ(len, 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(serial), 6), "VH0815");

    // Out: recorded as sent. In: the queued report, then a time-out.
    unsigned char report[64] = {0x3F, 0xAB, 0x01};
    int done = 0;
    // Endpoint 0x01 has direction bit 7 clear and is a write; 0x81 is the matching read.
    EXPECT_EQ(usb.interrupt_transfer(h, 0x01, report, 64, &done, 200), 0);
    EXPECT_EQ(done, 64);
    ASSERT_EQ(fake.out_reports(adapter).size(), 1u);
    EXPECT_EQ(fake.out_reports(adapter)[0], std::vector<std::uint8_t>(report, report + 64));
    EXPECT_EQ(fake.last_timeout(adapter), 200u);

    fake.queue_in_report(adapter, std::vector<std::uint8_t>(64, 0x3F));
    unsigned char in[64] = {};
    EXPECT_EQ(usb.interrupt_transfer(h, 0x81, in, 64, &done, 20), 0);
    EXPECT_EQ(done, 64);
    EXPECT_EQ(in[63], 0x3F);
    // With no queued report left, the read times out and reports 0 bytes done.
    EXPECT_EQ(usb.interrupt_transfer(h, 0x81, in, 64, &done, 20), LIBUSB_ERROR_TIMEOUT);
    EXPECT_EQ(done, 0);

    // The injected failure comes back as the transfer's return code.
    fake.fail_next_write(adapter, LIBUSB_ERROR_IO);
    EXPECT_EQ(usb.interrupt_transfer(h, 0x01, report, 64, &done, 200), LIBUSB_ERROR_IO);

    usb.close(h);
    EXPECT_EQ(fake.open_handles(), 0);
    EXPECT_EQ(fake.extra_references(adapter), 0);
}

TEST(UsbOps, FakeFailuresAreReportedByTheirCodes) {
    FakeUsb fake;
    // init returns the set result instead of success.
    fake.set_init_result(LIBUSB_ERROR_OTHER);
    libusb_context* context = nullptr;
    EXPECT_EQ(usb_ops_current().init(&context), LIBUSB_ERROR_OTHER);

    // A device with default fields whose open fails with the given code.
    FakeUsb::Device broken;
    broken.open_result = LIBUSB_ERROR_ACCESS;
    std::size_t index = fake.add_device(broken);
    libusb_device** list = nullptr;
    ASSERT_EQ(usb_ops_current().get_device_list(nullptr, &list), 1);
    libusb_device_handle* h = nullptr;
    EXPECT_EQ(usb_ops_current().open(list[0], &h), LIBUSB_ERROR_ACCESS);
    usb_ops_current().free_device_list(list, 1);
    // A failed open must not leave a device reference behind.
    EXPECT_EQ(fake.extra_references(index), 0);
}
