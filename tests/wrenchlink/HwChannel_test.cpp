// Hardware channels (slots) and the tester's text protocol: COM slots on pseudo-terminals with
// the simulated tester, FTDI and USB slots with their own serial numbers.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ftdi/ftdi_d2xx.h"
#include "sim/sim_runner.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "support/pty_pair.h"
#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/manager/ChannelConnector.h"
#include "wrenchlink/manager/HwChannel.h"

using testsupport::Bytes;
using testsupport::CapturedStream;
using testsupport::PtyPair;
using VHT_ChannelManager::HardwareConfig;
using VHT_ChannelManager::HwChannel;
using VHT_ChannelManager::KnownSN;
using VHT_ChannelManager::PXC_Connector;
using wltest::ComPorts;
using wltest::TesterOnPty;

namespace {

// Tests HwChannel slots: a COM slot on a pseudo-terminal that is mapped to a port number, with CR
// LF lines going out and coming in, then refused ports and types, closing so the port can be taken
// again, and FTDI and USB slots whose connectors report the device serial number. Each test
// registers its port or adapter before openSlot, because an unmapped number such as COM9 fails to
// open. Printed messages are checked through CapturedStream on stdout (1) or stderr (2), which
// captures only while the object lives. Each slot is closed with the type it was opened with.
constexpr int kCom = 5;

// The port number is what openSerial checks and prints as \\.\COM<n>; the third argument is zero
// for every serial slot here.
HardwareConfig serialEntry(int port) {
    return HardwareConfig(HW_SERIAL, port, 0);
}

// --- lines on a bare pty ---------------------------------------------------------------------------

struct Lines : ::testing::Test {
    // Members are destroyed in reverse order, so the slot goes first while the pty and the COM
    // mapping still exist.
    ComPorts ports;
    PtyPair pty;
    HwChannel slot;

