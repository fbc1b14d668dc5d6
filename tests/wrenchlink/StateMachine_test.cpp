// StateMachine in direct mode: the whole link over a pseudo-terminal with the simulated wrench,
// through the FTDI stand-in and through a COM port.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/sim_codec.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "support/scoped_env.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/core/StateMachine.h"
#include "wrenchlink/link_fixture.h"

using testsupport::CapturedStream;
using testsupport::FakeUsb;
using testsupport::ScopedEnv;
using wltest::ComPorts;
using wltest::FtdiAdapters;
using wltest::WrenchOnPty;

namespace {

// Drives StateMachine against a simulated wrench on a pseudo-terminal, reached either as an FTDI
// adapter or as a mapped COM port, and checks single operations. The Owner subclass turns what the
// core reports into event strings (states, received telegrams, time-outs) and steps the core until
// a condition holds, so tests can compare sequences such as S0:0, S2:0, S0:0, S1:0 for a wrench
// found in its bootloader. Each link test registers the adapter or port first, then calls
// manageHardware, then steps; the port opens during those steps. Other tests reach into the core
// through machine() to set serial numbers, addresses, idle counters and disconnect requests. They
// also check telegram building, USB initialisation, the environment helpers and copies that share
// one channel.
constexpr uint32_t kSerial = 0x00BC614E;  // 12345678

// With mode 1 the core goes straight from S0 to S1. The bootloader variant below changes only mode
// to 0, which adds a pass through S2.
sim::DeviceInfo firmware_wrench() {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 20;
    info.serial_number = kSerial;
    return info;
}

sim::DeviceInfo bootloader_wrench() {
    sim::DeviceInfo info = firmware_wrench();
    info.mode = 0;
    return info;
}

// An owner that wants the firmware and records what the core tells it. Events: "S<state>:<sub>"
// for every state reached, "R" for every telegram received, "T" for every time-out.
class Owner : public StateMachine {
public:
    // Sets target state 1, substate 0, in the core, which is the state stepUntilState(1) waits
    // for.
    Owner(int comPort, int param2) : StateMachine(comPort, param2) { lsm_set_target_state(&core_, 1, 0); }

    bool stateReached() override {
        events.push_back("S" + std::to_string(core_.state) + ":" + std::to_string(core_.substate));
        return false;
    }
    bool handleTelegram() override {
        events.push_back("R");
        return false;
    }
    bool handleTimeout() override {
        events.push_back("T");
        return false;
    }
    // Waits one step for every answer, as the wrench state machine does.
    bool sendNextTelegram() override {
        if (waitForAnswers)
            core_.idle_counter = 1;
        return false;
    }

    // Keeps only the state events, in order, dropping R and T.
    std::vector<std::string> states() const {
        std::vector<std::string> s;
        for (const auto& e : events)
            if (e[0] == 'S')
                s.push_back(e);
        return s;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }

    // Steps until the condition holds; false after max_steps.
    bool stepUntil(const std::function<bool()>& done, int max_steps = 400) {
        for (int i = 0; i < max_steps; ++i) {
            if (done())
                return true;
            step();
        }
        return done();
    }
    bool stepUntilState(int state, int max_steps = 400) {
        return stepUntil([&] { return core_.state == state; }, max_steps);
    }

