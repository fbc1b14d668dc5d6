// The USB HID back end over fake USB devices served through the libusb table.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/scripted_port.h"

using testsupport::CapturedStream;
using testsupport::FakeUsb;
using Report = std::vector<uint8_t>;

namespace {

// Fixture for the USB back end; each test starts with a `UsbContext` whose init returned 0, and
// tests that clear the context with `ls_usb_set_context(nullptr, false)` reinstall it through
// `context.get()` when later steps need libusb again.
struct UsbBackEnd : ::testing::Test {
    FakeUsb usb;
    wltest::UsbContext context;

    void SetUp() override { ASSERT_EQ(context.init_result(), 0); }

    // With vendor and product asked as 0, `ls_open_USB` takes 0x2047/0x080D (see the table in
    // `WhichDevicesAreTaken`); class 3 is HID by the USB standard. The serial string is what
    // `ls_get_serno` later returns.
    static FakeUsb::Device adapter(uint16_t product = 0x080D, uint8_t device_class = 3) {
        FakeUsb::Device d;
        d.vendor = 0x2047;
        d.product = product;
        d.device_class = device_class;
        d.serial = "HID4711";
        return d;
    }

    // A report as the adapter sends it: id, then the data padded to 63 bytes.
    static Report report(uint8_t id, std::vector<uint8_t> data) {
        // Byte 0 holds the id and bytes 1..63 the data, zero-filled; data beyond 63 bytes is cut
        // by the `i + 1 < r.size()` bound. Example: report(0x3F, {1, 2}) gives {0x3F, 1, 2}
        // followed by 61 zeros, 64 bytes in all.
        Report r(64, 0);
        r[0] = id;
        for (std::size_t i = 0; i < data.size() && i + 1 < r.size(); ++i) r[i + 1] = data[i];
        return r;
    }
};

// With no libusb context the search stops before any device is listed or opened, so no reference
// or handle is left behind.
TEST_F(UsbBackEnd, WithoutLibusbNothingIsTouched) {
    ls_usb_set_context(nullptr, false);
    usb.add_device(adapter());
    CapturedStream err(2);
    uint32_t v = 0, p = 0;
    // `v` and `p` are in/out: 0 asks for the default pair, and on success they receive the vendor
    // and product of the device taken.
    EXPECT_EQ(ls_open_USB(&v, &p), nullptr);
    EXPECT_EQ(err.text(), "ls_open_USB: USB not available, libusb still not initialized\n");
    EXPECT_EQ(usb.extra_references(0), 0);
    EXPECT_EQ(usb.open_handles(), 0);
}

// A successful open fills the current channel: vendor into `com_port`, product into `open_param2`,
// and `hardware_type` becomes `HW_USB`.
TEST_F(UsbBackEnd, TheAdapterIsOpenedClaimedAndRecordedInTheChannel) {
    usb.add_device(adapter());
    wltest::CurrentChannel current(HW_NONE);
    uint32_t v = 0, p = 0;
    ls_port* port = ls_open_USB(&v, &p);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(v, 0x2047u);
    EXPECT_EQ(p, 0x080Du);
    EXPECT_TRUE(usb.claimed(0));
    EXPECT_EQ(channel_current()->com_port, 0x2047);
    EXPECT_EQ(channel_current()->open_param2, 0x080D);
    EXPECT_EQ(channel_current()->hardware_type, HW_USB);
    EXPECT_EQ(ls_product_id(port), 0x080D);
    EXPECT_STREQ(ls_get_serno(port), "HID4711");
    // The reference taken while listing devices is released during the search; the open handle
    // holds the only one left, and closing the port drops it.
    EXPECT_EQ(usb.extra_references(0), 1) << "only the open handle keeps a reference";
    ls_close(port);
    EXPECT_EQ(usb.open_handles(), 0);
    EXPECT_EQ(usb.extra_references(0), 0);
}

// Each case builds its own fake bus and context so that one case's device or open port cannot
// affect the next. The vendor is left at the default of `FakeUsb::Device`.
TEST(UsbCandidates, WhichDevicesAreTaken) {
    struct Case {
        uint16_t product;
        uint8_t device_class;
        uint32_t asked_vendor, asked_product;
        bool taken;
    };
    const std::vector<Case> cases = {
        {0x080D, 3, 0, 0, true},            // the defaults
        {0xFFE4, 3, 0, 0, true},            // HID with 0xFFE4 whatever was asked
        {0xFFE4, 3, 0x2047, 0x1234, true},  //
        {0x080D, 0, 0, 0, false},           // class 0 only for 0x2047/0x0200 ...
        {0x0200, 0, 0, 0, false},           // ... and not with the defaults
        {0x0200, 0, 0x2047, 0x0200, true},  // only when exactly that pair is asked for
        {0x1234, 3, 0, 0, false},          {0x1234, 3, 0x2047, 0x1234, true},
    };
    for (const auto& c : cases) {
        FakeUsb usb;
        wltest::UsbContext context;
        FakeUsb::Device d;
        d.product = c.product;
        d.device_class = c.device_class;
        usb.add_device(d);
        uint32_t v = c.asked_vendor, p = c.asked_product;
        ls_port* port = ls_open_USB(&v, &p);
        // On failure the message names the product in hex and the class, which identifies the
        // failing row.
        EXPECT_EQ(port != nullptr, c.taken) << std::hex << c.product << " class " << int(c.device_class);
        if (port != nullptr) {
            // The product written back is the device's own, e.g. 0xFFE4 even when 0x1234 was
            // asked.
            EXPECT_EQ(p, c.product);
            ls_close(port);
        }
    }
}

// Open and claim failures are logged with their libusb codes (-3, -6) and the search moves on to
// the next device. The device whose claim failed must not keep its handle, because only one handle
// is open afterwards.
TEST_F(UsbBackEnd, DevicesThatFailToOpenOrClaimAreSkippedADescriptorFailureEndsTheSearch) {
    FakeUsb::Device bad_open = adapter();
    bad_open.open_result = LIBUSB_ERROR_ACCESS;
    FakeUsb::Device bad_claim = adapter();
    bad_claim.claim_result = LIBUSB_ERROR_BUSY;
    usb.add_device(bad_open);
    usb.add_device(bad_claim);
    usb.add_device(adapter());
    CapturedStream err(2);
    // Null vendor/product pointers are accepted; the default adapter pair is still found.
    ls_port* port = ls_open_USB(nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(usb.claimed(2));
    EXPECT_EQ(err.text(), "libusb_open failed -3\nusb_claim_interface failed -6\n");
    EXPECT_EQ(usb.open_handles(), 1);
    ls_close(port);
}

// A descriptor error stops the search at the first device, so the good adapter behind it is never
// opened. This message carries no trailing newline, unlike the others.
TEST_F(UsbBackEnd, ADescriptorThatCannotBeReadEndsTheSearch) {
    FakeUsb::Device broken = adapter(0x1111);
    broken.descriptor_result = LIBUSB_ERROR_IO;
    usb.add_device(broken);
    usb.add_device(adapter());
    CapturedStream err(2);
    EXPECT_EQ(ls_open_USB(nullptr, nullptr), nullptr);
    EXPECT_EQ(err.text(), "failed to get device descriptor");
    // The reference of the unvisited second device is still released.
    EXPECT_EQ(usb.extra_references(1), 0);
}

TEST_F(UsbBackEnd, AnEmptyDeviceListIsReported) {
    CapturedStream err(2);
    EXPECT_EQ(ls_open_USB(nullptr, nullptr), nullptr);
    EXPECT_EQ(err.text(), "libusb_get_device_list returned empty device list\n");
}

// A search that fails as the one before it did says nothing new; once it fails otherwise, or
// after a search that found the adapter, it is said again.
TEST_F(UsbBackEnd, ARepeatedSearchSaysItsLinesOnceUntilTheyChange) {
    // Each search runs with its own capture, so the string returned holds only what that single
    // search printed.
    const std::string noLibusb = "ls_open_USB: USB not available, libusb still not initialized\n";
    const std::string empty = "libusb_get_device_list returned empty device list\n";
    auto search = [&] {
        CapturedStream err(2);
        ls_port* port = ls_open_USB(nullptr, nullptr);
        if (port != nullptr)
            ls_close(port);
        return err.text();
    };
    // Trace: the first empty-list failure is printed and its repeat is silent. Switching to the
    // no-libusb failure prints again, and so does switching back to the empty list. A successful
    // search prints nothing, and the next failure is printed even though it matches an earlier
    // one.
    EXPECT_EQ(search(), empty);
    EXPECT_EQ(search(), "");
    ls_usb_set_context(nullptr, false);
    EXPECT_EQ(search(), noLibusb);
    EXPECT_EQ(search(), "");
    ls_usb_set_context(context.get(), true);
    EXPECT_EQ(search(), empty);
    usb.add_device(adapter());
    EXPECT_EQ(search(), "") << "found";
    ls_usb_set_context(nullptr, false);
    EXPECT_EQ(search(), noLibusb);
    // Reinstalls the fixture context for whatever runs after this test.
    ls_usb_set_context(context.get(), true);
}

// 130 bytes split as 63 + 63 + 4; every chunk goes out as its own 64-byte report with id 0x3F.
TEST_F(UsbBackEnd, WritesAreCutIntoPaddedReports) {
    usb.add_device(adapter());
    ls_port* port = ls_open_USB(nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    std::vector<uint8_t> bytes(130);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(ls_write(port, bytes.data(), 130), 0);

    std::vector<uint8_t> first(bytes.begin(), bytes.begin() + 63);
    std::vector<uint8_t> second(bytes.begin() + 63, bytes.begin() + 126);
    std::vector<uint8_t> third(bytes.begin() + 126, bytes.end());
    const auto reports = usb.out_reports(0);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], report(0x3F, first));
    EXPECT_EQ(reports[1], report(0x3F, second));
    EXPECT_EQ(reports[2], report(0x3F, third));
    // The third report holds the id at byte 0 and bytes 127..130 at 1..4, so bytes 5..63 are the
    // 59 padding zeros.
    EXPECT_EQ(std::count(reports[2].begin() + 5, reports[2].end(), 0), 59);
    EXPECT_EQ(usb.last_endpoint(0), 0x01);
    EXPECT_EQ(usb.last_timeout(0), 200u);

    // A zero-length write sends no report and returns 0.
    EXPECT_EQ(ls_write(port, bytes.data(), 0), 0);
    EXPECT_EQ(usb.out_reports(0).size(), 3u);

    // The first chunk fails, the libusb code is returned as is, and the write stops without
    // sending the rest.
    usb.fail_next_write(0, LIBUSB_ERROR_IO);
    CapturedStream err(2);
    EXPECT_EQ(ls_write(port, bytes.data(), 130), LIBUSB_ERROR_IO);
    EXPECT_EQ(err.text(), "usb_interrupt_write -1\n");
    EXPECT_EQ(usb.out_reports(0).size(), 3u) << "the remaining chunks are not sent";
    ls_close(port);
}

// A read returns the 63 data bytes of one report without the id byte, so `buffer[0]` is the first
// data byte; endpoint 0x81 is IN endpoint 1.
TEST_F(UsbBackEnd, ReadsDeliverTheDataOfOneReport) {
    usb.add_device(adapter());
    ls_port* port = ls_open_USB(nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    uint8_t buffer[80] = {};

    usb.queue_in_report(0, report(0x3F, {0xAE, 0x02, 0x10, 0x05, 0xC5}));
    EXPECT_EQ(ls_read(port, buffer, 80), 63);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 6),
              (std::vector<uint8_t>{0xAE, 0x02, 0x10, 0x05, 0xC5, 0}));
    EXPECT_EQ(usb.last_endpoint(0), 0x81);
    EXPECT_EQ(usb.last_timeout(0), 20u);

