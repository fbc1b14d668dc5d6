// The channel manager and the managed and transparent modes of StateMachine, end to end over
// pseudo-terminals with the simulated tester and wrenches.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ftdi/ftdi_d2xx.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/backends/libserial_serial.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/core/StateMachine.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/manager/ChannelController.h"
#include "wrenchlink/manager/ChannelManager.h"
#include "wrenchlink/scripted_port.h"

using testsupport::CapturedStream;
using VHT_ChannelManager::ChannelManager;
using VHT_ChannelManager::HardwareConfig;
using VHT_ChannelManager::KnownSN;
using wltest::ComPorts;
using wltest::FtdiAdapters;
using wltest::TesterOnPty;
using wltest::WrenchOnPty;

namespace {

using Devices = std::vector<KnownSN>;
// COM slot number mapped to the tester in these tests.
constexpr int kCom = 5;

// Only the serial number differs between the wrenches of these tests. The mode and type code are
// fixed.
sim::DeviceInfo wrench(uint32_t serial) {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 20;
    info.serial_number = serial;
    return info;
}

// done() is checked before each step, so a condition that already holds costs no step. It is
// checked once more after the last step, so up to max_steps steps may run. The result is false
// only if the condition never held.
bool stepUntil(StateMachine& sm, const std::function<bool()>& done, int max_steps = 200) {
    for (int i = 0; i < max_steps; ++i) {
        if (done())
            return true;
        sm.step();
    }
    return done();
}

// Calls connectToSN after every step until it gives its answer.
bool connect(StateMachine& sm, const std::string& sn, int max_steps = 100) {
    // Gives up with false after max_steps and makes no final check. connectToSN also answers true
    // for a number that cannot be connected, so callers still check isConnectedTransparent.
    for (int i = 0; i < max_steps; ++i) {
        if (sm.connectToSN(sn))
            return true;
        sm.step();
    }
    return false;
}

// The device-information requests a wrench received, by their address.
std::vector<uint32_t> info_addresses(const sim::SimWrench& w) {
    // Keeps only requests with a good checksum and a five-byte payload. From each it takes the
    // 32-bit value at offset 0, which the tests compare with the expected wrench address.
    std::vector<uint32_t> addresses;
    for (const auto& t : w.received())
        if (t.command == 0xBF && t.checksum_ok && t.payload.size() == 5)
            addresses.push_back(t.u32_at(0));
    return addresses;
}

// The COM back end's table is process-wide; a test that makes it read packets puts it back.
struct ComPacketReads {
    // Resets the process-wide packet-read flag when the fixture or test ends, even after a failed
    // assertion, so later tests read byte-wise again.
    ~ComPacketReads() { ls_serial_ops()->full_packet_read = 0; }
};

// --- states and their lines ------------------------------------------------------------------------

TEST(Manager, DisabledItDoesNothing) {
    // A default manager is disabled: process returns false and prints nothing.
    ChannelManager cm;
    CapturedStream out(1);
    EXPECT_FALSE(cm.process());
    EXPECT_EQ(cm.state(), VHT_ChannelManager::CHMS_DISABLED);
    EXPECT_EQ(out.text(), "");
}

TEST(Manager, TheLinesOfADetectionWithoutAnyDevice) {
    ComPorts ports;
    FtdiAdapters adapters;
    ChannelManager cm;
    CapturedStream out(1);
    // restartDetection moves from state 0 to 1. The seven process calls each return true and walk
    // the substates USB (2), FTDI (1), SERIAL (3), then 4 and idle. Because no device was found,
    // the walk starts over at USB.
    cm.restartDetection();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(cm.process());
    const std::string expected =
        "Switched state from 0 to 1: (CHMS_IDLE,CHMSS_IDLE)\n"
        "Switched state from 1 to 2: (CHMS_DETECT,CHMSS_IDLE)\n"
        "Switched CHMS_DETECT\n"
        "Switched substate from 0 to 2: (CHMS_DETECT,CHMSS_DETECT_USB)\n"
        "Detecting devices on 2\n"
        "registerDevice: Device 847 registered for controller type 2\n"
        "initChannelSlots: INIT USB CHANNEL SLOTS\n"
        "Switched substate from 2 to 1: (CHMS_DETECT,CHMSS_DETECT_FTDI)\n"
        "Detecting devices on 1\n"
        "registerDevice: Device 847 registered for controller type 1\n"
        "registerDevice: Device 846 registered for controller type 1\n"
        "registerDevice: Device 829 registered for controller type 1\n"
        "registerDevice: Device 874 registered for controller type 1\n"
        "initChannelSlots: INIT FTDI CHANNEL SLOTS\n"
        "Switched substate from 1 to 3: (CHMS_DETECT,CHMSS_DETECT_SERIAL)\n"
        "Detecting devices on 3\n"
        "registerDevice: Device 847 registered for controller type 3\n"
        "initChannelSlots: INIT SERIAL CHANNEL SLOTS\n"
        "Switched substate from 3 to 4: (CHMS_DETECT,unknown(4))\n"
        "Switched substate from 4 to 0: (CHMS_DETECT,CHMSS_IDLE)\n"
        "Switched substate from 0 to 2: (CHMS_DETECT,CHMSS_DETECT_USB)\n";
    EXPECT_EQ(out.text(), expected);
    // No controller is created for a hardware type on which nothing was found.
    EXPECT_TRUE(cm.isDetectionRequested()) << "without devices the detection never ends";
    EXPECT_EQ(cm.controller(HW_USB), nullptr);
    EXPECT_EQ(cm.controller(HW_SERIAL), nullptr);

    CapturedStream after(1);
    // Disabling during a detection first drops the substate to idle, then switches the state to
    // disabled, and clears the request.
    cm.disable();
    EXPECT_EQ(after.text(),
              "Switched substate from 2 to 0: (CHMS_DETECT,CHMSS_IDLE)\n"
              "Switched state from 2 to 0: (CHMS_DISABLED,CHMSS_IDLE)\n");
    EXPECT_FALSE(cm.isDetectionRequested());
}

TEST(Manager, EnablingAHardwareTypeAgainReplacesItsEntry) {
    ChannelManager cm;
    // Enabling HW_SERIAL again removes its old entry and appends the new one. FTDI therefore moves
    // to index 0 and the serial entry, now with param1 5, sits at index 1.
    cm.enableHardware(HW_SERIAL, 3, 0, 0);
    cm.enableHardware(HW_FTDI, 0x0403, 0xE848, 0);
    cm.enableHardware(HW_SERIAL, 5, 0, 0);
    ASSERT_EQ(cm.enabledHardware().size(), 2u);
    EXPECT_EQ(cm.enabledHardware()[0].hardwareType, HW_FTDI);
    EXPECT_EQ(cm.enabledHardware()[1].param1, 5);
    cm.disableHardware(HW_SERIAL);
    EXPECT_FALSE(cm.isHardwareEnabled(HW_SERIAL));
    EXPECT_TRUE(cm.isHardwareEnabled(HW_FTDI));
}

TEST(Manager, ObserversAreCalledInTheOrderOfTheirNumbers) {
    ChannelManager cm;
    std::vector<std::string> calls;
    // The returned number follows the manager's own observer, which is number 1. restartDetection
    // makes only the 0-to-1 transition, so each observer is called once, in registration order.
    const int second = cm.registerStateObserver(
        [&](auto from, auto to) { calls.push_back("a " + std::to_string(from) + ">" + std::to_string(to)); });
    cm.registerStateObserver([&](auto, auto) { calls.push_back("b"); });
    EXPECT_EQ(second, 2) << "the manager's own observer is number 1";
    CapturedStream out(1);
    cm.restartDetection();
    EXPECT_EQ(calls, (std::vector<std::string>{"a 0>1", "b"}));
}

// --- tester on a COM port --------------------------------------------------------------------------

struct Tester : ::testing::Test {
    ComPorts ports;
    // No FTDI adapters are registered, so the FTDI enumeration finds nothing.
    FtdiAdapters adapters;  // none
    TesterOnPty tester;
    sim::SimWrench behind{wrench(1001)};
    ComPacketReads restore;