    std::vector<std::string> events;
    bool waitForAnswers = false;
};

// The device-information requests the wrench received: start byte, address and running probe
// number as the simulator decoded them.
void expect_device_info_requests(const sim::SimWrench& wrench, uint32_t address) {
    // Collects the probe byte from each 0xBF request. The payload has 5 bytes: a 32-bit address
    // from byte 0, then the probe number at byte 4.
    std::vector<uint8_t> probes;
    for (const auto& t : wrench.received()) {
        if (t.command != 0xBF)
            continue;
        EXPECT_EQ(t.start, 0xAB);
        EXPECT_TRUE(t.checksum_ok);
        ASSERT_EQ(t.payload.size(), 5u);
        EXPECT_EQ(t.u32_at(0), address);
        probes.push_back(t.payload[4]);
    }
    ASSERT_FALSE(probes.empty());
    // The byte plus 1 is computed as int, so consecutive probes must count up, for example 3, 4,
    // 5, and a step from 255 to 0 does not match.
    for (size_t i = 1; i < probes.size(); ++i)
        EXPECT_EQ(probes[i], probes[i - 1] + 1) << "running probe number";
}

struct DirectMode : ::testing::Test {
    FtdiAdapters adapters;
    ComPorts ports;
};

TEST_F(DirectMode, AFirmwareWrenchIsIdentifiedThroughFtdi) {
    WrenchOnPty sim(firmware_wrench());
    adapters.add(sim.path(), "FT000001");
    Owner sm(0, 0);
    // No port exists before manageHardware, even though the adapter is already registered.
    EXPECT_EQ(sm.getChannel()->port, nullptr) << "no hardware enabled yet";
    ASSERT_TRUE(sm.manageHardware(HW_FTDI, 0x0403, 0xE848));
    ASSERT_TRUE(sm.stepUntilState(1));
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0", "S1:0"}));
    EXPECT_EQ(sm.machine()->serial_number, kSerial);
    EXPECT_EQ(sm.machine()->device_type, 20);
    EXPECT_EQ(sm.getChannel()->hardware_type, HW_FTDI);

    // Identified, the core keeps reading the device information again.
    const size_t before = sim.wrench.received().size();
    // Waits for three more telegrams so that the repeated reads happen after identification.
    sm.stepUntil([&] { return sim.wrench.received().size() >= before + 3; });
    expect_device_info_requests(sim.wrench, 0);
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0", "S1:0"}));
    // Probing in between asked for the 846 too.
    bool probed_846 = false;
    // The probe is a 0x02 telegram with an empty payload.
    for (const auto& t : sim.wrench.received())
        probed_846 = probed_846 || (t.command == 0x02 && t.payload.empty());
    EXPECT_TRUE(probed_846);
}

TEST_F(DirectMode, ABootloaderWrenchIsStartedIntoItsFirmwareThroughStateZero) {
    WrenchOnPty sim(bootloader_wrench());
    adapters.add(sim.path(), "FT000001");
    Owner sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntilState(1));
    // The bootloader wrench is seen in S0 and leads to S2. After the start command the core
    // returns through S0 and reaches S1.
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0", "S2:0", "S0:0", "S1:0"}));
    bool started = false;
    for (const auto& t : sim.wrench.received())
        started = started || (t.command == 0xB7 && t.u32_at(0) == kSerial && t.checksum_ok);
    EXPECT_TRUE(started) << "start firmware with the serial number";
    expect_device_info_requests(sim.wrench, 0);
}

TEST_F(DirectMode, AWrenchIsIdentifiedThroughACOMPort) {
    WrenchOnPty sim(bootloader_wrench());
    ports.map(7, sim.path());
    Owner sm(7, 0);
    sm.manageHardware(HW_SERIAL, 7, 0);
    // Capped at 200 steps, half the default, for the COM path.
    ASSERT_TRUE(sm.stepUntilState(1, 200));
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0", "S2:0", "S0:0", "S1:0"}));
    EXPECT_EQ(sm.getChannel()->hardware_type, HW_SERIAL);
    expect_device_info_requests(sim.wrench, 0);
}

TEST_F(DirectMode, An846ThatAnswersTheDeviceInformationWithF9IsFoundThroughTheProbe) {
    WrenchOnPty sim(firmware_wrench());
    // The older family knows neither the device information nor the firmware start: it answers
    // such requests with the single byte F9.
    sim.wrench.set_handler(0xBF, [](sim::SimWrench&, const sim::Telegram&) { return sim::Bytes{0xF9}; });
    sim.wrench.set_handler(0x02, [](sim::SimWrench&, const sim::Telegram&) {
        // The four payload bytes are kSerial, 0x00BC614E, with its low byte first, which is how
        // the serial check below reads it back.
        return sim::SimWrench::answer(0x02, {0x4E, 0x61, 0xBC, 0x00});
    });
    sim.wrench.set_handler(
        0x05, [](sim::SimWrench&, const sim::Telegram&) { return sim::SimWrench::answer(0x05, {0x01}); });
    adapters.add(sim.path(), "FT000001");
    Owner sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntilState(1));
    EXPECT_EQ(sm.machine()->device_type, 0x13);
    EXPECT_EQ(sm.machine()->serial_number, kSerial);
    bool distinguished = false;
    for (const auto& t : sim.wrench.received())
        distinguished = distinguished || (t.command == 0x05 && t.u32_at(0) == kSerial);
    EXPECT_TRUE(distinguished);
}

