// The serial channel: lazy opening in the order FTDI, COM, USB; telegram round trips with the
// simulated wrench over pseudo-terminals; dropping and reopening ports.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/sim_codec.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/port/libserial_common.h"
#include "wrenchlink/scripted_port.h"

using testsupport::CapturedStream;
using testsupport::ScopedEnv;
using wltest::ComPorts;
using wltest::FtdiAdapters;
using wltest::WrenchOnPty;

namespace {

// The simulated wrench sends this number back low byte first in payload bytes 11 to 14 of the
// device-information answer.
constexpr uint32_t kSerial = 0x01020304;

sim::DeviceInfo wrench_info() {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 20;
    info.serial_number = kSerial;
    // A 16-byte payload plus the command byte gives the length 17 that every device-information
    // round trip below returns.
    info.payload_length = 16;
    return info;
}

// The fixture's FTDI adapter list and COM-port map decide what the channel finds when it looks for
// a port.
struct Channel : ::testing::Test {
    FtdiAdapters adapters;
    ComPorts ports;

    // The channel is global and reached through channel_current. Each test frees it so the next
    // channel_get builds a fresh one.
    void TearDown() override {
        if (channel_current() != nullptr)
            channel_free(channel_current());
    }

    // Sends the device-information request with probe number `probe` and reads the answer.
    static int ask_device_info(channel* ch, uint8_t probe) {
        // The parameter 0 fills four zero bytes of the payload and the probe follows, which
        // expect_request_seen checks as {0,0,0,0,probe}.
        tgm_start_with_param(&ch->tx, 0xBF, 0);
        tgm_add_byte(&ch->tx, probe);
        tgm_finish(&ch->tx);
        channel_send(ch);
        int result = -1;
        // Polls at most 100 times. It stops at the first non-negative result, which is the
        // telegram length, or at a port error, which would not clear by polling.
        for (int i = 0; i < 100 && result < 0 && result != LS_PORT_ERROR; ++i)
            result = channel_receive_tgm(ch);
        return result;
    }

    static void expect_device_info_answer(const channel* ch) {
        EXPECT_EQ(tgm_command(&ch->rx), 0xBF);
        const uint8_t* p = tgm_payload(&ch->rx);
        EXPECT_EQ(p[0], 1);   // firmware
        EXPECT_EQ(p[1], 20);  // type code
        // Joins payload bytes 11 to 14 low byte first. The top byte is cast so the shift by 24
        // stays unsigned.
        EXPECT_EQ(p[11] | p[12] << 8 | p[13] << 16 | static_cast<uint32_t>(p[14]) << 24, kSerial);
    }

    static void expect_request_seen(const sim::SimWrench& wrench, uint8_t probe) {
        // Waits up to 2000 for one telegram to reach the wrench before taking the last one
        // received.
        ASSERT_TRUE(wrench.wait_for_telegrams(1, 2000));
        const sim::Telegram t = wrench.received().back();
        EXPECT_EQ(t.start, 0xAB);
        EXPECT_EQ(t.command, 0xBF);
        EXPECT_EQ(t.payload, (sim::Bytes{0, 0, 0, 0, probe}));
        EXPECT_TRUE(t.checksum_ok);
    }
};

TEST_F(Channel, RoundTripThroughFtdi) {
    WrenchOnPty sim(wrench_info());
    adapters.add(sim.path(), "FT000001");
    CapturedStream out(1);
    // With an adapter present, the first channel_get opens it at once and prints the open line.
    channel* ch = channel_get(0, 0);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(channel_current(), ch);
    ASSERT_NE(ch->port, nullptr);
    EXPECT_TRUE(ch->port_present);
    EXPECT_EQ(ch->hardware_type, HW_FTDI);
    EXPECT_EQ(out.text(), "FTDI port opened: 1027,59464,0\n");

    EXPECT_EQ(ask_device_info(ch, 1), 17);
    expect_request_seen(sim.wrench, 1);
    expect_device_info_answer(ch);
}

TEST_F(Channel, RoundTripThroughCom) {
    WrenchOnPty sim(wrench_info());
    ports.map(5, sim.path());
    CapturedStream out(1);
    // The first argument picks COM port 5, which the fixture maps to the wrench's pseudo-terminal.
    channel* ch = channel_get(5, 0);
    ASSERT_NE(ch->port, nullptr);
    EXPECT_EQ(ch->hardware_type, HW_SERIAL);
    EXPECT_EQ(ch->com_port, 5);
    // The flow-control flag 0 is printed as a character.
    EXPECT_EQ(out.text(), std::string("SERIAL port 5 opened: params set to:115200,8,N,1,\0\n", 51));

    EXPECT_EQ(ask_device_info(ch, 7), 17);
    expect_request_seen(sim.wrench, 7);
    expect_device_info_answer(ch);
}

TEST_F(Channel, TheFtdiPortIsReopenedAfterTheWrenchHangsUp) {
    auto sim = std::make_unique<WrenchOnPty>(wrench_info());
    adapters.add(sim->path(), "FT000001");
    channel* ch = channel_get(0, 0);
    ASSERT_EQ(ask_device_info(ch, 1), 17);

    sim->runner.hang_up();
    // The receive after the hang-up reports the port error and drops the channel's own port.
    EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);
    EXPECT_EQ(ch->port, nullptr) << "a read error drops the own port";