    void SetUp() override {
        // Only 1001 has a simulated wrench behind it; 1002 is listed as not available.
        tester.tester.add_wrench("1001", true, &behind);
        tester.tester.add_wrench("1002", false);
        ports.map(kCom, tester.path());
    }

    std::unique_ptr<StateMachine> managed() {
        auto sm = std::make_unique<StateMachine>(0, 0);
        // enterManagedMode succeeds once; a second call while managed returns false. No channel
        // exists while managed.
        EXPECT_TRUE(sm->manageHardware(HW_SERIAL, kCom, 0));
        EXPECT_TRUE(sm->enterManagedMode());
        EXPECT_FALSE(sm->enterManagedMode());
        EXPECT_TRUE(sm->isManagedMode());
        EXPECT_EQ(sm->getChannel(), nullptr);
        return sm;
    }
};

TEST_F(Tester, ScanConnectAndTalkToTheWrenchBehindTheTester) {
    auto sm = managed();
    // The detection starts as soon as managed mode is entered, and the device list stays empty
    // until it ends.
    EXPECT_TRUE(sm->isDetecting());
    EXPECT_TRUE(sm->getDeviceList().empty()) << "nothing while the detection runs";
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    EXPECT_EQ(sm->getDeviceList(), (Devices{{"1001", true}, {"1002", false}}));

    // connectToSN answers false while it checks and connects, then true.
    int falses = 0;
    while (!sm->connectToSN("1001") && falses < 100) {
        ++falses;
        sm->step();
    }
    // Checking and connecting each take at least one step, so at least two false answers come
    // before the true one.
    EXPECT_GE(falses, 2);
    EXPECT_TRUE(sm->isConnectedTransparent());
    EXPECT_TRUE(sm->isTransparentMode());
    EXPECT_FALSE(sm->isDirectConnection(0));
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
    // A wrench behind the tester is addressed with its serial number. The channel is lent (shared)
    // from the slot and becomes the current channel.
    EXPECT_EQ(sm->machine()->device_address, 1001u);
    ASSERT_NE(sm->getChannel(), nullptr);
    EXPECT_TRUE(sm->getChannel()->shared);
    EXPECT_EQ(channel_current(), sm->getChannel());

    // Marking the slot busy switches the COM back end to packet reads. Stepping until the wrench
    // machine reaches state 1 makes it send device-information requests.
    sm->setSlotBusy(true);
    EXPECT_EQ(ls_serial_ops()->full_packet_read, 1);
    ASSERT_TRUE(stepUntil(*sm, [&] { return sm->machine()->state == 1; }));
    const auto addresses = info_addresses(behind);
    ASSERT_FALSE(addresses.empty());
    for (uint32_t a : addresses) EXPECT_EQ(a, 1001u) << "requests addressed with the serial number";
    EXPECT_EQ(sm->machine()->serial_number, 1001u);

    // Clearing busy resets packet reads. Leaving managed mode closes the serial hardware channel
    // and returns to libserial mode; a second leave returns false.
    sm->setSlotBusy(false);
    EXPECT_EQ(ls_serial_ops()->full_packet_read, 0);
    CapturedStream out(1);
    EXPECT_TRUE(sm->leaveManagedMode());
    EXPECT_NE(out.text().find("Hardware Channel closed SERIAL\n"), std::string::npos);
    EXPECT_TRUE(sm->isLibserialMode());
    EXPECT_FALSE(sm->isConnectedTransparent());
    EXPECT_FALSE(sm->leaveManagedMode());
}

// The panel switches the COM back end to packet reads once a wrench behind the tester is connected.
// Direct mode reads its COM ports byte-wise again, whether or not the panel switched back.
TEST_F(Tester, LeavingManagedModePutsTheComReadModeBack) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    ASSERT_TRUE(connect(*sm, "1001"));
    sm->setSlotBusy(true);
    // Calling busy twice still gives 1, not 2, so a single leave resets the flag.
    sm->setSlotBusy(true);
    ASSERT_EQ(ls_serial_ops()->full_packet_read, 1);
    EXPECT_TRUE(sm->leaveManagedMode());
    EXPECT_EQ(ls_serial_ops()->full_packet_read, 0);
}