TEST_F(DirectMode, TheConnectionIsLostAfterTenTimeOutsAndReportedOnce) {
    WrenchOnPty sim(firmware_wrench());
    adapters.add(sim.path(), "FT000001");
    Owner sm(0, 0);
    // Each sent telegram sets the idle counter to 1, as sendNextTelegram does when this flag is
    // set.
    sm.waitForAnswers = true;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntilState(1));
    // Three received telegrams show the link is running before the wrench falls silent.
    ASSERT_TRUE(sm.stepUntil([&] { return sm.count("R") >= 3; }));

    sim.wrench.set_behaviour(sim::SimWrench::Behaviour::Silent);
    const size_t silent_from = sm.events.size();
    // 40 time-outs after the silence starts is far past the tenth, so a second loss report would
    // show up.
    ASSERT_TRUE(sm.stepUntil([&] {
        return std::count(sm.events.begin() + static_cast<long>(silent_from), sm.events.end(), "T") >= 40;
    }));

    // From the last telegram received on: nine time-outs, the loss, the tenth time-out's own
    // handling, and no second report however long the silence lasts.
    auto last_received = std::find(sm.events.rbegin(), sm.events.rend(), "R").base();
    std::vector<std::string> after(last_received, sm.events.end());
    std::vector<std::string> expected(9, "T");
    expected.push_back("S0:0");
    expected.push_back("T");
    ASSERT_GE(after.size(), expected.size());
    // Only the first 11 events are compared: nine T, the loss as S0:0, then the tenth T.
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 11), expected);
    // Keeping only that tail lets states() show every state reached since the last received
    // telegram.
    sm.events = after;
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0"})) << "reported once";
}

TEST_F(DirectMode, ADisconnectRequestReachesStateFourOnce) {
    WrenchOnPty sim(firmware_wrench());
    adapters.add(sim.path(), "FT000001");
    Owner sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntilState(1));
    sm.events.clear();
    // Sets the request directly in the core; a single step then reaches state 4.
    sm.machine()->disconnect_request = true;
    sm.step();
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S4:0"}));
    for (int i = 0; i < 30; ++i) sm.step();
    // Thirty more steps do not report state 4 a second time.
    EXPECT_EQ(sm.count("S4:0"), 1);
}

TEST_F(DirectMode, AHangUpLeadsToStateFourAndThePortIsOpenedAgain) {
    // Held by pointer so the simulator can be destroyed and replaced while the state machine lives
    // on.
    auto sim = std::make_unique<WrenchOnPty>(firmware_wrench());
    adapters.add(sim->path(), "FT000001");
    Owner sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntilState(1));
    sm.events.clear();

    sim->runner.hang_up();
    ASSERT_TRUE(sm.stepUntilState(4, 100));
    // Reaching state 4 after the hang-up also drops the port.
    EXPECT_EQ(sm.getChannel()->port, nullptr);
    for (int i = 0; i < 20; ++i) sm.step();
    EXPECT_EQ(sm.machine()->state, 4) << "no adapter to open";

    // A new simulator gets a new pty path, so the adapter list is rebuilt for it. The core then
    // reopens by itself and runs S0 and S1 again.
    sim = std::make_unique<WrenchOnPty>(firmware_wrench());
    adapters.clear();
    adapters.add(sim->path(), "FT000001");
    ASSERT_TRUE(sm.stepUntilState(1));
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S4:0", "S0:0", "S1:0"}));
    expect_device_info_requests(sim->wrench, 0);
}

TEST_F(DirectMode, ALateDuplicateAnswerIsNotTakenForTheNextOne) {
    // The wrench answers every device-information request twice, the second time claiming
    // that its bootloader runs. Read as the answer to the next request, it would switch the
    // core into the bootloader state.
    WrenchOnPty sim(firmware_wrench());
    sim.wrench.set_handler(0xBF, [](sim::SimWrench& w, const sim::Telegram&) {
        sim::DeviceInfo stale = w.info();
        stale.mode = 0;
        // Both answers go back as one reply, the second one right after the first.
        sim::Bytes both = sim::SimWrench::answer(0xBF, sim::device_info_payload(w.info()));
        sim::Bytes second = sim::SimWrench::answer(0xBF, sim::device_info_payload(stale));
        both.insert(both.end(), second.begin(), second.end());
        return both;
    });
    ports.map(7, sim.path());
    Owner sm(7, 0);
    sm.manageHardware(HW_SERIAL, 7, 0);
    ASSERT_TRUE(sm.stepUntilState(1, 200));
    // Waits for enough received telegrams that several duplicate answers have arrived, and none of
    // them may lead to S2.
    ASSERT_TRUE(sm.stepUntil([&] { return sm.count("R") >= 6; }, 200));
    EXPECT_EQ(sm.states(), (std::vector<std::string>{"S0:0", "S1:0"}));
    EXPECT_EQ(sm.count("S2:0"), 0);
}

// --- StateMachine operations -----------------------------------------------------------------------