    void SetUp() override {
        // The COM number must point at the pty slave before openSlot, or opening fails as it does
        // for an unmapped COM9.
        ports.map(kCom, pty.slave_path());
        // Created just before openSlot so the expected text holds only the messages from opening.
        CapturedStream out(1);
        ASSERT_TRUE(slot.openSlot(HW_SERIAL, serialEntry(kCom)));
        EXPECT_EQ(
            out.text(),
            "Try to open SERIAL 5\nSERIAL port \\\\.\\COM5 opened. params set to:115200 (baud), 20(ms)\n");
        EXPECT_TRUE(slot.isOpen());
        EXPECT_EQ(slot.hardwareType(), HW_SERIAL);
        EXPECT_TRUE(slot.getChannel()->shared);
    }
    void TearDown() override { slot.closeSlot(HW_SERIAL); }
};

TEST_F(Lines, ALineGoesOutWithCrLfAfterPendingInputIsDropped) {
    ASSERT_TRUE(pty.write(std::string("PXC_OK\r\n")));
    // Waits until all 8 bytes are readable at the slot's end, so they really are pending when
    // writeLineRN runs and the later empty read shows that they were dropped.
    ASSERT_TRUE(pty.wait_until_slave_has(8));
    CapturedStream out(1);
    // 9 is the 7 characters of PXC_LST plus CR and LF.
    EXPECT_EQ(slot.writeLineRN("PXC_LST"), 9);
    EXPECT_EQ(out.text(), "writeLineRN: Send complete topic - PXC_LST\n");
    EXPECT_EQ(pty.read(9, 2000), (Bytes{'P', 'X', 'C', '_', 'L', 'S', 'T', 0x0D, 0x0A}));
    EXPECT_EQ(slot.lastLine(), "PXC_LST");

    // What was waiting before the line went out is gone.
    std::string buffer;
    bool complete = false;
    // With nothing pending the result is 0 with complete false, the same as the "nothing" case
    // below.
    EXPECT_EQ(slot.readLineRN(buffer, complete), 0);
    EXPECT_FALSE(complete);
}

// One read case: the bytes written to the pty, then the expected return value, buffer and complete
// flag.
struct LineCase {
    const char* name;
    std::string bytes;
    int result;
    std::string buffer;
    bool complete;
};

TEST_F(Lines, ReadingOneLine) {
    const std::string long_line(255, 'x');
    // -100 marks a line that did not end in CR LF. The buffer keeps what came before a stray CR,
    // or at most 255 bytes: 255 x plus 10 y gives -100 and 255 x, while 255 x plus CR LF gives
    // 255. A lone LF counts as data, so "A\nB\r\n" returns 3.
    const std::vector<LineCase> cases = {
        {"complete line", "AB\r\n", 2, "AB", true},
        {"CR without LF", "A\rB", -100, "A", false},
        {"LF inside a line", "A\nB\r\n", 3, "A\nB", true},
        {"empty line", "\r\n", 0, "", true},
        {"two CRs", "A\r\r\n", -100, "A", false},
        {"the longest line", long_line + "\r\n", 255, long_line, true},
        {"an endless line", long_line + "yyyyyyyyyy", -100, long_line, false},
        {"nothing", "", 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pty.write(c.bytes));
        // For the "nothing" case this waits for zero bytes and returns at once.
        ASSERT_TRUE(pty.wait_until_slave_has(c.bytes.size()));
        std::string buffer;
        bool complete = false;
        EXPECT_EQ(slot.readLineRN(buffer, complete), c.result);
        EXPECT_EQ(buffer, c.buffer);
        EXPECT_EQ(complete, c.complete);
        slot.writeLineRN("");  // empties the receive side for the next case
        // Drains the CR LF that the empty line sent from the master side, so it is not mixed into
        // the next case's reads.
        pty.read_until_quiet(20, 500);
    }
}

TEST_F(Lines, ACompleteLineIsReported) {
    ASSERT_TRUE(pty.write(std::string("PXC_OK,2\r\n")));
    ASSERT_TRUE(pty.wait_until_slave_has(10));
    // readLineRN appends to the buffer. The result counts only the 8 new bytes of PXC_OK,2, but
    // the logged buffer shows prePXC_OK,2.
    std::string buffer = "pre";
    bool complete = false;
    CapturedStream out(1);
    EXPECT_EQ(slot.readLineRN(buffer, complete), 8);
    EXPECT_EQ(out.text(), "readLineRN: Count of read bytes : 8\nreadLineRN: Buffer read : prePXC_OK,2\n");
}

TEST_F(Lines, ALineAfterAHangUpIsAPortError) {
    // After the hang-up any negative result is accepted, not only the -100 of an unfinished line.
    pty.hang_up();
    std::string buffer;
    bool complete = false;
    EXPECT_LT(slot.readLineRN(buffer, complete), 0);
}

// --- opening and closing ---------------------------------------------------------------------------

TEST(Slots, PortNumberZeroIsRefused) {
    // Nothing is mapped, so no COM port exists for this slot.
    ComPorts ports;
    HwChannel slot;
    CapturedStream err(2);
    // Zero is refused before any open is tried: the only message is the portNo check, with no open
    // error.
    EXPECT_FALSE(slot.openSlot(HW_SERIAL, serialEntry(0)));
    EXPECT_EQ(err.text(), "openSerial: portNo must be >0\n");
    EXPECT_FALSE(slot.isOpen());
}

TEST(Slots, AMissingPortAndAnUnknownTypeAreReported) {
    ComPorts ports;
    HwChannel slot;
    CapturedStream err(2);
    EXPECT_FALSE(slot.openSlot(HW_SERIAL, serialEntry(9)));
    // A hardware type value that openSlot does not handle is reported by openSlot itself, after
    // the COM9 open error from the previous call.
    EXPECT_FALSE(slot.openSlot(7, serialEntry(9)));
    EXPECT_EQ(
        err.text(),
        "openSerial: ERROR opening the com port \\\\.\\COM9\nopenSlot: Unknown hardware type to open\n");
}

TEST(Slots, ClosingGivesThePortBack) {
    ComPorts ports;
    PtyPair pty;
    ports.map(kCom, pty.slave_path());
    HwChannel slot;
    ASSERT_TRUE(slot.openSlot(HW_SERIAL, serialEntry(kCom)));
    CapturedStream out(1);
    slot.closeSlot(HW_SERIAL);
    EXPECT_EQ(out.text(), "Hardware Channel closed SERIAL\n");
    EXPECT_FALSE(slot.isOpen());
    // Closing also clears the channel's port pointer.
    EXPECT_EQ(slot.getChannel()->port, nullptr);
    // A second HwChannel can open the same COM number only because the first one gave the port
    // back.
    HwChannel again;
    EXPECT_TRUE(again.openSlot(HW_SERIAL, serialEntry(kCom)));
    again.closeSlot(HW_SERIAL);
}

struct FtdiSlot : ::testing::Test {
    wltest::FtdiAdapters adapters;
    PtyPair pty;
    HwChannel slot;