TEST_F(Tester, ALinkThatGoesAwayPutsTheComReadModeBack) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    ASSERT_TRUE(connect(*sm, "1001"));
    sm->setSlotBusy(true);
    ASSERT_EQ(ls_serial_ops()->full_packet_read, 1);
    // Destroying the StateMachine alone also resets the read mode.
    sm.reset();
    EXPECT_EQ(ls_serial_ops()->full_packet_read, 0);
}

TEST_F(Tester, SerialNumbersThatCannotBeConnected) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    CapturedStream err(2);
    // An unknown number and one known only as not available both get true at once, plus an error
    // line each, with no connection. Here true means answered, not connected.
    EXPECT_TRUE(sm->connectToSN("4711"));
    EXPECT_TRUE(sm->connectToSN("1002")) << "known only as not available";
    const std::string line = "connectToSN: SN not found when switching to transparent mode\n";
    EXPECT_EQ(err.text(), line + line);
    EXPECT_FALSE(sm->isConnectedTransparent());

    ChannelManager& cm = sm->channelManager();
    // An empty number is refused. A valid selection enters transparent mode in the check substate
    // and refuses a second selection. selectedSN stays empty while the selection is still being
    // checked.
    EXPECT_FALSE(cm.selectSN(""));
    EXPECT_TRUE(cm.selectSN("1001"));
    EXPECT_EQ(cm.state(), VHT_ChannelManager::CHMS_TRANSPARENT);
    EXPECT_EQ(cm.subState(), VHT_ChannelManager::CHMSS_CHECK_CONNECTING);
    EXPECT_FALSE(cm.selectSN("1001")) << "refused while a selection is being connected";
    EXPECT_TRUE(cm.selectedSN().empty());
}