struct Operations : ::testing::Test {
    FtdiAdapters adapters;
    ComPorts ports;
};

// Overrides only handleTelegram; every other hook keeps the core's default.
class OnlyTelegrams : public StateMachine {
public:
    OnlyTelegrams() : StateMachine(0, 0) {}
    bool handleTelegram() override {
        ++telegrams;
        return false;
    }
    int telegrams = 0;
};

TEST_F(Operations, AnOwnerThatOverridesOneOperationKeepsTheCoreDefaultsForTheOthers) {
    WrenchOnPty sim(firmware_wrench());
    adapters.add(sim.path(), "FT000001");
    OnlyTelegrams sm;
    // Sets the target from outside, as Owner does in its constructor.
    lsm_set_target_state(sm.machine(), 1, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    for (int i = 0; i < 200 && sm.machine()->state != 1; ++i) sm.step();
    EXPECT_EQ(sm.machine()->state, 1);
    EXPECT_GT(sm.telegrams, 0);
    // Only the type given to manageHardware counts as managed.
    EXPECT_TRUE(sm.isHardwareManaged(HW_FTDI));
    EXPECT_FALSE(sm.isHardwareManaged(HW_USB));
}

TEST_F(Operations, TelegramsCarryTheDeviceAddressOrTheSerialNumber) {
    StateMachine sm(0, 0);
    lsm_machine* core = sm.machine();
    core->serial_number = 0x11223344;
    // With no device address set, the telegram starts with the serial number, low byte first:
    // 0x11223344 puts 0x44 at payload byte 0, and the added 0x99 lands at byte 4.
    sm.startTelegram(0x30);
    tgm_add_byte(sm.sendBuffer(), 0x99);
    tgm_finish(sm.sendBuffer());
    EXPECT_EQ(sm.lastCommand(), 0x30);
    EXPECT_EQ(sm.sendBuffer()->data[TGM_LEN], 6);
    EXPECT_EQ(tgm_payload(sm.sendBuffer())[0], 0x44);
    EXPECT_EQ(tgm_payload(sm.sendBuffer())[4], 0x99);

    // Once an address is set it replaces the serial: 1001 is 0x03E9, so byte 0 is 0xE9 and byte 1
    // is 0x03.
    core->device_address = 1001;
    sm.startTelegramNoRecord(0x31);
    EXPECT_EQ(sm.lastCommand(), 0x30) << "not recorded";
    EXPECT_EQ(tgm_payload(sm.sendBuffer())[0], 1001 & 0xFF);
    EXPECT_EQ(tgm_payload(sm.sendBuffer())[1], 1001 >> 8);

    // The limits are global to the telegram code, not kept per machine. Resetting sets both back
    // to 72.
    sm.setMaxTelegramLength(137, 137);
    EXPECT_EQ(tgm_send_limit(), 137);
    EXPECT_EQ(tgm_receive_limit(), 137);
    sm.resetMaxTelegramLength();
    EXPECT_EQ(tgm_send_limit(), 72);
    EXPECT_EQ(tgm_receive_limit(), 72);
}

TEST_F(Operations, DisconnectDeviceClearsTheAddressAndReloadsTheIdleCounter) {
    StateMachine sm(0, 0);
    sm.machine()->device_address = 1001;
    sm.machine()->idle_counter = 7;
    // Returns 1, clears the address and sets the idle counter from 7 to 1.
    EXPECT_EQ(sm.disconnectDevice(), 1);
    EXPECT_EQ(sm.machine()->device_address, 0u);
    EXPECT_EQ(sm.machine()->idle_counter, 1);
    // A zero idle counter is raised to 1; other values such as 4 are kept.
    sm.setIdleCounter(0);
    EXPECT_EQ(sm.machine()->idle_counter, 1);
    sm.setIdleCounter(4);
    EXPECT_EQ(sm.machine()->idle_counter, 4);
}

TEST_F(Operations, UsbIsInitialisedOnceAndReleasedWithTheLastEnabling) {
    FakeUsb usb;
    StateMachine sm(0, 0);
    CapturedStream err(2);
    EXPECT_TRUE(sm.manageHardware(HW_USB, 0x2047, 0x080D));
    // A second manageHardware for USB makes no second context, and the single unmanageHardware
    // below is enough to exit.
    EXPECT_TRUE(sm.manageHardware(HW_USB, 0x2047, 0x080D));
    EXPECT_EQ(usb.contexts(), 1);
    EXPECT_TRUE(ls_usb_initialized());
    sm.unmanageHardware(HW_USB);
    EXPECT_EQ(usb.contexts(), 0);
    EXPECT_FALSE(ls_usb_initialized());
    EXPECT_EQ(err.text(),
              "manageHardware: USB initialized by libusb_init\nunmanageHardware: USB uninitialized by "
              "libusb_exit\n");
}

TEST_F(Operations, AFailingLibusbInitialisationDisablesUsbAgain) {
    FakeUsb usb;
    // libusb_init fails with -11, so manageHardware returns false and USB is not left enabled.
    usb.set_init_result(LIBUSB_ERROR_NO_MEM);
    StateMachine sm(0, 0);
    CapturedStream err(2);
    EXPECT_FALSE(sm.manageHardware(HW_USB, 0x2047, 0x080D));
    EXPECT_FALSE(sm.isHardwareManaged(HW_USB));
    EXPECT_FALSE(ls_usb_initialized());
    EXPECT_EQ(err.text(), "manageHardware: libusb_init failed with error(-11) LIBUSB_ERROR_NO_MEM\n");
}

TEST_F(Operations, LeavingManagedModeInDirectModeChangesNothing) {
    WrenchOnPty sim(firmware_wrench());
    adapters.add(sim.path(), "FT000001");
    StateMachine sm(0, 0);
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    channel* before = sm.getChannel();
    EXPECT_EQ(channel_receive_tgm(before), TGM_NOTHING);  // the port opens at the first receive
    ls_port* port = before->port;
    ASSERT_NE(port, nullptr);
    // In direct mode leaveManagedMode returns false and keeps both the channel and its open port.
    EXPECT_FALSE(sm.leaveManagedMode());
    EXPECT_EQ(sm.getChannel(), before);
    EXPECT_EQ(sm.getChannel()->port, port);
    EXPECT_TRUE(sm.isLibserialMode());
}

TEST_F(Operations, ReopeningWithAnImplementationNameSetsLsImpl) {
    // Runs the test with LS_IMPL not set; ScopedEnv takes care of the variable after the test.
    ScopedEnv impl("LS_IMPL", std::nullopt);
    StateMachine sm(0, 0);
    sm.reopenChannelWithImpl(0, 0, "ftdi");
    EXPECT_STREQ(std::getenv("LS_IMPL"), "ftdi");
    EXPECT_NE(sm.getChannel(), nullptr);
    EXPECT_EQ(channel_current(), sm.getChannel());
    sm.reopenChannelWithImpl(0, 0, nullptr);
    // Without a name, LS_IMPL is set to an empty string rather than removed, since getenv still
    // returns "".
    EXPECT_STREQ(std::getenv("LS_IMPL"), "");
    EXPECT_EQ(StateMachine::setenv("QUELVIX_TEST_VAR", "a", 1), 0);
    // With replace set to 1 the second call overwrites the first value.
    EXPECT_EQ(StateMachine::setenv("QUELVIX_TEST_VAR", "b", 1), 0);
    EXPECT_STREQ(std::getenv("QUELVIX_TEST_VAR"), "b");
    StateMachine::unsetenv("QUELVIX_TEST_VAR");
    // After unsetenv the variable still reads as an empty string, not as missing.
    EXPECT_STREQ(std::getenv("QUELVIX_TEST_VAR"), "");
    // Closing clears both the machine's channel and the current one.
    sm.closeChannel();
    EXPECT_EQ(sm.getChannel(), nullptr);
    EXPECT_EQ(channel_current(), nullptr);
}

TEST(OperationsDeath, SetenvWithoutReplaceStopsTheProgram) {
    // The threadsafe style runs the death test in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Calling with replace 0 ends the program with a message containing "replace".
    EXPECT_DEATH(StateMachine::setenv("X", "1", 0), "replace");
}

TEST_F(Operations, ACopySharesTheChannelAndNeverFreesIt) {
    auto original = std::make_unique<StateMachine>(0, 0);
    channel* shared = original->getChannel();
    {
        StateMachine copy(*original);
        EXPECT_EQ(copy.getChannel(), shared);
        // Closing through a copy leaves the shared channel in place.
        copy.closeChannel();
        EXPECT_EQ(copy.getChannel(), shared);
        CapturedStream out(1);
        { StateMachine second(*original); }
        EXPECT_EQ(out.text(), "sublogic_deinit: deinitialization omitted\n");
    }
    EXPECT_EQ(channel_current(), shared);
    original.reset();
    // Only destroying the original clears the current channel and the current machine.
    EXPECT_EQ(channel_current(), nullptr);
    EXPECT_EQ(lsm_current_machine(), nullptr);
}

}  // namespace