    // The adapter comes back on another line.
    sim = std::make_unique<WrenchOnPty>(wrench_info());
    // Clearing the adapter list leaves only the new path, so a later open can only reach the new
    // wrench.
    adapters.clear();
    adapters.add(sim->path(), "FT000001");
    // The port opens at the next receive.
    EXPECT_EQ(channel_receive_tgm(ch), TGM_NOTHING);
    EXPECT_EQ(ask_device_info(ch, 2), 17);
    ASSERT_NE(ch->port, nullptr);
    expect_request_seen(sim->wrench, 2);
    expect_device_info_answer(ch);
}

TEST_F(Channel, TheComPortIsReopenedAfterTheWrenchHangsUp) {
    auto sim = std::make_unique<WrenchOnPty>(wrench_info());
    ports.map(5, sim->path());
    channel* ch = channel_get(5, 0);
    ASSERT_EQ(ask_device_info(ch, 1), 17);

    sim->runner.hang_up();
    EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);  // after the COM port's receive window
    EXPECT_EQ(ch->port, nullptr);

    sim = std::make_unique<WrenchOnPty>(wrench_info());
    ports.map(5, sim->path());
    // As with the adapter, one receive reopens the mapped COM port before the next request.
    EXPECT_EQ(channel_receive_tgm(ch), TGM_NOTHING);
    EXPECT_NE(ch->port, nullptr);
    EXPECT_EQ(ask_device_info(ch, 2), 17);
    expect_request_seen(sim->wrench, 2);
}

TEST_F(Channel, AFailedWriteDropsThePort) {
    WrenchOnPty sim(wrench_info());
    adapters.add(sim.path(), "FT000001");
    channel* ch = channel_get(0, 0);
    ASSERT_NE(ch->port, nullptr);
    sim.runner.hang_up();
    // The telegram is only started. The failed write drops the port and clears port_present.
    tgm_start(&ch->tx, 0xBF);
    EXPECT_EQ(channel_send(ch), -1);
    EXPECT_EQ(ch->port, nullptr);
    EXPECT_FALSE(ch->port_present);
}

// The device path may lead to another wrench by the time the channel looks again (a wrench
// changed behind its adapter): the failure is reported first, so the link knows the
// connection broke, and the next receive opens what is there now.
TEST_F(Channel, AFailedWriteIsReportedBeforeAnotherPortIsOpened) {
    auto first = std::make_unique<WrenchOnPty>(wrench_info());
    wltest::DeviceLink link(first->path());
    adapters.add(link.path(), "FT000001");
    channel* ch = channel_get(0, 0);
    ASSERT_NE(ch->port, nullptr);
    auto second = std::make_unique<WrenchOnPty>(wrench_info());
    // The link's path now leads to the second wrench, while the channel still holds the port of
    // the first.
    link.point_to(second->path());
    first->runner.hang_up();
    tgm_start(&ch->tx, 0x10);
    EXPECT_EQ(channel_send(ch), -1);

    // The first receive after the failed send reports the port error without searching. Only the
    // second receive opens whatever the path now leads to.
    EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);
    EXPECT_EQ(ch->port, nullptr) << "no port looked for yet";
    EXPECT_EQ(channel_receive_tgm(ch), TGM_NOTHING);
    ASSERT_NE(ch->port, nullptr);
    EXPECT_EQ(ask_device_info(ch, 2), 17);
    expect_request_seen(second->wrench, 2);
}