TEST_F(Tester, AFailedCheckReturnsToIdleWithinOneStep) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    // The check answer "not available" makes one process call leave transparent mode: substate 5
    // goes to 0, then state 3 goes to 1.
    tester.tester.script("PXC_SER", {"PXC_OK,0"});
    ChannelManager& cm = sm->channelManager();
    ASSERT_TRUE(cm.selectSN("1001"));
    CapturedStream out(1);
    EXPECT_TRUE(cm.process());
    const std::string text = out.text();
    const std::string lines =
        "Switched substate from 5 to 0: (CHMS_TRANSPARENT,CHMSS_IDLE)\n"
        "Switched state from 3 to 1: (CHMS_IDLE,CHMSS_IDLE)\n";
    EXPECT_NE(text.find(lines), std::string::npos) << text;
    EXPECT_TRUE(cm.selectedSN().empty());
    EXPECT_FALSE(sm->isConnectedTransparent());
}

// An attempt broken off while the tester still works on the data request leaves nothing behind:
// the next attempt sends its own request and connects.
TEST_F(Tester, AnAttemptBrokenOffHalfWayLeavesTheNextOneWhole) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    const auto dataRequests = [&] {
        int n = 0;
        for (const std::string& line : tester.tester.received_lines())
            n += line.rfind("PXC_DAT", 0) == 0 ? 1 : 0;
        return n;
    };
    // The tester stays busy from the data request until end_busy, so the attempt is held in the
    // connecting substate.
    tester.tester.busy_from("PXC_DAT");
    ChannelManager& cm = sm->channelManager();
    ASSERT_TRUE(cm.selectSN("1001"));
    ASSERT_TRUE(stepUntil(*sm, [&] { return dataRequests() == 1; }));
    ASSERT_EQ(cm.subState(), VHT_ChannelManager::CHMSS_CONNECTING) << "still waiting for the tester";
    // The restart breaks the attempt off before the tester answers. The second attempt must send
    // its own data request, making two in total, rather than take the late answer.
    cm.restartDetection();
    tester.tester.end_busy();

    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    ASSERT_TRUE(connect(*sm, "1001"));
    EXPECT_EQ(dataRequests(), 2);
    EXPECT_TRUE(sm->isConnectedTransparent());
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
}