    void SetUp() override {
        // Registers the pty as an FTDI adapter with serial FT000042. Index 0 in the entry below
        // selects this adapter.
        adapters.add(pty.slave_path(), "FT000042");
        uint32_t count = 0;
        // Lists the adapters once and requires the call to succeed before the slot is opened.
        ASSERT_EQ(FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
        HardwareConfig entry(HW_FTDI, 0x0403, 0xE848);
        entry.serialNumber = "FT000042";
        entry.index = 0;
        ASSERT_TRUE(slot.openSlot(HW_FTDI, entry));
    }
};

TEST_F(FtdiSlot, ItsConnectorReportsTheAdaptersSerialNumber) {
    EXPECT_EQ(slot.hardwareType(), HW_FTDI);
    EXPECT_EQ(slot.deviceSerialNumber(), "FT000042");
    EXPECT_TRUE(slot.detectStep(VHT_ChannelManager::CONNECTOR_FTDI))
        << "the first step only makes the connector";
    EXPECT_TRUE(slot.knownSNs().empty());
    // A second step returning false means detection has finished, and only then does knownSNs hold
    // the adapter's serial, flagged true.
    EXPECT_FALSE(slot.detectStep(VHT_ChannelManager::CONNECTOR_FTDI));
    EXPECT_EQ(slot.knownSNs(), (std::vector<KnownSN>{{"FT000042", true}}));
    EXPECT_TRUE(slot.isDirectConnection(0));
    bool isFTDI = false;
    channel* ch = nullptr;
    // Looking up the serial with true yields this slot's own channel and sets isFTDI. With false,
    // the same serial is not found.
    EXPECT_TRUE(slot.hasSN("FT000042", true, &ch, isFTDI));
    EXPECT_EQ(ch, slot.getChannel());
    EXPECT_TRUE(isFTDI);
    EXPECT_FALSE(slot.hasSN("FT000042", false, &ch, isFTDI));

    // Checking and connecting need no dialogue.
    EXPECT_FALSE(slot.checkConnectingStep("FT000042"));
    EXPECT_TRUE(slot.isConnected());
    // Both steps return false at once for an FTDI slot, and the slot stays connected.
    EXPECT_FALSE(slot.connectStep("FT000042"));
    EXPECT_TRUE(slot.isConnected());
    slot.closeSlot(HW_FTDI);
    // Closing forgets the serials that detection found.
    EXPECT_TRUE(slot.knownSNs().empty());
}

TEST_F(FtdiSlot, AResetCyclesTheDeviceAndTheRecordIsFreedOnce) {
    ls_port* port = slot.getChannel()->port;
    CapturedStream out(1);
    // reset closes the slot and marks its port dead. A read through the old port pointer then
    // returns LS_PORT_ERROR.
    slot.reset();
    EXPECT_FALSE(slot.isOpen());
    EXPECT_TRUE(ls_ftdi_is_dead(port));
    uint8_t buffer[80];
    EXPECT_EQ(ls_read(port, buffer, 80), LS_PORT_ERROR);
    EXPECT_FALSE(slot.detectStep(VHT_ChannelManager::CONNECTOR_FTDI)) << "a closed slot does not detect";
    // closeSlot after a reset is still allowed and logs its own line after the reset line.
    slot.closeSlot(HW_FTDI);
    EXPECT_EQ(out.text(), "Hardware Channel reset for FTDI\nHardware Channel closed FTDI\n");
    // The device is free again.
    FT_HANDLE h = nullptr;
    // Opening index 0 directly succeeds only if the slot has released the device.
    EXPECT_EQ(FT_Open(0, &h), FT_OK);
    FT_Close(h);
}

TEST(UsbSlot, ItsConnectorReportsTheDevicesSerialNumber) {
    testsupport::FakeUsb usb;
    testsupport::FakeUsb::Device d;
    d.serial = "USB77";
    usb.add_device(d);
    libusb_device** list = nullptr;
    // The fake bus lists exactly one device, which becomes list[0].
    ASSERT_EQ(usb_ops_current().get_device_list(nullptr, &list), 1);
    HardwareConfig entry(HW_USB, 0x2047, 0x080D);
    entry.serialNumber = "USB77";
    // The entry points into the list, so the list is freed only after the slot's scope has ended.
    entry.device = list[0];
    {
        HwChannel slot;
        ASSERT_TRUE(slot.openSlot(HW_USB, entry));
        EXPECT_TRUE(usb.claimed(0));
        EXPECT_TRUE(slot.detectStep(VHT_ChannelManager::CONNECTOR_USB));
        EXPECT_FALSE(slot.detectStep(VHT_ChannelManager::CONNECTOR_USB));
        EXPECT_EQ(slot.knownSNs(), (std::vector<KnownSN>{{"USB77", true}}));
        slot.closeSlot(HW_USB);
        // Closing releases the handle that opening took.
        EXPECT_EQ(usb.open_handles(), 0);
    }
    usb_ops_current().free_device_list(list, 1);
    // The list is freed with its devices unreferenced, and no extra reference to device 0 remains,
    // so the slot dropped every reference it took.
    EXPECT_EQ(usb.extra_references(0), 0);
}

TEST(UsbSlot, AnInterfaceThatCannotBeClaimedGivesNoSlot) {
    testsupport::FakeUsb usb;
    testsupport::FakeUsb::Device d;
    // Claiming returns LIBUSB_ERROR_BUSY, -6 in the message below, so openUSB fails after it has
    // already opened a handle.
    d.claim_result = LIBUSB_ERROR_BUSY;
    usb.add_device(d);
    libusb_device** list = nullptr;
    ASSERT_EQ(usb_ops_current().get_device_list(nullptr, &list), 1);
    HardwareConfig entry(HW_USB, 0x2047, 0x080D);
    entry.device = list[0];
    HwChannel slot;
    CapturedStream err(2);
    EXPECT_FALSE(slot.openSlot(HW_USB, entry));
    EXPECT_EQ(err.text(), "openUSB: libusb_claim_interface failed with error(-6) LIBUSB_ERROR_BUSY\n");
    EXPECT_FALSE(slot.isOpen());
    // After the failed open the port pointer stays null.
    EXPECT_EQ(slot.getChannel()->port, nullptr);
    EXPECT_EQ(usb.open_handles(), 0) << "the handle and its record are given back";
    usb_ops_current().free_device_list(list, 1);
}

}  // namespace