TEST_F(Channel, AnUnfinishedTelegramIsFinishedBeforeItGoesOut) {
    wltest::ScriptedPort port(true);
    // The channel is built by hand around a scripted port instead of through channel_get, so no
    // search takes place.
    channel ch{};
    channel_init(&ch);
    ch.port = port.port();
    tgm_start_with_param(&ch.tx, 0xBF, 0);
    tgm_add_byte(&ch.tx, 1);
    // channel_send finishes the telegram itself. Length 6 is the command plus four parameter bytes
    // and the probe; the checksum 0x71 is the low byte of 0xAB+0x06+0xBF+0x01 = 0x171. Nine bytes
    // go out.
    EXPECT_EQ(channel_send(&ch), 9);
    EXPECT_EQ(port.written(), (wltest::Bytes{0xAB, 0x06, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x71}));
    EXPECT_TRUE(channel_put_byte(&ch, 0x55));
    // A write that reports zero bytes makes channel_send_byte return false.
    port.set_write_result(0);
    EXPECT_FALSE(channel_send_byte(&ch, 0x55));
}

TEST_F(Channel, GettingTheChannelAgainKeepsItAndRefreshesItsFlags) {
    channel* ch = channel_get(3, 4);
    EXPECT_EQ(ch->port, nullptr);
    EXPECT_EQ(ch->com_port, 3);
    EXPECT_EQ(ch->open_param2, 4);
    EXPECT_EQ(ch->open_param3, 0);
    ch->shared = true;
    ch->port_present = true;
    // A second channel_get returns the same channel and keeps its first COM port, but clears
    // shared and port_present.
    EXPECT_EQ(channel_get(9, 9), ch);
    EXPECT_FALSE(ch->shared);
    EXPECT_FALSE(ch->port_present);
    EXPECT_EQ(ch->com_port, 3);
}

TEST_F(Channel, FreeingClosesTheOwnPortAndForgetsTheChannel) {
    auto* port = new wltest::ScriptedPort(true);
    channel* ch = channel_get(0, 0);
    ch->port = port->port();
    ch->hardware_type = HW_FTDI;
    // Freeing an FTDI channel closes its own port and clears the current channel. The scripted
    // port object is still deleted by the test.
    channel_free(ch);
    EXPECT_TRUE(port->closed());
    EXPECT_EQ(channel_current(), nullptr);
    delete port;
    // A null channel is accepted.
    channel_free(nullptr);
}

TEST_F(Channel, ASharedChannelKeepsTheSlotsPortAfterAReadErrorAndNeverClosesIt) {
    wltest::ScriptedPort port(false);
    channel slot{};
    channel_init(&slot);
    slot.port = port.port();
    slot.hardware_type = HW_SERIAL;
    slot.shared = true;

    // The copy takes the slot's port pointer and stays shared.
    channel* copy = channel_new_shared_copy(&slot);
    EXPECT_EQ(copy->port, port.port());
    EXPECT_TRUE(copy->shared);
    port.add_result(-1);
    // On a shared copy, a read error leaves the port pointer in place and closes nothing, since
    // the port belongs to the slot.
    EXPECT_EQ(channel_receive_tgm(copy), LS_PORT_ERROR);
    EXPECT_EQ(copy->port, port.port());
    EXPECT_FALSE(port.closed());
    channel_set_current(copy);
    // Freeing the current copy clears the current channel but leaves the slot's port open.
    channel_free(copy);  // the copy itself is freed; the slot's port stays open
    EXPECT_FALSE(port.closed());
    EXPECT_EQ(channel_current(), nullptr);
}

TEST_F(Channel, ASharedChannelWithoutPortDoesNotOpenOneOfItsOwn) {
    WrenchOnPty sim(wrench_info());
    adapters.add(sim.path(), "FT000001");
    channel slot{};
    channel_init(&slot);
    slot.shared = true;
    channel* copy = channel_new_shared_copy(&slot);
    // A shared copy without a port reports a port error instead of opening the adapter that is
    // present.
    EXPECT_EQ(channel_receive_tgm(copy), LS_PORT_ERROR);
    EXPECT_EQ(copy->port, nullptr);
    channel_free(copy);
}