TEST_F(Tester, TheConnectionPanelsSequenceOfModes) {
    auto sm = managed();
    ASSERT_TRUE(stepUntil(*sm, [&] { return !sm->isDetecting(); }));
    ASSERT_TRUE(connect(*sm, "1001"));
    ASSERT_TRUE(sm->isConnectedTransparent());
    // Back to managed mode: the lent channel goes, the slot keeps its port.
    EXPECT_TRUE(sm->enterManagedMode());
    EXPECT_EQ(sm->getChannel(), nullptr);
    EXPECT_TRUE(sm->isManagedMode());
    EXPECT_TRUE(sm->channelManager().isEnabled());
    // disconnectDevice clears the selection. Leaving managed mode then gives the state machine a
    // channel that is not shared.
    sm->disconnectDevice();
    EXPECT_TRUE(sm->channelManager().selectedSN().empty());
    EXPECT_TRUE(sm->leaveManagedMode());
    ASSERT_NE(sm->getChannel(), nullptr);
    EXPECT_FALSE(sm->getChannel()->shared);
}

// --- FTDI adapters ---------------------------------------------------------------------------------

TEST(Enumeration, FtdiAdaptersAreListedByIndex) {
    FtdiAdapters adapters;
    testsupport::PtyPair a, b, c;
    adapters.add(a.slave_path(), "FT000001");
    // This adapter's product does not match the enabled 0xE848, so it is skipped. The two kept
    // entries carry their adapter indexes, 0 and 2, not their positions in found.
    adapters.add(b.slave_path(), "FT000009", 0x6001);
    adapters.add(c.slave_path(), "FT000002");
    HardwareConfig enabled(HW_FTDI, 0x0403, 0xE848);
    std::vector<HardwareConfig> found;
    CapturedStream err(2);
    EXPECT_TRUE(enabled.getFTDIDeviceList(found));
    const std::string text = err.text();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].serialNumber, "FT000001");
    EXPECT_EQ(found[0].index, 0);
    EXPECT_EQ(found[1].serialNumber, "FT000002");
    EXPECT_EQ(found[1].index, 2);
    EXPECT_EQ(found[1].hardwareType, HW_FTDI);
    EXPECT_EQ(found[1].param1, 0x0403);
    EXPECT_NE(text.find("getFTDIDeviceList: Found device on index,handle 0,0x"), std::string::npos) << text;
    EXPECT_NE(text.find("getFTDIDeviceList: Ignore FTDI device 403:6001\n"), std::string::npos) << text;

    // Listing does not keep the devices.
    FT_HANDLE h = nullptr;
    // Holding adapter 0 open makes the next listing report it busy and leave it out, so only one
    // entry is found.
    EXPECT_EQ(FT_Open(0, &h), FT_OK);
    std::vector<HardwareConfig> again;
    CapturedStream busy(2);
    EXPECT_TRUE(enabled.getFTDIDeviceList(again));
    EXPECT_EQ(again.size(), 1u);
    EXPECT_NE(busy.text().find("getFTDIDeviceList: Device 0 busy 403:e848\n"), std::string::npos);
    FT_Close(h);

    // With no adapters, the listing returns false and prints the ids in lowercase hex.
    adapters.clear();
    CapturedStream none(2);
    EXPECT_FALSE(enabled.getFTDIDeviceList(again));
    EXPECT_EQ(none.text(), "getFTDIDeviceList: No devices found for 403:e848\n");
}