    // A timed-out transfer reads as 0 bytes, not as an error.
    EXPECT_EQ(ls_read(port, buffer, 80), 0) << "nothing queued: the transfer times out";

    CapturedStream err(2);
    // A report with another id (0x3E) and one shorter than 64 bytes are both rejected: each
    // returns 0 and is logged with its id in hex and its length.
    usb.queue_in_report(0, report(0x3E, {1, 2, 3}));
    EXPECT_EQ(ls_read(port, buffer, 80), 0);
    Report short_report{0x3F, 1, 2, 3};
    usb.queue_in_report(0, short_report);
    EXPECT_EQ(ls_read(port, buffer, 80), 0);
    EXPECT_EQ(err.text(),
              "received packet with report id 3e len 64\nreceived packet with report id 3f len 4\n");

    // The read timeout can be changed after the port is opened; the next transfer uses 75.
    ls_set_read_timeout(port, 75);
    ls_read(port, buffer, 80);
    EXPECT_EQ(usb.last_timeout(0), 75u);
    ls_close(port);
}

// Reports that arrived before a request answer an earlier one: the purge before the request
// fetches and drops them, so that the next read waits for the answer to this request.
TEST_F(UsbBackEnd, PurgeDropsThePendingReports) {
    // Three stale answers are queued before the purge; it has to drain all of them, using short
    // timeouts, so that the next read finds nothing.
    usb.add_device(adapter());
    ls_port* port = ls_open_USB(nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    for (uint8_t command : {0x10, 0x11, 0x12})
        usb.queue_in_report(0, report(0x3F, {0xAE, 0x01, command, static_cast<uint8_t>(0xAF + command)}));
    ls_purge(port);
    EXPECT_LE(usb.last_timeout(0), 5u) << "each fetch of the purge waits only briefly";
    uint8_t buffer[80] = {};
    EXPECT_EQ(ls_read(port, buffer, 80), 0) << "nothing left from before the purge";

    usb.queue_in_report(0, report(0x3F, {0xAE, 0x01, 0x13, 0xC2}));
    EXPECT_EQ(ls_read(port, buffer, 80), 63);
    // Index 2 of the data is the command byte, because the id byte is not delivered.
    EXPECT_EQ(buffer[2], 0x13);
    ls_close(port);
}

// The handle is opened directly through the ops table. The device list is freed right after, which
// leaves the handle holding the device.
TEST_F(UsbBackEnd, AWrappedHandleHasTheDefaultTimeOuts) {
    usb.add_device(adapter());
    libusb_device** list = nullptr;
    ASSERT_EQ(usb_ops_current().get_device_list(ls_usb_context(), &list), 1);
    libusb_device_handle* handle = nullptr;
    ASSERT_EQ(usb_ops_current().open(list[0], &handle), 0);
    usb_ops_current().free_device_list(list, 1);

    // `ls_wrap_USB` leaves `functions` null; the port is unusable until `ls_port_init` installs
    // the USB ops.
    ls_port* port = ls_wrap_USB(handle);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->functions, nullptr);
    ls_port_init(port, ls_usb_ops());
    EXPECT_EQ(ls_usb_handle(port), handle);
    uint8_t buffer[64];
    ls_read(port, buffer, 64);
    // A wrapped handle gets the same 20/200 timeouts as a port from `ls_open_USB`, and closing it
    // releases the handle.
    EXPECT_EQ(usb.last_timeout(0), 20u);
    ls_write(port, buffer, 1);
    EXPECT_EQ(usb.last_timeout(0), 200u);
    ls_close(port);
    EXPECT_EQ(usb.open_handles(), 0);
}

// A read buffer smaller than one 64-byte report ends the process; the death message contains the
// check "blen>=64". The "threadsafe" style re-runs the test binary, so the whole setup is done
// inside the death block.
TEST(UsbBackEndDeath, ABufferSmallerThanAReportStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            FakeUsb usb;
            FakeUsb::Device d;
            usb.add_device(d);
            libusb_device** list = nullptr;
            usb_ops_current().get_device_list(nullptr, &list);
            libusb_device_handle* handle = nullptr;
            usb_ops_current().open(list[0], &handle);
            ls_port* port = ls_wrap_USB(handle);
            ls_port_init(port, ls_usb_ops());
            uint8_t small[63];
            ls_read(port, small, 63);
        },
        "blen>=64");
}

}  // namespace