TEST_F(Channel, ASharedChannelForgetsAPortThatItsSlotHasReset) {
    WrenchOnPty sim(wrench_info());
    adapters.add(sim.path(), "FT000001");
    uint32_t a = 0, b = 0, c = 0;
    ls_port* port = ls_open_FTDI(&a, &b, &c);
    ASSERT_NE(port, nullptr);
    channel slot{};
    channel_init(&slot);
    slot.port = port;
    slot.hardware_type = HW_FTDI;
    slot.shared = true;
    channel* copy = channel_new_shared_copy(&slot);

    // The adapter is cycled and the port marked dead, as when the slot resets its port.
    FT_CyclePort(ls_ftdi_handle(port));
    ls_ftdi_mark_dead(port);
    EXPECT_EQ(channel_receive_tgm(copy), LS_PORT_ERROR);
    // The copy lets go of the dead port. Discarding input and freeing the copy then touch no port,
    // so the single ls_close frees the record.
    EXPECT_EQ(copy->port, nullptr);
    channel_discard_input(copy);
    channel_free(copy);
    ls_close(port);  // the slot frees its record once
}

// Hardware callback that lets only USB be searched.
bool only_usb(lsm_machine*, int type) {
    return type == HW_USB;
}

TEST_F(Channel, WithOnlyUsbEnabledEachReceiveTriesUsbOnce) {
    WrenchOnPty sim(wrench_info());
    adapters.add(sim.path(), "FT000001");  // not enabled: never opened
    lsm_callbacks callbacks{};
    callbacks.isHardwareEnabled = only_usb;
    lsm_machine machine{};
    machine.callbacks = &callbacks;
    // The channel's searches take this machine's callbacks, so FTDI is never tried.
    lsm_set_current_machine(&machine);

    testsupport::TempDir logs;
    // With LS_IMPL set to ftdi, each search logs the env line before trying USB.
    ScopedEnv impl("LS_IMPL", "ftdi");
    ls_set_log_dir(logs.path().c_str());
    ls_set_verbose(true);
    CapturedStream err(2);
    channel* ch = channel_get(0, 0);
    EXPECT_EQ(ch->port, nullptr);
    // The channel_get and these two receives make three searches, and none finds a port.
    EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);
    EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);
    EXPECT_EQ(ch->hardware_type, HW_NONE);
    const std::string errors = err.text();
    ls_set_verbose(false);
    ls_set_log_dir("");
    lsm_set_current_machine(nullptr);

    // Each search tries USB; what the search says is said once while it stays the same.
    EXPECT_EQ(errors, "ls_open_USB: USB not available, libusb still not initialized\n");
    // One pair of log lines per search, and three searches in all.
    const std::string tries = "Try to conect by env:ftdi\nUSB opening failed: 0,0\n";
    EXPECT_EQ(wltest::only_file_in(logs.path()), tries + tries + tries);
}

// Fake millisecond clock read through ls_set_millis_source.
uint32_t g_now_ms = 0;
uint32_t test_clock() {
    return g_now_ms;
}

// With a pause set, a channel that found no port searches again only once the pause has passed.
TEST_F(Channel, WithASearchPauseAChannelWithoutPortSearchesOnlyOnceThePauseHasPassed) {
    lsm_callbacks callbacks{};
    callbacks.isHardwareEnabled = only_usb;
    lsm_machine machine{};
    machine.callbacks = &callbacks;
    lsm_set_current_machine(&machine);
    g_now_ms = 4000000000u;  // the clock wraps during the test
    ls_set_millis_source(test_clock);
    // Searches are kept at least 250 ms apart.
    channel_set_search_pause(250);

    testsupport::TempDir logs;
    ls_set_log_dir(logs.path().c_str());
    ls_set_verbose(true);
    CapturedStream err(2);
    channel* ch = channel_get(0, 0);  // the first search
    std::vector<int> searched;
    const uint32_t start = g_now_ms;
    // Searches happen at 0, 250 and 600. The search at 0 holds the next one off until 250, and the
    // one at 250 until 500, so 499 waits and 600 searches. The second receive at 600 falls inside
    // the new pause.
    for (uint32_t at : {0u, 1u, 249u, 250u, 251u, 499u, 600u, 600u}) {
        g_now_ms = start + at;
        std::fflush(stdout);  // the trace goes there
        const std::string before = wltest::only_file_in(logs.path());
        EXPECT_EQ(channel_receive_tgm(ch), LS_PORT_ERROR);
        std::fflush(stdout);
        // A search is recognised by the log file changing during the receive.
        if (wltest::only_file_in(logs.path()) != before)
            searched.push_back(static_cast<int>(at));
    }
    ls_set_verbose(false);
    ls_set_log_dir("");
    // Pause, clock, trace and machine are all global and are set back for later tests.
    channel_set_search_pause(0);
    ls_set_millis_source(nullptr);
    lsm_set_current_machine(nullptr);
    EXPECT_EQ(searched, (std::vector<int>{0, 250, 600}));
}

}  // namespace