TEST(Enumeration, TwoFtdiWrenchesGiveTwoSlotsInIndexOrder) {
    FtdiAdapters adapters;
    ComPorts ports;
    WrenchOnPty first(wrench(1)), second(wrench(2));
    adapters.add(first.path(), "FT000001");
    adapters.add(second.path(), "FT000002");
    StateMachine sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    sm.enterManagedMode();
    ASSERT_TRUE(stepUntil(sm, [&] { return !sm.isDetecting(); }));
    // The device list and the controller's slots both follow adapter index order. The controller
    // records 874, one of the ids registered for the FTDI type in the detection log above.
    EXPECT_EQ(sm.getDeviceList(), (Devices{{"FT000001", true}, {"FT000002", true}}));
    const auto* controller = sm.channelManager().controller(HW_FTDI);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->slots().size(), 2u);
    EXPECT_EQ(controller->slots()[0]->deviceSerialNumber(), "FT000001");
    EXPECT_EQ(controller->slots()[1]->deviceSerialNumber(), "FT000002");
    EXPECT_TRUE(controller->wrenchFamilies().count(874));
    sm.leaveManagedMode();
}

TEST(Enumeration, ADirectFtdiWrenchIsConnectedWithoutAddressAndItsResetDropsThePort) {
    FtdiAdapters adapters;
    ComPorts ports;
    WrenchOnPty w(wrench(77));
    adapters.add(w.path(), "FT000077");
    StateMachine sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    sm.enterManagedMode();
    ASSERT_TRUE(stepUntil(sm, [&] { return !sm.isDetecting(); }));
    ASSERT_TRUE(connect(sm, "FT000077"));
    ASSERT_TRUE(sm.isConnectedTransparent());
    // A wrench on its own FTDI adapter is a direct connection with address 0, and its information
    // requests carry 0. A tester wrench is addressed by its serial number instead.
    EXPECT_TRUE(sm.isDirectConnection(0));
    EXPECT_EQ(sm.machine()->device_address, 0u);
    ASSERT_TRUE(stepUntil(sm, [&] { return sm.machine()->state == 1; }));
    for (uint32_t a : info_addresses(w.wrench)) EXPECT_EQ(a, 0u);

    // The wrench state machine resets the slot after time-outs: the lent port is dead now.
    CapturedStream out(1);
    // After the reset the slot is closed. A few steps later the channel drops its port pointer
    // instead of keeping the dead one.
    sm.resetSlot();
    EXPECT_NE(out.text().find("Hardware Channel reset for FTDI\n"), std::string::npos);
    EXPECT_FALSE(sm.isSlotOpen());
    for (int i = 0; i < 5; ++i) sm.step();
    EXPECT_EQ(sm.getChannel()->port, nullptr) << "the channel forgot the dead port";
    EXPECT_TRUE(sm.leaveManagedMode());  // the record is freed once, by its slot
}

TEST(Selection, TheConnectionGoesThroughTheSlotThatWasSelected) {
    // Wrench 1001 answers on an FTDI adapter of that serial number, and a tester on COM5 also
    // reaches a wrench 1001. The selection takes the tester's slot (highest hardware type);
    // the connection must use that same slot.
    FtdiAdapters adapters;
    ComPorts ports;
    ComPacketReads restore;
    WrenchOnPty direct(wrench(1001));
    adapters.add(direct.path(), "1001");
    TesterOnPty tester;
    sim::SimWrench behind(wrench(1001));
    tester.tester.add_wrench("1001", true, &behind);
    ports.map(kCom, tester.path());

    StateMachine sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    sm.manageHardware(HW_SERIAL, kCom, 0);
    sm.enterManagedMode();
    ASSERT_TRUE(stepUntil(sm, [&] { return !sm.isDetecting(); }));
    // 1001 appears twice: once as the FTDI adapter's serial number and once from the tester's
    // list.
    EXPECT_EQ(sm.getDeviceList(), (Devices{{"1001", true}, {"1001", true}}));

    ASSERT_TRUE(connect(sm, "1001"));
    ASSERT_TRUE(sm.isConnectedTransparent());
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
    // The channel's hardware type and the address 1001 show that the tester's slot was used. The
    // directly attached wrench received nothing.
    EXPECT_EQ(sm.getChannel()->hardware_type, HW_SERIAL);
    EXPECT_EQ(sm.machine()->device_address, 1001u);
    sm.setSlotBusy(true);
    ASSERT_TRUE(stepUntil(sm, [&] { return sm.machine()->state == 1; }));
    EXPECT_FALSE(info_addresses(behind).empty());
    EXPECT_TRUE(direct.wrench.received().empty()) << "the FTDI wrench was not selected";
    sm.setSlotBusy(false);
    sm.leaveManagedMode();
}

// --- USB -------------------------------------------------------------------------------------------

struct Usb : ::testing::Test {
    testsupport::FakeUsb usb;
    ComPorts ports;
    FtdiAdapters adapters;

    // The default product 0x080D matches the enabled configuration; the second test device passes
    // 0x1234 so it is left out.
    static testsupport::FakeUsb::Device adapter(const std::string& serial, uint16_t product = 0x080D) {
        testsupport::FakeUsb::Device d;
        d.product = product;
        d.serial = serial;
        return d;
    }
};

TEST_F(Usb, EnumerationListsMatchingDevicesWithTheirSerialNumbers) {
    usb.add_device(adapter("USB1"));
    usb.add_device(adapter("OTHER", 0x1234));
    usb.add_device(adapter("USB2"));
    HardwareConfig enabled(HW_USB, 0x2047, 0x080D);
    std::vector<HardwareConfig> found;
    CapturedStream err(2);
    // Without a live UsbContext the enumeration refuses and logs why.
    EXPECT_FALSE(enabled.getUSBDeviceList(found));
    EXPECT_EQ(err.text(), "getUSBDeviceListUSB not available: libusb still not initialized\n");

    wltest::UsbContext context;
    EXPECT_TRUE(enabled.getUSBDeviceList(found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].serialNumber, "USB1");
    EXPECT_EQ(found[1].serialNumber, "USB2");
    // USB entries carry index -1. Each matching entry holds one extra device reference, the
    // non-matching device holds none, and no handle stays open. The references are given back at
    // the end of the test.
    EXPECT_EQ(found[1].index, -1);
    EXPECT_EQ(usb.extra_references(0), 1) << "the entry keeps a reference";
    EXPECT_EQ(usb.extra_references(1), 0);
    EXPECT_EQ(usb.open_handles(), 0);
    for (auto& entry : found) usb_ops_current().unref_device(entry.device);
}

TEST_F(Usb, ASerialNumberThatCannotBeReadStopsTheEnumeration) {
    usb.add_device(adapter("USB1"));
    auto broken = adapter("USB2");
    // A failed serial-number read aborts the whole enumeration. found stays empty and the first
    // device's reference is released too.
    broken.serial_result = LIBUSB_ERROR_PIPE;
    usb.add_device(broken);
    wltest::UsbContext context;
    HardwareConfig enabled(HW_USB, 0x2047, 0x080D);
    std::vector<HardwareConfig> found;
    CapturedStream err(2);
    EXPECT_FALSE(enabled.getUSBDeviceList(found));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(
        err.text(),
        "getUSBDeviceList: libusb_get_string_descriptor_ascii failed with error(-9) LIBUSB_ERROR_PIPE\n");
    EXPECT_EQ(usb.extra_references(0), 0);
    EXPECT_EQ(usb.open_handles(), 0);
}

// Counts the handles still open when libusb_exit is called: libusb frees what they point to.
class ExitWitness {
public:
    // Copies the installed USB operation table and replaces its exit with a function that records
    // the open handle count before calling the previous exit. The destructor reinstalls the old
    // table.
    explicit ExitWitness(testsupport::FakeUsb& usb) : previous_(&usb_ops_current()) {
        usb_ = &usb;
        previousExit_ = previous_->exit;
        ops_ = *previous_;
        // The lambda captures nothing, so it converts to a plain function pointer; that is why it
        // reaches its data only through the static members.
        ops_.exit = [](libusb_context* context) {
            handlesAtExit_.push_back(usb_->open_handles());
            previousExit_(context);
        };
        // The record is shared by every witness through the static members, so it is cleared for
        // each new one. Witnesses therefore must not overlap.
        handlesAtExit_.clear();
        usb_ops_install(&ops_);
    }
    ~ExitWitness() { usb_ops_install(previous_); }
    const std::vector<int>& handlesAtExit() const { return handlesAtExit_; }

private:
    const usb_ops* previous_;
    usb_ops ops_;
    static inline testsupport::FakeUsb* usb_ = nullptr;
    static inline void (*previousExit_)(libusb_context*) = nullptr;
    static inline std::vector<int> handlesAtExit_;
};

TEST_F(Usb, NoHandleOutlivesTheUsbContext) {
    usb.add_device(adapter("USB77"));
    struct Case {
        const char* name;
        std::function<void(StateMachine&)> reach;  // from managed mode after the detection
    };
    const std::vector<Case> cases = {
        {"a slot open in managed mode", [](StateMachine&) {}},
        {"connected through the slot", [](StateMachine& sm) { ASSERT_TRUE(connect(sm, "USB77")); }},
        {"the channel's own port in direct mode",
         [](StateMachine& sm) {
             sm.leaveManagedMode();
             sm.step();
         }},
    };
    // Each case reaches a state with at least one open handle. unmanageHardware must then close
    // every handle before libusb_exit, which is recorded as a single exit seeing 0. Afterwards no
    // context or extra reference remains.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the StateMachine's scope opens, so it still watches when the machine's
        // destruction exits the context.
        ExitWitness witness(usb);
        CapturedStream out(1), err(2);
        {
            StateMachine sm(0, 0);
            ASSERT_TRUE(sm.manageHardware(HW_USB, 0x2047, 0x080D));
            sm.enterManagedMode();
            ASSERT_TRUE(stepUntil(sm, [&] { return !sm.isDetecting(); }));
            c.reach(sm);
            ASSERT_GT(usb.open_handles(), 0);
            sm.unmanageHardware(HW_USB);
            EXPECT_EQ(witness.handlesAtExit(), std::vector<int>{0});
            // The link goes on without USB.
            for (int i = 0; i < 3; ++i) sm.step();
            EXPECT_EQ(usb.open_handles(), 0);
        }
        EXPECT_EQ(usb.contexts(), 0);
        EXPECT_EQ(usb.extra_references(0), 0);
    }
}

TEST_F(Usb, AUsbWrenchIsDetectedAndItsReferencesAreGivenBack) {
    usb.add_device(adapter("USB77"));
    {
        StateMachine sm(0, 0);
        ASSERT_TRUE(sm.manageHardware(HW_USB, 0x2047, 0x080D));
        sm.enterManagedMode();
        ASSERT_TRUE(stepUntil(sm, [&] { return !sm.isDetecting(); }));
        EXPECT_EQ(sm.getDeviceList(), (Devices{{"USB77", true}}));
        // The detection claims the adapter's interface. Back in direct mode the channel opens its
        // own handle, and closeChannel closes it and returns both the slot's and the enumeration's
        // references.
        EXPECT_TRUE(usb.claimed(0));
        sm.leaveManagedMode();
        EXPECT_EQ(usb.open_handles(), 1) << "back in direct mode the channel opened the adapter itself";
        sm.closeChannel();
        EXPECT_EQ(usb.open_handles(), 0);
        EXPECT_EQ(usb.extra_references(0), 0) << "the slot's and the enumeration's references are given back";
        sm.unmanageHardware(HW_USB);
    }
    EXPECT_EQ(usb.contexts(), 0);
}

}  // namespace
